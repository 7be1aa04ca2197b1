/*
 * Holds what both edit screens share. The entry and the screen to return to live in the
 * TLEntryEditor made in the constructor, and the accessors pass straight through to it. loadForm
 * puts a TLChangeForm over the view, copies the form's widget pointers into this screen's fields,
 * and routes the save button to the editor.
 */
#include "board/TLChangeScreen.h"

#include "screen/TLBasicViewController.h"
#include "board/TLChangeForm.h"
#include "board/TLEntryEditor.h"
#include "kit/Button.h"
#include "kit/NavigationController.h"
#include "kit/TextField.h"
#include "kit/TextView.h"

// The editor's QObject parent is this screen, so it is destroyed along with it.
template <class Base>
TLChangeScreen<Base>::TLChangeScreen(QObject *parent) : Base(parent), m_editor(new TLEntryEditor(this))
{
}

template <class Base>
const TLPlayer &TLChangeScreen<Base>::player() const
{
    return m_editor->player;
}

template <class Base>
void TLChangeScreen<Base>::setPlayer(const TLPlayer &player)
{
    m_editor->player = player;
}

template <class Base>
TLMyInformViewController *TLChangeScreen<Base>::myInformVC() const
{
    return m_editor->myInformVC;
}

template <class Base>
void TLChangeScreen<Base>::setMyInformVC(TLMyInformViewController *vc)
{
    m_editor->myInformVC = vc;
}

template <class Base>
bool TLChangeScreen<Base>::isChange() const
{
    return m_editor->isChange;
}

template <class Base>
void TLChangeScreen<Base>::loadForm()
{
    form = new TLChangeForm(this->view());
    typeLabel = form->typeLabel;
    numberLabel = form->numberLabel;
    sexLabel = form->sexLabel;
    sexImage = form->sexImage;
    nickNameLabel = form->nickNameLabel;
    introduceTextView = form->introduceTextView;
    form->fill(m_editor->player);
    // buttonClick reads the field texts when the button is tapped, so these fields must be set
    // before the first tap.
    QObject::connect(form->saveButton, &kit::Button::tapped, this, [this] { buttonClick(); });
    // Sizes the form at once instead of waiting for the next layout pass.
    viewDidLayoutSubviews();
}

template <class Base>
void TLChangeScreen<Base>::viewDidLayoutSubviews()
{
    // Before loadForm there is no form, so a layout pass does nothing.
    if (form)
        form->setFrame(this->view()->rect());
}

template <class Base>
void TLChangeScreen<Base>::viewDidDisappear(bool animated)
{
    Base::viewDidDisappear(animated);
    // Leaving the screen cancels a scheduled return, so the delayed pop cannot run from a screen
    // that is no longer shown.
    m_editor->cancelReturn();
}

template <class Base>
void TLChangeScreen<Base>::buttonClick()
{
    m_editor->save(nickNameLabel->text(), introduceTextView->text());
}

template <class Base>
void TLChangeScreen<Base>::popScreen()
{
    if (kit::NavigationController *nav = this->navigationController())
        nav->pop(true);
}

template <class Base>
void TLChangeScreen<Base>::goback()
{
    m_editor->goback();
}

// Only these two bases are instantiated, because the member definitions live in this file and not
// in the header.
template class TLChangeScreen<kit::ViewController>;
template class TLChangeScreen<TLBasicViewController>;
