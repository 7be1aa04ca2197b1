#pragma once

#include "board/TLChangeScreen.h"
#include "kit/ViewController.h"

namespace kit {
class View;
}

// The phone's edit screen for one own entry: nickname and introduction.
class TLChangeViewController : public TLChangeScreen<kit::ViewController> {
    Q_OBJECT
public:
    explicit TLChangeViewController(QObject *parent = nullptr);

    void back();

    kit::View *xinbieBack = nullptr;
    kit::View *lianxiback = nullptr;

protected:
    void viewDidLoad() override;
};
