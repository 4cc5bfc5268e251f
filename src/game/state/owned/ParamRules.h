#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/state/owned/ParameterKind.h"

namespace game {

class CharacterParameter;
class EquipmentRecord;
class OwnedItem;
class PartyMemberStatus;
class Table11Record;

// Rules about one parameter kind: its maximum, what an owned item adds to it, and the writers of a party
// member's equipment layer (the refresh bonus set of its status). So far the operations the party member
// status and the owned character's equipment refresh use.
class ParamRules {
public:
    using IdList = std::vector<std::int32_t>;
    using IdTable = std::map<std::int32_t, std::int32_t>;

    ParamRules() = delete;

    // The game constant key of the kind's maximum; null for kinds without one (7, 20 and above).
    static const char* GetCapKey(ParameterKind kind);
    // The kind's maximum, read from the game constants on every call; 0 for kinds without one.
    static std::int32_t GetCap(ParameterKind kind);

    // What the item adds to the kind: a column of its equipment detail record (item kind 2) or of its kind-3
    // detail record (item kind 3); 0 for other items, items without a detail record and kinds without a
    // column. Kind 10 of an equipment record is its effective value.
    static std::int32_t GetItemBonus(const OwnedItem* item, ParameterKind kind);
    static std::int32_t GetKind2DetailBonus(const EquipmentRecord* record, ParameterKind kind);
    static std::int32_t GetKind3DetailBonus(const Table11Record* record, ParameterKind kind);

    // A copy of a with b's entries added: a key only in b is added; for a key in both, b's value replaces
    // a's only when it stands earlier in the value priority (a value not listed stands at -1, before every
    // listed one). Neither argument changes.
    static IdTable MergeIdTables(const IdTable& a, const IdTable& b);
    // The priority order of id-table values, earliest first. Game data: empty until the rules set it.
    static const std::vector<std::int32_t>& GetValuePriority();
    static void SetValuePriority(std::vector<std::int32_t> priority);

    // A kind-3 item's linked ids: those paired with its detail record's int 19 (RecordGroups::
    // CollectPairIdsA). Empty for other items.
    static IdList GetItemLinkedIds(const OwnedItem* item);
    // A kind-3 item's id table 0 (member id -> kind of the set its detail record's int 17 names) or 1
    // (condition id -> value of the owner its int 18 names). Empty for other items and table numbers.
    static IdTable GetItemIdTable(const OwnedItem* item, std::int32_t tableNumber);

    // The parameter modifiers of a modifier group (RecordGroups::ParameterModifierRecord rows, in table
    // order): parameter kind -> signed amount. An add row gives its amount, a subtract row its negation, and
    // a percent row that share of the holder's current value of the kind (truncated, in single precision)
    // when the holder qualifies: any holder for kinds 6, 11 and 12, a party member's status for the others;
    // a holder that does not qualify, or none, keeps the amount as read. A group naming a kind twice builds
    // nothing: the error, naming the kind and the group, is written to the log and the table is empty.
    static IdTable BuildParameterModifiers(std::int32_t group, const CharacterParameter* holder);

    // Writers of the refresh bonus set: a kind's term (kinds without one are ignored), the linked ids (list
    // A part) and id table 0 or 1 (table A or B part; other numbers are ignored).
    static void SetEquipmentValue(PartyMemberStatus& status, ParameterKind kind, std::int32_t value);
    static void SetLinkedIds(PartyMemberStatus& status, IdList ids);
    static void SetIdTable(PartyMemberStatus& status, IdTable table, std::int32_t tableNumber);
};

}  // namespace game
