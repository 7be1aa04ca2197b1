#pragma once

#include <QLoggingCategory>

// The push services' lines ("canyon.push"), one of the app's categories (see
// common/LogCategories.h, which this layer is below): warnings always print,
// debug lines only when the category is switched on.
Q_DECLARE_LOGGING_CATEGORY(lcPush)
