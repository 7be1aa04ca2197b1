/*
 * Draws the left menu's user header and turns taps on it into delegate calls. The constructor
 * builds all child views once, framed by geometryFor from the frame given then, and shows the
 * signed-out look through resetSubViews. Setters store each value and show it, fitting long lines
 * with showFitted; setHasSignedIn and resetSubViews decide which taps count. A left press followed
 * by a left release inside the header becomes one delegate call, chosen by where the release
 * lands.
 */
#include "account/TLUserView.h"

#include "common/Palette.h"
#include "core/Font.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "services/WebImage.h"

#include <QMouseEvent>
#include <cmath>

namespace {
const QString kDefaultPerson = QStringLiteral("default_person");
const QString kNotSignedIn = QStringLiteral("未登录");
const QString kSignInNow = QStringLiteral("立即登陆");
constexpr double kStatusBar = 20;
constexpr double kStatusFont = 22;
constexpr double kActionFont = 18;

// The lines are narrow on small phones: a text wider than its line is drawn
// smaller so that it shows whole, down to half the size; past that it ends
// in "…".
void showFitted(kit::Label *line, const QString &text, double size)
{
    // Example: size 22, room 100 and needed 150 give floor(14.67) = 14; needed 300 would give 7,
    // raised to the floor of 11. With no width yet (room 0) the size stays.
    const double needed = kit::Font::textWidth(text, kit::Font::system(size)) + 2;
    const double room = line->frame().width();
    if (needed > room && room > 0)
        size = qMax(size / 2, std::floor(size * room / needed));
    line->setFont(kit::Font::system(size));
    line->setText(text);
}
}  // namespace

// Example for 320 by 100: h = 80, the avatar is a 53.3 square at (13.3, 33.3), the 52-point disc
// shares its center, both lines start at x 80 and are 20 tall at y 40 and 60, and the divider is
// the bottom row, inset 10 on each side.
TLUserView::Geometry TLUserView::geometryFor(const QSizeF &size)
{
    const double w = size.width();
    const double h = size.height() - kStatusBar;
    Geometry g;
    const double side = 2 * h / 3;
    g.avatar = QRectF(h / 6, kStatusBar + h / 6, side, side);
    const double disc = 3 * h / 5 + 4;
    g.disc = QRectF(0, 0, disc, disc);
    g.disc.moveCenter(g.avatar.center());
    g.statusLine = QRectF(h, kStatusBar + h / 4, w - h, h / 4);
    g.actionLine = QRectF(h, kStatusBar + h / 2, w - h, h / 4);
    g.divider = QRectF(10, size.height() - 1, w - 20, 1);
    return g;
}

TLUserView::TLUserView(const QRectF &frame, QWidget *parent) : kit::View(frame, parent)
{
    loadNotLoginView();
}

void TLUserView::loadNotLoginView()
{
    // Frames come only from the frame at construction; layoutSubviews restyles the lines but moves
    // nothing.
    const Geometry g = geometryFor(frame().size());

    // Back to front: disc, avatar, action line, status line.
    m_disc = new kit::View(g.disc, this);
    m_disc->setBackgroundColor(QColor(255, 255, 255, 153));
    m_disc->setCornerRadius(g.disc.width() / 2);
    m_disc->setUserInteractionEnabled(false);

    m_avatar = new kit::ImageView(g.avatar, this);
    // A half-width radius plus clipping makes the picture round.
    m_avatar->setCornerRadius(g.avatar.width() / 2);
    m_avatar->setClipsToBounds(true);

    m_action = new kit::Label(g.actionLine, this);
    m_action->setFont(kit::Font::system(kActionFont));
    // Taps are told apart by position in the header itself.
    m_action->setUserInteractionEnabled(false);

    m_status = new kit::Label(g.statusLine, this);
    m_status->setFont(kit::Font::system(kStatusFont));
    m_status->setUserInteractionEnabled(false);

    auto *divider = new kit::View(g.divider, this);
    divider->setBackgroundColor(QColor(255, 255, 255, 51));
    divider->setUserInteractionEnabled(false);

    for (QWidget *w : {static_cast<QWidget *>(m_disc), static_cast<QWidget *>(m_avatar),
                       static_cast<QWidget *>(m_action), static_cast<QWidget *>(m_status),
                       static_cast<QWidget *>(divider)})
        w->show();
    // Styling before resetSubViews gives the first texts their color and alignment.
    layoutSubviews();
    resetSubViews();
}

void TLUserView::layoutSubviews()
{
    for (kit::Label *line : {m_status, m_action}) {
        line->setTextColor(Palette::white());
        line->setTextAlignment(kit::TextAlignment::Left);
    }
}

void TLUserView::setDelegate(TLUserViewDelegate *delegate, QObject *guard)
{
    m_delegate.reset(delegate, guard);
}

void TLUserView::setUserIconUrl(const QUrl &url)
{
    m_userIconUrl = url;
    // No address shows the placeholder alone.
    setImageWithURL(m_avatar, url.toString(), kDefaultPerson);
}

void TLUserView::setLoginStatString(const QString &text)
{
    m_loginStatString = text;
    // Only a null string falls back to the default text; an empty but non-null one shows as empty.
    showFitted(m_status, text.isNull() ? kNotSignedIn : text, kStatusFont);
}

void TLUserView::setLoginButtonString(const QString &text)
{
    m_loginButtonString = text;
    showFitted(m_action, text.isNull() ? kSignInNow : text, kActionFont);
}

void TLUserView::setHasSignedIn(bool signedIn)
{
    // Repeating the current value changes nothing, so tap flags set by resetSubViews survive.
    // Signing in turns off the whole-header tap, and the action line's tap is turned on either
    // way.
    if (signedIn == m_hasSignedIn)
        return;
    m_hasSignedIn = signedIn;
    m_wholeTapEnabled = !signedIn;
    m_actionTapEnabled = true;
}

void TLUserView::resetSubViews()
{
    // A picture still on its way must not land on the signed-out look.
    setImageWithURL(m_avatar, QString(), kDefaultPerson);
    showFitted(m_status, kNotSignedIn, kStatusFont);
    showFitted(m_action, kSignInNow, kActionFont);
    m_wholeTapEnabled = true;
    m_actionTapEnabled = true;
}

void TLUserView::mousePressEvent(QMouseEvent *event)
{
    // Any other button clears the pending press, so its release is ignored.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TLUserView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    const QPointF at = event->position();
    // Releasing outside the header drops the tap, like a cancelled press.
    if (!rect().contains(at.toPoint()))
        return;
    // The action line's tap wins over the whole header's, so one tap gives one call.
    if (m_actionTapEnabled && kit::frameOf(m_action).contains(at))
        tapped(TLUserViewTap::ActionLine);
    else if (m_wholeTapEnabled)
        tapped(TLUserViewTap::Whole);
}

void TLUserView::tapped(TLUserViewTap tap)
{
    // With no delegate set, or one that is gone, a tap does nothing.
    if (m_delegate)
        m_delegate->userViewTouched(tap);
}
