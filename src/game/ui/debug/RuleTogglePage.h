#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/debug/DebugListPage.h"
#include "game/ui/debug/DebugToggle.h"

namespace game {

// A debug page of four toggles over the shared rules' developer switches: the first two pass their state as
// the flag of the command and of the condition records, the other two pass 0 when on and 1000 when off as
// the value of the ability and of the item records. Each goes to the current implementation of the shared
// rule registry (MissingVariantImplException when the variant has none). Main thread only.
class RuleTogglePage : public DebugListPage {
public:
    static constexpr std::size_t kToggleCount = 4;
    static constexpr std::int32_t kValueOn = 0;
    static constexpr std::int32_t kValueOff = 1000;
    // The toggles' labels, in order.
    static constexpr std::array<const char*, kToggleCount> kLabels = {"Command rule", "Condition rule",
                                                                      "Ability limit", "Item limit"};

    std::string GetTitle() override { return "Rules"; }
    // Binds the four toggles' handlers; the toggles are the page's controls, in order.
    void Initialize() override;
    void SetShown(bool) override {}

    // The handler of the index-th toggle.
    static void OnToggle(std::size_t index, bool on);

    std::string TypeName() const override { return "RuleTogglePage"; }

    // Scene settings.
    std::array<eng::Ref<DebugToggle>, kToggleCount> toggles;
};

}  // namespace game
