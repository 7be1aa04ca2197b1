#pragma once

#include <QString>

// What the tab pager asks of each of its pages. Pages are view controllers
// that also derive from this.
class TLPagerPage {
public:
    virtual ~TLPagerPage() = default;

    // The tab label; when empty the pager falls back to the page's title.
    virtual QString titleName() const = 0;
    // Whether the page takes the pager's search text (searchBarText).
    virtual bool takesSearchBarText() const { return false; }
    virtual void searchBarText(const QString &text) { Q_UNUSED(text) }
};
