#pragma once

#include "net/AdItem.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// A whole ad reply: the ad of its "data" object, when it has one.
class TLADResponse {
public:
    std::optional<AdItem> adItem;
    QString status;

    static TLADResponse ADResponseWithDictionary(const QJsonObject &reply);
    // Archived form: "data" (the ad) and "status".
    QJsonObject archived() const;
    static TLADResponse fromArchive(const QJsonObject &o) { return ADResponseWithDictionary(o); }
};
