#include "article/TLChooseCollectionViewController.h"

#include "article/TLChooseCollectionViewCell.h"
#include "article/TLTitleGridArticle.h"
#include "article/TLTitleGridMetrics.h"
#include "common/TLColorFromHex.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/Label.h"
#include "kit/ImageView.h"
#include "kit/Resources.h"
#include "net/TLNetworkTool.h"

namespace {
const QString kTitleColor = QStringLiteral("94543D");

// Until the switch pictures exist, the buttons show their state as a frame
// that fills when selected.
void applyPlainSwitchLook(kit::Button *button)
{
    const QColor brown = TLColorFromHex(kTitleColor);
    button->setCornerRadius(6);
    button->setBorder(2, brown);
    button->setBackgroundColor(button->isSelected() ? brown : QColor(Qt::transparent));
}
}  // namespace

TLChooseCollectionViewController::TLChooseCollectionViewController(QObject *parent) : TLBasicViewController(parent)
{
}

void TLChooseCollectionViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(m_titleName);
    m_paging.restart(true);

    m_background = new kit::ImageView(TLTitleGridMetrics::switchBackground(kit::Device::current()), view());
    m_background->setImage(kit::Resources::image(QStringLiteral("kuangbg")));
    m_background->setUserInteractionEnabled(false);

    createButton();
    createCollectionView();
    leftButtonClick();
}

void TLChooseCollectionViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    if (m_collectionView)
        m_collectionView->reloadData();
}

kit::Button *TLChooseCollectionViewController::makeSwitchButton(const QRectF &frame, const QString &normal,
                                                                const QString &selected)
{
    auto *button = new kit::Button(frame, m_header);
    button->setImageContentMode(kit::ContentMode::ScaleToFill);
    button->setImage(kit::Resources::image(normal), kit::Button::Normal);
    button->setImage(kit::Resources::image(selected), kit::Button::Selected);
    if (button->image(kit::Button::Normal).isNull())
        applyPlainSwitchLook(button);
    return button;
}

void TLChooseCollectionViewController::createButton()
{
    if (m_header)
        return;
    const kit::DeviceProfile &d = kit::Device::current();
    const TLTitleGridMetrics::SwitchHeader metrics = TLTitleGridMetrics::switchHeader(d);
    m_header = new kit::View(QRectF(0, 0, d.width, metrics.height), view());
    const bool turret = m_collectionViewType == 1;
    m_leftButton = makeSwitchButton(metrics.leftButton, turret ? QStringLiteral("turretnormal") : QStringLiteral("attrcknormal"),
                                    turret ? QStringLiteral("turrethlighted") : QStringLiteral("attrckhlighted"));
    m_rightButton = makeSwitchButton(metrics.rightButton, turret ? QStringLiteral("radishnormal") : QStringLiteral("checknormal"),
                                     turret ? QStringLiteral("radishhlighted") : QStringLiteral("checkhlighted"));
    m_leftButton->onTap([this] { leftButtonClick(); });
    m_rightButton->onTap([this] { rightButtonClick(); });
}

void TLChooseCollectionViewController::createCollectionView()
{
    if (m_collectionView)
        return;
    const kit::DeviceProfile &d = kit::Device::current();
    m_line = new kit::ImageView(TLTitleGridMetrics::switchLine(d), view());
    m_line->setImage(kit::Resources::image(QStringLiteral("line")));
    if (m_line->image().isNull())
        m_line->setBackgroundColor(TLColorFromHex(kTitleColor));

    const TLGridFlow flow = TLTitleGridMetrics::switchGrid(d, m_collectionViewType);
    auto *layout = new kit::FlowLayout;
    layout->setItemSize(flow.itemSize);
    layout->setMinimumLineSpacing(flow.lineSpacing);
    layout->setMinimumInteritemSpacing(flow.interitemSpacing);
    m_collectionView = new kit::CollectionView(TLTitleGridMetrics::switchGridFrame(d), layout, view());
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->registerCell(TLChooseCollectionViewCell::identifier(),
                                   [] { return new TLChooseCollectionViewCell; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

void TLChooseCollectionViewController::leftButtonClick()
{
    select(0);
}

void TLChooseCollectionViewController::rightButtonClick()
{
    select(1);
}

void TLChooseCollectionViewController::select(int index)
{
    if (m_leftButton && m_rightButton) {
        m_leftButton->setSelected(index == 0);
        m_rightButton->setSelected(index == 1);
        for (kit::Button *button : {m_leftButton, m_rightButton}) {
            if (button->image(kit::Button::Normal).isNull())
                applyPlainSwitchLook(button);
        }
    }
    // The old list goes at once, so the grid never shows titles of the other
    // type id, and late replies for it are dropped.
    m_paging.restart(true);
    if (m_collectionView)
        m_collectionView->reloadData();
    m_currentID = index < m_requestIDArray.size() ? m_requestIDArray.at(index) : QString();
    if (!m_currentID.isEmpty())
        updataDataArraywithrequestID(m_currentID);
}

void TLChooseCollectionViewController::updataDataArraywithrequestID(const QString &typeId)
{
    const std::optional<TLTitleGridPaging::Ticket> ticket = m_paging.begin();
    if (!ticket)
        return;
    const TLTitleGridPaging::Ticket t = *ticket;
    TLNetworkTool::shareTool().requestSizePageDataWithTypeID(
        typeId, kPageSize, m_paging.page(),
        [this, t](const QList<TLKorvashItem> &items, int next) {
            if (m_paging.take(t, items, next) && m_collectionView)
                m_collectionView->reloadData();
        },
        [this, t](const TLNetError &) { m_paging.fail(t); }, this);
}

int TLChooseCollectionViewController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_paging.rows().size());
}

kit::CollectionViewCell *TLChooseCollectionViewController::cellForItem(kit::CollectionView *view,
                                                                       const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLChooseCollectionViewCell *>(
        view->dequeueReusableCell(TLChooseCollectionViewCell::identifier()));
    cell->setTitleColors(TLColorFromHex(kTitleColor));
    const TLKorvashItem *item = m_paging.row(indexPath.item());
    cell->titleLabel()->setText(item ? item->shorttitle : QString());
    return cell;
}

void TLChooseCollectionViewController::willDisplayCell(kit::CollectionView *, kit::CollectionViewCell *,
                                                       const kit::IndexPath &indexPath)
{
    if (m_paging.wantsNextPage(indexPath.item()) && !m_currentID.isEmpty())
        updataDataArraywithrequestID(m_currentID);
}

void TLChooseCollectionViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    if (const TLKorvashItem *item = m_paging.row(indexPath.item()))
        openTitleGridArticle(this, *item);
}
