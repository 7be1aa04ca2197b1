#pragma once

#include "comment/TLCommentItem.h"
#include "comment/TLCommentPaging.h"
#include "comment/TLCommentsCellDelegate.h"
#include "core/NotificationCenter.h"
#include "kit/TableView.h"
#include "screen/TLBasicViewController.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTimeZone>

class QEvent;

namespace kit {
class Animation;
class Button;
class Label;
class TextField;
class View;
}  // namespace kit
class TLCommentsCell;

// The comments of one article: pages of ten from the comment service, a
// like per comment, and an input bar at the bottom for a new comment. The
// article page opens it with setTopicID() and setShouldBecomeEditing(true).
class TLCommentsListController : public TLBasicViewController,
                                 public kit::TableViewDataSource,
                                 public kit::TableViewDelegate,
                                 public TLCommentsCellDelegate {
    Q_OBJECT
public:
    using Item = QSharedPointer<TLCommentItem>;

    static constexpr double kBarHeight = 44;
    static constexpr double kKeyboardSeconds = 0.8;

    explicit TLCommentsListController(QObject *parent = nullptr);
    ~TLCommentsListController() override;

    QString topicID() const { return m_topicID; }
    void setTopicID(const QString &topicID) { m_topicID = topicID; }
    // The field takes the keyboard as soon as the screen shows.
    bool shouldBecomeEditing() const { return m_shouldBecomeEditing; }
    void setShouldBecomeEditing(bool editing) { m_shouldBecomeEditing = editing; }

    // Asks for the next page; a reload empties the list and starts at page 1.
    void loadDataIfReload(bool reload);
    // Posts the field's text (the send button's action).
    void sendButtonClick();
    // Puts a comment just posted at the top of the list.
    void addRowsWithContent(const QString &content, const QString &commentID);

    // "MM-dd HH:mm" of the instant, in `zone` (the device's by default).
    static QString timeFormatted(qint64 secondsSince1970, const QTimeZone &zone = QTimeZone::systemTimeZone());

    const QList<Item> &dataArr() const { return m_dataArr; }
    const TLCommentPaging &paging() const { return m_paging; }
    kit::TableView *tableView() const { return m_tableView.data(); }
    kit::Label *noCommentLabel() const { return m_noCommentLabel; }
    kit::View *postBar() const { return m_postBar; }
    kit::TextField *textField() const { return m_textField; }
    kit::Button *sendButton() const { return m_sendButton; }
    // How far the input bar sits above the bottom for the keyboard.
    double keyboardOffset() const { return m_keyboardOffset; }

    // kit::TableViewDataSource
    int numberOfRows(kit::TableView *table, int section) override;
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    // kit::TableViewDelegate
    double heightForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::TableView *table, kit::TableViewCell *cell, const kit::IndexPath &indexPath) override;
    void didSelectRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    // TLCommentsCellDelegate
    void zanButtonClicked(kit::Button *button, TLCommentsCell *cell) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPostBar();
    void onKeyboardNotification(const kit::Notification &note);
    void layoutBars();
    void acceptPage(const TLCommentPaging::Request &request, const QString &json);
    void acceptLike(const Item &item, const QString &json);
    void acceptSubmission(const QString &sentText, const QString &json);
    void presentSignIn();
    void configure(TLCommentsCell *cell, const Item &item);
    // Draws the item's row again when it is on screen.
    void refreshRowOf(const Item &item);
    void becomeEditingIfAsked();

    QString m_topicID;
    bool m_shouldBecomeEditing = false;
    bool m_editingPending = false;
    TLCommentPaging m_paging;
    QList<Item> m_dataArr;
    QHash<QString, TLCommentsCell *> m_offscreenCells;
    QPointer<kit::TableView> m_tableView;
    kit::Label *m_noCommentLabel = nullptr;
    kit::View *m_postBar = nullptr;
    kit::View *m_postBarLine = nullptr;
    kit::TextField *m_textField = nullptr;
    kit::Button *m_sendButton = nullptr;
    double m_keyboardOffset = 0;
    QPointer<kit::Animation> m_barAnimation;
};
