/*
 * Looks up ability and menu command records by id; the required forms call the plain ones and turn
 * a null answer into an exception, so their callers can use the reference without a check.
 */
#include "game/battle/ai/AiRecords.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/RecordLookup.h"

namespace game {

const AbilityRecord* AiRecords::Ability(std::int32_t id) {
    return RecordLookup::Find<AbilityRecord>(id);
}

const CommandRecord* AiRecords::Command(std::int32_t id) {
    return RecordLookup::Find<CommandRecord>(id);
}

// The operation text serves just the message, so pass the caller's own name.
const AbilityRecord& AiRecords::RequireAbility(std::int32_t id, const char* operation) {
    if (const AbilityRecord* record = Ability(id))
        return *record;
    throw eng::NullReferenceException(fmt::format("{}: no ability record has the id {}", operation, id));
}

const CommandRecord& AiRecords::RequireCommand(std::int32_t id, const char* operation) {
    if (const CommandRecord* record = Command(id))
        return *record;
    throw eng::NullReferenceException(fmt::format("{}: no menu command record has the id {}", operation, id));
}

}  // namespace game
