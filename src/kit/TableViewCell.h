#pragma once

#include "kit/View.h"

namespace kit {

// A table row. Put the row's views into contentView(); the table sizes the
// cell and shows its separator line. Cells are reused: prepareForReuse()
// runs before a scrolled-away cell is handed out again.
class TableViewCell : public View {
    Q_OBJECT
public:
    enum class SelectionStyle { None, Default };

    explicit TableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    View *contentView() const { return m_contentView; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &identifier) { m_reuseIdentifier = identifier; }

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    virtual void prepareForReuse() {}

    // Set by the table.
    void setSeparator(bool shown, const QColor &color, double leftInset);
    bool hasSeparator(bool shown, const QColor &color, double leftInset) const
    {
        return m_separatorShown == shown && m_separatorColor == color && m_separatorInset == leftInset;
    }

    void layoutSubviews() override;

private:
    void updateSelectionLook();

    View *m_selectedBackground;
    View *m_contentView;
    View *m_separator;
    QString m_reuseIdentifier;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    bool m_selected = false;
    bool m_highlighted = false;
    double m_separatorInset = 15;
    bool m_separatorShown = false;
    QColor m_separatorColor;
};

}  // namespace kit
