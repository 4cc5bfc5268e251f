/*
 * Plays the condition's effect from start to end and answers, from the command's record and the
 * condition's own, whether a command reaches the unit. The checks run in a fixed order (missing
 * command, exclusion flag, kind, value against limit) and the first that decides returns.
 */
#include "game/battle/units/ConditionBehaviour202.h"

#include <string>

#include "game/data/master/MasterRecord.h"

namespace game {

namespace {

constexpr const char* kRule202Separator = "----------------------------------------";

}  // namespace

void ConditionBehaviour202::OnStart() {
    // No constructor sets the id, so it is in place only once the start has run.
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
}

bool ConditionBehaviour202::AcceptsCommand(const MasterRecord* command, bool /*strict*/) const {
    if (command == nullptr)
        return false;
    Log(kRule202Separator);
    Log("condition 202: does the command affect the unit?");
    Log(kRule202Separator);
    // The flag outranks the kind: a command of kind 2 with 1 in this column is refused whatever
    // its compared value.
    if (command->GetInt(kExcludedFlagColumn) == 1) {
        Log("the command is flagged in column 22");
        Log("it never affects the unit");
        Log(kRule202Separator);
        return false;
    }
    if (command->GetInt(kKindColumn) == kComparedKind) {
        Log("the command is of kind 2");
        Log("its column 13 is compared with the condition's column 10");
        const std::int32_t value = command->GetInt(kComparedColumn);
        const std::int32_t limit = RecordInt(kLimitColumn);
        Log("command column 13: " + std::to_string(value) +
            ", condition column 10: " + std::to_string(limit));
        Log(kRule202Separator);
        // The comparison is strict: with a limit of 50, a value of 49 affects the unit and 50 does
        // not.
        const bool affects = value < limit;
        Log(affects ? "below: the command affects the unit"
                    : "not below: the command does not affect the unit");
        Log(kRule202Separator);
        return affects;
    }
    Log("the command is of another kind");
    Log("it does not affect the unit");
    Log(kRule202Separator);
    return false;
}

}  // namespace game
