#pragma once

#include "common/TLBasicViewController.h"
#include "net/TLPlayer.h"

class TLChangeForm;
class TLEntryEditor;
class TLMyInformViewController;
namespace kit {
class Button;
class ImageView;
class Label;
class TextField;
class TextView;
class View;
}  // namespace kit

// The tablet's edit screen for one own entry: nickname and introduction.
class TLChangePadViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLChangePadViewController(QObject *parent = nullptr);

    const TLPlayer &player() const;
    void setPlayer(const TLPlayer &player);
    TLMyInformViewController *myInformVC() const;
    void setMyInformVC(TLMyInformViewController *vc);
    bool isChange() const;
    TLEntryEditor *editor() const { return m_editor; }

    void buttonClick();
    void back() override;
    void goback();

    TLChangeForm *form = nullptr;
    kit::Label *typeLabel = nullptr;
    kit::Label *numberLabel = nullptr;
    kit::Label *sexLabel = nullptr;
    kit::ImageView *sexImage = nullptr;
    kit::TextField *nickNameLabel = nullptr;
    kit::TextView *introduceTextView = nullptr;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

private:
    TLEntryEditor *m_editor;
};
