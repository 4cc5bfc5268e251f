#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class BattleUnit;

// A developer picker of one foe still in battle: button s - 1 stands for formation slot s (1 to 9) and is
// shown, labelled with the foe's name, only while a foe in battle holds that slot. A click reports (slot,
// the value given to Show) once: the callback is dropped and the picker hidden. Main thread only.
class DebugEnemySelector : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kButtonCount = 9;
    using PickedCallback = std::function<void(int slot, std::int32_t value)>;

    // Once, by the owner: binds the buttons and hides the selector.
    void Setup();
    void Show(PickedCallback picked, std::int32_t value);
    void Hide();

    // The first foe in battle standing in the slot; null when none does.
    static BattleUnit* FindEnemyAt(int slot);
    // The foe's record text 0 through the message table, markup removed.
    static std::string EnemyName(const BattleUnit& enemy);

    std::string TypeName() const override { return "DebugEnemySelector"; }

    // Scene settings; label i belongs to button i.
    std::array<eng::Ref<eng::Button>, kButtonCount> buttons;
    std::array<eng::Ref<eng::Text>, kButtonCount> labels;
    PickedCallback onPicked;
    std::int32_t value = 0;
};

}  // namespace game
