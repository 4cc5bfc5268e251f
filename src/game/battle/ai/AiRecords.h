#pragma once

#include <cstdint>

namespace game {

class AbilityRecord;
class CommandRecord;

// The master records the behaviours look up by the ids their rules name: abilities (the battle's command
// records) and menu commands (which name an ability in their int 8). The plain look-ups answer null for an
// id without a record (or before master data loads); the required ones throw a NullReferenceException
// naming the operation and the id.
class AiRecords {
public:
    AiRecords() = delete;

    static const AbilityRecord* Ability(std::int32_t id);
    static const CommandRecord* Command(std::int32_t id);
    static const AbilityRecord& RequireAbility(std::int32_t id, const char* operation);
    static const CommandRecord& RequireCommand(std::int32_t id, const char* operation);
};

}  // namespace game
