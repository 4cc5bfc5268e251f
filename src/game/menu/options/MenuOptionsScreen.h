#pragma once

#include <cstdint>
#include <string>

#include "game/menu/options/OptionsScreen.h"

namespace game::options {

// The options screen with the three game-play rows: 1 the battle mode (wait or active time; the
// configuration's first switch follows it), 2 the battle speed (the battle manager's speed factor follows it
// at once) and 3 the effect speed. Their values live in the user record's settings (options B, C and D), so
// they travel with the save; option A is the battle options page's and is never written here. Every other
// option id is the base screen's. Main thread only.
class MenuOptionsScreen : public OptionsScreen {
public:
    static constexpr std::int32_t kBattleMode = 1;
    static constexpr std::int32_t kBattleSpeed = 2;
    static constexpr std::int32_t kEffectSpeed = 3;

    // The base's look, then for ids 1 to 3 the caption and the choice part.
    void SetupRow(OptionRow* row) override;
    // The base's labels, then for ids 1 to 3 their labels and the stored value (a value outside the labels
    // shows an empty value text); id 1 also refreshes its description.
    void SetupChoiceRow(OptionRow* row) override;
    // Left or Right on rows 1 to 3: the index steps round, is applied and stored (sound 2); other rows the
    // base's.
    void OnChoiceInput(OptionRow* row, const InputAction* action) override;
    // Id 1: the description of its current value; ids 2 and 3 their notes; other ids the base's.
    std::string GetDescription(std::int32_t optionId, std::int32_t kind) override;
    // Id 1: the battle mode note, and on a second line the note of value 0 or 1 (any other value: the first
    // line alone), also written into the description; other ids the base's.
    std::string GetValueDescription(std::int32_t optionId, std::int32_t value) override;

    // The configuration's first switch takes 0 or 1; other values are ignored.
    static void SetConfigOption(std::int32_t value);
    // The battle manager's speed factor of the speed step (0.5, 0.75, 1.0, 1.5, 2.0; any other step 1.0).
    static void SetBattleSpeed(std::int32_t value);

    std::string TypeName() const override { return "options::MenuOptionsScreen"; }

private:
    static bool IsGamePlayRow(std::int32_t optionId) {
        return optionId >= kBattleMode && optionId <= kEffectSpeed;
    }
    void ApplyGamePlayValue(OptionRow* row);
};

}  // namespace game::options
