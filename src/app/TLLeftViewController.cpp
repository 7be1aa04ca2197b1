#include "app/TLLeftViewController.h"

#include "kit/View.h"

TLLeftViewController::TLLeftViewController(QObject *parent) : kit::ViewController(parent) {}

void TLLeftViewController::viewDidLoad()
{
    view()->setBackgroundColor(Qt::transparent);
}
