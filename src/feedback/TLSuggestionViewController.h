#pragma once

#include "screen/TLBasicViewController.h"
#include "kit/ScrollViewDelegate.h"

#include <QColor>
#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QString>

#include "services/FeedbackService.h"

namespace kit {
class Animation;
class Button;
class ImageView;
class Label;
class ScrollView;
class TextField;
class View;
struct Notification;
}  // namespace kit

// The feedback conversation with the developers: the service's entries as
// speech bubbles under a fixed welcome entry, and an input bar that sends
// what the user types and rides up with the keyboard.
class TLSuggestionViewController : public TLBasicViewController, public kit::ScrollViewDelegate {
    Q_OBJECT
public:
    explicit TLSuggestionViewController(QObject *parent = nullptr);
    ~TLSuggestionViewController() override;

    // Shown when a post fails; the message goes back into the field.
    static QString postFailedText() { return QStringLiteral("发送失败，请重试"); }

    // The feedback client, set when the view loads.
    FeedbackService *feedback() const { return m_feedback; }

    // Send button and Return key.
    void clicked();
    bool textFieldShouldReturn();
    void textFieldDidBeginEditing();
    void dismissKeyboard();
    void onKeyboardNotification(const kit::Notification &note);
    // Rebuilds the bubbles from m_data.
    void showThem();
    // The client's answers.
    void fetchFinished(const QString &error);
    void postFinished(const QString &error, const QString &sentText);

    // Shown bubbles, oldest first, and the label inside each.
    QList<kit::ImageView *> bubbleViews() const;
    QList<kit::Label *> bubbleLabels() const;

    QJsonArray m_data;
    QColor m_replyColor;
    QColor m_postColor;
    kit::ScrollView *m_scrollView = nullptr;
    kit::View *bgView = nullptr;
    kit::TextField *m_textField = nullptr;
    kit::Button *m_button = nullptr;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void didScroll(kit::ScrollView *scrollView) override;

private:
    void setNavigationItems();
    void setScrollView();
    void setTextField();
    void setButton();
    void connectFeedback();
    void fetch();
    void scrollToBottom();
    void placeViews();
    void moveBarTo(double lift);

    QPointer<FeedbackService> m_feedback;
    struct Shown {
        QPointer<kit::ImageView> bubble;
        QPointer<kit::Label> label;
    };
    QList<Shown> m_shown;
    // How far the keyboard has pushed the input bar up.
    double m_barLift = 0;
    QPointer<kit::Animation> m_barAnimation;
    // Our own offset changes are not the user scrolling.
    bool m_settingOffset = false;
};
