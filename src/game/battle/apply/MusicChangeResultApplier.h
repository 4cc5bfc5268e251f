#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

// A standard applier that also changes the battle music: its apply step starts the music-change routine
// (music A on channel 1 after B seconds, the channel set to B) and its second show step starts it again only
// when A is not 0. Both steps run once per action.
class MusicChangeResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 53;

    // The standard apply step, then the routine.
    void Start() override;
    // The standard hit effect, then the routine when parameter A is not 0.
    void ShowSecond() override;
};

}  // namespace game
