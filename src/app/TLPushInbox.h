#pragma once

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// The one push payload that waits to be acted on, and which push the banner
// now up belongs to. Every payload held gets its own number, so two equal
// payloads are still two pushes and a banner only ever answers for its own.
class TLPushInbox {
public:
    const QJsonObject &payload() const { return m_payload; }
    bool isEmpty() const { return m_payload.isEmpty(); }

    // Holds `payload` in place of any earlier one; returns its number.
    quint64 hold(const QJsonObject &payload);
    // The number of the push held last.
    quint64 number() const { return m_number; }
    // The payload, which is then no longer held.
    QJsonObject take();
    // Whether the payload held now is push `number`, and not yet acted on.
    bool holds(quint64 number) const { return number == m_number && !m_payload.isEmpty(); }
    // Forgets the payload if it is still push `number` (its banner went).
    void forget(quint64 number);

    // The banner of push `number` is up, or no banner is.
    void bannerShown(quint64 number) { m_bannerNumber = number; }
    void bannerGone() { m_bannerNumber = 0; }
    // The payload waits for the tap on its own banner rather than being acted on.
    bool waitsForItsBanner() const { return m_bannerNumber != 0 && m_bannerNumber == m_number; }

    // A payload value as text: strings, and numbers by their text form.
    static QString payloadText(const QJsonObject &payload, const QString &key);
    // The banner text of "aps"."alert": a text, or a dictionary's title and body.
    static QString alertText(const QJsonObject &payload);

private:
    QJsonObject m_payload;
    quint64 m_number = 0;
    quint64 m_lastNumber = 0;
    quint64 m_bannerNumber = 0;
};
