#pragma once

#include "screen/TLBasicViewController.h"
#include "board/TLChangeScreen.h"

// The tablet's edit screen for one own entry: nickname and introduction.
class TLChangePadViewController : public TLChangeScreen<TLBasicViewController> {
    Q_OBJECT
public:
    explicit TLChangePadViewController(QObject *parent = nullptr);

    void back() override;

protected:
    void viewDidLoad() override;
};
