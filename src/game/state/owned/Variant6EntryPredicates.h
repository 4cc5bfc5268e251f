#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class IdPairRecord;
class MasterRecord;
class OwnedCharacter;

// The tests build variant 6's rules apply to a character's learned entries and to the records and
// characters they look up (the entry filter, the character refresh, the message texts). Each is one test;
// the caller decides whether it filters, finds the first match or asks for any. Missing records never
// match.
class Variant6EntryPredicates {
public:
    using RecordTest = std::function<bool(const MasterRecord*)>;
    using CharacterTest = std::function<bool(const OwnedCharacter*)>;
    using IdTest = std::function<bool(std::int32_t)>;

    // An entry's progress at which it is complete.
    static constexpr std::int32_t kCompleteProgress = 100;
    static constexpr std::int32_t kThingKind = 4;

    Variant6EntryPredicates() = delete;

    // The entry's stored progress is above 99.
    static bool IsCompleteEntry(const IdPairRecord& entry);
    // Int 2 of the record is 4 (a thing of the kind learned entries come from).
    static bool IsThingRecord(const MasterRecord* record);
    // Int 0 of the record is the id.
    static RecordTest IdIs(std::int32_t id);
    // Int 3 of the record is the value.
    static RecordTest Column3Is(std::int32_t value);
    // Text 0 of the record is the text (exact, case-sensitive).
    static RecordTest TextIs(std::string text);
    // The character's number is the id.
    static CharacterTest CharacterIdIs(std::int32_t id);
    // The value is int 0 of the record; no record never matches.
    static IdTest EqualsIdOf(const MasterRecord* record);
};

}  // namespace game
