/*
 * Defines the push logging category; by default, only warnings and above print.
 */
#include "services/PushLog.h"

Q_LOGGING_CATEGORY(lcPush, "canyon.push", QtWarningMsg)
