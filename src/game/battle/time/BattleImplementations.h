#pragma once

#include <cstdint>

#include "game/battle/core/BattleVariantRegistries.h"

namespace game {

// The battle variant rules object of variant 6 (the variant the bundled content runs as).
class BattleVariant6 final : public BattleVariantProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    std::int32_t GetVariantId() const override { return kVariantId; }
};

// The battle's implementation classes and their selection. Register offers the game's own classes to their
// contracts' tables, in definition order (the later class of a variant wins a scan): the neutral battle rules
// object to the battle-side selector, and the variant-6 formula rules, battle variant rules and battle-wide
// effect factory to their registries. Start-up calls it once per engine; a second call adds nothing.
// InitAtBattleStart runs the selections in the battle start's order: the formula rules, the battle variant
// rules, the configuration's selector C, then the action-task factory, the condition behaviour factory, the
// battle-wide effect factory, the unit visuals and the spare registry.
// InitSelector runs one of those eight selections (steps 0 to 7), as the battle controller's start routine
// does one a frame; Register installs it as the stage's selector step (BattleStageSeams::initSelector).
class BattleImplementations {
public:
    static constexpr int kSelectorCount = 8;
    static void Register();
    static void InitAtBattleStart();
    static void InitSelector(int step);
};

}  // namespace game
