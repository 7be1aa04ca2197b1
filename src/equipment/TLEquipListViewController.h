#pragma once

#include "common/TLBasicViewController.h"
#include "article/TLPagerPage.h"

class TLEquipListViewController : public TLBasicViewController, public TLPagerPage {
    Q_OBJECT
public:
    explicit TLEquipListViewController(QObject *parent = nullptr);

    QString titleName() const override { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString equipType() const { return m_equipType; }
    void setEquipType(const QString &type) { m_equipType = type; }

private:
    QString m_titleName;
    QString m_equipType;
};
