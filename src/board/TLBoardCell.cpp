/*
 * Shared layout for board entries: an avatar at the left, then three equal lines for nickname with
 * gender icon and posting time, contact caption with number, and caption with introduction. fill
 * copies one entry into the labels and requests a new layout. layoutSubviews recomputes m_fontSize
 * first, then all frames, then calls the subclass's layoutSideButtons hook. sideButtonWidth and
 * styleSideButton read m_fontSize, so they are only meaningful during or after that pass.
 * buttonBesideBrief decides whether the introduction stops short of the button column.
 */
#include "board/TLBoardCell.h"

#include "board/TLBoardEntryLook.h"
#include "common/Palette.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "net/TLPlayer.h"
#include "services/WebImage.h"

namespace {
constexpr double kMargin = 8;
const QColor kCaptionColor(0x88, 0x88, 0x88);
const QColor kTextColor(0x33, 0x33, 0x33);

// Text is optional, so labels that fill sets later start empty.
kit::Label *makeLabel(QWidget *parent, const QColor &color, const QString &text = {})
{
    auto *label = new kit::Label(parent);
    label->setTextColor(color);
    label->setText(text);
    return label;
}
}  // namespace

TLBoardCell::TLBoardCell(const QString &reuseIdentifier, QWidget *parent)
    : kit::CollectionViewCell(reuseIdentifier, parent)
{
    // All subviews hang off the content view, which is also what layoutSubviews measures.
    container = contentView();
    playerHeadImage = new kit::ImageView(container);
    playerHeadImage->setContentMode(kit::ContentMode::AspectFill);
    nameLabel = makeLabel(container, kCaptionColor, QStringLiteral("昵称:"));
    playerName = makeLabel(container, kTextColor);
    gender = new kit::ImageView(container);
    gender->setContentMode(kit::ContentMode::AspectFit);
    uploadTime = makeLabel(container, kCaptionColor);
    uploadTime->setTextAlignment(kit::TextAlignment::Right);
    QQLabel = makeLabel(container, kCaptionColor);
    qqNumber = makeLabel(container, Palette::orange());
    briefLabel = makeLabel(container, kCaptionColor, QStringLiteral("简介:"));
    brief = makeLabel(container, kTextColor);
}

double TLBoardCell::cellFontSize()
{
    const double size = TLGlobal::getPublicTableViewFontSize();
    // Scales the shared list size; e.g. 15 becomes 19.5 on a tablet and 13.5 on a phone.
    return kit::Device::isPad() ? size * 1.3 : size * 0.9;
}

void TLBoardCell::fill(const TLPlayer &player)
{
    const bool weChat = TLBoardEntryLook::isWeChat(player);
    const QString number = TLBoardEntryLook::numberText(player);
    // An empty address drops a request a reused cell may still have running.
    setImageWithURL(playerHeadImage, weChat ? QString() : TLBoardEntryLook::avatarUrl(number),
                    QStringLiteral("default"));
    qqNumber->setText(number);
    brief->setText(player.introduce);
    uploadTime->setText(player.senddate);
    QQLabel->setText(TLBoardEntryLook::typeCaption(player));
    // A reused cell must not keep another entry's name.
    playerName->setText(player.nick);
    gender->setImage(kit::Resources::image(TLBoardEntryLook::genderImageName(player.sex)));
    // The nickname and time widths feed the frame arithmetic, so new text needs a new layout pass.
    setNeedsLayout();
}

double TLBoardCell::lineHeight() const
{
    // Margins above and below, the rest split in three; e.g. height 76 gives 20 per line.
    return (bounds().height() - 2 * kMargin) / 3.0;
}

double TLBoardCell::lineY(int line) const
{
    return kMargin + line * lineHeight();
}

double TLBoardCell::sideButtonWidth() const
{
    // Zero until layoutSubviews has run once.
    return m_fontSize * 4;
}

