#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class OwnedCharacter;

// The party operations the event commands run by character number (the id of the character record a
// character was made from, OwnedCharacter::GetCharacterId): finding a number's instance id, making the
// character, joining and leaving the party, and walking the active formation. "Owned" means every stored
// character, in the party or not. Main thread only.
class CharacterScriptHelper {
public:
    using CharacterList = std::vector<std::shared_ptr<OwnedCharacter>>;

    CharacterScriptHelper() = delete;

    // The instance id of the first owned character with the number; none when no character has it.
    static std::optional<std::int32_t> FindInstanceId(std::int32_t number);
    // The same over the snapshot; none without one.
    static std::optional<std::int32_t> FindCachedInstanceId(std::int32_t number);
    // The snapshot becomes the owned characters as they are now (the store's own objects).
    static void TakeSnapshot();
    // Drops the snapshot (null afterwards).
    static void ClearSnapshot();
    // Null until TakeSnapshot.
    static const CharacterList* GetSnapshot();

    // Makes the character of the number from its character record, not joined, when no owned character has
    // the number; a number without a record leaves an error line and nothing else.
    static void EnsureCharacter(std::int32_t number);
    // False for number 0; true when owned; otherwise runs onMissing (when given) and answers false.
    static bool ExistsOrWarn(std::int32_t number, const std::function<void()>& onMissing);
    // Writes the joined flag of the character with the instance id.
    static void SetPartyFlag(std::int32_t instanceId, bool joined);

    // Marks the character joined and teaches the party its job (UserDataRules::LearnForParty, which raises
    // for a job without record); then, unless slot is -1 or the character already stands in the active
    // formation, puts it in that place with that row (PartyFacade::SetActiveEntry). Number 0 does nothing; a
    // number no owned character has is a warning and changes nothing.
    static void JoinParty(std::int32_t number, std::int32_t slot, std::int32_t row);
    // Marks the character not joined, makes the party forget its job and frees the first place of the
    // active formation that holds it; a character in no place is only marked, with a warning. Number 0 does
    // nothing; a number no owned character has is a warning and changes nothing.
    static void LeaveParty(std::int32_t number);
    // Walks the occupied places of the active formation in order. Instance id 0: appends every member's
    // instance id; otherwise appends the index of the first place that holds the id and stops.
    static void CollectPartyIds(std::vector<std::int32_t>& list, std::int32_t instanceId);
    // The index of the first active place holding the instance id; none when no place holds it.
    static std::optional<std::int32_t> FindPlace(std::int32_t instanceId);
};

}  // namespace game
