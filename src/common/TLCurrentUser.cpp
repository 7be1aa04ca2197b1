/*
 * Defines the user strings, empty at start, and the store address from the build settings.
 */
#include "common/TLCurrentUser.h"

#include "AppSettings.h"

QString TLCurrentUid = QStringLiteral("");
QString TLCurrentUserName = QStringLiteral("");
QString TLAppStoreURL = QString::fromUtf8(settings::kAppStoreUrl);
