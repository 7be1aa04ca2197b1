#include "board/TLChangePadViewController.h"

#include "board/TLChangeForm.h"
#include "board/TLEntryEditor.h"
#include "common/CustomBarButtonItem.h"
#include "common/TLColorFromHex.h"
#include "kit/Button.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TextField.h"
#include "kit/TextView.h"

TLChangePadViewController::TLChangePadViewController(QObject *parent)
    : TLBasicViewController(parent), m_editor(new TLEntryEditor(this))
{
}

const TLPlayer &TLChangePadViewController::player() const { return m_editor->player; }
void TLChangePadViewController::setPlayer(const TLPlayer &player) { m_editor->player = player; }
TLMyInformViewController *TLChangePadViewController::myInformVC() const { return m_editor->myInformVC; }
void TLChangePadViewController::setMyInformVC(TLMyInformViewController *vc) { m_editor->myInformVC = vc; }
bool TLChangePadViewController::isChange() const { return m_editor->isChange; }

void TLChangePadViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(QStringLiteral("修改"));
    view()->setBackgroundColor(TLColorFromHex(QStringLiteral("#F0F0F0")));
    view()->setContentsImage(QPixmap());
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());
    form = new TLChangeForm(view());
    typeLabel = form->typeLabel;
    numberLabel = form->numberLabel;
    sexLabel = form->sexLabel;
    sexImage = form->sexImage;
    nickNameLabel = form->nickNameLabel;
    introduceTextView = form->introduceTextView;
    form->fill(m_editor->player);
    connect(form->saveButton, &kit::Button::tapped, this, &TLChangePadViewController::buttonClick);
    viewDidLayoutSubviews();
}

void TLChangePadViewController::viewDidLayoutSubviews()
{
    if (form)
        form->setFrame(view()->rect());
}

void TLChangePadViewController::viewDidDisappear(bool animated)
{
    TLBasicViewController::viewDidDisappear(animated);
    m_editor->cancelReturn();
}

void TLChangePadViewController::buttonClick()
{
    m_editor->save(nickNameLabel->text(), introduceTextView->text());
}

void TLChangePadViewController::back()
{
    if (kit::NavigationController *nav = navigationController())
        nav->pop(true);
}

void TLChangePadViewController::goback()
{
    m_editor->goback();
}
