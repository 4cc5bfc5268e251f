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

// A developer picker of one battle party unit: a button per unit of the battle party, labelled with the
// unit's character name; a click reports (member number from 1, the value given to Show) and hides the
// picker. The callback stays after a pick, so a later click reports to it again. A party of more than five
// units shows its first five. Main thread only.
class DebugMemberSelector : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kButtonCount = 5;
    using PickedCallback = std::function<void(int slot, std::int32_t value)>;

    // Once, by the owner: binds the buttons and hides the selector.
    void Setup();
    void Show(PickedCallback picked, std::int32_t value);
    void Hide();

    std::string TypeName() const override { return "DebugMemberSelector"; }

    // Scene settings; label i belongs to button i.
    std::array<eng::Ref<eng::Button>, kButtonCount> buttons;
    std::array<eng::Ref<eng::Text>, kButtonCount> labels;
    PickedCallback onPicked;
    std::int32_t value = 0;
};

}  // namespace game
