#pragma once

// Controllers that write every lifecycle call into a shared log, and a
// screen with one visible window to show them in.
#include "kit/Screen.h"
#include "kit/View.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"

#include <QLabel>
#include <QStringList>
#include <memory>
#include <ostream>

// Readable failure output for the call logs.
static inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kit::test {

class Recorder : public ViewController {
    Q_OBJECT
public:
    Recorder(const QString &name, QStringList *log, QObject *parent = nullptr)
        : ViewController(parent), m_name(name), m_log(log)
    {
    }
    ~Recorder() override { note(QStringLiteral("deleted")); }

    QString name() const { return m_name; }
    int loads = 0;

protected:
    void viewDidLoad() override
    {
        ++loads;
        note(QStringLiteral("didLoad"));
        view()->setBackgroundColor(QColor(0xE7, 0xEA, 0xDE));
        auto *label = new QLabel(m_name, view());
        label->setGeometry(10, 10, 200, 30);
        label->show();
    }
    void viewWillAppear(bool) override { note(QStringLiteral("willAppear")); }
    void viewDidAppear(bool) override { note(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override { note(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { note(QStringLiteral("didDisappear")); }

private:
    void note(const QString &what)
    {
        if (m_log)
            m_log->append(m_name + QLatin1Char('.') + what);
    }
    QString m_name;
    QStringList *m_log;
};

// A screen of the current device with one window made key and visible.
struct Stage {
    Stage() : screen(std::make_unique<Screen>()), window(new Window(screen.get()))
    {
        window->setBackgroundColor(Qt::white);
    }
    void show(ViewController *root)
    {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        testing::flush();
    }
    std::unique_ptr<Screen> screen;
    Window *window;
};

}  // namespace kit::test
