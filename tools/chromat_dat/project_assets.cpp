/*
 * Pairs each font and icon byte array built into the program with the name a library stores it
 * under, so that a caller can add them all in one loop.
 */
#include "project_assets.h"

#include "resources/library_entries.h"

// Defined in the source that embed-files generates at build time.
namespace chromat_dat::assets {
extern const std::span<const uint8_t> kRegularFont;
extern const std::span<const uint8_t> kBoldFont;
extern const std::span<const uint8_t> kIcon00;
extern const std::span<const uint8_t> kIcon01;
extern const std::span<const uint8_t> kIcon02;
extern const std::span<const uint8_t> kIcon03;
extern const std::span<const uint8_t> kIcon04;
}  // namespace chromat_dat::assets

namespace chromat_dat {

std::vector<NamedData> ProjectAssets() {
    using resources::kIconNames;
    // The icon number and the index into kIconNames must stay equal. The spans only point at the
    // arrays; no bytes are copied.
    return {{resources::kRegularFontName, assets::kRegularFont},
            {resources::kBoldFontName, assets::kBoldFont},
            {kIconNames[0], assets::kIcon00},
            {kIconNames[1], assets::kIcon01},
            {kIconNames[2], assets::kIcon02},
            {kIconNames[3], assets::kIcon03},
            {kIconNames[4], assets::kIcon04}};
}

}  // namespace chromat_dat
