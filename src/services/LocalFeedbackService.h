#pragma once

#include "services/FeedbackService.h"
#include "services/LocalStore.h"

// The feedback conversation kept on this machine, in a SQLite file in the
// user's data folder. Nobody answers from the other side here: the
// conversation holds what the user sent.
class LocalFeedbackService : public FeedbackService {
    Q_OBJECT
public:
    using FeedbackService::kMaxContentLength;

    static QString defaultPath();
    explicit LocalFeedbackService(const QString &path = defaultPath(), QObject *parent = nullptr);

    void setAppKey(const QString &appKey) override;
    void setLogEnabled(bool enabled) override;
    void setFeedbackScreenFactory(ScreenFactory factory, bool presented) override;
    void setLaunchPayload(const QJsonObject &payload) override;
    QString deviceId() override;
    QString messageType() const override;
    void fetchConversation(QObject *context, Done done) override;
    void postMessage(const QJsonObject &message, QObject *context, Done done) override;
    QJsonArray entries() const override { return m_entries; }

private:
    void finishLater(QObject *context, std::function<QString()> work, Done done);
    QString doFetch();
    QString doPost(const QJsonObject &message);
    QString storeError();

    LocalStore m_store;
    QJsonArray m_entries;
    ScreenFactory m_screen;
    bool m_log = true;
};
