// Paints and measures a one-line label holding a 3-million-character title
// and the same label holding a short one; prints long / short. A label lays
// out only the line it shows, so the two cost about the same.
#include "RatioReporter.h"
#include "core/Font.h"
#include "kit/Label.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString title(qsizetype length)
{
    const QString piece = QStringLiteral("峡谷指南 canyon 攻略，英雄 hero-guide 装备与铭文。");
    QString t;
    while (t.size() < length)
        t += piece;
    t.truncate(length);
    return t;
}

// A new text every round, as a list cell gets when it is reused, so no
// layout is kept from the round before.
void PaintAndMeasure(benchmark::State &state)
{
    const QString texts[2] = {title(state.range(0)), title(state.range(0) - 1)};
    kit::Label label(QRectF(0, 0, 300, 20));
    QImage canvas(300, 20, QImage::Format_ARGB32_Premultiplied);
    int round = 0;
    for (auto _ : state) {
        label.setText(texts[round++ % 2]);
        benchmark::DoNotOptimize(label.sizeThatFits({300, 0}));
        QPainter painter(&canvas);
        label.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(canvas.bits());
    }
}
BENCHMARK(PaintAndMeasure)->Arg(40)->Arg(3'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::Font::install();
    benchmark::Initialize(&argc, argv);
    RatioReporter recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const double shortTitle = recorder.times["PaintAndMeasure/40"];
    const double longTitle = recorder.times["PaintAndMeasure/3000000"];
    if (shortTitle > 0 && longTitle > 0)
        std::printf("3-million-character title / 40-character title = %.2f (goal <= 10: one line and its \"…\")\n",
                    longTitle / shortTitle);
    benchmark::Shutdown();
    return 0;
}
