#include "article/TLContentViewController.h"

TLContentViewController::TLContentViewController(QObject *parent) : TLBasicViewController(parent) {}
