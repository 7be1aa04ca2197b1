#pragma once

// A phone or tablet screen with one window and a navigation controller, the
// sample server playing the content API, and helpers to wait for the title
// grids' replies.
#include "article/TLTitleGridPaging.h"
#include "support/AppStage.h"

#include <QJsonObject>

class GridStage : public AppStage {
public:
    using AppStage::AppStage;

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
        return requestsTo(*server, QStringLiteral("Article"), QStringLiteral("lists"));
    }
    using AppStage::idle;
    // Waits until the paging has nothing out (and a reply was taken or failed).
    static bool idle(const TLTitleGridPaging &paging, int ms = 5000)
    {
        return kit::testing::runUntil([&] { return !paging.isLoading(); }, ms);
    }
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
