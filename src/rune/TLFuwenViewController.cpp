#include "rune/TLFuwenViewController.h"

TLFuwenViewController::TLFuwenViewController(QObject *parent) : TLBasicViewController(parent) {}
