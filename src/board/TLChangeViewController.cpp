/*
 * Sets up the phone edit screen: loads the shared form, greys its two strips with the separator
 * colour, and replaces the back button with a custom one that pops.
 */
#include "board/TLChangeViewController.h"

#include "board/TLChangeForm.h"
#include "common/Palette.h"
#include "kit/NavigationItem.h"
#include "screen/CustomBarButtonItem.h"

TLChangeViewController::TLChangeViewController(QObject *parent) : TLChangeScreen(parent) {}

void TLChangeViewController::viewDidLoad()
{
    setTitle(QStringLiteral("修改"));
    view()->setBackgroundColor(QColor::fromRgbF(0.97, 0.97, 0.97));
    loadForm();
    // These copies of the strips exist only after loadForm has built the form.
    xinbieBack = form->xinbieBack;
    lianxiback = form->lianxiback;
    xinbieBack->setBackgroundColor(Palette::separator());
    lianxiback->setBackgroundColor(Palette::separator());
    navigationItem()->setHidesBackButton(true);
    CustomBarButtonItem::setLeftItemWithTarget(navigationItem(), [this] { back(); }, BarImage{QStringLiteral("back")});
}

void TLChangeViewController::back()
{
    popScreen();
}
