#pragma once

#include "common/TLBasicViewController.h"

class TLFuwenViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLFuwenViewController(QObject *parent = nullptr);

};
