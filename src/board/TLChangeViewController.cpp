#include "board/TLChangeViewController.h"

#include "board/TLChangeForm.h"
#include "screen/CustomBarButtonItem.h"
#include "common/TLColorFromHex.h"
#include "kit/NavigationItem.h"

TLChangeViewController::TLChangeViewController(QObject *parent) : TLChangeScreen(parent) {}

void TLChangeViewController::viewDidLoad()
{
    setTitle(QStringLiteral("修改"));
    view()->setBackgroundColor(QColor::fromRgbF(0.97, 0.97, 0.97));
    loadForm();
    xinbieBack = form->xinbieBack;
    lianxiback = form->lianxiback;
    xinbieBack->setBackgroundColor(TLColorFromHex(QStringLiteral("E6E6E6")));
    lianxiback->setBackgroundColor(TLColorFromHex(QStringLiteral("E6E6E6")));
    navigationItem()->setHidesBackButton(true);
    CustomBarButtonItem::setLeftItemWithTarget(navigationItem(), [this] { back(); }, BarImage{QStringLiteral("back")});
}

void TLChangeViewController::back()
{
    popScreen();
}
