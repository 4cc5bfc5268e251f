#pragma once

#include <string>

#include "game/data/hooks/MemberDisplayRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The member display rule of the member pages: without a provider the rule part shows and the detail mark
// (and with it the way into the member's detail list) does not.
class MemberDisplayRule final : public SideHookOf<MemberDisplayRuleProvider> {
public:
    std::string Name() const override { return "MemberDisplayRule"; }
    bool IsPartShown(const OwnedCharacter* character) const {
        return Provider() == nullptr || Provider()->IsPartShown(character);
    }
    bool IsMarkShown(const OwnedCharacter* character) const {
        return Provider() != nullptr && Provider()->IsMarkShown(character);
    }
};

}  // namespace game
