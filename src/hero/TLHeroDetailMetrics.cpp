/*
 * A per-device table of the hero detail's font sizes, read through current(). Both pad entries
 * share kPad, and the 1366 pad only raises measureFont to 22. The 568 phone and any unlisted phone
 * share kSmallPhone. The 667 and 736 phones have their own sizes.
 */
#include "hero/TLHeroDetailMetrics.h"

#include "common/TLScreenSize.h"

namespace {
// Designated initialisers must follow the member order of the struct.
constexpr TLHeroDetailMetrics kPad{.nicknameFont = 22,
                                   .nameFont = 24,
                                   .detailFont = 20,
                                   .rowTitleFont = 20,
                                   .skillNameFont = 22,
                                   .skillTextFont = 20,
                                   .sectionFont = 25,
                                   .measureFont = 20};

// The 320 x 568 phone and phones of sizes not listed.
constexpr TLHeroDetailMetrics kSmallPhone{.nicknameFont = 14,
                                          .nameFont = 17,
                                          .detailFont = 14,
                                          .rowTitleFont = 15,
                                          .skillNameFont = 17,
                                          .skillTextFont = 15,
                                          .sectionFont = 17,
                                          .measureFont = 15};

// The immediately invoked lambda copies kPad and changes one field, so the two pad sizes differ
// only in measureFont.
const TLScreenSize::PerDevice<TLHeroDetailMetrics> kMetrics{
    .pad1366 = [] {
        TLHeroDetailMetrics large = kPad;
        large.measureFont = 22;
        return large;
    }(),
    .pad = kPad,
    .phone568 = kSmallPhone,
    .phone667 = {.nicknameFont = 16,
                 .nameFont = 18,
                 .detailFont = 15,
                 .rowTitleFont = 16,
                 .skillNameFont = 18,
                 .skillTextFont = 16,
                 .sectionFont = 18,
                 .measureFont = 16},
    .phone736 = {.nicknameFont = 18,
                 .nameFont = 19,
                 .detailFont = 16,
                 .rowTitleFont = 17,
                 .skillNameFont = 19,
                 .skillTextFont = 17,
                 .sectionFont = 20,
                 .measureFont = 17},
    .phoneOther = kSmallPhone};
}  // namespace

// The reference points into a namespace-scope object, so it stays valid for the whole program.
const TLHeroDetailMetrics &TLHeroDetailMetrics::current()
{
    return kMetrics.current();
}
