#pragma once

#include "screen/TLBasicViewController.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// About the app: name and version, the public account and the players' group.
class TLAboutUsViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLAboutUsViewController(QObject *parent = nullptr);

    // "<display name>V<version>"
    static QString appNameText();
    static QString weixinText();
    static QString qqGroupText();

    // Outlets.
    kit::ImageView *logoView = nullptr;
    kit::Label *appNameLabel = nullptr;
    kit::Label *weixinLabel = nullptr;
    kit::Label *qqGroupLabel = nullptr;
    // Space between the name and the contact lines; the code leaves it alone.
    double spacingHeightConstraint = 0;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void buildInterface();
};
