#pragma once

#include <QColor>
#include <QtGlobal>

// The app's colours by name. A colour used in one place only stays beside
// its use; one the screens share, or one that plays a role (text, a
// separator, a page's background), is named here. The kit names none of
// them: where a kit class shows an app colour, the app hands it one of these.
namespace Palette {

// The app's blue: navigation bars, the launch screen, primary buttons, user names.
inline QColor appBlue() { return QColor(0x16, 0x48, 0x79); }
// The bright cyan of the selected tab, its stripe, and the push banner's button.
inline QColor cyan() { return QColor(0x2C, 0xFE, 0xFB); }
inline QColor white() { return QColor(0xFF, 0xFF, 0xFF); }

// Text on light backgrounds, strongest first.
inline QColor text() { return QColor(0x33, 0x33, 0x33); }
inline QColor secondaryText() { return QColor(0x66, 0x66, 0x66); }
// Dates, captions, item qualities.
inline QColor captionText() { return QColor(0x88, 0x88, 0x88); }
inline QColor faintText() { return QColor(0x99, 0x99, 0x99); }
inline QColor placeholderText() { return QColor(0xAA, 0xAA, 0xAA); }

// Light backgrounds and lines; every screen's own background first.
inline QColor screenBackground() { return QColor(0xE7, 0xEA, 0xDE); }
inline QColor pageBackground() { return QColor(0xF0, 0xF0, 0xF0); }
inline QColor sectionBackground() { return QColor(0xF8, 0xF8, 0xF8); }
// The rune page's dividers and the equipment page's backdrop.
inline QColor paleGray() { return QColor(0xF4, 0xF4, 0xF4); }
inline QColor separator() { return QColor(0xE6, 0xE6, 0xE6); }
inline QColor border() { return QColor(0xCC, 0xCC, 0xCC); }
// The sign-in and registration forms' frames and rules.
inline QColor formBorder() { return QColor(0xDF, 0xDF, 0xDF); }

// The player board's actions and highlights.
inline QColor actionBlue() { return QColor(0x00, 0x8A, 0xFA); }
inline QColor orange() { return QColor(0xFF, 0x7C, 0x00); }
// The board's notices: their backdrop and their warning button.
inline QColor noticeBackground() { return QColor(0xF7, 0xF6, 0xF6); }
inline QColor noticeRed() { return QColor(0xD6, 0x52, 0x43); }

// The dark article lists: the panel behind them, the padding of their cells,
// the rule between rows and the dates and summaries.
inline QColor listPanel() { return QColor(0x01, 0x58, 0x7D); }
inline QColor listPad() { return QColor(0x0B, 0x46, 0x64); }
inline QColor listRule() { return QColor(0x10, 0x0E, 0x1A); }
inline QColor listCaption() { return QColor(0x91, 0xA1, 0xAE); }

// The crafting screens: the gold of selection and section heads, and the
// backdrop of item icons.
inline QColor gold() { return QColor(0xFF, 0xCE, 0x63); }
inline QColor iconBackground() { return QColor(0xE3, 0xE3, 0xE3); }

// `color` at `alpha` (0 to 1).
inline QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return color;
}

}  // namespace Palette
