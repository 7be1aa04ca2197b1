#pragma once

#include "common/TLBasicViewController.h"
#include "article/TLPagerPage.h"

class TLTableViewController : public TLBasicViewController, public TLPagerPage {
    Q_OBJECT
public:
    explicit TLTableViewController(QObject *parent = nullptr);

    QString titleName() const override { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    bool isVideoType() const { return m_isVideoType; }
    void setIsVideoType(bool video) { m_isVideoType = video; }
    int tableCellType() const { return m_tableCellType; }
    void setTableCellType(int type) { m_tableCellType = type; }
    // 0 list by arcenumid, 1 carousel list by typeid, 2 paged list by typeid.
    int pageRequestIDType() const { return m_pageRequestIDType; }
    void setPageRequestIDType(int type) { m_pageRequestIDType = type; }

private:
    QString m_titleName;
    QString m_requestID;
    bool m_isVideoType = false;
    int m_tableCellType = 0;
    int m_pageRequestIDType = 0;
};
