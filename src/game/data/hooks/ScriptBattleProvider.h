#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/data/hooks/RuleProvider.h"
#include "game/data/hooks/ScriptBattleMember.h"

namespace eng {
class Object;
}

namespace game {

class BattleUnit;

// Provider base of ScriptBattleHolder: the build variant's battle that two script commands prepare and start
// with the current party and one fixed foe. None by default: the base game has no such battle.
class ScriptBattleProvider : public virtual RuleProvider {
public:
    using Members = std::vector<ScriptBattleMember>;
    using Foes = std::vector<std::shared_ptr<BattleUnit>>;

    // The preparation, run as a coroutine on the battle starter, with the argument the scene gives it.
    virtual eng::Routine Prepare(eng::Object* argument) = 0;
    // Once a frame.
    virtual void Update() {}
    virtual void Begin(const Members& party, const Foes& foes) = 0;
    virtual std::int32_t Query() const { return 0; }
    virtual bool IsReady() const = 0;
};

}  // namespace game
