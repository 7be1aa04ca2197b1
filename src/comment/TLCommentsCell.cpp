/*
 * Builds a comment row from six subviews of the content view, placed at fixed offsets, with the
 * text label's height taken from its own fit. A tap on the like button goes through zanClicked to
 * the delegate. compressedFittingHeight reads the comment label's frame width, so it only gives
 * the right height after layoutSubviews has sized that label.
 */
#include "comment/TLCommentsCell.h"

#include "common/Palette.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

#include <algorithm>

namespace {
// The offsets chain together: text starts at x 60, the time line at y 32 and the comment at y 56,
// below the picture's bottom at 50.
constexpr double kMargin = 10;
constexpr double kIconSize = 40;
constexpr double kTextLeft = kMargin + kIconSize + 10;
constexpr double kNameHeight = 20;
constexpr double kTimeTop = kMargin + kNameHeight + 2;
constexpr double kTimeHeight = 16;
constexpr double kCommentTop = kMargin + kIconSize + 6;
constexpr double kZanSize = 28;
constexpr double kCountWidth = 44;
constexpr double kCountGap = 2;
}  // namespace

TLCommentsCell::TLCommentsCell(QWidget *parent)
    : kit::TableViewCell(QString::fromLatin1(kReuseIdentifier), parent),
      m_userHeadIcon(new kit::ImageView(contentView())),
      m_userNameLabel(new kit::Label(contentView())),
      m_postTimeLabel(new kit::Label(contentView())),
      m_commentLabel(new kit::Label(contentView())),
      m_zanCountLabel(new kit::Label(contentView())),
      m_zanButton(new kit::Button(contentView()))
{
    m_userHeadIcon->setContentMode(kit::ContentMode::AspectFill);
    m_userHeadIcon->setCornerRadius(kIconSize / 2);
    m_userHeadIcon->setClipsToBounds(true);
    m_userHeadIcon->setBackgroundColor(Palette::separator());

    m_userNameLabel->setFont(kit::Font::system(15));
    m_userNameLabel->setTextColor(Palette::appBlue());

    m_postTimeLabel->setFont(kit::Font::system(12));
    m_postTimeLabel->setTextColor(Palette::faintText());

    m_commentLabel->setFont(kit::Font::system(15));
    m_commentLabel->setTextColor(Palette::text());
    m_commentLabel->setNumberOfLines(0);

    m_zanCountLabel->setFont(kit::Font::system(13));
    m_zanCountLabel->setTextColor(Palette::secondaryText());

    m_zanButton->setImage(kit::Resources::image(QStringLiteral("zan")));
    // The liked look; without its picture the button keeps the normal one.
    const QPixmap liked = kit::Resources::image(QStringLiteral("yizan"));
    if (!liked.isNull())
        m_zanButton->setImage(liked, kit::Button::Selected);
    connect(m_zanButton, &kit::Button::tapped, this, [this] { zanClicked(); });

    // Makes every direct child of the content view visible, including the six created above.
    for (QWidget *w : contentView()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
}

void TLCommentsCell::zanClicked()
{
    // A selected button means this cell has already liked, so a second tap does nothing. With no
    // delegate the button stays unselected, so a later tap can still try.
    if (m_zanButton->isSelected())
        return;
    TLCommentsCellDelegate *d = m_delegate.get();
    if (!d)
        return;
    d->zanButtonClicked(m_zanButton, this);
    m_zanButton->setSelected(true);
}

void TLCommentsCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    // Lays out from the right edge. At width 300 the count starts at 246, the button at 216, and
    // name and time get 216 - 6 - 60 = 150.
    const double countLeft = w - kMargin - kCountWidth;
    const double zanLeft = countLeft - kCountGap - kZanSize;

    m_userHeadIcon->setFrame(QRectF(kMargin, kMargin, kIconSize, kIconSize));
    m_zanButton->setFrame(QRectF(zanLeft, kMargin, kZanSize, kZanSize));
    m_zanCountLabel->setFrame(QRectF(countLeft, kMargin, kCountWidth, kZanSize));
    const double nameWidth = std::max(0.0, zanLeft - 6 - kTextLeft);
    m_userNameLabel->setFrame(QRectF(kTextLeft, kMargin, nameWidth, kNameHeight));
    m_postTimeLabel->setFrame(QRectF(kTextLeft, kTimeTop, nameWidth, kTimeHeight));

    const double commentWidth = std::max(0.0, w - kMargin - kTextLeft);
    // The label fits itself to the width with no height limit, so long text makes the row taller.
    const double commentHeight = m_commentLabel->sizeThatFits(QSizeF(commentWidth, 0)).height();
    m_commentLabel->setFrame(QRectF(kTextLeft, kCommentTop, commentWidth, commentHeight));
    // Wrap at the label's own width when it sizes itself.
    m_commentLabel->setPreferredMaxLayoutWidth(m_commentLabel->frame().width());
}

double TLCommentsCell::compressedFittingHeight() const
{
    const double iconBottom = kMargin + kIconSize;
    const double width = m_commentLabel->frame().width();
    const double textHeight = m_commentLabel->text().isEmpty()
                                  ? 0.0
                                  : m_commentLabel->sizeThatFits(QSizeF(width, 0)).height();
    // The comment top already lies below the picture, so the text decides. Empty text gives 56 + 0
    // + 10 = 66, and text 40 high gives 106.
    return std::max(iconBottom, kCommentTop + textHeight) + kMargin;
}
