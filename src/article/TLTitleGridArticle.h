#pragma once

#include "net/TLKorvashItem.h"

namespace kit {
class ViewController;
}
class TLContentViewController;

// Opens the article of a tapped title: a new article page pushed, animated,
// onto the opener's navigation stack. Returns it, or nullptr without a stack.
TLContentViewController *openTitleGridArticle(kit::ViewController *from, const TLKorvashItem &item);
