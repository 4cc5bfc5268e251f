#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/state/owned/ParameterKind.h"

namespace game {

class CharacterParameter;
class EquipmentRecord;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;
class PartyMemberStatus;
class Table11Record;

// Rules about one parameter kind: its maximum and name, a character's value of it, whether a parameter row
// shows a second value or a mark for it, what an owned item adds to it, and the writers of a party member's
// base values and equipment layer (the refresh bonus set of its status).
class ParamRules {
public:
    using IdList = std::vector<std::int32_t>;
    using IdTable = std::map<std::int32_t, std::int32_t>;

    ParamRules() = delete;

    // The game constant key of the kind's maximum; null for kinds without one (7, 20 and above).
    static const char* GetCapKey(ParameterKind kind);
    // The kind's maximum, read from the game constants on every call; 0 for kinds without one.
    static std::int32_t GetCap(ParameterKind kind);

    // The message key of the kind's name, kinds 1 to 17 ("parameter.attack"); the empty key for any other.
    static std::string GetNameKey(std::int32_t kind);

    // A character's value of the kind through its status's natural values (each clamped to 0 and the kind's
    // maximum; the percent kinds as values); 0 without a character or status and for kinds without a value
    // (20, 22, 25 to 202, above 204).
    static std::int32_t GetBlockValue(const OwnedCharacter* character, ParameterKind kind);
    // The value in effect, through the status's own (overridable) getter: kinds 13 and 17 in the form asValue
    // picks, kinds 16 and 18 as values. Kind 10 is held at its maximum unless the character's hands pass the
    // special-weapon rule (OwnedCharacter::CheckHandEquipmentRule). 0 as for GetBlockValue.
    static std::int32_t GetValue(const OwnedCharacter* character, ParameterKind kind, bool asValue);
    // Whether a parameter row shows a second value for the kind: kinds 10, 11, 12, 16 and 17.
    static bool HasPairedValue(std::int32_t kind);
    // Whether a parameter row marks the kind: 16, 18 and 19 always, 12 by the variant's rule A, 13 and 17 by
    // its rule B.
    static bool ShowsMark(std::int32_t kind);

    // What the item adds to the kind: a column of its equipment detail record (item kind 2) or of its kind-3
    // detail record (item kind 3); 0 for other items, items without a detail record and kinds without a
    // column. Kind 10 of an equipment record is its effective value.
    static std::int32_t GetItemBonus(const OwnedItem* item, ParameterKind kind);
    static std::int32_t GetKind2DetailBonus(const EquipmentRecord* record, ParameterKind kind);
    static std::int32_t GetKind3DetailBonus(const Table11Record* record, ParameterKind kind);

    // A kind-3 detail record's linked ids (RecordGroups::CollectPairIdsA of its int 19), and its id table 0
    // (member id -> kind of the set its int 17 names) or 1 (condition id -> value of the owner its int 18
    // names); empty for no record and other table numbers.
    static IdList GetDetailLinkedIds(const Table11Record* detail);
    static IdTable GetDetailIdTable(const Table11Record* detail, std::int32_t tableNumber);

    // A copy of a with b's entries added: a key only in b is added; for a key in both, b's value replaces
    // a's only when it stands earlier in the value priority (a value not listed stands at -1, before every
    // listed one). Neither argument changes.
    static IdTable MergeIdTables(const IdTable& a, const IdTable& b);
    // The priority order of id-table values, earliest first. Game data: empty until the rules set it.
    static const std::vector<std::int32_t>& GetValuePriority();
    static void SetValuePriority(std::vector<std::int32_t> priority);

    // A kind-3 item's linked ids and id tables: those of its detail record. Empty for other items.
    static IdList GetItemLinkedIds(const OwnedItem* item);
    static IdTable GetItemIdTable(const OwnedItem* item, std::int32_t tableNumber);

    // The parameter modifiers of a modifier group (RecordGroups::ParameterModifierRecord rows, in table
    // order): parameter kind -> signed amount. An add row gives its amount, a subtract row its negation, and
    // a percent row that share of the holder's current value of the kind (truncated, in single precision)
    // when the holder qualifies: any holder for kinds 6, 11 and 12, a party member's status for the others;
    // a holder that does not qualify, or none, keeps the amount as read. A group naming a kind twice builds
    // nothing: the error, naming the kind and the group, is written to the log and the table is empty.
    static IdTable BuildParameterModifiers(std::int32_t group, const CharacterParameter* holder);

    // The kind's base value (kinds 2 to 19, 21, 203 and 204; the others are ignored).
    static void SetBaseValue(PartyMemberStatus& status, ParameterKind kind, std::int32_t value);
    // A class record's base values (kinds 4, 5, 6, 8, 9, 14 and 15 from its ints 9 to 15) and charge maxima
    // (kinds 1 to 8 from its ints 19 to 26); a current charge above its new maximum comes down to it.
    static void ApplyBaseRecord(PartyMemberStatus& status, const MasterRecord& record);

    // Writers of the refresh bonus set: a kind's term (kinds without one are ignored), the linked ids (list
    // A part) and id table 0 or 1 (table A or B part; other numbers are ignored).
    static void SetEquipmentValue(PartyMemberStatus& status, ParameterKind kind, std::int32_t value);
    static void SetLinkedIds(PartyMemberStatus& status, IdList ids);
    static void SetIdTable(PartyMemberStatus& status, IdTable table, std::int32_t tableNumber);
};

}  // namespace game
