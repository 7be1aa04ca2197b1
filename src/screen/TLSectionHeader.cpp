/*
 * Builds a label 44 tall and as wide as the screen, with the section colour and the given system
 * font size.
 */
#include "screen/TLSectionHeader.h"

#include "common/Palette.h"
#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "kit/Label.h"

kit::Label *TLSectionHeader::make(const QString &title, double fontSize)
{
    auto *label = new kit::Label(title, QRectF(0, 0, TLScreenSize::width(), 44));
    label->setBackgroundColor(Palette::sectionBackground());
    label->setFont(kit::Font::system(fontSize));
    return label;
}
