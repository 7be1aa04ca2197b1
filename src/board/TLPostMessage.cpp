/*
 * Runs the new-entry form: builds its widgets in code, lays them out by hand and posts the result
 * through TLBoardWriter. Each pair of choice buttons (isQQ/isWeixin and isMale/isFemale) acts as a
 * radio pair through choose. The two text fields hide their placeholder while edited and get it
 * back when left empty, and the introduction hint is a label whose text is shown only while the
 * text view is empty. post checks the form with postProblem, requires a sign-in, and locks the
 * button through setPosting until the reply comes; on success it shows the server's message and
 * pops. With isPadForm() true, the post button is not connected here and stays blue while busy.
 */
#include "board/TLPostMessage.h"

#include "board/TLBoardWriter.h"
#include "common/Palette.h"
#include "common/TLCurrentUser.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "core/RunLoop.h"
#include "kit/PressEndsEditing.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/TextField.h"
#include "kit/TextView.h"
#include "kit/Toast.h"
#include "net/TLReplyValue.h"
#include "screen/CustomBarButtonItem.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>
#include <QPointer>

namespace {
const QString kNumberPlaceholder = QStringLiteral("请输入联系号码");
const QString kNamePlaceholder = QStringLiteral("请输入昵称");
const QString kBriefPlaceholder = QStringLiteral("请输入个人介绍(最多输入20个字)");
const QColor kPostColor = Palette::appBlue();
// The placeholder grey while a post is on its way.
const QColor kBusyColor = Palette::placeholderText();

// The check box picture at `box` points, followed by `gap` clear points so
// the caption does not touch it.
QPixmap choiceImage(const QString &name, double box, double gap)
{
    // Drawn at twice the point size so the box stays sharp on high-density screens; a 20-point box
    // with a 6-point gap gives a 52 × 40 pixel map.
    const qreal ratio = 2;
    QPixmap out(qCeil((box + gap) * ratio), qCeil(box * ratio));
    out.fill(Qt::transparent);
    out.setDevicePixelRatio(ratio);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A source rectangle with no width or height makes QPainter draw the whole picture, scaled
    // into the box.
    painter.drawPixmap(QRectF(0, 0, box, box), kit::Resources::image(name), QRectF());
    return out;
}

kit::Button *makeChoice(QWidget *parent, const QString &title)
{
    auto *button = new kit::Button(parent);
    button->setTitle(title);
    button->setTitleColor(Palette::text());
    // Selecting the button turns the caption blue and swaps in the checked box picture.
    button->setTitleColor(Palette::appBlue(), kit::Button::Selected);
    // A box as tall as the caption's text, a third of it away from it.
    const bool pad = kit::Device::isPad();
    const double box = pad ? 28 : 20;
    const double gap = pad ? 10 : 6;
    button->setImage(choiceImage(QStringLiteral("复选框"), box, gap));
    button->setImage(choiceImage(QStringLiteral("复选框选中"), box, gap), kit::Button::Selected);
    // No darkening while pressed, so the box picture alone shows the state.
    button->setAdjustsImageWhenHighlighted(false);
    return button;
}

// A choice's box lines up with the fields' left edge instead of floating in
// the middle of its third of the row.
void alignChoiceLeft(QWidget *widget)
{
    auto *button = qobject_cast<kit::Button *>(widget);
    if (!button)
        return;
    // Insets are cleared first so that sizeThatFits measures only the image and title. The unused
    // width then becomes the right inset, which pushes the content to the left edge; a 120-point
    // button whose content needs 50 points gets a right inset of 70.
    button->setContentEdgeInsets({});
    const double spare = button->bounds().width() - button->sizeThatFits({}).width();
    // If the content is wider than the button, the inset stays 0 instead of going negative.
    button->setContentEdgeInsets({0, 0, 0, qMax(0.0, spare)});
}

// A tap selects its button and deselects the other; a selected one stays.
void choose(kit::Button *chosen, kit::Button *other)
{
    // There is no toggling: tapping the selected button again keeps it selected, so once a pair
    // has a choice it always has exactly one.
    if (other->isSelected())
        other->setSelected(false);
    chosen->setSelected(true);
}
}  // namespace

