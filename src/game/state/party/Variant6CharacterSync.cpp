/*
 * Derives a counter from the play time and brings one particular character's ability entries up to
 * date after a restore. NotifyRestored finds the character and passes it to RefreshCharacter,
 * which walks the ability pairs of the current run context. For each pair whose second ability has
 * a teaching item, the first ability gives way to the second, both in the character's own entries
 * and in its list for one command. That item also joins the party-wide entries.
 */
#include "game/state/party/Variant6CharacterSync.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/PartyWideEntries.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

using Entries = OwnedCharacter::PairList;

// Null places are passed over, and the end iterator means the ability is not there.
Entries::iterator FirstOf(Entries& entries, std::int32_t abilityId) {
    return std::find_if(entries.begin(), entries.end(), [abilityId](const auto& entry) {
        return entry != nullptr && entry->GetData().FirstId == abilityId;
    });
}

// The character's entry list of the command; null when it has none.
Entries* CommandEntries(OwnedCharacter& character, std::int32_t commandId) {
    for (auto& [command, entries] : character.PairGroups())
        if (command != nullptr && command->GetId() == commandId)
            return &entries;
    return nullptr;
}

}  // namespace

std::int32_t Variant6CharacterSync::GetRecordValue(std::int32_t id, std::int32_t fallback) {
    if (id != kPlayTimeRecord)
        return fallback;
    const double playTime = UserDataManager::Instance().GetPlayTime();
    // Written as a negation so that a NaN play time also ends here and counts as 1.
    if (!(playTime > 0))
        return 1;
    // Whole seconds, then whole half hours; a play time past the counter's range counts as the most.
    const double seconds = std::trunc(playTime);
    // Testing before the casts keeps the conversions below within range.
    if (seconds >= 3600.0 * kMostHalfHours)
        return kMostHalfHours;
    // Doubling before the integer division counts half hours: 5400 seconds give 10800 / 3600 = 3.
    // At 1799 seconds the result is 0, which the clamp raises to 1.
    const auto halfHours = static_cast<std::int32_t>(2 * static_cast<std::int64_t>(seconds) / 3600);
    return std::clamp(halfHours, 1, kMostHalfHours);
}

void Variant6CharacterSync::NotifyRestored(std::int32_t id) {
    // An id without a character is ignored.
    if (OwnedCharacter* character = CharacterLookup::Find(id))
        RefreshCharacter(*character);
}

void Variant6CharacterSync::RefreshCharacter(OwnedCharacter& character) {
    if (character.GetCharacterId() != kSyncedCharacter)
        return;
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr)
        return;
    const CharacterRulesHook* rules = ServiceHub::Instance().Hook<CharacterRulesHook>();
    // Without the hook the entries are written with a value of 0.
    const std::int32_t complete = rules != nullptr ? rules->GetFullValue() : 0;
    Entries& entries = character.Pairs();
    // For a pair (10, 20), a held 10 is removed and 20 is added with the full value. A second run
    // finds 20 already there and only sets its value again, so repeating the refresh adds no
    // duplicate entry.
    for (const auto& [first, second] : context->abilityRefreshPairs) {
        const ContentRecord* item = CharacterLearning::TeachingItem(second);
        // Skipped before anything is erased, so the character does not lose the first ability
        // without gaining the second.
        if (item == nullptr) {
            eng::Debug::LogError(fmt::format(
                "Character {}: no ability item teaches ability {}; the pair ({}, {}) is left as it is",
                character.GetId(), second, first, second));
            continue;
        }
        Entries* commandList = CommandEntries(character, kEntryCommand);
        if (const auto held = FirstOf(entries, first); held != entries.end()) {
            entries.erase(held);
            if (commandList != nullptr)
                if (const auto listed = FirstOf(*commandList, first); listed != commandList->end())
                    commandList->erase(listed);
        }
        // Reached whether or not the first ability was held.
        PartyWideEntries::Add(item->GetId());
        // Searched only after the erase above, which may have invalidated earlier iterators.
        if (const auto held = FirstOf(entries, second); held != entries.end()) {
            (*held)->SetValue(complete);
            // The command's list may hold a separate object for the same ability, so its value is
            // set as well.
            if (commandList != nullptr)
                if (const auto listed = FirstOf(*commandList, second); listed != commandList->end())
                    (*listed)->SetValue(complete);
            continue;
        }
        auto entry =
            std::make_shared<IdPairRecord>(RecordLookup::Find<AbilityRecord>(second), item, complete);
        // Both lists share this one object, so a later change of its value shows in both.
        entries.push_back(entry);
        if (commandList != nullptr)
            commandList->push_back(entry);
    }
}

}  // namespace game
