#pragma once

#include <QLoggingCategory>

// The app's debug lines, one category an area ("canyon.net", "canyon.ads",
// ...; the push services' "canyon.push" is declared in services/PushLog.h). Debug and info lines are off unless switched on with --verbose or
// QT_LOGGING_RULES (e.g. "canyon.net.debug=true"); warnings always print.
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcAds)
Q_DECLARE_LOGGING_CATEGORY(lcArticle)
Q_DECLARE_LOGGING_CATEGORY(lcComment)
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
Q_DECLARE_LOGGING_CATEGORY(lcHero)
Q_DECLARE_LOGGING_CATEGORY(lcHome)
Q_DECLARE_LOGGING_CATEGORY(lcShare)
Q_DECLARE_LOGGING_CATEGORY(lcGamedb)
Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace LogCategories {
// The prefix every category of the app shares.
inline constexpr const char *kPrefix = "canyon.";
// Rules that switch every category of the app on at debug level.
QString verboseRules();
}  // namespace LogCategories