TLPostMessage::TLPostMessage(QObject *parent) : TLBasicViewController(parent) {}

// Checks in form order and returns the first problem's text, or an empty string when the form may
// be posted. The nickname and introduction are not checked.
QString TLPostMessage::postProblem(bool typeChosen, const QString &number, bool genderChosen)
{
    if (!typeChosen)
        return QStringLiteral("请填写QQ/微信号");
    if (number.isEmpty())
        return QStringLiteral("请输入QQ/微信号");
    if (!genderChosen)
        return QStringLiteral("请选择性别");
    return {};
}

void TLPostMessage::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    if (TLCurrentUid.isEmpty()) {
        // Presented once this form is in place on the stack.
        QPointer<TLPostMessage> self(this);
        // By the time this runs the form may be gone or the user may have signed in, so both are
        // checked again.
        kit::RunLoop::post([self] {
            if (self && TLCurrentUid.isEmpty())
                TLBoardWriter::presentSignIn(self);
        }, this);
    }
    view()->setContentsImage(QPixmap());
    if (isPadForm()) {
        setTitle(QStringLiteral("我要留言"));
        view()->setBackgroundColor(Palette::pageBackground());
    } else {
        view()->setBackgroundColor(QColor::fromRgbF(0.97, 0.97, 0.97));
    }
    kit::PressEndsEditing::install(this);
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());
    // The layout reads the button height from this field, so it must be set before the first
    // layout.
    buttonHeightConstraint = 44;
    buildViews();
    playerNumber->setPlaceholder(kNumberPlaceholder);
    playerName->setPlaceholder(kNamePlaceholder);
    // The text view starts empty, so this shows the introduction hint.
    textViewDidChange();
    // Lays out once now, because the widgets have only just been created.
    viewDidLayoutSubviews();
}

void TLPostMessage::buildViews()
{
    QWidget *root = view();
    const auto caption = [this, root](const QString &text) {
        auto *label = new kit::Label(root);
        label->setText(text);
        label->setTextColor(Palette::text());
        // m_captions keeps creation order; the layout addresses the captions by index 0 to 4, so
        // adding or reordering captions here must be matched there.
        m_captions << label;
        return label;
    };
    caption(QStringLiteral("联系方式:"));
    isQQ = makeChoice(root, QStringLiteral("QQ"));
    isWeixin = makeChoice(root, QStringLiteral("微信"));
    caption(QStringLiteral("号码:"));
    playerNumber = new kit::TextField(root);
    // The tags let textFieldDidBeginEditing tell these two fields from any other.
    playerNumber->setTag(kNumberTag);
    caption(QStringLiteral("性别:"));
    isMale = makeChoice(root, QStringLiteral("男"));
    isFemale = makeChoice(root, QStringLiteral("女"));
    caption(QStringLiteral("昵称:"));
    playerName = new kit::TextField(root);
    playerName->setTag(kNameTag);
    caption(QStringLiteral("个人介绍:"));
    briefTextView = new kit::TextView(root);
    // The hint is a child of the text view, so it is positioned in the text view's coordinates and
    // moves with it.
    briefPlaceholder = new kit::Label(briefTextView);
    briefPlaceholder->setTextColor(Palette::placeholderText());
    // The hint is longer than a narrow phone field: let it wrap, not end in "…".
    briefPlaceholder->setNumberOfLines(0);
    // Taps pass through the hint to the text view underneath.
    briefPlaceholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    postButton = new kit::Button(root);
    postButton->setTitle(QStringLiteral("提交留言"));
    postButton->setTitleColor(Qt::white);
    postButton->setBackgroundColor(kPostColor);
    for (kit::TextField *field : {playerNumber, playerName}) {
        field->setBackgroundColor(Qt::white);
        field->setCornerRadius(4);
    }
    briefTextView->setCornerRadius(4);

    connect(isQQ, &kit::Button::tapped, this, &TLPostMessage::qqButtonClick);
    connect(isWeixin, &kit::Button::tapped, this, &TLPostMessage::weixinButtonClick);
    connect(isMale, &kit::Button::tapped, this, &TLPostMessage::MaleButtonClick);
    connect(isFemale, &kit::Button::tapped, this, &TLPostMessage::FemaleButtonClick);
    // The tablet form wires its own action.
    if (!isPadForm())
        connect(postButton, &kit::Button::tapped, this, &TLPostMessage::successBtnClick);
    connect(playerNumber, &kit::TextField::didBeginEditing, this, [this] { textFieldDidBeginEditing(playerNumber); });
    connect(playerName, &kit::TextField::didBeginEditing, this, [this] { textFieldDidBeginEditing(playerName); });
    connect(playerNumber, &kit::TextField::didEndEditing, this, &TLPostMessage::textFieldDidEndEditing);
    connect(playerName, &kit::TextField::didEndEditing, this, &TLPostMessage::textFieldDidEndEditing);
    // Return only ends editing on that field.
    connect(playerNumber, &kit::TextField::returnPressed, playerNumber, &kit::TextField::resignFirstResponder);
    connect(playerName, &kit::TextField::returnPressed, playerName, &kit::TextField::resignFirstResponder);
    // Every change decides again whether the hint shows.
    connect(briefTextView, &kit::TextView::textChanged, this, &TLPostMessage::textViewDidChange);
}

