#pragma once

#include <cstdint>
#include <string>

#include "game/state/owned/CommandCheckResult.h"

namespace game {

class BattleUnit;
class CharacterParameter;
class MasterRecord;

// The build variant's side of the command checks (CommandChecker): what a command yields and whether the
// variant lets the actor use it. Its implementations are offered through VariantTypes<CommandCheckHandler>
// and chosen by a VariantImplRegistry the first time a check needs one.
class CommandCheckHandler {
public:
    static constexpr const char* kRegistryName = "CommandCheckRegistry";
    virtual ~CommandCheckHandler() = default;
    virtual std::int32_t GetVariantId() const = 0;

    virtual CommandCheckResult Evaluate(BattleUnit* actor, CharacterParameter& parameters,
                                        const MasterRecord* command) = 0;
    virtual std::int32_t EvaluateForMode(BattleUnit* actor, CharacterParameter& parameters,
                                         const MasterRecord* command) = 0;
    virtual std::int32_t ComputeValue(BattleUnit* actor, CharacterParameter& parameters, std::int32_t a,
                                      std::int32_t b) = 0;
    // The code of the test: 0 lets the actor use the command.
    virtual std::int32_t Test(BattleUnit* actor, CharacterParameter& parameters, std::int32_t column10,
                              std::int32_t column5) = 0;
    virtual CommandCheckResult EvaluateNamed(BattleUnit* actor, CharacterParameter& parameters,
                                             const std::string& name, std::int32_t column5) = 0;
};

}  // namespace game
