#pragma once

#include <QStringList>
#include <QVariantList>

namespace kit {
class ViewController;
}

// The nine entries of the home menu grid and the screen each one opens.
class TLHomeMenu {
public:
    static constexpr int kEntries = 9;
    static constexpr int kLiveEntry = 7;

    // nextTitleArray: the entries' titles by entry index.
    static QStringList titles();
    // nextRequestIDArray: "" where an entry needs none, a type id, or the
    // list of a topic pager's ids.
    static QVariantList requestIds();
    // nameArray and webUrlArray of the live-stream pages.
    static QStringList liveNames();
    static QStringList liveUrls();
    // The icon of entry e: "icon1" to "icon9".
    static QString iconName(int entry);

    // A new, owner-less screen for entry e; null out of range.
    static kit::ViewController *screenForEntry(int entry);
};
