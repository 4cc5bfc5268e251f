#pragma once

#include <memory>
#include <string>

#include "game/core/InsertionOrderedMap.h"
#include "game/data/hooks/RuleProvider.h"

namespace game {

class ActionResult;
class BattleAction;
class BattleUnit;
class MasterRecord;

// Provider base of CommandHook, a hook beside the hub's slots: the runner of the special effects a command
// record names. The battle drives one action through it in this order: SetCommandRecord and Setup; Prepare
// before the action's targets are final; Apply once with two fresh result maps (HP and MP); Commit for each
// unit that holds an HP entry; Query while the action waits for its hit; Finish after the action; Update once
// a frame until it answers true. The base does nothing and answers that no message is pending.
class CommandHookProvider : public virtual RuleProvider {
public:
    // A result per unit; the runner adds each unit once.
    using ResultMap = InsertionOrderedMap<BattleUnit*, std::shared_ptr<ActionResult>>;

    virtual void SetCommandRecord(const MasterRecord* /*command*/) {}
    virtual void Setup(const BattleAction& /*action*/) {}
    virtual void Apply(BattleAction& /*action*/, ResultMap& /*hp*/, ResultMap& /*mp*/,
                       const std::string& /*effectName*/) {}
    virtual void Prepare(BattleAction& /*action*/, const std::string& /*effectName*/) {}
    virtual void Commit(BattleUnit* /*actor*/, BattleUnit* /*target*/, const ResultMap& /*hp*/,
                        const ResultMap& /*mp*/, const std::string& /*effectName*/) {}
    virtual void Finish(const std::string& /*effectName*/) {}
    // Whether the effect of the name has reached its hit for the action; yes unless the runner holds it.
    virtual bool Query(const BattleAction& /*action*/, const std::string& /*effectName*/) { return true; }
    // True when no message of the runner is pending.
    virtual bool Update() { return true; }
};

}  // namespace game
