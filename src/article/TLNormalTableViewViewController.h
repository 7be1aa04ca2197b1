#pragma once

#include "common/TLBasicViewController.h"

class TLNormalTableViewViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLNormalTableViewViewController(QObject *parent = nullptr);

    QString pageTitle() const { return m_pageTitle; }
    void setPageTitle(const QString &title) { m_pageTitle = title; }
    QString requestTypeID() const { return m_requestTypeID; }
    void setRequestTypeID(const QString &id) { m_requestTypeID = id; }

private:
    QString m_pageTitle;
    QString m_requestTypeID;
};
