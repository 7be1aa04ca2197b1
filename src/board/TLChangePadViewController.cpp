#include "board/TLChangePadViewController.h"

#include "common/Palette.h"
#include "kit/View.h"
#include "screen/CustomBarButtonItem.h"

TLChangePadViewController::TLChangePadViewController(QObject *parent) : TLChangeScreen(parent) {}

void TLChangePadViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(QStringLiteral("修改"));
    view()->setBackgroundColor(Palette::pageBackground());
    view()->setContentsImage(QPixmap());
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());
    loadForm();
}

// Only pops, where the base would also close the keyboard or dismiss.
void TLChangePadViewController::back()
{
    popScreen();
}
