#pragma once

#include "kit/ViewController.h"

// The side menu.
class TLLeftViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit TLLeftViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
