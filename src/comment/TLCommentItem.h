#pragma once

#include <QJsonObject>
#include <QString>

// One comment as the list shows it. Every value is kept as text, the way
// the comment service's numbers read when shown. The liked state lives here,
// not on a cell, because cells are handed to other comments while scrolling.
class TLCommentItem {
public:
    TLCommentItem() = default;
    // Reads one element of a page's "comments"; missing keys give "".
    static TLCommentItem fromJson(const QJsonObject &comment);

    QString userName() const { return m_userName; }
    void setUserName(const QString &v) { m_userName = v; }
    // Seconds since 1970 in decimal text (a new comment's has a fraction).
    QString postTime() const { return m_postTime; }
    void setPostTime(const QString &v) { m_postTime = v; }
    QString iconImage() const { return m_iconImage; }
    void setIconImage(const QString &v) { m_iconImage = v; }
    QString zanCount() const { return m_zanCount; }
    void setZanCount(const QString &v) { m_zanCount = v; }
    QString content() const { return m_content; }
    void setContent(const QString &v) { m_content = v; }
    QString commentID() const { return m_commentID; }
    void setCommentID(const QString &v) { m_commentID = v; }

    // One like per comment and visit: set when the reader taps the like.
    bool isLiked() const { return m_liked; }
    void setLiked(bool liked) { m_liked = liked; }

    // Whole seconds of postTime ("1700000000.250000" reads 1700000000).
    qint64 postSeconds() const;

    // The integer a number text starts with, as a count reads: leading
    // spaces, a sign and digits; anything else gives 0.
    static qint64 integerValue(const QString &text);

    // The text form of a JSON value: numbers in decimal without a fraction
    // when whole, strings as they are, anything else "".
    static QString textOf(const QJsonValue &value);

private:
    QString m_userName;
    QString m_postTime;
    QString m_iconImage;
    QString m_zanCount;
    QString m_content;
    QString m_commentID;
    bool m_liked = false;
};
