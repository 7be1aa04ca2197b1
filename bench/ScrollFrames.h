#pragma once
// What the scroll benches share: drawing frames while the list moves, and a
// main that runs them and prints ours against the plain Qt list.

#include "RatioReporter.h"
#include "core/Font.h"
#include "kit/Animation.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace scrollbench {

constexpr double kStep = 23;  // points scrolled per frame

// One frame: move by a step (back to the top at the end) and draw the window.
template <typename Scroll>
void frames(benchmark::State &state, QWidget *window, double maxOffset, Scroll scrollTo)
{
    QImage canvas(window->size(), QImage::Format_ARGB32_Premultiplied);
    double offset = 0;
    for (auto _ : state) {
        offset = offset + kStep > maxOffset ? 0 : offset + kStep;
        scrollTo(offset);
        QPainter painter(&canvas);
        window->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(canvas.bits());
    }
}

// Runs the registered benches offscreen and prints `what` with ours / plain.
inline int run(int argc, char **argv, const std::string &plainName, const std::string &oursName, const char *what)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::Font::install();
    kit::Animation::setInstant(true);
    benchmark::Initialize(&argc, argv);
    RatioReporter recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const double plain = recorder.times[plainName];
    const double ours = recorder.times[oursName];
    if (plain > 0 && ours > 0)
        std::printf("%s = %.2f (goal <= 1.20)\n", what, ours / plain);
    benchmark::Shutdown();
    return 0;
}

}  // namespace scrollbench
