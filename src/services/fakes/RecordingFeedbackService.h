#pragma once

#include "services/FeedbackService.h"
#include "services/Later.h"

#include <QList>

// A feedback service whose conversation is what the test puts in
// `conversation`; a post without `postError` is appended to it. A fetch
// makes the conversation visible through entries().
class RecordingFeedbackService : public FeedbackService {
public:
    void setAppKey(const QString &key) override { appKey = key; }
    void setLogEnabled(bool enabled) override { logEnabled = enabled; }
    void setFeedbackScreenFactory(ScreenFactory factory, bool presented) override
    {
        screenFactory = std::move(factory);
        screenPresented = presented;
    }
    void setLaunchPayload(const QJsonObject &payload) override { launchPayload = payload; }
    QString deviceId() override { return device; }
    QString messageType() const override { return type; }
    void fetchConversation(QObject *context, Done done) override
    {
        ++fetches;
        // The outcome is the one set when the call was made.
        postLater(this, context, [this, done, error = fetchError] {
            if (error.isNull())
                m_entries = conversation;
            if (done)
                done(error);
        });
    }
    void postMessage(const QJsonObject &message, QObject *context, Done done) override
    {
        posted << message;
        postLater(this, context, [this, message, done, error = postError] {
            if (error.isNull())
                conversation.append(message);
            if (done)
                done(error);
        });
    }
    QJsonArray entries() const override { return m_entries; }

    QString appKey;
    bool logEnabled = true;
    ScreenFactory screenFactory;
    bool screenPresented = false;
    QJsonObject launchPayload;
    QString device = QStringLiteral("device-1");
    QString type = QStringLiteral("feedback");
    QJsonArray conversation;
    QString fetchError;
    QString postError;
    int fetches = 0;
    QList<QJsonObject> posted;

private:
    QJsonArray m_entries;
};
