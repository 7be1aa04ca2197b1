#pragma once

#include <QString>
#include <QVariantMap>

// A tap on an ad, from the launch cover or the home carousel: reported to the
// content server, then the ad's address opens outside the app.
namespace TLAdClick {

// The report's query.
QVariantMap params(const QString &aid);
// Sends the report and opens `url`; the report's answer is only logged.
void open(const QString &url, const QString &aid);

}  // namespace TLAdClick
