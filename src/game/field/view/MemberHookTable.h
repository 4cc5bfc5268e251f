#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class RecordDictionaryBase;

// A hook run for party members: the ids of the records of a table whose column 1 holds a value, and an
// action called with a member id and each of those ids in turn.
class MemberHook {
public:
    using Action = std::function<void(std::int32_t memberId, std::int32_t recordId)>;

    // The ids (column 0) of the records whose column 1 equals the value, in table order.
    MemberHook(const RecordDictionaryBase& records, std::int32_t value, Action action);

    // The action for each record id, in order; nothing after Clear.
    void Run(std::int32_t memberId) const;
    void Clear();

    const std::vector<std::int32_t>& GetRecordIds() const { return recordIds_; }

private:
    std::vector<std::int32_t> recordIds_;
    Action action_;
};

// The hooks the field map controller runs for every party member under three keys (0 to 2). The game data
// gates the table: with no condition record whose column 1 is kGateConditionValue it does nothing. Nothing
// registers hooks yet: the lists stay empty and the table is where hooks plug in. Main thread only.
class MemberHookTable {
public:
    // The condition table's column 1 value whose record lets the hooks run.
    static constexpr std::int32_t kGateConditionValue = 409;
    static constexpr std::int32_t kKeyCount = 3;

    MemberHookTable();

    // Clears every hook and drops the lists; Run does nothing afterwards.
    void Clear();
    // Every hook under the key for every stored character in stored order; KeyNotFoundException naming a key
    // outside 0 to 2 while the table holds its lists.
    void Run(std::int32_t key) const;
    // Adds a hook under the key; KeyNotFoundException naming a key outside 0 to 2 (dropped after Clear).
    void Add(std::int32_t key, std::shared_ptr<MemberHook> hook);
    bool IsCleared() const { return !hooks_.has_value(); }

    // Removes every entry of the record id from the member's condition list.
    static void RemoveMemberRecord(std::int32_t memberId, std::int32_t recordId);

private:
    std::optional<std::map<std::int32_t, std::vector<std::shared_ptr<MemberHook>>>> hooks_;
};

}  // namespace game
