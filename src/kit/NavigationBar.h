#pragma once

#include "kit/NavigationBarAppearance.h"
#include "kit/NavigationItem.h"
#include "kit/ShownText.h"
#include "kit/View.h"

#include <QPointer>

class QLabel;

namespace kit {

class Button;

// The bar at the top of a navigation controller: a 20-point status-bar
// strip and the 44-point bar proper, which shows one navigation item.
class NavigationBar : public View, public ShownText {
    Q_OBJECT
public:
    static constexpr double kStatusBarHeight = 20;
    static constexpr double kBarHeight = 44;
    static constexpr double kHeight = kStatusBarHeight + kBarHeight;

    enum class Style { Default, Black };

    explicit NavigationBar(QWidget *parent = nullptr);
    ~NavigationBar() override;

    const NavigationBarAppearance &appearance() const { return m_look; }
    void setAppearance(const NavigationBarAppearance &look);
    void setTitleTextAttributes(const QColor &color, const QFont &font);

    // A translucent bar lets the view behind show through a little.
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    // Black bars want light status-bar text.
    Style barStyle() const { return m_style; }
    void setBarStyle(Style style);

    NavigationItem *item() const { return m_item; }
    // With `showsBack` the bar offers its own back button (titled
    // `backTitle`, or "返回" when that is empty) while the item has no left
    // items and does not hide it.
    void setItem(NavigationItem *item, bool showsBack = false, const QString &backTitle = {});

    QLabel *titleLabel() const { return m_titleLabel; }
    Button *backButton() const { return m_backButton; }

    // The title, the back button's and the text items' titles, as drawn.
    QList<Text> shownTexts() const override;

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void layoutSubviews() override;

private:
    void rebuild();
    void detachShown();
    double margin() const;
    QString backTitle() const;

    NavigationBarAppearance m_look;
    bool m_opaque = false;
    Style m_style = Style::Default;
    QPointer<NavigationItem> m_item;
    bool m_showsBack = false;
    QString m_backTitle;
    QLabel *m_titleLabel;
    Button *m_backButton;
    QList<QPointer<QWidget>> m_shown;
};

}  // namespace kit
