/*
 * Lets the carousel's owner react when a page is tapped, given its index.
 */
#pragma once

#include <QtGlobal>

class NXCycleScrollView;

class NXCycleScrollViewDelegate {
public:
    virtual ~NXCycleScrollViewDelegate() = default;
    virtual void didTapAtIndex(NXCycleScrollView *view, qint64 index) = 0;
};
