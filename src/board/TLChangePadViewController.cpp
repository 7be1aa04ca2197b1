#include "board/TLChangePadViewController.h"

#include "screen/CustomBarButtonItem.h"
#include "common/TLColorFromHex.h"
#include "kit/View.h"

TLChangePadViewController::TLChangePadViewController(QObject *parent) : TLChangeScreen(parent) {}

void TLChangePadViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(QStringLiteral("修改"));
    view()->setBackgroundColor(TLColorFromHex(QStringLiteral("#F0F0F0")));
    view()->setContentsImage(QPixmap());
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());
    loadForm();
}

// Only pops, where the base would also close the keyboard or dismiss.
void TLChangePadViewController::back()
{
    popScreen();
}
