#pragma once

#include "kit/Button.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <functional>

namespace kit {
class NavigationItem;
}

// The article page's items on the right of its navigation bar, from the
// right edge inwards: share, and the favourite star, which shows whether the
// article is among the favourites and adds or removes it.
class TLArticleNavItems : public QObject {
    Q_OBJECT
public:
    // `favourite`: whether the star starts lit.
    TLArticleNavItems(kit::NavigationItem *item, bool favourite, std::function<void()> share,
                      std::function<void()> collect, QWidget *toastHost, QObject *parent = nullptr);

    kit::Button *collectButton() const { return m_star; }
    // Shows whether article `aid` is a favourite.
    void showFavourite(const QString &aid);
    // Adds `record` to the favourites, or removes it when its article is one
    // already, and says so.
    void collect(const QString &aid, const QJsonObject &record);

    // The favourite record of what a page knows; unknown values left out.
    static QJsonObject favouriteRecord(const QString &aid, const QString &time, const QString &title,
                                       const QString &litpic);

private:
    QPointer<kit::Button> m_star;
    QPointer<QWidget> m_toastHost;
};
