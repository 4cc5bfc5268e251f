#include "game/app/SampleVariantRules.h"

namespace game {

std::vector<std::int32_t> SampleVariantRules::GetMenuEntryKinds() const {
    // Items, equipment, status, options, save, the member commands, close: the member commands come after
    // the save row, so the rows above keep their places.
    return {1, 3, 5, 7, 9, 2, 10};
}

}  // namespace game
