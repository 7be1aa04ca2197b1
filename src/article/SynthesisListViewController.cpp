/*
 * Shows a fixed grid of twelve category buttons and opens a paged collection screen for the tapped
 * category. listArray and requstIDArray are parallel tables: a button's position in m_buttonsArray
 * picks both its title and the request ID passed on. viewDidLoad builds the buttons in table order
 * and hands each to its named outlet, and viewDidLayoutSubviews places them from the current page
 * size.
 */
#include "article/SynthesisListViewController.h"

#include "article/TLCollectionViewController.h"
#include "common/TLColorFromHex.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/Button.h"
#include "kit/NavigationController.h"

namespace {
// Grid shape and spacing in points; tile height is limited so that four rows fit.
constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr double kMargin = 16;
constexpr double kGap = 12;
}  // namespace

SynthesisListViewController::SynthesisListViewController(QObject *parent) : TLBasicViewController(parent) {}

const QStringList &SynthesisListViewController::listArray()
{
    static const QStringList titles{"综合合成", "基本合成", "方块合成", "工具合成", "防具合成", "道具合成",
                                    "食物合成", "燃料合成", "物品合成", "炼金合成", "红石合成", "其他合成"};
    return titles;
}

// Matched to listArray by index; both lists must keep the same length and order.
const QStringList &SynthesisListViewController::requstIDArray()
{
    static const QStringList ids{"1947", "5917", "5918", "5919", "5920", "5921",
                                 "5922", "5924", "5925", "5926", "6644", "5923"};
    return ids;
}

QRectF SynthesisListViewController::buttonFrame(int index, const QSizeF &page)
{
    // Tile width shares the width left after the margins and two gaps. On a 320 by 480 page this
    // gives (320 - 32 - 24) / 3 = 88.
    const double w = (page.width() - 2 * kMargin - (kColumns - 1) * kGap) / kColumns;
    // Square-ish tiles, never taller than four rows allow.
    const double roomy = (page.height() - 2 * kMargin - (kRows - 1) * kGap) / kRows;
    // The 0.6 ratio (52.8 here) wins over the four-row limit (103). A page too small for either
    // gives a height of 0.
    const double h = qMax(0.0, qMin(w * 0.6, roomy));
    const int row = index / kColumns;
    const int column = index % kColumns;
    // Tiles fill row by row: index 4 is row 1, column 1, at (116, 80.8) on that page.
    return {kMargin + column * (w + kGap), kMargin + row * (h + kGap), w, h};
}

void SynthesisListViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(QStringLiteral("合成表"));
    // The outlets are listed in the same order as listArray, so outlet i receives the button
    // titled listArray[i].
    kit::Button **outlets[] = {&zongheButton, &jibenButton,  &fangkuaiButton, &gongjuButton,
                               &fangjuButton, &daojuButton,  &shiwuButton,    &ranliaoButton,
                               &wupinButton,  &lianjinButton, &hongshiButton, &qitaButton};
    const double fontSize = kit::Device::isPad() ? 20 : 15;
    for (int i = 0; i < listArray().size(); ++i) {
        auto *button = new kit::Button(view());
        button->setTitle(listArray().at(i));
        // Gold title normally, dark red while highlighted, on a brown tile with a darker border.
        button->setTitleColor(QColor::fromRgbF(1.0, 0.85, 0.42));
        button->setTitleColor(QColor::fromRgbF(0.33, 0.02, 0.07), kit::Button::Highlighted);
        button->setBackgroundColor(QColor::fromRgbF(0.71, 0.53, 0.34));
        button->setCornerRadius(6);
        button->setBorder(1, TLColorFromHex(QStringLiteral("#8A6238")));
        button->setFont(kit::Font::system(fontSize));
        // The lambda captures the button itself, so buttonsClicked can find its index by lookup.
        connect(button, &kit::Button::tapped, this, [this, button] { buttonsClicked(button); });
        *outlets[i] = button;
        m_buttonsArray.append(button);
    }
    // Places the new buttons at once, without waiting for the next layout pass.
    viewDidLayoutSubviews();
}

void SynthesisListViewController::viewDidLayoutSubviews()
{
    const QSizeF page = view()->bounds().size();
    for (int i = 0; i < m_buttonsArray.size(); ++i)
        m_buttonsArray.at(i)->setFrame(buttonFrame(i, page));
}

TLCollectionViewController *SynthesisListViewController::buttonsClicked(kit::Button *sender)
{
    // Unknown senders, and screens shown without a navigation controller, open nothing and return
    // null.
    const int index = int(m_buttonsArray.indexOf(sender));
    if (index < 0 || index >= listArray().size() || !navigationController())
        return nullptr;
    auto *grid = new TLCollectionViewController;
    grid->setTitleName(listArray().at(index));
    grid->setRequestID(requstIDArray().at(index));
    // Item size follows the device's screen width, and pages are requested by type ID.
    grid->setItemSize(TLCollectionViewController::defaultItemSize(kit::Device::screenWidth()));
    grid->setPageRequestIDType(TLCollectionViewController::PagedByTypeId);
    // Pushed with animation; the new grid is returned so callers can use it further.
    navigationController()->push(grid, true);
    return grid;
}
