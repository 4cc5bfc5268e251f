/*
 * Supplies small yes-or-no tests on entries, records and characters. Some answer directly, while
 * the others are factories that return a function object holding the value to compare with, ready
 * to be passed to a search or filter. The record and character tests check for null before they
 * read anything.
 */
#include "game/state/owned/Variant6EntryPredicates.h"

#include <utility>

#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

constexpr int kEntryKindColumn = 2;
constexpr int kEntryLinkColumn = 3;

}  // namespace

bool Variant6EntryPredicates::IsCompleteEntry(const IdPairRecord& entry) {
    // Progress of 100 or more counts as complete, so 99 does not.
    return entry.GetValue() >= kCompleteProgress;
}

bool Variant6EntryPredicates::IsThingRecord(const MasterRecord* record) {
    return record != nullptr && record->GetInt(kEntryKindColumn) == kThingKind;
}

Variant6EntryPredicates::RecordTest Variant6EntryPredicates::IdIs(std::int32_t id) {
    return [id](const MasterRecord* record) { return record != nullptr && record->GetId() == id; };
}

Variant6EntryPredicates::RecordTest Variant6EntryPredicates::Column3Is(std::int32_t value) {
    return [value](const MasterRecord* record) {
        return record != nullptr && record->GetInt(kEntryLinkColumn) == value;
    };
}

Variant6EntryPredicates::RecordTest Variant6EntryPredicates::TextIs(std::string text) {
    return [text = std::move(text)](const MasterRecord* record) {
        return record != nullptr && record->GetString0() == text;
    };
}

Variant6EntryPredicates::CharacterTest Variant6EntryPredicates::CharacterIdIs(std::int32_t id) {
    return [id](const OwnedCharacter* character) {
        return character != nullptr && character->GetCharacterId() == id;
    };
}

Variant6EntryPredicates::IdTest Variant6EntryPredicates::EqualsIdOf(const MasterRecord* record) {
    // The record's address is captured, not its id, and the id is read at each call, so the record
    // must outlive the returned test. A null record still yields a usable test, one that answers
    // false for every value.
    return [record](std::int32_t value) { return record != nullptr && record->GetId() == value; };
}

}  // namespace game
