/*
 * Decides whether the board prompt shows, sizes it for the screen, and lays it over the whole
 * window. The choice is kept under kStoreKey in user defaults. show builds a dimmed backdrop
 * holding the device's prompt view and returns it. The caller wires the buttons while the owner
 * lives; once the owner is destroyed the buttons dismiss the backdrop themselves. dismiss stores
 * the choice and frees the backdrop.
 */
#include "board/TLBoardPrompt.h"

#include "board/TLAlterPadView.h"
#include "board/TLAlterView.h"
#include "board/TLBoardEntryLook.h"
#include "core/Device.h"
#include "core/UserDefaults.h"
#include "kit/Button.h"
#include "kit/Window.h"


bool TLBoardPrompt::shouldShow()
{
    // The stored value may be a bool, a number or a string; a missing value or any other type
    // means show.
    const QJsonValue v = kit::UserDefaults::standard().value(QLatin1String(kStoreKey));
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    if (v.isString())
        return TLBoardEntryLook::readsAsTrue(v.toString());
    return true;
}

void TLBoardPrompt::setShouldShow(bool show)
{
    kit::UserDefaults::standard().setValue(QLatin1String(kStoreKey), show);
}

QSizeF TLBoardPrompt::promptSize()
{
    const kit::DeviceProfile &d = kit::Device::current();
    if (d.isPad()) {
        if (d.is(1024, 1366))
            return {418, 368};
        // Other tablets scale with the screen; e.g. 768×1024 gives 418×594.
        return {d.width - 350, d.height - 430};
    }
    // Phones get a square 30 points in from each side.
    return {d.width - 60, d.width - 60};
}

kit::View *TLBoardPrompt::show(QWidget *listView, QObject *owner)
{
    // If there is no key window, the list's own window is used; with neither, nothing shows.
    kit::Window *window = kit::Window::keyWindow();
    if (!window)
        window = kit::Window::of(listView);
    if (!window)
        return nullptr;
    auto *backdrop = new kit::View(window);
    // Black at 70% opacity, which is alpha 179.
    backdrop->setBackgroundColor(QColor(0, 0, 0, qRound(0.7 * 255)));
    backdrop->setFrame(window->bounds());

    kit::View *prompt = nullptr;
    if (kit::Device::isPad())
        prompt = new TLAlterPadView(backdrop);
    else
        prompt = new TLAlterView(backdrop);
    const QSizeF size = promptSize();
    QPointF centre = backdrop->bounds().center();
    if (listView) {
        const QPointF viewCentre = listView->mapTo(window, listView->rect().center());
        // y is the list's centre mapped into the window, but x is half the list's width plus 5,
        // measured from the window's left edge.
        centre = QPointF(listView->width() / 2.0 + 5, viewCentre.y());
    }
    prompt->setFrame(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                            size.height()));

    // The backdrop covers the window, so it can outlive the list it was
    // shown for; it must still close then.
    const auto closeItself = [backdrop] {
        if (kit::Button *close = closeButton(backdrop))
            QObject::connect(close, &kit::Button::tapped, backdrop, [backdrop] { dismiss(backdrop, true); });
        if (kit::Button *never = neverButton(backdrop))
            QObject::connect(never, &kit::Button::tapped, backdrop, [backdrop] { dismiss(backdrop, false); });
    };
    // With an owner, the buttons are wired only when it is destroyed; without one, they are wired
    // straight away.
    if (owner)
        QObject::connect(owner, &QObject::destroyed, backdrop, closeItself);
    else
        closeItself();
    backdrop->show();
    backdrop->raise();
    return backdrop;
}

kit::Button *TLBoardPrompt::closeButton(kit::View *backdrop)
{
    // A view with the tag that is not a button gives null.
    return backdrop ? qobject_cast<kit::Button *>(kit::viewWithTag(backdrop, TLAlterView::kCloseTag)) : nullptr;
}

kit::Button *TLBoardPrompt::neverButton(kit::View *backdrop)
{
    return backdrop ? qobject_cast<kit::Button *>(kit::viewWithTag(backdrop, TLAlterView::kNeverTag)) : nullptr;
}

void TLBoardPrompt::dismiss(kit::View *backdrop, bool showAgain)
{
    // The choice is stored even when there is no backdrop to remove.
    setShouldShow(showAgain);
    if (!backdrop)
        return;
    backdrop->hide();
    // deleteLater lets the tap signal that called this finish before the backdrop is freed.
    backdrop->deleteLater();
}
