/*
 * Runs the feedback screen. viewDidLoad builds the conversation scroll view and the input bar
 * (bgView holding the field and the send button), then fetches. fetchFinished turns the answer
 * into m_data, showThem rebuilds the bubbles from it and the view scrolls to the bottom. A send
 * clears the field at once; success fetches again, and failure puts the text back and shows a
 * toast. Keyboard notifications animate m_barLift, which placeViews turns into the bar's position,
 * and m_settingOffset keeps the screen's own scrolling from closing the keyboard.
 */
#include "feedback/TLSuggestionViewController.h"

#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/NotificationCenter.h"
#include "core/Resources.h"
#include "feedback/TLBubbleView.h"
#include "feedback/TLSuggestionConversation.h"
#include "feedback/TLSuggestionLayout.h"
#include "kit/Animation.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/KeyboardManager.h"
#include "kit/Label.h"
#include "kit/ScrollView.h"
#include "kit/TextField.h"
#include "kit/Toast.h"
#include "services/FeedbackService.h"

#include <QLineEdit>
#include <QJsonObject>
#include <QPixmap>

TLSuggestionViewController::TLSuggestionViewController(QObject *parent) : TLBasicViewController(parent) {}

TLSuggestionViewController::~TLSuggestionViewController()
{
    // The observer lambdas capture this, so they are removed before the screen goes.
    kit::NotificationCenter::defaultCenter().removeObserver(this);
}

void TLSuggestionViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    view()->setContentsImage(QPixmap());
    view()->setBackgroundColor(Palette::pageBackground());
    setNavigationItems();

    m_replyColor = Qt::black;
    m_postColor = Qt::white;
    // Stays empty until the first fetch answers.
    m_data = QJsonArray();

    // The order matters: setTextField makes bgView, which setButton parents the button into, and
    // placeViews needs both views.
    setScrollView();
    setTextField();
    setButton();
    placeViews();
    connectFeedback();

    auto &center = kit::NotificationCenter::defaultCenter();
    // Both notifications go to one handler, which tells them apart by name.
    for (const char *name : {kit::KeyboardManager::WillShow, kit::KeyboardManager::WillHide}) {
        center.addObserver(QString::fromLatin1(name), this,
                           [this](const kit::Notification &note) { onKeyboardNotification(note); });
    }
}

void TLSuggestionViewController::setNavigationItems()
{
    // The base's back and search items stay.
    setTitle(QStringLiteral("在线反馈"));
}

void TLSuggestionViewController::setScrollView()
{
    m_scrollView = new kit::ScrollView(view());
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    // Makes didScroll reach this screen.
    m_scrollView->setDelegate(this);
    connect(m_scrollView, &kit::ScrollView::tapped, this, [this] { dismissKeyboard(); });
    m_scrollView->show();
}

void TLSuggestionViewController::setTextField()
{
    const double w = kit::Device::screenWidth();
    bgView = new kit::View(view());
    bgView->setBackgroundColor(TLColorFromHex(QStringLiteral("#EBECEE")));
    // A one-point line across the top of the bar.
    auto *line = new kit::View(QRectF(0, 0, w, 1), bgView);
    line->setBackgroundColor(TLColorFromHex(QStringLiteral("#D3D3D2")));

    m_textField = new kit::TextField(TLSuggestionLayout::fieldFrame(w), bgView);
    m_textField->setBackgroundColor(Qt::white);
    m_textField->setBorderStyle(kit::TextField::BorderStyle::RoundedRect);
    // What the service would refuse cannot be typed, rather than failing on send.
    m_textField->lineEdit()->setMaxLength(FeedbackService::kMaxContentLength);
    connect(m_textField, &kit::TextField::didBeginEditing, this, [this] { textFieldDidBeginEditing(); });
    connect(m_textField, &kit::TextField::returnPressed, this, [this] { textFieldShouldReturn(); });
    bgView->show();
}

void TLSuggestionViewController::setButton()
{
    const double w = kit::Device::screenWidth();
    m_button = new kit::Button(TLSuggestionLayout::buttonFrame(w), bgView);
    m_button->setTitle(QStringLiteral("发送"));
    m_button->setTitleColor(Qt::black);
    m_button->setBackgroundColor(TLColorFromHex(QStringLiteral("#D2D2D2")));
    m_button->setCornerRadius(6);
    // The font size depends on the exact screen size; see buttonFontSize.
    m_button->setFont(kit::Font::system(TLSuggestionLayout::buttonFontSize(w, kit::Device::screenHeight())));
    connect(m_button, &kit::Button::tapped, this, [this] { clicked(); });
}

