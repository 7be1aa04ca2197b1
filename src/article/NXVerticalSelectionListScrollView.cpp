/*
 * Sets up the selection list's scroller: transparent, with no scroll indicators and no
 * scroll-to-top.
 */
#include "article/NXVerticalSelectionListScrollView.h"

NXVerticalSelectionListScrollView::NXVerticalSelectionListScrollView(QWidget *parent) : kit::ScrollView(parent)
{
    setBackgroundColor(Qt::transparent);
    setShowsVerticalScrollIndicator(false);
    setShowsHorizontalScrollIndicator(false);
    setScrollsToTop(false);
}
