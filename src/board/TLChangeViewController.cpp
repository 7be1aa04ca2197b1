#include "board/TLChangeViewController.h"

#include "board/TLChangeForm.h"
#include "board/TLEntryEditor.h"
#include "common/CustomBarButtonItem.h"
#include "common/TLColorFromHex.h"
#include "kit/Button.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TextField.h"
#include "kit/TextView.h"

TLChangeViewController::TLChangeViewController(QObject *parent)
    : kit::ViewController(parent), m_editor(new TLEntryEditor(this))
{
}

const TLPlayer &TLChangeViewController::player() const { return m_editor->player; }
void TLChangeViewController::setPlayer(const TLPlayer &player) { m_editor->player = player; }
TLMyInformViewController *TLChangeViewController::myInformVC() const { return m_editor->myInformVC; }
void TLChangeViewController::setMyInformVC(TLMyInformViewController *vc) { m_editor->myInformVC = vc; }
bool TLChangeViewController::isChange() const { return m_editor->isChange; }

void TLChangeViewController::viewDidLoad()
{
    setTitle(QStringLiteral("修改"));
    view()->setBackgroundColor(QColor::fromRgbF(0.97, 0.97, 0.97));
    form = new TLChangeForm(view());
    typeLabel = form->typeLabel;
    numberLabel = form->numberLabel;
    sexLabel = form->sexLabel;
    sexImage = form->sexImage;
    nickNameLabel = form->nickNameLabel;
    introduceTextView = form->introduceTextView;
    xinbieBack = form->xinbieBack;
    lianxiback = form->lianxiback;
    xinbieBack->setBackgroundColor(TLColorFromHex(QStringLiteral("E6E6E6")));
    lianxiback->setBackgroundColor(TLColorFromHex(QStringLiteral("E6E6E6")));
    navigationItem()->setHidesBackButton(true);
    CustomBarButtonItem::setLeftItemWithTarget(navigationItem(), [this] { back(); }, BarImage{QStringLiteral("back")});
    form->fill(m_editor->player);
    connect(form->saveButton, &kit::Button::tapped, this, &TLChangeViewController::buttonClick);
    viewDidLayoutSubviews();
}

void TLChangeViewController::viewDidLayoutSubviews()
{
    if (form)
        form->setFrame(view()->rect());
}

void TLChangeViewController::viewDidDisappear(bool animated)
{
    kit::ViewController::viewDidDisappear(animated);
    m_editor->cancelReturn();
}

void TLChangeViewController::buttonClick()
{
    m_editor->save(nickNameLabel->text(), introduceTextView->text());
}

void TLChangeViewController::back()
{
    if (kit::NavigationController *nav = navigationController())
        nav->pop(true);
}

void TLChangeViewController::goback()
{
    m_editor->goback();
}
