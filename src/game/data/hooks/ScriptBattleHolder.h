#pragma once

#include <memory>
#include <string>

#include "game/data/hooks/ScriptBattleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hub's holder of the variant's script battle provider (none unless a variant installs one).
class ScriptBattleHolder final : public SideHookOf<ScriptBattleProvider> {
public:
    std::string Name() const override { return "ScriptBattleHolder"; }
    // The installed provider, shared; null when the variant has none.
    std::shared_ptr<ScriptBattleProvider> Take() const {
        return std::dynamic_pointer_cast<ScriptBattleProvider>(GetProvider());
    }
};

}  // namespace game