void TLSuggestionViewController::connectFeedback()
{
    m_feedback = &FeedbackService::shared();
    m_feedback->setLogEnabled(false);
    fetch();
}

void TLSuggestionViewController::fetch()
{
    if (!m_feedback)
        return;
    // The screen is the context: an answer after it has gone is dropped.
    m_feedback->fetchConversation(this, [this](const QString &error) { fetchFinished(error); });
}

void TLSuggestionViewController::viewDidLayoutSubviews()
{
    placeViews();
}

void TLSuggestionViewController::placeViews()
{
    // Layout can come before viewDidLoad has made the views.
    if (!m_scrollView)
        return;
    const QRectF b = view()->rect();
    // The scroll view ends where the resting bar starts; lifting the bar moves only bgView.
    // Example: with a view height of 600 and a lift of 300, the scroll view is 555 tall and the
    // bar sits at y 255.
    const double barTop = b.height() - TLSuggestionLayout::kBarHeight;
    // Read before setFrame so a width change can be detected.
    const double oldWidth = m_scrollView->frame().width();
    m_scrollView->setFrame(QRectF(0, 0, b.width(), qMax(0.0, barTop)));
    bgView->setFrame(QRectF(0, barTop - m_barLift, b.width(), TLSuggestionLayout::kBarHeight));
    // The user's bubbles hang from the right edge.
    if (oldWidth != b.width() && !m_shown.isEmpty())
        showThem();
}

void TLSuggestionViewController::viewWillAppear(bool animated)
{
    // The bar rides the keyboard itself; the manager must not lift the view too.
    kit::KeyboardManager::instance().setEnabled(false);
    kit::KeyboardManager::instance().setToolbarEnabled(false);
    TLBasicViewController::viewWillAppear(animated);
}

void TLSuggestionViewController::viewWillDisappear(bool animated)
{
    kit::KeyboardManager::instance().setEnabled(true);
    // The toolbar stays off here as well; only the manager's lifting is turned back on for other
    // screens.
    kit::KeyboardManager::instance().setToolbarEnabled(false);
    TLBasicViewController::viewWillDisappear(animated);
}

void TLSuggestionViewController::fetchFinished(const QString &error)
{
    // Only a null error counts as success; an empty but non-null string is a failure.
    const bool ok = error.isNull();
    // On failure, or when the service object has gone, only the welcome entry is shown.
    m_data = TLSuggestionConversation::afterFetch(ok, ok && m_feedback ? m_feedback->entries() : QJsonArray());
    showThem();
    // Runs after showThem so the new content size is in place.
    scrollToBottom();
}

void TLSuggestionViewController::showThem()
{
    // Only the bubbles are deleted; each label was created with its bubble as parent.
    for (const Shown &s : std::as_const(m_shown))
        delete s.bubble.data();
    m_shown.clear();
    if (!m_scrollView)
        return;

    const double w = kit::Device::screenWidth();
    const double labelWidth = TLSuggestionLayout::labelWidth(w);
    QList<TLSuggestionLayout::Bubble> sizes;
    for (int i = 0; i < m_data.size(); ++i) {
        const QJsonObject entry = m_data.at(i).toObject();
        // Passing the index keeps the first entry on the developers' side whatever its type.
        const bool left = TLSuggestionConversation::isDeveloperSide(i, entry);
        auto *bubble = new TLBubbleView(m_scrollView->contentView());
        bubble->setImage(kit::Resources::image(left ? QStringLiteral("对话框1") : QStringLiteral("对话框2")));
        bubble->setContentMode(kit::ContentMode::ScaleToFill);
        bubble->setCapInsets(TLSuggestionLayout::bubbleCaps());
        auto *label = new kit::Label(bubble);
        label->setFont(kit::Font::system(TLSuggestionLayout::kBubbleFontSize));
        label->setNumberOfLines(0);
        label->setLineBreak(kit::LineBreak::ByChar);
        label->setTextColor(left ? m_replyColor : m_postColor);
        label->setText(entry.value(QStringLiteral("content")).toString());
        // The measured height is capped at kMaxTextHeight, so a very long entry gets a bubble at
        // most 2000 + 56·w/416 tall.
        const double height =
            qMin(label->sizeThatFits(QSizeF(labelWidth, 0)).height(), TLSuggestionLayout::kMaxTextHeight);
        sizes.append({left, height});
        m_shown.append({bubble, label});
    }

    // Label sizes come from the screen width, while right bubbles are placed against the scroll
    // view's own width.
    const auto frames = TLSuggestionLayout::bubbleFrames(w, m_scrollView->frame().width(), sizes);
    for (int i = 0; i < frames.size(); ++i) {
        m_shown[i].bubble->setFrame(frames[i].bubble);
        m_shown[i].label->setFrame(frames[i].label);
        m_shown[i].bubble->show();
    }
    // A shorter content may pull the offset back; that is not the user scrolling.
    m_settingOffset = true;
    m_scrollView->setContentSize(QSizeF(m_scrollView->frame().width(), TLSuggestionLayout::contentHeight(frames)));
    m_settingOffset = false;
}

