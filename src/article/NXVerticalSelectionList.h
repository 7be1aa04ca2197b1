#pragma once

#include "article/NXVerticalSelectionListDataSource.h"
#include "kit/EdgeInsets.h"
#include "kit/ScrollViewDelegate.h"
#include "kit/View.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

namespace kit {
class Animation;
class Button;
}  // namespace kit
class NXVerticalSelectionListScrollView;

// A scrollable column of equal-height text buttons, one per item of the data
// source, exactly one of them selected and marked in the selection colour.
// The first layout builds the buttons and selects `selectedButtonIndex`.
class NXVerticalSelectionList : public kit::View {
    Q_OBJECT
public:
    // How the selected button is marked; any other value draws no mark.
    enum IndicatorStyle { FillStyle = 0, BorderStyle = 1 };

    explicit NXVerticalSelectionList(QWidget *parent = nullptr);
    explicit NXVerticalSelectionList(const QRectF &frame, QWidget *parent = nullptr);

    NXVerticalSelectionListDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(NXVerticalSelectionListDataSource *dataSource) { m_dataSource.set(dataSource); }
    NXVerticalSelectionListDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(NXVerticalSelectionListDelegate *delegate) { m_delegate.set(delegate); }

    int selectedButtonIndex() const { return m_selectedButtonIndex; }
    // Selects from code, as a tap on that button would; the current index,
    // or one outside the list, does nothing.
    void setSelectedButtonIndex(int index);

    QColor selectionIndicatorColor() const { return m_selectionIndicatorColor; }
    // Applies to the next selection.
    void setSelectionIndicatorColor(const QColor &color) { m_selectionIndicatorColor = color; }
    int selectionIndicatorStyle() const { return m_selectionIndicatorStyle; }
    void setSelectionIndicatorStyle(int style) { m_selectionIndicatorStyle = style; }
    double itemHeight() const { return m_itemHeight; }
    void setItemHeight(double height) { m_itemHeight = height; }
    QColor itemDefaultBackgroundColor() const { return m_itemDefaultBackgroundColor; }
    void setItemDefaultBackgroundColor(const QColor &color) { m_itemDefaultBackgroundColor = color; }
    kit::EdgeInsets buttonInsets() const { return m_buttonInsets; }
    void setButtonInsets(const kit::EdgeInsets &insets) { m_buttonInsets = insets; }

    NXVerticalSelectionListScrollView *scrollView() const { return m_scrollView; }
    kit::View *contentView() const { return m_contentView; }
    const QList<kit::Button *> &buttons() const { return m_buttons; }
    const QHash<int, QColor> &buttonColorsByState() const { return m_buttonColorsByState; }

    // Applies to buttons made afterwards.
    void setTitleColor(const QColor &color, int state);

    void reloadData();
    void buttonWasTapped(kit::Button *button);
    kit::Button *selectionListButtonWithTitle(const QString &title);
    void setupSelectedButton(kit::Button *selected, kit::Button *oldSelected);

    void layoutSubviews() override;

    // Geometry: buttons 5 points apart, 10 points of room above the first
    // and below the last, 5 points from each side.
    static QRectF buttonFrame(int index, double listWidth, double itemHeight);
    static double contentHeight(int count, double itemHeight);
    // The mark's motion: a spring (damping 0.5, no initial velocity) over
    // the animation's time, t in [0, 1]; overshoots 1 before it settles.
    static double springProgress(double t);

    static QColor defaultBorderColor();

private:
    struct Look {
        QColor background;
        QColor border;
        double borderWidth = 0;
    };
    void initializeConfig();
    void layoutButtons();
    void animateMark(kit::Button *selected, kit::Button *oldSelected);

    kit::DelegateRef<NXVerticalSelectionListDataSource> m_dataSource;
    kit::DelegateRef<NXVerticalSelectionListDelegate> m_delegate;
    int m_selectedButtonIndex = 0;
    QColor m_selectionIndicatorColor;
    int m_selectionIndicatorStyle = FillStyle;
    double m_itemHeight = 36;
    QColor m_itemDefaultBackgroundColor;
    kit::EdgeInsets m_buttonInsets;
    NXVerticalSelectionListScrollView *m_scrollView = nullptr;
    kit::View *m_contentView = nullptr;
    QList<kit::Button *> m_buttons;
    QHash<int, QColor> m_buttonColorsByState;
    QPointer<kit::Animation> m_markAnimation;
    std::function<void(double)> m_markApply;
};
