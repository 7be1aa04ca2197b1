#pragma once

#include "kit/ViewController.h"

// The launch cover: the app's picture and name, over which the launch ad shows.
class LaunchScreenViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit LaunchScreenViewController(QObject *parent = nullptr);

protected:
    void viewDidLoad() override;
};