void TLSuggestionViewController::scrollToBottom()
{
    if (!m_scrollView)
        return;
    double offset = 0;
    // When the content fits, the current offset is left alone.
    if (!TLSuggestionLayout::bottomOffset(m_scrollView->contentSize().height(), m_scrollView->frame().height(),
                                          &offset))
        return;
    // Marked as our own scroll, so didScroll keeps the keyboard up.
    m_settingOffset = true;
    m_scrollView->setContentOffset(QPointF(0, offset));
    m_settingOffset = false;
}

QList<kit::ImageView *> TLSuggestionViewController::bubbleViews() const
{
    QList<kit::ImageView *> out;
    for (const Shown &s : m_shown)
        out.append(s.bubble.data());
    return out;
}

QList<kit::Label *> TLSuggestionViewController::bubbleLabels() const
{
    QList<kit::Label *> out;
    for (const Shown &s : m_shown)
        out.append(s.label.data());
    return out;
}

void TLSuggestionViewController::clicked()
{
    // The keyboard goes away even when nothing is sent.
    dismissKeyboard();
    if (!m_textField)
        return;
    const QString text = m_textField->text();
    // An empty field or a missing service sends nothing and leaves the field as it is.
    if (!TLSuggestionConversation::canSend(text) || !m_feedback)
        return;
    // The text is captured by value, so it can be restored after the field has been cleared.
    m_feedback->postMessage(TLSuggestionConversation::message(text), this,
                            [this, text](const QString &error) { postFinished(error, text); });
    // The field is cleared before the answer arrives. On failure restoredText puts the lost text
    // first: "hi" failed with " there" typed since gives "hi there".
    m_textField->setText(QString());
}

bool TLSuggestionViewController::textFieldShouldReturn()
{
    clicked();
    return true;
}

void TLSuggestionViewController::postFinished(const QString &error, const QString &sentText)
{
    if (error.isNull()) {
        // A success refetches the whole conversation, so the posted message shows as the service
        // returns it.
        fetch();
        return;
    }
    // The message must not be lost: it goes back into the field.
    m_textField->setText(TLSuggestionConversation::restoredText(sentText, m_textField->text()));
    kit::Toast::show(view(), postFailedText());
}

void TLSuggestionViewController::textFieldDidBeginEditing()
{
    scrollToBottom();
}

void TLSuggestionViewController::dismissKeyboard()
{
    endEditing();
}

void TLSuggestionViewController::didScroll(kit::ScrollView *)
{
    // Moving the conversation by hand puts the keyboard away; our own
    // scrolling to the bottom (also when the field starts editing) does not.
    if (!m_settingOffset)
        dismissKeyboard();
}

void TLSuggestionViewController::onKeyboardNotification(const kit::Notification &note)
{
    if (!bgView)
        return;
    // The lift target is the keyboard's end height when it shows and 0 when it hides.
    const bool showing = note.name == QLatin1String(kit::KeyboardManager::WillShow);
    const double target =
        showing ? note.userInfo.value(QString::fromLatin1(kit::KeyboardManager::FrameEndKey)).toRectF().height() : 0;
    if (m_barAnimation)
        m_barAnimation->stop();
    const double from = m_barLift;
    m_barAnimation = kit::Animation::run(
        TLSuggestionLayout::kKeyboardSeconds, [this, from, target](double t) { moveBarTo(from + (target - from) * t); },
        {}, kit::Curve::EaseInOut, this);
}

void TLSuggestionViewController::moveBarTo(double lift)
{
    m_barLift = lift;
    // placeViews reads m_barLift, so the bar is repositioned at every step.
    placeViews();
}
