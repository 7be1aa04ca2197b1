#pragma once

#include "kit/ScrollView.h"

// The selection list's scroller. A drag that starts on one of its buttons
// scrolls the list: the kit scroll view already hands a press over to the
// drag once the finger moves, which cancels the button's press.
class NXVerticalSelectionListScrollView : public kit::ScrollView {
    Q_OBJECT
public:
    explicit NXVerticalSelectionListScrollView(QWidget *parent = nullptr);

    // Every press on content may be cancelled by a drag.
    bool touchesShouldCancelInContentView(QWidget *) const { return true; }
};
