/*
 * Assembles the home screen as the app shows it: a screen and a window, the home controller inside
 * a navigation controller, and that inside a side-menu container with the left menu. The
 * constructor shows the window and flushes events, and the destructor resets the shared navigation
 * bar appearance.
 */
#pragma once

// The home screen in the side-menu shell on a screen of the current device.
#include "app/TLAppDelegate.h"
#include "app/TLLeftViewController.h"
#include "home/TLHomeViewController.h"
#include "kit/NavigationBarAppearance.h"
#include "kit/NavigationController.h"
#include "kit/Screen.h"
#include "kit/SideMenuContainer.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"

#include <memory>

struct HomeStage {
    HomeStage()
        : look((TLAppDelegate::setNavigationBarLook(), 0)), screen(std::make_unique<kit::Screen>()), window(new kit::Window(screen.get())),
          home(new TLHomeViewController), nav(new kit::NavigationController(home)),
          slide(new kit::SideMenuContainer(nav, new TLLeftViewController))
    {
        window->setBackgroundColor(Qt::white);
        window->setRootViewController(slide);
        window->makeKeyAndVisible();
        kit::testing::flush();
    }
    ~HomeStage() { kit::NavigationBarAppearance::resetShared(); }
    // Declared first, so its comma expression sets the bar look before any other member is built.
    int look;
    std::unique_ptr<kit::Screen> screen;
    kit::Window *window;
    TLHomeViewController *home;
    kit::NavigationController *nav;
    kit::SideMenuContainer *slide;
};
