#pragma once

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of the hub's direct slot SceneProviderA: the variant's two answers for the sub-screen
// scene. The scene treats a missing provider as its own default for each question.
class SubScreenRuleProvider : public SlotProvider<HubSlot::SceneProviderA> {
public:
    // Whether opening a sub-screen pauses the first two channels of the first channel group.
    virtual bool PausesChannelsOnOpen() const { return true; }
    // Whether the way on to main state 6 starts sub-screen 6 with its first flag set.
    virtual bool StartsWithFirstFlag() const { return false; }
};

}  // namespace game
