#pragma once

#include <QString>
#include <QUrl>

// Address helpers, the same as TLGlobal's.
class URLObtaineTool {
public:
    static QString obtainUserAvatarWithUserId(const QString &uid = QString());
    static QUrl obatinEssayWebURLWithAid(qint64 aid);
};
