/*
 * Holds the actions slot grid screens share: sounds, skipped while there is no sound manager,
 * closing, and pairing slots with positions.
 */
#include "game/menu/options/SlotGridScreen.h"

#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/StateFacadeA.h"

namespace game {

void SlotGridScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void SlotGridScreen::Close() {
    StateFacadeA::Instance().Finish();
}

void SlotGridScreen::CancelAndClose() {
    PlaySe(kCancelSound);
    Close();
}

// The id is the index in `slots`, so it still names the slot after a query filters or reorders the
// pairs.
std::vector<IdValuePair> SlotGridScreen::PairWithPositions(const std::vector<eng::Object*>& slots) {
    std::vector<IdValuePair> pairs;
    pairs.reserve(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        pairs.push_back({static_cast<std::int32_t>(i), slots[i]});
    return pairs;
}

}  // namespace game
