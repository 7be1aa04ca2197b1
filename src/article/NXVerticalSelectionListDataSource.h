#pragma once

#include <QString>

class NXVerticalSelectionList;

// Supplies the items of a selection list. Held weakly by the list.
class NXVerticalSelectionListDataSource {
public:
    virtual ~NXVerticalSelectionListDataSource() = default;
    virtual int numberOfItemsInSelectionList(NXVerticalSelectionList *list) = 0;
    virtual QString selectionListTitleForItem(NXVerticalSelectionList *list, int index) = 0;
};

// Told of every new selection. Held weakly by the list.
class NXVerticalSelectionListDelegate {
public:
    virtual ~NXVerticalSelectionListDelegate() = default;
    virtual void selectionListDidSelectButton(NXVerticalSelectionList *list, int index) = 0;
};
