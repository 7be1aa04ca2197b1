#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>

// The hosted feedback service: a written conversation between the user and
// the developers. Answers come on a later turn of the main loop and are
// dropped when the caller's context object is gone by then.
class FeedbackService : public QObject {
    Q_OBJECT
public:
    // A null error means success.
    using Done = std::function<void(const QString &error)>;
    using ScreenFactory = std::function<QObject *()>;
    // The longest message the service takes; input fields stop there.
    static constexpr int kMaxContentLength = 5000;

    static FeedbackService &shared();
    static FeedbackService *installed();
    static void install(FeedbackService *service);

    virtual void setAppKey(const QString &appKey) = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    // The app's own feedback screen; `presented` says it is shown modally
    // rather than pushed.
    virtual void setFeedbackScreenFactory(ScreenFactory factory, bool presented) = 0;
    virtual void setLaunchPayload(const QJsonObject &payload) = 0;
    // For binding this device as a push alias.
    virtual QString deviceId() = 0;
    virtual QString messageType() const = 0;

    virtual void fetchConversation(QObject *context, Done done) = 0;
    // {"content", "gender", "age_group", "type"}
    virtual void postMessage(const QJsonObject &message, QObject *context, Done done) = 0;
    // The conversation as of the last answered fetch, oldest first; each entry
    // has at least "content" and "type".
    virtual QJsonArray entries() const = 0;

protected:
    using QObject::QObject;
};
