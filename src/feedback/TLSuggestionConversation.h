#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// What the feedback screen shows and sends, apart from any view: the fixed
// welcome entry, the list after a fetch, which side an entry is drawn on and
// the message dictionary a send posts.
class TLSuggestionConversation {
public:
    static QJsonObject welcomeEntry();
    // The welcome entry, then (only when the fetch succeeded) the service's
    // entries in their order.
    static QJsonArray afterFetch(bool succeeded, const QJsonArray &entries);
    // The first entry is always the developers'; later ones by their type.
    static bool isDeveloperSide(int index, const QJsonObject &entry);
    static QJsonObject message(const QString &text);
    // Only an empty field is refused; spaces are a message.
    static bool canSend(const QString &text) { return !text.isEmpty(); }
    // What goes back into the field after a failed post: the lost message
    // first, then anything typed since.
    static QString restoredText(const QString &failed, const QString &typedSince) { return failed + typedSince; }
};