kit::Button *TLBoardCell::makeSideButton(const QString &title, const QColor &color)
{
    auto *button = new kit::Button(container);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(color);
    return button;
}

void TLBoardCell::styleSideButton(kit::Button *button)
{
    button->setFont(kit::Font::system(m_fontSize));
    // The radius comes from the current frame, so the subclass must set the frame before calling
    // this.
    button->setCornerRadius(button->frame().height() / 5.0);
    button->setClipsToBounds(true);
}

void TLBoardCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    // The font is recomputed on every pass so a changed list font size takes effect on the next
    // layout.
    m_fontSize = cellFontSize();
    const QFont font = kit::Font::system(m_fontSize);
    for (kit::Label *label : {QQLabel, nameLabel, briefLabel, qqNumber, uploadTime, playerName, brief})
        label->setFont(font);

    const QRectF b = container->bounds();
    const double lh = lineHeight();
    // The avatar is half the height, or the height minus three margins if that is smaller, and
    // never negative; e.g. height 76 gives min(52, 38) = 38.
    const double side = qMax(0.0, qMin(b.height() - 3 * kMargin, b.height() * 0.5));
    playerHeadImage->setFrame(QRectF(kMargin * 1.5, (b.height() - side) / 2, side, side));
    playerHeadImage->setCornerRadius(side / 2);
    playerHeadImage->setClipsToBounds(true);

    const double x0 = playerHeadImage->frame().right() + kMargin * 1.5;
    const double right = b.width() - kMargin;
    // The 4 points of slack keep measured text from being clipped.
    const auto widthOf = [&font](const kit::Label *label) { return kit::Font::textWidth(label->text(), font) + 4; };
    const double buttonW = sideButtonWidth();
    // The gender icon is a square no taller than a line.
    const double g = qMin(lh, m_fontSize * 1.2);

    nameLabel->setFrame(QRectF(x0, lineY(0), widthOf(nameLabel), lh));
    const double nameX = nameLabel->frame().right();
    // The nickname comes first: when it and the time do not both fit, the
    // time's text gets smaller (to three quarters at most) before the
    // nickname is shortened.
    const double room = right - g - 4 - kMargin - nameX - widthOf(playerName);
    double timeSize = m_fontSize;
    // Each step shrinks the font by half a point, down to three quarters of the base size; e.g. 16
    // stops at 12 after at most eight steps.
    while (timeSize > m_fontSize * 0.75 && kit::Font::textWidth(uploadTime->text(), kit::Font::system(timeSize)) + 4 > room)
        timeSize -= 0.5;
    uploadTime->setFont(kit::Font::system(timeSize));
    const double timeW = kit::Font::textWidth(uploadTime->text(), uploadTime->font()) + 4;
    // The nickname gets its full width only if it fits before the time, the icon and the gaps;
    // otherwise it is cut, and never below zero.
    const double nameW = qMax(0.0, qMin(widthOf(playerName), right - timeW - g - 4 - kMargin - nameX));
    playerName->setFrame(QRectF(nameX, lineY(0), nameW, lh));
    gender->setFrame(QRectF(playerName->frame().right() + 4, lineY(0) + (lh - g) / 2, g, g));
    uploadTime->setFrame(QRectF(right - timeW, lineY(0), timeW, lh));

    const double textRight = right - buttonW - kMargin;
    QQLabel->setFrame(QRectF(x0, lineY(1), widthOf(QQLabel), lh));
    qqNumber->setFrame(QRectF(QQLabel->frame().right(), lineY(1), qMax(0.0, textRight - QQLabel->frame().right()), lh));
    briefLabel->setFrame(QRectF(x0, lineY(2), widthOf(briefLabel), lh));
    const double briefRight = buttonBesideBrief() ? textRight : right;
    brief->setFrame(QRectF(briefLabel->frame().right(), lineY(2), qMax(0.0, briefRight - briefLabel->frame().right()), lh));
    layoutSideButtons();
}
