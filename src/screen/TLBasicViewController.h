#pragma once

#include "core/Resources.h"
#include "kit/ViewController.h"

#include <QString>
#include <functional>

namespace kit {
class SideMenuContainer;
}

// Base of the app's own screens: the bar look, the page background, the back
// item on the left, the search item on the right, and the side-menu swipe
// switch (on for the home screen only). Subclasses call viewDidLoad() first,
// then replace the bar items they need.
class TLBasicViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit TLBasicViewController(QObject *parent = nullptr);

    bool canMoveLeft() const { return m_canMoveLeft; }
    // Recorded and applied to the side menu's swipe at once.
    void setCanMoveLeft(bool canMoveLeft);

    // Pops when the navigation stack holds two or more screens, else
    // dismisses a presented screen; the keyboard goes in every case.
    virtual void back();
    // Opens the article search; the pager's search bar opens it without the slide.
    void searchClick(bool animated = true);
    // Makes the screen searchClick() opens. The search is a feature screen,
    // which this layer may not name, so app registers it at start-up.
    static void setSearchScreenMaker(std::function<kit::ViewController *()> maker);
    void shareThisPage();

    // "我在Trelvin（<domain>）发现了<app>，觉得很好，推荐一下！<store>"
    static QString shareText();
    // The side-menu container of the app's window, also for presented screens.
    static kit::SideMenuContainer *appSideMenu();
    // The page picture every screen lies over its colour, stretched across
    // the whole view, which is never larger than the screen.
    static kit::Resources::Picture background();

protected:
    // The side menu this screen sits in, else the app's.
    kit::SideMenuContainer *sideMenu();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The bar items viewDidLoad() puts up: back on the left, search on the
    // right. A screen that starts with others puts them up here instead, so
    // the pictures of these are not read for nothing.
    virtual void setBarItems();

private:
    void applyPanGesture();
    void applyBarLook();

    bool m_canMoveLeft = false;
};
