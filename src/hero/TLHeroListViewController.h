#pragma once

#include "common/TLBasicViewController.h"
#include "article/TLPagerPage.h"

class TLHeroListViewController : public TLBasicViewController, public TLPagerPage {
    Q_OBJECT
public:
    explicit TLHeroListViewController(QObject *parent = nullptr);

    QString titleName() const override { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString heroType() const { return m_heroType; }
    void setHeroType(const QString &type) { m_heroType = type; }

private:
    QString m_titleName;
    QString m_heroType;
};
