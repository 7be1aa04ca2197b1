#include "article/TLNormalTableViewViewController.h"

TLNormalTableViewViewController::TLNormalTableViewViewController(QObject *parent) : TLBasicViewController(parent) {}
