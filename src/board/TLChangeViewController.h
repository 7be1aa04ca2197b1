#pragma once

#include "kit/ViewController.h"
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

// The phone's edit screen for one own entry: nickname and introduction.
class TLChangeViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit TLChangeViewController(QObject *parent = nullptr);

    const TLPlayer &player() const;
    void setPlayer(const TLPlayer &player);
    TLMyInformViewController *myInformVC() const;
    void setMyInformVC(TLMyInformViewController *vc);
    bool isChange() const;
    TLEntryEditor *editor() const { return m_editor; }

    void buttonClick();
    void back();
    void goback();

    TLChangeForm *form = nullptr;
    kit::Label *typeLabel = nullptr;
    kit::Label *numberLabel = nullptr;
    kit::Label *sexLabel = nullptr;
    kit::ImageView *sexImage = nullptr;
    kit::TextField *nickNameLabel = nullptr;
    kit::TextView *introduceTextView = nullptr;
    kit::View *xinbieBack = nullptr;
    kit::View *lianxiback = nullptr;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

private:
    TLEntryEditor *m_editor;
};
