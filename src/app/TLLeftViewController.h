#pragma once

#include "account/TLSignInViewControllerDelegate.h"
#include "account/TLUserViewDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/ViewController.h"

#include <QSizeF>
#include <QStringList>

class TLNetError;
class TLUserView;
namespace kit {
class TableView;
}

// The side menu: the user header over five rows (favourites, feedback,
// about, share, rate). Made once at launch; making it signs a remembered
// user in by itself.
class TLLeftViewController final : public kit::ViewController,
                                   public kit::TableViewDataSource,
                                   public kit::TableViewDelegate,
                                   public TLSignInViewControllerDelegate,
                                   public TLUserViewDelegate {
    Q_OBJECT
public:
    enum Row { Favourites = 0, Feedback, About, Share, Rate, RowCount };
    static constexpr double kRowHeight = 60;
    static inline const QString kCellIdentifier = QStringLiteral("leftTableViewCell");

    // Loads the view at once, so the automatic sign-in starts here.
    explicit TLLeftViewController(QObject *parent = nullptr);

    // The header's size on the current device.
    static QSizeF userViewSize();

    kit::TableView *tableList = nullptr;
    TLUserView *userView = nullptr;
    QStringList items;
    QStringList picNames;

    // What a tap on a row does; rows outside the menu do nothing.
    void selectRow(int row);

    // Data source and delegate of the table.
    int numberOfRows(kit::TableView *table, int section) override;
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    double heightForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    void didSelectRow(kit::TableView *table, const kit::IndexPath &indexPath) override;

    void getUserIconString(const QString &iconUrl, const QString &userName, const QString &userID) override;
    void userViewTouched(TLUserViewTap tap) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void signInAtStart();
    void showSignedIn(const QString &userName);
    void signOut();
    void presentInNavigation(kit::ViewController *root);
    kit::ViewController *presenter();
};
