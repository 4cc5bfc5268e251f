#include "game/app/SampleGameRules.h"

#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"

namespace game {

bool SampleGameRules::IsMenuEntryEnabled(std::int32_t entry) const {
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    return hook == nullptr || hook->IsMenuEntryEnabledByDefault(entry);
}

}  // namespace game
