/*
 * Builds the edit form's widgets once and places them by hand. The constructor creates every
 * child, fill sets their texts and gender picture from a TLPlayer, and layoutSubviews sizes and
 * places them all from the current bounds, so it can run again on each resize. The top two rows
 * are white strips holding read-only labels. The nickname field, introduction view and save button
 * sit below them, directly on the form.
 */
#include "board/TLChangeForm.h"

#include "board/TLBoardEntryLook.h"
#include "common/Palette.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/TextField.h"
#include "kit/TextView.h"
#include "net/TLPlayer.h"

namespace {
// A label in the text colour with an optional starting text, created under `parent`.
kit::Label *label(QWidget *parent, const QString &text = {})
{
    auto *l = new kit::Label(parent);
    l->setText(text);
    l->setTextColor(Palette::text());
    return l;
}
}  // namespace

TLChangeForm::TLChangeForm(QWidget *parent) : kit::View(parent)
{
    lianxiback = new kit::View(this);
    lianxiback->setBackgroundColor(Qt::white);
    typeLabel = label(lianxiback);
    numberLabel = label(lianxiback);
    xinbieBack = new kit::View(this);
    xinbieBack->setBackgroundColor(Qt::white);
    sexCaption = label(xinbieBack, QStringLiteral("性别:"));
    sexLabel = label(xinbieBack);
    sexImage = new kit::ImageView(xinbieBack);
    sexImage->setContentMode(kit::ContentMode::AspectFit);
    nickCaption = label(this, QStringLiteral("昵称:"));
    nickNameLabel = new kit::TextField(this);
    nickNameLabel->setBackgroundColor(Qt::white);
    nickNameLabel->setCornerRadius(4);
    introduceCaption = label(this, QStringLiteral("个人介绍:"));
    introduceTextView = new kit::TextView(this);
    introduceTextView->setCornerRadius(4);
    saveButton = new kit::Button(this);
    saveButton->setTitle(QStringLiteral("确认修改"));
    saveButton->setTitleColor(Qt::white);
    saveButton->setBackgroundColor(Palette::appBlue());
}

void TLChangeForm::fill(const TLPlayer &player)
{
    typeLabel->setText(TLBoardEntryLook::typeCaption(player));
    numberLabel->setText(player.number);
    sexLabel->setText(TLBoardEntryLook::genderText(player.sex));
    sexImage->setImage(kit::Resources::image(TLBoardEntryLook::genderImageName(player.sex)));
    nickNameLabel->setText(player.nick);
    introduceTextView->setText(player.introduce);
}

void TLChangeForm::layoutSubviews()
{
    const bool pad = kit::Device::isPad();
    const QFont font = kit::Font::system(pad ? 20 : 15);
    const double rowH = pad ? 56 : 40;
    const double m = pad ? 40 : 12;
    const QRectF b = bounds();
    // This loop reaches only the form's direct children; the labels inside the two strips are
    // grandchildren, so the next loop sets their font separately.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setFont(font);
    for (QWidget *w : {static_cast<QWidget *>(typeLabel), static_cast<QWidget *>(numberLabel),
                       static_cast<QWidget *>(sexCaption), static_cast<QWidget *>(sexLabel)})
        w->setFont(font);
    // The caption column is as wide as the longest caption, "个人介绍:", plus 6 points, and every
    // value and field starts right after it at m + captionW.
    const double captionW = kit::Font::textWidth(QStringLiteral("个人介绍:"), font) + 6;
    const double x = m + captionW;
    const double fieldW = b.width() - x - m;

    // The strips' labels are placed in strip coordinates, so their y is 0 and they take the full
    // row height.
    lianxiback->setFrame(QRectF(0, m, b.width(), rowH));
    typeLabel->setFrame(QRectF(m, 0, captionW, rowH));
    numberLabel->setFrame(QRectF(x, 0, fieldW, rowH));
    // The gender strip starts one point below the contact strip, which leaves a one-point line
    // between them.
    xinbieBack->setFrame(QRectF(0, lianxiback->frame().bottom() + 1, b.width(), rowH));
    sexCaption->setFrame(QRectF(m, 0, captionW, rowH));
    // The gender text column is one character wide plus 8 points, so the icon sits right after the
    // text.
    const double textW = kit::Font::textWidth(QStringLiteral("女"), font) + 8;
    sexLabel->setFrame(QRectF(x, 0, textW, rowH));
    const double icon = rowH * 0.5;
    // The icon is half a row tall and centred vertically; with a 40-point phone row it is 20
    // points square at y 10.
    sexImage->setFrame(QRectF(x + textW, (rowH - icon) / 2, icon, icon));

    double y = xinbieBack->frame().bottom() + m;
    nickCaption->setFrame(QRectF(m, y, captionW, rowH));
    // Editable fields are inset 4 points from the top and bottom of their row.
    nickNameLabel->setFrame(QRectF(x, y + 4, fieldW, rowH - 8));
    y += rowH + m / 2;
    introduceCaption->setFrame(QRectF(m, y, captionW, rowH));
    const double briefH = pad ? 200 : 110;
    introduceTextView->setFrame(QRectF(x, y + 4, fieldW, briefH));
    // On a phone, the button starts after 110 points of text view and another 18 points (1.5 ×
    // 12).
    y += briefH + m * 1.5;
    saveButton->setFrame(QRectF(m, y, b.width() - 2 * m, 44));
    // The radius is a fifth of the fixed 44-point button height, which gives 8.8.
    saveButton->setCornerRadius(44 / 5.0);
}
