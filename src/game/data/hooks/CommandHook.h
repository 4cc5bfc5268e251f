#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/CommandHookProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hook the battle asks about a command whose record names a special effect. Without a provider it
// answers variant 0 and does nothing, so the battle's appliers keep their standard computation; with one it
// forwards each phase of the action to it.
class CommandHook final : public SideHookOf<CommandHookProvider> {
public:
    using ResultMap = CommandHookProvider::ResultMap;

    std::string Name() const override { return "CommandHook"; }
    // The installed provider's variant; 0 without one.
    std::int32_t GetVariantId() const { return Provider() != nullptr ? Provider()->VariantId() : 0; }
    void SetCommandRecord(const MasterRecord* command) const {
        if (Provider() != nullptr)
            Provider()->SetCommandRecord(command);
    }
    void Setup(const BattleAction& action) const {
        if (Provider() != nullptr)
            Provider()->Setup(action);
    }
    void Apply(BattleAction& action, ResultMap& hp, ResultMap& mp, const std::string& effectName) const {
        if (Provider() != nullptr)
            Provider()->Apply(action, hp, mp, effectName);
    }
    void Prepare(BattleAction& action, const std::string& effectName) const {
        if (Provider() != nullptr)
            Provider()->Prepare(action, effectName);
    }
    void Commit(BattleUnit* actor, BattleUnit* target, const ResultMap& hp, const ResultMap& mp,
                const std::string& effectName) const {
        if (Provider() != nullptr)
            Provider()->Commit(actor, target, hp, mp, effectName);
    }
    void Finish(const std::string& effectName) const {
        if (Provider() != nullptr)
            Provider()->Finish(effectName);
    }
    bool Query(const BattleAction& action, const std::string& effectName) const {
        return Provider() == nullptr || Provider()->Query(action, effectName);
    }
    bool Update() const { return Provider() == nullptr || Provider()->Update(); }
};

}  // namespace game
