#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

// The standard applier whose display, in build variant 6, turns into the menu prompt: when a command of kind
// 612 leaves a target without effect or missed and the first target is a foe that asks for the prompt (its
// status's flag, or a battle prompt record naming its monster group), the message line shows the prompt's
// text, its panel comes up and the display holds 1 s. Anything else arms the display as the standard applier
// does.
class MenuPromptResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kVariant = 6;
    static constexpr std::int32_t kPromptCommandKind = 612;
    static constexpr float kPromptSeconds = 1.0f;
    // The message key of the prompt's text.
    static constexpr const char* kPromptKey = "battle.prompt.menu";

    void ArmDisplayTimer() override;
    // Whether the prompt opens for this applier's action and results (the tests above, in this order).
    bool IsPromptDue() const;
};

}  // namespace game
