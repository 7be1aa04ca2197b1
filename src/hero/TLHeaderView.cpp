/*
 * Builds the hero header overlay once, in the constructor, as fixed child labels and coin images
 * placed at fractions of the given width V. Nothing is updated afterwards. typeName and typeNames
 * turn the comma-separated herotype ids into joined type names. A free price text takes
 * precedence. Otherwise gold is shown beside diamonds, or beside vouchers when the diamond price
 * is "0", and nothing is shown when all three prices are empty.
 */
#include "hero/TLHeaderView.h"

#include "common/Palette.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "gamedb/TLHero.h"
#include "hero/TLHeroDetailMetrics.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

#include <cmath>

namespace {
// The label is created as a child of parent, so the caller need not keep the pointer.
kit::Label *addLabel(QWidget *parent, const QRectF &frame, const QString &text, const QColor &color, double size)
{
    auto *label = new kit::Label(text, frame, parent);
    label->setTextColor(color);
    label->setFont(kit::Font::system(size));
    return label;
}

kit::ImageView *addImage(QWidget *parent, const QRectF &frame, const QString &name)
{
    auto *image = new kit::ImageView(frame, parent);
    image->setImage(kit::Resources::image(name));
    return image;
}
}  // namespace

QString TLHeaderView::typeName(const QString &typeId)
{
    // Id 6 and any id not listed map to an empty string.
    static const QHash<QString, QString> names = {
        {QStringLiteral("1"), QStringLiteral("战士")}, {QStringLiteral("2"), QStringLiteral("法师")},
        {QStringLiteral("3"), QStringLiteral("坦克")}, {QStringLiteral("4"), QStringLiteral("刺客")},
        {QStringLiteral("5"), QStringLiteral("射手")}, {QStringLiteral("7"), QStringLiteral("辅助")},
    };
    // Trimming lets " 4" in "1, 4" match; QHash::value gives an empty string for a missing key.
    return names.value(typeId.trimmed());
}

QString TLHeaderView::typeNames(const QString &herotype)
{
    QStringList names;
    // "1,4" gives "战士/刺客" and "1,6" gives "战士". "" splits into one empty piece with no name, so
    // the result is "".
    for (const QString &id : herotype.split(QLatin1Char(','))) {
        const QString name = typeName(id);
        if (!name.isEmpty())
            names.append(name);
    }
    return names.join(QLatin1Char('/'));
}

TLHeaderView::TLHeaderView(const QRectF &frame, const TLHero &hero, QWidget *parent) : kit::View(frame, parent)
{
    // V is the width before widening, and every position below is a fraction of V, not of the
    // widened width.
    const double V = frame.width();
    // Name and prices reach past the given width; the view is widened so they are not clipped.
    setFrame({frame.x(), frame.y(), 1.25 * V, frame.height()});
    const TLHeroDetailMetrics &metrics = TLHeroDetailMetrics::current();
    const double small = metrics.detailFont;
    const QColor white = Palette::white();
    addLabel(this, {0.15 * V, 0.01 * V, 0.45 * V, 0.2 * V}, hero.nickname, QColor(0xE9, 0xA7, 0x2C),
             metrics.nicknameFont);
    addLabel(this, {0.65 * V, 0.01 * V, 0.55 * V, 0.2 * V}, hero.name, white, metrics.nameFont);
    addLabel(this, {0.15 * V, 0.21 * V, 0.8 * V, 0.2 * V}, typeNames(hero.herotype), white, small);
    if (!hero.price_text.isEmpty()) {
        // A price given in words ("完成新手引导赠送") may be wider than its
        // place; the label, and the view with it, take the text's width.
        const double textW = std::ceil(kit::Font::textWidth(hero.price_text, kit::Font::system(small))) + 2;
        auto *price = addLabel(this, {0.15 * V, 0.42 * V, qMax(0.8 * V, textW), 0.2 * V}, hero.price_text, white, small);
        // width() is already 1.25V here, so the view only grows, and only when the price text ends
        // further right.
        if (price->frame().right() > width())
            setFrame({frame.x(), frame.y(), price->frame().right(), frame.height()});
        // Returning here skips the coin section, so a price text never appears together with gold
        // or diamonds.
        return;
    }
    // No price known: no coins beside empty numbers.
    if (hero.price_gold.isEmpty() && hero.price_diamond.isEmpty() && hero.price_countout.isEmpty())
        return;
    addImage(this, {0.15 * V, 0.44 * V, 0.16 * V, 0.16 * V}, QStringLiteral("jinbi"));
    addLabel(this, {0.35 * V, 0.42 * V, 0.35 * V, 0.2 * V}, hero.price_gold, white, small);
    // Only the exact text "0" switches to vouchers. With diamond "0" and countout "588", the
    // voucher icon shows 588.
    const bool vouchers = hero.price_diamond == QLatin1String("0");
    addImage(this, {0.65 * V, 0.44 * V, 0.16 * V, 0.16 * V},
             vouchers ? QStringLiteral("dianquan") : QStringLiteral("zuanshi"));
    addLabel(this, {0.85 * V, 0.42 * V, 0.25 * V, 0.2 * V}, vouchers ? hero.price_countout : hero.price_diamond, white,
             small);
}
