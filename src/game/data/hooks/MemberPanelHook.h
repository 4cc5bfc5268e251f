#pragma once

#include <cstdint>

#include "game/data/hooks/MemberPanelProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookN: two tests of the member screens.
class MemberPanelHook final : public HookOf<MemberPanelProvider> {
public:
    bool TestA(std::int32_t id) const { return Provider() != nullptr && Provider()->TestA(id); }
    bool TestB(std::int32_t id) const { return Provider() != nullptr ? Provider()->TestB(id) : true; }
};

}  // namespace game
