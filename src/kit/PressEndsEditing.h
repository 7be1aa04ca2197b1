#pragma once

#include <QObject>

namespace kit {

class ViewController;

// A form's keyboard goes away when a touch goes down on the screen's own
// view, outside its inputs and controls, as on the phone.
class PressEndsEditing : public QObject {
public:
    // Watches `controller`'s loaded view; goes with the controller.
    static void install(ViewController *controller);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PressEndsEditing(ViewController *controller);

    ViewController *m_controller;
};

}  // namespace kit
