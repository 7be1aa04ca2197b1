#pragma once

#include "kit/CollectionViewCell.h"

class TLPlayer;
namespace kit {
class Button;
class ImageView;
class Label;
class View;
}  // namespace kit

// What board cells share: avatar, nickname, gender, contact number,
// introduction and posting time on three lines, in a font scaled from the
// list font. Subclasses add their buttons at the right end.
class TLBoardCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit TLBoardCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    // The list font's size, larger on a tablet and smaller on a phone.
    static double cellFontSize();

    // Fills the views from an entry; a QQ entry's avatar is loaded.
    void fill(const TLPlayer &player);

    kit::View *container = nullptr;
    kit::ImageView *playerHeadImage = nullptr;
    kit::Label *playerName = nullptr;
    kit::ImageView *gender = nullptr;
    kit::Label *QQLabel = nullptr;
    kit::Label *qqNumber = nullptr;
    kit::Label *brief = nullptr;
    kit::Label *uploadTime = nullptr;
    kit::Label *nameLabel = nullptr;
    kit::Label *briefLabel = nullptr;

    double fontSize() const { return m_fontSize; }

    void layoutSubviews() override;

protected:
    // A small rounded button for the right end of a line.
    kit::Button *makeSideButton(const QString &title, const QColor &color);
    // The right-end buttons' frames are the subclass's; these are the lines.
    double lineHeight() const;
    double lineY(int line) const;
    double sideButtonWidth() const;
    virtual void layoutSideButtons() {}
    // Whether a side button sits on the introduction's line; where none does,
    // the introduction runs to the cell's edge.
    virtual bool buttonBesideBrief() const { return false; }
    void styleSideButton(kit::Button *button);

private:
    double m_fontSize = 0;
};
