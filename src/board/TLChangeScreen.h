#pragma once

#include "net/TLPlayer.h"

#include <QObject>

class TLChangeForm;
class TLEntryEditor;
class TLMyInformViewController;
namespace kit {
class ImageView;
class Label;
class TextField;
class TextView;
}  // namespace kit

// What the phone and tablet edit screens share: the entry, its editor and the
// form over the whole view. Base is the screen class each one derives from
// (built for kit::ViewController and TLBasicViewController only).
template <class Base>
class TLChangeScreen : public Base {
public:
    explicit TLChangeScreen(QObject *parent);

    const TLPlayer &player() const;
    void setPlayer(const TLPlayer &player);
    TLMyInformViewController *myInformVC() const;
    void setMyInformVC(TLMyInformViewController *vc);
    bool isChange() const;
    TLEntryEditor *editor() const { return m_editor; }

    void buttonClick();
    void goback();

    TLChangeForm *form = nullptr;
    kit::Label *typeLabel = nullptr;
    kit::Label *numberLabel = nullptr;
    kit::Label *sexLabel = nullptr;
    kit::ImageView *sexImage = nullptr;
    kit::TextField *nickNameLabel = nullptr;
    kit::TextView *introduceTextView = nullptr;

protected:
    // Puts the form filled from the entry into the view; called from viewDidLoad.
    void loadForm();
    void popScreen();
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

private:
    TLEntryEditor *m_editor;
};

