#pragma once

#include <QString>

class TLPlayer;

// What a board cell shows for an entry: the contact caption, the number
// text, the gender picture and, for QQ entries, the avatar address.
class TLBoardEntryLook {
public:
    // A text read as a boolean the way the server's "type" is meant:
    // true when, after spaces, signs and leading zeros, it starts with
    // Y, y, T, t or a digit 1-9.
    static bool readsAsTrue(const QString &text);
    static bool isWeChat(const TLPlayer &player);
    // Every run of the digits 0-9 in `number`, joined in order.
    static QString digitString(const QString &number);
    static QString avatarUrl(const QString &digits);

    static QString typeCaption(const TLPlayer &player);
    // The WeChat id unchanged, or the QQ digit string.
    static QString numberText(const TLPlayer &player);
    static QString genderImageName(const QString &sex);
    static QString genderText(const QString &sex);
};
