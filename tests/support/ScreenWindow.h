#pragma once

// A screen of the current device with one white window on it.
#include "kit/Screen.h"
#include "kit/Window.h"

#include <memory>

struct ScreenWindow {
    ScreenWindow() : screen(std::make_unique<kit::Screen>()), window(new kit::Window(screen.get()))
    {
        window->setBackgroundColor(Qt::white);
    }

    std::unique_ptr<kit::Screen> screen;
    kit::Window *window;
};
