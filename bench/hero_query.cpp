// The hero-list query through TLHeroOperation against the same statement run
// directly on SQLite, both on the shipped wzry.db. Prints the ratios.
#include "RatioReporter.h"
#include "gamedb/TLHeroOperation.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const char *kSql = "select * from tp_wzry_hero where instr(',' || herotype || ',', ?) > 0";
const char *kParameter = ",1,";

// Steps every row and touches every column, as the reader does.
int runRows(sqlite3_stmt *stmt)
{
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(stmt);
        benchmark::DoNotOptimize(sqlite3_column_int(stmt, 0));
        for (int i = 1; i < columns; ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
        ++rows;
    }
    return rows;
}

void BM_HeroListThroughOperation(benchmark::State &state)
{
    for (auto _ : state) {
        const QList<TLHero> heroes = TLHeroOperation::SelectWZRYTableViewWithHerotype(QStringLiteral("1"));
        benchmark::DoNotOptimize(heroes.size());
    }
}

// The floor asked for: one prepared statement, reset and rebound each time.
void BM_HeroListPreparedRaw(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(TLHeroOperation::databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, kSql, -1, &stmt, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot prepare the statement");
        sqlite3_close(db);
        return;
    }
    for (auto _ : state) {
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, kParameter, -1, SQLITE_STATIC);
        benchmark::DoNotOptimize(runRows(stmt));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// The same statement with the reader's open and close around it, to show
// how much of the cost is the per-call open the screens rely on.
void BM_HeroListOpenPrepareRaw(benchmark::State &state)
{
    const QByteArray path = TLHeroOperation::databasePath().toUtf8();
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, kSql, -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, kParameter, -1, SQLITE_STATIC);
        benchmark::DoNotOptimize(runRows(stmt));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
}

BENCHMARK(BM_HeroListThroughOperation);
BENCHMARK(BM_HeroListPreparedRaw);
BENCHMARK(BM_HeroListOpenPrepareRaw);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (TLHeroOperation::databasePath().isEmpty()) {
        std::fprintf(stderr, "wzry.db not found; build the resources first\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &t = reporter.times;
    const auto op = t.find("BM_HeroListThroughOperation");
    const auto prepared = t.find("BM_HeroListPreparedRaw");
    const auto opened = t.find("BM_HeroListOpenPrepareRaw");
    if (op != t.end() && prepared != t.end() && prepared->second > 0)
        std::printf("hero list via TLHeroOperation / raw prepared statement: %.2fx\n", op->second / prepared->second);
    if (op != t.end() && opened != t.end() && opened->second > 0)
        std::printf("hero list via TLHeroOperation / raw open+prepare+close: %.2fx\n", op->second / opened->second);
    return 0;
}
