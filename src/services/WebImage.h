#pragma once

#include <QString>

namespace kit {
class Button;
class ImageView;
}  // namespace kit

// The image loader's two everyday uses: a picture from an address into an
// image view, or as a button's background for the normal state, with an
// optional named placeholder.
void setImageWithURL(kit::ImageView *view, const QString &url, const QString &placeholder = {});
void setBackgroundImageWithURL(kit::Button *button, const QString &url, const QString &placeholder = {});
