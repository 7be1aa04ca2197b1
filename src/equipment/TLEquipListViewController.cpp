#include "equipment/TLEquipListViewController.h"

TLEquipListViewController::TLEquipListViewController(QObject *parent) : TLBasicViewController(parent) {}
