#pragma once

#include <cstdint>
#include <vector>

#include "game/state/owned/CommandCheckResult.h"

namespace game {

class BattleUnit;
class CharacterParameter;
class CommandCheckHandler;
class MasterRecord;
class OwnedItem;

// Whether an actor may use a command on a parameter set, and what it yields. Set up with a context (actor,
// parameters, command record, owned item), then asked one check; each check answers a new result. One rule
// holds in every check but CheckUsable and EvaluateNamed: parameters holding condition 5 refuse the command
// (code 2). The rest is the build variant's CommandCheckHandler, chosen the first time a check needs it;
// without one the checks answer as a handler that lets every command pass and yields 0 would.
//
// A check that reads the command record while none is set, or the parameters while none are, throws
// NullReferenceException. One instance per engine, created on first use. Main thread only.
class CommandChecker {
public:
    static constexpr std::int32_t kRefusingCondition = 5;

    static CommandChecker& Instance();

    // Keeps the context; without a command record the owned item's use record (else its own record) stands
    // for it.
    void Setup(BattleUnit* actor, CharacterParameter* parameters, const MasterRecord* command,
               const OwnedItem* item);

    // Usable (code 0) without a command or for one whose int 7 is 2; otherwise the handler's test of the
    // command's ints 10 and 5.
    CommandCheckResult CheckUsable();
    // Refused under condition 5; otherwise int 1 of each id's command record, in order, unless the handler
    // refuses the command as in CheckUsable. Code 0 when any was collected, else 2.
    CommandCheckResult CheckIds(const std::vector<std::int32_t>& ids);
    // Refused under condition 5 or for mode 2; otherwise the handler's evaluation, copied.
    CommandCheckResult Evaluate(std::int32_t mode);
    // Refused for a command whose int 5 is 9 while the parameters' kinds lack 5, and under condition 5;
    // otherwise the handler's value with code = mode (0 for mode -1).
    CommandCheckResult EvaluateForMode(std::int32_t mode);
    // Refused under condition 5; otherwise the command's int 9 (or, without command record, the item
    // record's int 8).
    CommandCheckResult GetCost();
    // Refused under condition 5; otherwise the handler's value of (command int 9, command int 2), or of
    // (item record int 8, 0) without command record.
    CommandCheckResult ComputeValue();
    // The handler's named evaluation: the empty name for an owned item of a count above 0, else the
    // command's text 0.
    CommandCheckResult EvaluateNamed();
    static CommandCheckResult MakeResult(std::int32_t code);

    // Whether the parameters hold a condition whose condition id (int 1) is 5.
    static bool HoldsRefusingCondition(CharacterParameter& parameters);

private:
    CharacterParameter& Parameters() const;
    const MasterRecord& Command() const;
    CommandCheckHandler* Handler();
    // The handler's test of the command as CheckUsable asks it.
    std::int32_t TestCommand();

    BattleUnit* actor_ = nullptr;
    CharacterParameter* parameters_ = nullptr;
    const MasterRecord* command_ = nullptr;
    const OwnedItem* item_ = nullptr;
    // The owned item's record stands for the command record (Setup was given none).
    bool itemStandsIn_ = false;
    bool handlerChosen_ = false;
};

}  // namespace game
