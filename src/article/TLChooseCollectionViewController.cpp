/*
 * Two-tab title grid: a header with a left and a right switch button picks one of two type ids
 * from m_requestIDArray. The grid below pages that id's articles fifty at a time through the base
 * class's paging. viewDidLoad builds the background, header and grid, then selects the left tab,
 * which sends the first request. m_collectionViewType must be set before loading, as it picks both
 * the switch pictures and the grid metrics. Each switch clears the list and restarts paging before
 * asking again.
 */
#include "article/TLChooseCollectionViewController.h"

#include "article/TLChooseCollectionViewCell.h"
#include "article/TLTitleGridMetrics.h"
#include "common/TLColorFromHex.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

namespace {
// The brown used for titles, for the fallback switch frames and for the fallback line.
const QString kTitleColor = QStringLiteral("#94543D");

// Until the switch pictures exist, the buttons show their state as a frame
// that fills when selected.
void applyPlainSwitchLook(kit::Button *button)
{
    // Rerun after each selection change, because the fill depends on isSelected().
    const QColor brown = TLColorFromHex(kTitleColor);
    button->setCornerRadius(6);
    button->setBorder(2, brown);
    button->setBackgroundColor(button->isSelected() ? brown : QColor(Qt::transparent));
}
}  // namespace

TLChooseCollectionViewController::TLChooseCollectionViewController(QObject *parent)
    : TLTitleGridViewController(TLTitleGridPaging::Accept::NonEmpty, parent)
{
}

void TLChooseCollectionViewController::viewDidLoad()
{
    TLTitleGridViewController::viewDidLoad();
    setTitle(titleName());
    m_paging.restart(true);

    m_background = new kit::ImageView(TLTitleGridMetrics::switchBackground(kit::Device::current()), view());
    m_background->setImage(kit::Resources::image(QStringLiteral("kuangbg")));
    m_background->setUserInteractionEnabled(false);

    createButton();
    createCollectionView();
    // Selecting tab 0 sends the first page request; without this call the grid stays empty until a
    // button is tapped.
    leftButtonClick();
}

kit::Button *TLChooseCollectionViewController::makeSwitchButton(const QRectF &frame, const QString &normal,
                                                                const QString &selected)
{
    auto *button = new kit::Button(frame, m_header);
    button->setImageContentMode(kit::ContentMode::ScaleToFill);
    button->setImage(kit::Resources::image(normal), kit::Button::Normal);
    button->setImage(kit::Resources::image(selected), kit::Button::Selected);
    // Only the normal picture is checked: a missing selected picture alone keeps the picture look.
    if (button->image(kit::Button::Normal).isNull())
        applyPlainSwitchLook(button);
    return button;
}

void TLChooseCollectionViewController::createButton()
{
    // Makes repeated calls harmless; the second and later calls do nothing.
    if (m_header)
        return;
    const kit::DeviceProfile &d = kit::Device::current();
    const TLTitleGridMetrics::SwitchHeader metrics = TLTitleGridMetrics::switchHeader(d);
    m_header = new kit::View(QRectF(0, 0, d.width, metrics.height), view());
    // Type 1 picks the turret and radish pictures; any other value picks the attrck and check
    // ones.
    const bool turret = m_collectionViewType == 1;
    m_leftButton = makeSwitchButton(metrics.leftButton, turret ? QStringLiteral("turretnormal") : QStringLiteral("attrcknormal"),
                                    turret ? QStringLiteral("turrethlighted") : QStringLiteral("attrckhlighted"));
    m_rightButton = makeSwitchButton(metrics.rightButton, turret ? QStringLiteral("radishnormal") : QStringLiteral("checknormal"),
                                     turret ? QStringLiteral("radishhlighted") : QStringLiteral("checkhlighted"));
    connect(m_leftButton, &kit::Button::tapped, this, [this] { leftButtonClick(); });
    connect(m_rightButton, &kit::Button::tapped, this, [this] { rightButtonClick(); });
}

void TLChooseCollectionViewController::createCollectionView()
{
    if (m_collectionView)
        return;
    const kit::DeviceProfile &d = kit::Device::current();
    m_line = new kit::ImageView(TLTitleGridMetrics::switchLine(d), view());
    m_line->setImage(kit::Resources::image(QStringLiteral("line")));
    // Fallback: a solid brown line when the "line" picture is missing.
    if (m_line->image().isNull())
        m_line->setBackgroundColor(TLColorFromHex(kTitleColor));

    // Grid frame and item size come from metrics keyed by device and m_collectionViewType; every
    // cell is a TLChooseCollectionViewCell.
    makeGrid(TLTitleGridMetrics::switchGridFrame(d),
             makeFlowLayout(TLTitleGridMetrics::switchGrid(d, m_collectionViewType)),
             TLChooseCollectionViewCell::identifier(), [] { return new TLChooseCollectionViewCell; });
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
    // The buttons exist only after createButton; without them the selection still reloads the
    // data.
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
    reloadGrid();
    // An index past the id list, for example 1 with a single id, gives an empty id, and then no
    // request is sent, so the grid stays empty.
    m_currentID = index < m_requestIDArray.size() ? m_requestIDArray.at(index) : QString();
    if (!m_currentID.isEmpty())
        updataDataArraywithrequestID(m_currentID);
}

void TLChooseCollectionViewController::updataDataArraywithrequestID(const QString &typeId)
{
    requestNextPage([this, typeId](int page, auto done, auto failed) {
        // The base supplies the page number and callbacks; this call adds only the type id and the
        // page size of 50.
        TLNetworkTool::shareTool().requestSizePageDataWithTypeID(typeId, kPageSize, page, done, failed, this);
    });
}

void TLChooseCollectionViewController::loadNextPage()
{
    // Paging continues only while an id is chosen.
    if (!m_currentID.isEmpty())
        updataDataArraywithrequestID(m_currentID);
}

kit::CollectionViewCell *TLChooseCollectionViewController::cellForItem(kit::CollectionView *view,
                                                                       const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLChooseCollectionViewCell *>(
        view->dequeueReusableCell(TLChooseCollectionViewCell::identifier()));
    // Every cell gets the brown title without a separate pressed colour, so pressing changes only
    // the picture.
    cell->setTitleColors(TLColorFromHex(kTitleColor));
    cell->titleLabel()->setText(shortTitleAt(indexPath.item()));
    return cell;
}