void TLPostMessage::viewDidLayoutSubviews()
{
    if (!postButton)
        return;
    // Applied on every layout so that the busy grey set by setPosting survives a relayout.
    postButton->setBackgroundColor(m_posting && !isPadForm() ? kBusyColor : kPostColor);
    const bool pad = kit::Device::isPad();
    const double font = pad ? 20 : 15;
    const double rowH = pad ? 56 : 40;
    const double m = pad ? 40 : 12;
    const QRectF b = view()->rect();
    const QFont f = kit::Font::system(font);
    double captionW = 0;
    // The caption column takes the widest caption plus 6 points, so every field and choice starts
    // at the same x.
    for (kit::Label *label : m_captions) {
        label->setFont(f);
        captionW = qMax(captionW, kit::Font::textWidth(label->text(), f) + 6);
    }
    for (QWidget *w : {static_cast<QWidget *>(isQQ), static_cast<QWidget *>(isWeixin),
                       static_cast<QWidget *>(isMale), static_cast<QWidget *>(isFemale),
                       static_cast<QWidget *>(playerNumber), static_cast<QWidget *>(playerName),
                       static_cast<QWidget *>(briefTextView), static_cast<QWidget *>(briefPlaceholder),
                       static_cast<QWidget *>(postButton)})
        w->setFont(f);
    const double x = m + captionW;
    const double fieldW = b.width() - x - m;
    double y = m;
    // Places caption number `caption`, then either two choices in the first two thirds of the
    // field width or one field inset 4 points, and moves y down by a row and half a margin. On a
    // phone each row adds 46 points, so rows start at 12, 58, 104 and 150, and the introduction at
    // 196.
    const auto row = [&](int caption, QWidget *a, QWidget *c) {
        kit::setFrameOf(m_captions.at(caption), QRectF(m, y, captionW, rowH));
        if (c) {
            kit::setFrameOf(a, QRectF(x, y, fieldW / 3, rowH));
            kit::setFrameOf(c, QRectF(x + fieldW / 3, y, fieldW / 3, rowH));
            // Aligned after their frames are set, because the spare width depends on each button's
            // bounds.
            alignChoiceLeft(a);
            alignChoiceLeft(c);
        } else {
            kit::setFrameOf(a, QRectF(x, y + 4, fieldW, rowH - 8));
        }
        y += rowH + m / 2;
    };
    row(0, isQQ, isWeixin);
    row(1, playerNumber, nullptr);
    row(2, isMale, isFemale);
    row(3, playerName, nullptr);
    kit::setFrameOf(m_captions.at(4), QRectF(m, y, captionW, rowH));
    const double briefH = pad ? 200 : 110;
    briefTextView->setFrame(QRectF(x, y + 4, fieldW, briefH));
    const double hintW = fieldW - 12;
    // The hint is as tall as its wrapped text needs at the field width minus 12. It is at least a
    // row minus 8 and at most the text view's height minus 8.
    const double hintH = qMax(rowH - 8, kit::Font::textHeight(kBriefPlaceholder, f, hintW));
    briefPlaceholder->setFrame(QRectF(6, 4, hintW, qMin(hintH, briefH - 8)));
    // With the phone figures, the button's top lands at 196 + 110 + 18 = 324.
    y += briefH + m * 1.5;
    postButton->setFrame(QRectF(m, y, b.width() - 2 * m, buttonHeightConstraint));
    // The radius is a fifth of the height, which gives 8.8 for the 44-point button.
    postButton->setCornerRadius(buttonHeightConstraint / 5);
}

