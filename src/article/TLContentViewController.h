#pragma once

#include "common/TLBasicViewController.h"

class TLContentViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLContentViewController(QObject *parent = nullptr);

    // Set by the opener before the screen shows: the article id (required)
    // and, when known, its title, date and cover picture.
    QString m_aid;
    QString m_title;
    QString m_time;
    QString m_litpic;
};
