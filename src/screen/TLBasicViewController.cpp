/*
 * Gives the app's screens a shared bar look, page background, back and search items, and side-menu
 * swipe switch. viewDidLoad sets these once, and viewWillAppear reapplies the bar look and swipe
 * switch because the bar and side menu are shared. The search screen comes from a maker held in a
 * function-local static, so searchClick does nothing until setSearchScreenMaker has run.
 */
#include "screen/TLBasicViewController.h"

#include "AppSettings.h"
#include "common/Palette.h"
#include "common/TLCurrentUser.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/SideMenuContainer.h"
#include "kit/View.h"
#include "kit/Window.h"
#include "screen/CustomBarButtonItem.h"
#include "services/ShareClient.h"

namespace {

std::function<kit::ViewController *()> &searchScreenMaker()
{
    // This is built on first use and stays empty until a maker is set; searchClick checks for
    // that.
    static std::function<kit::ViewController *()> maker;
    return maker;
}

}  // namespace

TLBasicViewController::TLBasicViewController(QObject *parent) : kit::ViewController(parent) {}

void TLBasicViewController::setSearchScreenMaker(std::function<kit::ViewController *()> maker)
{
    searchScreenMaker() = std::move(maker);
}

kit::SideMenuContainer *TLBasicViewController::appSideMenu()
{
    kit::Window *window = kit::Window::keyWindow();
    // This is null when there is no key window or when its root controller is not a
    // SideMenuContainer.
    return window ? qobject_cast<kit::SideMenuContainer *>(window->rootViewController()) : nullptr;
}

void TLBasicViewController::setCanMoveLeft(bool canMoveLeft)
{
    m_canMoveLeft = canMoveLeft;
    applyPanGesture();
}

kit::SideMenuContainer *TLBasicViewController::sideMenu()
{
    kit::SideMenuContainer *menu = sideMenuContainer();
    // When this screen has no container of its own, the window's container is used.
    return menu ? menu : appSideMenu();
}

void TLBasicViewController::applyPanGesture()
{
    if (kit::SideMenuContainer *menu = sideMenu())
        menu->setPanGestureEnabled(m_canMoveLeft);
}

void TLBasicViewController::applyBarLook()
{
    kit::NavigationController *nav = navigationController();
    if (!nav)
        return;
    kit::NavigationBar *bar = nav->navigationBar();
    bar->setOpaque(true);
    bar->setTitleTextAttributes(Palette::white(), kit::Font::system(18));
    bar->setBarStyle(kit::NavigationBar::Style::Black);
}

void TLBasicViewController::viewDidLoad()
{
    kit::ViewController::viewDidLoad();
    applyBarLook();
    view()->setBackgroundColor(Palette::screenBackground());
    // This applies m_canMoveLeft again, because an earlier setCanMoveLeft call may have found no
    // side menu to change.
    applyPanGesture();
    setBarItems();
    // Every screen gets the same picture, bg.jpg, sized to the full screen.
    const kit::Resources::Picture page = background();
    view()->setContentsImage(kit::Resources::image(page.name, page.shownSize));
}

kit::Resources::Picture TLBasicViewController::background()
{
    return {QStringLiteral("bg.jpg"), QSizeF(kit::Device::screenWidth(), kit::Device::screenHeight())};
}

void TLBasicViewController::setBarItems()
{
    CustomBarButtonItem::setLeftItemWithTarget(navigationItem(), [this] { back(); }, BarImage{QStringLiteral("back")});
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { searchClick(); },
                                                BarImage{QStringLiteral("sousuo")});
}

void TLBasicViewController::viewWillAppear(bool animated)
{
    kit::ViewController::viewWillAppear(animated);
    // The bar is shared by the stack; a screen pushed later may have changed it.
    applyBarLook();
    applyPanGesture();
}

void TLBasicViewController::back()
{
    kit::NavigationController *nav = navigationController();
    // Two or more controllers mean there is a screen below to pop back to. With only one, this
    // screen is the root and can only be dismissed if it was presented.
    if (nav && nav->viewControllers().size() >= 2) {
        // Editing ends before the pop so the keyboard leaves with the outgoing screen. The call
        // after the branch also covers the dismiss case and the case where nothing happens.
        endEditing();
        nav->pop(true);
    } else if (isPresented()) {
        dismiss(true);
    }
    endEditing();
}

void TLBasicViewController::searchClick(bool animated)
{
    kit::NavigationController *nav = navigationController();
    // Without a navigation controller or a registered maker, the tap does nothing.
    if (!nav || !searchScreenMaker())
        return;
    nav->push(searchScreenMaker()(), animated);
}

QString TLBasicViewController::shareText()
{
    return QStringLiteral("我在Trelvin（") + QString::fromUtf8(settings::kWebDomain) + QStringLiteral("）发现了") +
           QString::fromUtf8(settings::kAppDisplayName) + QStringLiteral("，觉得很好，推荐一下！") + TLAppStoreURL;
}

void TLBasicViewController::shareThisPage()
{
    ShareClient::shared().presentShareSheet(
        this, QString::fromUtf8(settings::kSharedAppKey), shareText(), kit::Resources::image(QStringLiteral("logo")),
        {SharePlatform::SinaWeibo, SharePlatform::TencentWeibo, SharePlatform::Renren, SharePlatform::Email,
         SharePlatform::Qzone, SharePlatform::Douban, SharePlatform::QQ, SharePlatform::Sms});
}
