#include "article/TLTableViewController.h"

TLTableViewController::TLTableViewController(QObject *parent) : TLBasicViewController(parent) {}
