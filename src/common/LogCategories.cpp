/*
 * Defines one logging category per app area, each printing warnings and worse by default, plus the
 * rule text that lifts all of them to debug.
 */
#include "common/LogCategories.h"

#include <QString>

// Warnings and worse only, until a rule asks for more.
Q_LOGGING_CATEGORY(lcNet, "canyon.net", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAds, "canyon.ads", QtWarningMsg)
Q_LOGGING_CATEGORY(lcArticle, "canyon.article", QtWarningMsg)
Q_LOGGING_CATEGORY(lcComment, "canyon.comment", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAccount, "canyon.account", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHero, "canyon.hero", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHome, "canyon.home", QtWarningMsg)
Q_LOGGING_CATEGORY(lcShare, "canyon.share", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGamedb, "canyon.gamedb", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "canyon.app", QtWarningMsg)

QString LogCategories::verboseRules()
{
    // One rule a line; the wildcard covers any category named under the app prefix.
    return QStringLiteral("canyon.*.debug=true\ncanyon.*.info=true");
}
