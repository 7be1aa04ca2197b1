/*
 * Maps a cell kind to its cell class, reuse identifier, row height and filling. Kind 1 gets the
 * cell without picture; any other kind gets the picture cell, and registerOn picks the phone or
 * tablet class of it by device.
 */
#include "article/TLNormalTableCellKind.h"

#include "article/TLArticleRowFill.h"
#include "article/TLNoPicTableCell.h"
#include "article/TLNormalPadTableViewCell.h"
#include "article/TLNormalTableViewCell.h"
#include "article/TLNormalTableViewCellBase.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "kit/TableView.h"

QString TLNormalTableCellKind::identifier() const
{
    return showsPicture() ? TLNormalTableViewCellBase::kReuseIdentifier : TLNoPicTableCell::kReuseIdentifier;
}

void TLNormalTableCellKind::registerOn(kit::TableView *table) const
{
    if (!showsPicture())
        table->registerCell(identifier(), [] { return new TLNoPicTableCell; });
    else if (kit::Device::isPad())
        table->registerCell(identifier(), [] { return new TLNormalPadTableViewCell; });
    else
        table->registerCell(identifier(), [] { return new TLNormalTableViewCell; });
}

double TLNormalTableCellKind::rowHeight() const
{
    const double base = TLGlobal::getPublicImageCellHeight();
    if (!kit::Device::isPad())
        return base;
    // A 1024×1366 screen counts as the large tablet. With a base of 100, kind 0 is 180 there and
    // 150 on other tablets, kind 1 is 170 on both, and other kinds are 170 or 150.
    const bool large = kit::Device::current().is(1024, 1366);
    if (m_kind == 0)
        return base * (large ? 1.8 : 1.5);
    if (m_kind == 1)
        return base + 70;
    return base + (large ? 70 : 50);
}

void TLNormalTableCellKind::fill(kit::TableViewCell *cell, const TLNormalTableRow &row) const
{
    // The picture base is tried first, which covers both the phone and the tablet cell; the cell
    // without picture gets no image view and an empty picture URL.
    if (auto *c = qobject_cast<TLNormalTableViewCellBase *>(cell))
        TLFillArticleRow(c->thumbImage, c->longTitle, c->updateTime, row.litpic, row.title, row.time);
    else if (auto *c = qobject_cast<TLNoPicTableCell *>(cell))
        TLFillArticleRow(nullptr, c->titleLabel, c->updateTime, {}, row.title, row.time);
}
