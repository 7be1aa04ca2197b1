#pragma once

#include <QString>

class NXCycleScrollView;
class QWidget;

// What the carousel shows. The title of item 0 is asked at every layout
// pass, also while there are no items.
class NXCycleScrollViewDataSource {
public:
    virtual ~NXCycleScrollViewDataSource() = default;
    virtual qint64 numberOfPagesIncyCleScrollView() = 0;
    // A new view for the item; the carousel owns it from then on.
    virtual QWidget *viewForPageAtIndex(NXCycleScrollView *view, qint64 index) = 0;
    virtual QString titleForPageAtIndex(NXCycleScrollView *view, qint64 index) = 0;
};
