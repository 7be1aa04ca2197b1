#pragma once

#include "screen/TLBasicViewController.h"

namespace kit {
class Button;
class Label;
class TextField;
class TextView;
}  // namespace kit

// The board's post form (phone): contact type and number, gender, nickname
// and a short introduction. Posting needs a signed-in user.
class TLPostMessage : public TLBasicViewController {
    Q_OBJECT
public:
    static constexpr int kNumberTag = 798381;
    static constexpr int kNameTag = 798382;

    explicit TLPostMessage(QObject *parent = nullptr);

    // The first check the form fails, as its toast text; empty when it may
    // be posted. Order: contact type, number, gender.
    static QString postProblem(bool typeChosen, const QString &number, bool genderChosen);

    kit::Button *isQQ = nullptr;
    kit::Button *isWeixin = nullptr;
    kit::TextField *playerNumber = nullptr;
    kit::Button *isMale = nullptr;
    kit::Button *isFemale = nullptr;
    kit::TextField *playerName = nullptr;
    kit::TextView *briefTextView = nullptr;
    kit::Label *briefPlaceholder = nullptr;
    kit::Button *postButton = nullptr;
    double buttonHeightConstraint = 44;

    // True from a sent post until its answer.
    bool isPosting() const { return m_posting; }

    void qqButtonClick();
    void weixinButtonClick();
    void MaleButtonClick();
    void FemaleButtonClick();
    // The phone form's post button.
    void successBtnClick();

    void textFieldDidBeginEditing(kit::TextField *field);
    void textFieldDidEndEditing();
    void textViewDidChange();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    virtual bool isPadForm() const { return false; }
    void post();

private:
    void buildViews();
    void setPosting(bool posting);

    QList<kit::Label *> m_captions;
    bool m_posting = false;
};
