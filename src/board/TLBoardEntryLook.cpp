/*
 * Works out what a board cell shows for one entry from its raw server fields: whether the type
 * reads as WeChat, the number text, the caption, the gender picture name and the avatar address.
 * Every member is static and keeps no state, so cells and other screens can call it freely.
 */
#include "board/TLBoardEntryLook.h"

#include "common/ServerSettings.h"
#include "net/TLPlayer.h"

bool TLBoardEntryLook::readsAsTrue(const QString &text)
{
    // Trace: " +007" skips the space, the sign and two zeros, reaches '7' and reads true. "0" runs
    // out after the zeros and reads false.
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text.at(i);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

bool TLBoardEntryLook::isWeChat(const TLPlayer &player)
{
    return readsAsTrue(player.type);
}

QString TLBoardEntryLook::digitString(const QString &number)
{
    QString digits;
    for (const QChar c : number) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

QString TLBoardEntryLook::avatarUrl(const QString &digits)
{
    // The digits fill the nk parameter; the host comes from the server settings.
    return QStringLiteral("http://%1/g?b=qq&nk=%2&s=100&t=1255555555").arg(ServerSettings::qqAvatarHost(), digits);
}

QString TLBoardEntryLook::typeCaption(const TLPlayer &player)
{
    return isWeChat(player) ? QStringLiteral("微信号:") : QStringLiteral("QQ号:");
}

QString TLBoardEntryLook::numberText(const TLPlayer &player)
{
    return isWeChat(player) ? player.number : digitString(player.number);
}

QString TLBoardEntryLook::genderImageName(const QString &sex)
{
    // Only exactly "0" means male; any other value, including empty, gives the female picture.
    return sex == QLatin1String("0") ? QStringLiteral("male") : QStringLiteral("female");
}

QString TLBoardEntryLook::genderText(const QString &sex)
{
    return sex == QLatin1String("0") ? QStringLiteral("男") : QStringLiteral("女");
}
