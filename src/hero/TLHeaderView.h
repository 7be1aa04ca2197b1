#pragma once

#include "kit/View.h"

#include <QStringList>

struct TLHero;

// The text over the hero's header picture: title, name, type names and
// price (the free price text, or gold and diamonds or vouchers). Built once.
class TLHeaderView : public kit::View {
    Q_OBJECT
public:
    TLHeaderView(const QRectF &frame, const TLHero &hero, QWidget *parent = nullptr);

    // "战士/刺客" for "1,4"; ids without a type name are left out.
    static QString typeNames(const QString &herotype);
    static QString typeName(const QString &typeId);
};
