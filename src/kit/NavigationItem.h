#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace kit {

class BarButtonItem;

// What the navigation bar shows while its controller is on top: a title or
// a title view, and items on the left and on the right. Items and the title
// view given to the item are owned by it; replaced ones are deleted.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    explicit NavigationItem(QObject *parent = nullptr);
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // Shown centred in place of the title.
    QWidget *titleView() const { return m_titleView; }
    void setTitleView(QWidget *view);

    // Left items run from the left edge inwards, right items from the right
    // edge inwards, in list order.
    QList<BarButtonItem *> leftBarButtonItems() const;
    QList<BarButtonItem *> rightBarButtonItems() const;
    void setLeftBarButtonItems(const QList<BarButtonItem *> &items);
    void setRightBarButtonItems(const QList<BarButtonItem *> &items);
    BarButtonItem *leftBarButtonItem() const;
    BarButtonItem *rightBarButtonItem() const;
    // A null item clears the side.
    void setLeftBarButtonItem(BarButtonItem *item);
    void setRightBarButtonItem(BarButtonItem *item);

    // The bar's own back button (shown when the stack is deeper than one and
    // no left item is set) can be turned off.
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

signals:
    void changed();

private:
    void replace(QList<QPointer<BarButtonItem>> &side, const QList<BarButtonItem *> &items);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QList<QPointer<BarButtonItem>> m_left;
    QList<QPointer<BarButtonItem>> m_right;
    bool m_hidesBackButton = false;
};

}  // namespace kit
