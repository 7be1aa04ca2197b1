// Maps a 100-article list reply to records and compares the time with a bare
// JSON parse of the same bytes, both measured in this run.
#include "net/TLNetworkTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Builds 100 article objects whose aid runs from "1001" (i = 0) to "1100" (i = 99), with the same
// aid repeated in each picture and page URL, and wraps them with "next": 1, the page marker the
// mapping benchmark checks.
QByteArray listReply()
{
    QJsonArray data;
    for (int i = 0; i < 100; ++i) {
        const QString aid = QString::number(1001 + i);
        data.append(QJsonObject{
            {"aid", aid},
            {"title", QStringLiteral("李白连招详解：从入门到精通 第%1篇").arg(i)},
            {"shorttitle", QStringLiteral("李白连招详解")},
            {"description", QStringLiteral("三段位移如何衔接，一篇讲清李白的核心连招。")},
            {"litpic", QStringLiteral("http://127.0.0.1:8737/pic/article/%1.jpg").arg(aid)},
            {"arcurl", QStringLiteral("http://127.0.0.1:8737/index.php?m=Article&a=show&pageSize=10&aid=%1").arg(aid)},
            {"pubdate", QStringLiteral("2016-05-03 10:22:01")},
        });
    }
    // Compact output drops whitespace, so the bare parse and the mappers all read the same minimal
    // bytes.
    return QJsonDocument(QJsonObject{{"data", data}, {"next", 1}}).toJson(QJsonDocument::Compact);
}

const QByteArray &bytes()
{
    // The function-local static is built once, on first use, so building the reply stays outside
    // every timed loop and all three benchmarks parse identical bytes.
    static const QByteArray b = listReply();
    return b;
}

void BareJsonParse(benchmark::State &state)
{
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes());
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BareJsonParse);

// The reply as the article-list requests take it, body to records.
void ParseAndMapToRecords(benchmark::State &state)
{
    for (auto _ : state) {
        // The result is checked for 100 items and next == 1 on each round, so a mapping that drops
        // records is flagged through SkipWithError.
        std::optional<TLArticleListPage> page = TLNetworkTool::articleListOfReply(bytes());
        if (!page || page->items.size() != 100 || page->next != 1)
            state.SkipWithError("wrong records");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(ParseAndMapToRecords);

// The document path alone, which replies of other shapes still take.
void DocumentAndMapToRecords(benchmark::State &state)
{
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes());
        // This path returns only the item list, so just the count can be checked here.
        QList<TLKorvashItem> items = TLNetworkTool::parseJsonWithResponseObject(doc.object());
        if (items.size() != 100)
            state.SkipWithError("wrong record count");
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(DocumentAndMapToRecords);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    // Times are keyed by benchmark name; a name the recorder never stored reads as 0, and the
    // guards below then skip that ratio.
    const double bare = recorder.times["BareJsonParse"];
    const double mapped = recorder.times["ParseAndMapToRecords"];
    const double document = recorder.times["DocumentAndMapToRecords"];
    // For example, a bare parse of 200 µs and a mapped one of 300 µs prints 1.50.
    if (bare > 0 && mapped > 0)
        std::printf("100-article list: parse and map / bare parse = %.2f\n", mapped / bare);
    if (bare > 0 && document > 0)
        std::printf("100-article list: document path alone / bare parse = %.2f\n", document / bare);
    benchmark::Shutdown();
    return 0;
}
