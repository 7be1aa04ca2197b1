/*
 * Forwards to TLGlobal for a user's avatar path and for an article page's address built from its
 * id.
 */
#include "common/URLObtaineTool.h"

#include "common/TLGlobal.h"

QString URLObtaineTool::obtainUserAvatarWithUserId(const QString &uid)
{
    return TLGlobal::GetUserPicPath(uid);
}

QUrl URLObtaineTool::obatinEssayWebURLWithAid(qint64 aid)
{
    return QUrl(TLGlobal::makeUrlWithEnumTypeOrAid(aid, 2));
}
