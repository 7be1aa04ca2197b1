#pragma once

#include <QString>
#include <QUrl>

// Address helpers, the same as TLGlobal's.
class URLObtaineTool {
public:
    // TLGlobal::GetUserPicPath: with a null uid the signed-in user's avatar.
    static QString obtainUserAvatarWithUserId(const QString &uid = QString());
    // The article page's address.
    static QUrl obatinEssayWebURLWithAid(qint64 aid);
};
