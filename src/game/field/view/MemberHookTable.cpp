/*
 * Runs registered actions for party members, once per matching master record. Each hook picks its
 * record ids when it is built, and the table keeps the hooks in lists by key. A run passes the
 * data gate, finds the key's list, then walks the members and, for each, the hooks in the order
 * they were added. The optional doubles as a live flag: once it is reset, adding and running
 * return quietly, even for a bad key.
 */
#include "game/field/view/MemberHookTable.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterStatus.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

MemberHook::MemberHook(const RecordDictionaryBase& records, std::int32_t value, Action action)
    : action_(std::move(action)) {
    // Rows (id 7, value 2), (id 8, value 5) and (id 9, value 2) give ids 7 and 9 for value 2.
    for (std::size_t position = 0; position < records.size(); ++position) {
        const MasterRecord& record = records.RecordAt(position);
        if (record.GetInt(1) == value)
            recordIds_.push_back(record.GetId());
    }
}

void MemberHook::Run(std::int32_t memberId) const {
    if (!action_)
        return;
    for (const std::int32_t id : recordIds_)
        action_(memberId, id);
}

void MemberHook::Clear() {
    recordIds_.clear();
    action_ = nullptr;
}

MemberHookTable::MemberHookTable() : hooks_(std::in_place) {
    // Indexing creates an empty list for keys 0, 1 and 2; the later lookups use find, so an
    // unknown key throws instead of growing the map.
    for (std::int32_t key = 0; key < kKeyCount; ++key)
        (*hooks_)[key];
}

void MemberHookTable::Clear() {
    if (!hooks_.has_value())
        return;
    for (auto& [key, list] : *hooks_) {
        // Hooks are shared, so one still held elsewhere is emptied too and does nothing if run
        // later.
        for (const std::shared_ptr<MemberHook>& hook : list)
            if (hook != nullptr)
                hook->Clear();
        list.clear();
    }
    hooks_.reset();
}

void MemberHookTable::Run(std::int32_t key) const {
    if (!hooks_.has_value())
        return;
    const RecordDictionary<ConditionRecord>* conditions = RecordLookup::All<ConditionRecord>();
    if (conditions == nullptr)
        return;
    // The gate comes before the key lookup, so while it is closed even an unknown key returns
    // without throwing.
    bool gated = true;
    for (const ConditionRecord& condition : *conditions)
        if (condition.GetConditionId() == kGateConditionValue) {
            gated = false;
            break;
        }
    if (gated)
        return;
    const auto found = hooks_->find(key);
    if (found == hooks_->end())
        throw eng::KeyNotFoundException("no member hooks under key " + std::to_string(key));
    const std::vector<std::shared_ptr<MemberHook>>& list = found->second;
    if (list.empty())
        return;
    for (const UserDataManager::CharacterPtr& member : UserDataManager::Instance().GetCharacters(true)) {
        if (member == nullptr)
            continue;
        for (const std::shared_ptr<MemberHook>& hook : list)
            if (hook != nullptr)
                hook->Run(member->GetId());
    }
}

void MemberHookTable::Add(std::int32_t key, std::shared_ptr<MemberHook> hook) {
    if (!hooks_.has_value())
        return;
    const auto found = hooks_->find(key);
    if (found == hooks_->end())
        throw eng::KeyNotFoundException("no member hooks under key " + std::to_string(key));
    found->second.push_back(std::move(hook));
}

void MemberHookTable::RemoveMemberRecord(std::int32_t memberId, std::int32_t recordId) {
    CharacterStatus::RemoveCondition(memberId, recordId, true);
}

}  // namespace game
