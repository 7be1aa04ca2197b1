#include "hero/TLHeroListViewController.h"

TLHeroListViewController::TLHeroListViewController(QObject *parent) : TLBasicViewController(parent) {}