void TLPostMessage::qqButtonClick()
{
    choose(isQQ, isWeixin);
}

void TLPostMessage::weixinButtonClick()
{
    choose(isWeixin, isQQ);
}

void TLPostMessage::MaleButtonClick()
{
    choose(isMale, isFemale);
}

void TLPostMessage::FemaleButtonClick()
{
    choose(isFemale, isMale);
}

void TLPostMessage::textFieldDidBeginEditing(kit::TextField *field)
{
    // Only the two tagged fields clear their placeholder while being edited.
    if (field && (field->tag() == kNumberTag || field->tag() == kNameTag))
        field->setPlaceholder(QString());
}

void TLPostMessage::textFieldDidEndEditing()
{
    // Either field may be the one that ended, so both are checked and each empty one gets its
    // placeholder back.
    if (playerName->text().isEmpty())
        playerName->setPlaceholder(kNamePlaceholder);
    if (playerNumber->text().isEmpty())
        playerNumber->setPlaceholder(kNumberPlaceholder);
}

void TLPostMessage::textViewDidChange()
{
    // The hint is hidden by clearing its text, not by hiding the label.
    briefPlaceholder->setText(briefTextView->text().isEmpty() ? kBriefPlaceholder : QString());
}

void TLPostMessage::successBtnClick()
{
    post();
}

void TLPostMessage::setPosting(bool posting)
{
    m_posting = posting;
    // Disabled while busy so a second tap sends nothing; m_posting also makes post itself return
    // early.
    postButton->setEnabled(!posting);
    postButton->setBackgroundColor(posting && !isPadForm() ? kBusyColor : kPostColor);
}

void TLPostMessage::post()
{
    if (m_posting)
        return;
    const QString problem = postProblem(isQQ->isSelected() || isWeixin->isSelected(), playerNumber->text(),
                                        isMale->isSelected() || isFemale->isSelected());
    if (!problem.isEmpty()) {
        kit::Toast::show(TLBoardWriter::toastHost(this), problem);
        return;
    }
    if (!TLBoardWriter::requireSignIn(this))
        return;
    TLBoardWriter::PostForm form;
    // weChat false means isQQ is the selected one, because postProblem has made sure one of the
    // pair is selected; female works the same way for the gender pair.
    form.weChat = isWeixin->isSelected();
    form.female = isFemale->isSelected();
    form.number = playerNumber->text();
    form.nick = playerName->text();
    // The nickname and introduction are sent as typed, even when empty.
    form.introduce = briefTextView->text();
    setPosting(true);
    QPointer<TLPostMessage> self(this);
    TLBoardWriter::send(TLBoardWriter::postParams(form, TLCurrentUid), this,
                        [self](bool ok, const QJsonObject &reply) {
                            if (!self)
                                return;
                            // The button is re-enabled before any toast, on failure and on success
                            // alike.
                            self->setPosting(false);
                            QWidget *host = TLBoardWriter::toastHost(self);
                            if (!ok) {
                                // The failure text is the refusal's msg, else its errcode, else a
                                // network message when there was no reply.
                                kit::Toast::show(host, TLBoardWriter::postFailureText(reply));
                                return;
                            }
                            // On success the server's msg is shown if there is one, and the form
                            // then pops either way.
                            const QString msg = TLReplyValue::text(reply.value(QStringLiteral("msg")));
                            if (!msg.isEmpty())
                                kit::Toast::show(host, msg);
                            if (kit::NavigationController *nav = self->navigationController())
                                nav->pop(true);
                        });
}
