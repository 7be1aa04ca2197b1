// The screens lower layers open through factories (the search item's article
// search, the equipment pages' search) open in tests as they do in the app.
#include "app/ScreenFactories.h"

namespace {

const bool registered = [] {
    ScreenFactories::registerAll();
    return true;
}();

}  // namespace
