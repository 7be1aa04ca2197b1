#pragma once

#include <QString>

// One item of the item database as a record.
struct SynthesisListItem {
    QString iconUrlString;
    QString itemID;
    QString itemName;
    QString itemQuality;
};
