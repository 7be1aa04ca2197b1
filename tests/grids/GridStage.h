#pragma once

// A phone or tablet screen with one window and a navigation controller, the
// sample server playing the content API, and helpers to wait for the title
// grids' replies.
#include "SampleServer.h"
#include "article/TLTitleGridPaging.h"
#include "common/ServerSettings.h"
#include "kit/NavigationController.h"
#include "kit/Screen.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "net/TLHttpClient.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class GridStage {
public:
    explicit GridStage(const QString &device = QString())
    {
        if (!device.isEmpty())
            m_device.emplace(device);
        server = std::make_unique<SampleServer>();
        EXPECT_NE(server->start(), 0);
        EXPECT_TRUE(ServerSettings::useSingleServer(server->hostAndPort()));
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
        window->setBackgroundColor(Qt::white);
    }
    ~GridStage()
    {
        screen.reset();
        kit::testing::runUntil([] { return false; }, 20);
        ServerSettings::useBuiltInServers();
        server.reset();
        TLHttpClient::shareClient().manager()->clearConnectionCache();
    }
    GridStage(const GridStage &) = delete;
    GridStage &operator=(const GridStage &) = delete;

    kit::NavigationController *show(kit::ViewController *root)
    {
        nav = new kit::NavigationController(root);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        kit::testing::flush();
        return nav;
    }
    kit::ViewController *top() const { return nav ? nav->topViewController() : nullptr; }
    template <typename T>
    T *topAs() const
    {
        return qobject_cast<T *>(top());
    }

    // Adds `count` articles of `typeId`, numbered from `firstAid`, in list order.
    void addArticles(const QString &typeId, int count, int firstAid)
    {
        for (int i = 0; i < count; ++i) {
            const QString aid = QString::number(firstAid + i);
            server->store().articles.append(QJsonObject{
                {QStringLiteral("aid"), aid},
                {QStringLiteral("title"), QStringLiteral("标题%1").arg(aid)},
                {QStringLiteral("shorttitle"), QStringLiteral("短%1").arg(aid)},
                {QStringLiteral("description"), QStringLiteral("简介")},
                {QStringLiteral("pubdate"), QStringLiteral("2016-05-03 10:22:01")},
                {QStringLiteral("typeid"), typeId},
                {QStringLiteral("weight"), i},
            });
        }
    }
    // The list requests the server has seen.
    QList<SampleRequest> listRequests() const
    {
        QList<SampleRequest> out;
        for (const SampleRequest &r : server->requests()) {
            if (r.value(QStringLiteral("m")) == QLatin1String("Article") &&
                r.value(QStringLiteral("a")) == QLatin1String("lists"))
                out.append(r);
        }
        return out;
    }
    // Waits until the paging has nothing out (and a reply was taken or failed).
    static bool idle(const TLTitleGridPaging &paging, int ms = 5000)
    {
        return kit::testing::runUntil([&] { return !paging.isLoading(); }, ms);
    }
    // Real time for replies that should not come, or for late ones.
    static void settle(int ms = 300) { kit::testing::runUntil([] { return false; }, ms); }
    QString shot(const QString &test, const QString &step)
    {
        settle(200);
        return kit::testing::screenshot(screen.get(), test, step);
    }

    std::unique_ptr<SampleServer> server;
    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::NavigationController *nav = nullptr;

private:
    std::optional<kit::testing::DeviceScope> m_device;
};

inline QStringList aidsOf(const QList<TLKorvashItem> &rows)
{
    QStringList out;
    for (const TLKorvashItem &r : rows)
        out.append(r.aid);
    return out;
}

inline QStringList aidRange(int first, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(QString::number(first + i));
    return out;
}
