/*
 * Supplies ready-made callables that read ids and values from records, holders, items and
 * characters, for code that searches or filters lists of them. The helpers in the unnamed
 * namespace turn a null element into a NullReferenceException, and the callables are built on top
 * of them. Getters without parameters return a reference to a function-local static, while those
 * with a parameter build a new callable around what they capture. Live state such as the limit and
 * the formation is looked up when a callable runs, not when it is made.
 */
#include "game/battle/core/IdTableCallbacks.h"

#include "engine/core/Errors.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

const MasterRecord& IdTableRecord(const MasterRecord* record) {
    if (record == nullptr)
        throw eng::NullReferenceException("IdTableCallbacks: a missing record");
    return *record;
}

// A missing holder and a holder without a record end in the same exception, so callers that accept
// an empty holder, as HeldRecordId does, cannot use this helper.
const MasterRecord& IdTableHeldRecord(const IdTableCallbacks::RecordHolder* holder) {
    if (holder == nullptr || holder->record == nullptr)
        throw eng::NullReferenceException("IdTableCallbacks: a missing or empty record holder");
    return *holder->record;
}

const OwnedCharacter& IdTableCharacter(const OwnedCharacter* character) {
    if (character == nullptr)
        throw eng::NullReferenceException("IdTableCallbacks: a missing character");
    return *character;
}

std::int32_t IdTableItemId(const IdTableCallbacks::ItemEntry& entry) {
    if (entry.second == nullptr)
        throw eng::NullReferenceException("IdTableCallbacks: an owned-item entry without its item");
    return entry.second->GetItemId();
}

// The comparison includes the limit itself: with a limit of 5, a value of 5 passes and 4 does not.
// The hook is fetched on each call, so the cached callbacks around this function follow a changed
// limit.
bool IdTableReachesLimit(const IdPairRecord* entry) {
    if (entry == nullptr)
        throw eng::NullReferenceException("IdTableCallbacks: a missing stored entry");
    const CharacterListHook* limits = ServiceHub::Instance().Hook<CharacterListHook>();
    if (limits == nullptr)
        throw eng::NullReferenceException("IdTableCallbacks: the service hub has no character-list hook");
    return entry->GetValue() >= limits->LimitValue();
}

}  // namespace

const std::function<std::int32_t(const IdTableCallbacks::ItemEntry&)>& IdTableCallbacks::ItemIdOf() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference. The same holds for the other getters without parameters.
    static const std::function<std::int32_t(const ItemEntry&)> callback = &IdTableItemId;
    return callback;
}

const std::function<bool(const IdBehaviourBase*)>& IdTableCallbacks::IsChooserBehaviour() {
    static const std::function<bool(const IdBehaviourBase*)> callback = [](const IdBehaviourBase* behaviour) {
        // The null test comes first and yields false, so a list with empty behaviour slots can be
        // searched without an exception.
        return behaviour != nullptr && behaviour->GetConditionId() == kChooserConditionId;
    };
    return callback;
}

const std::function<bool(const MasterRecord*)>& IdTableCallbacks::IsChainRecord() {
    static const std::function<bool(const MasterRecord*)> callback = [](const MasterRecord* record) {
        return IdTableRecord(record).GetId() == kChainRecordId;
    };
    return callback;
}

const std::function<bool(const IdTableCallbacks::RecordHolder*)>& IdTableCallbacks::IsFirstChainEntry() {
    static const std::function<bool(const RecordHolder*)> callback = [](const RecordHolder* holder) {
        // Int 4 tells the two chains apart: a record with 625 there passes here and fails
        // IsSecondChainEntry, and one with 604 does the reverse.
        return IdTableHeldRecord(holder).GetInt(4) == kFirstChainKind;
    };
    return callback;
}

const std::function<bool(const IdTableCallbacks::RecordHolder*)>& IdTableCallbacks::IsSecondChainEntry() {
    static const std::function<bool(const RecordHolder*)> callback = [](const RecordHolder* holder) {
        return IdTableHeldRecord(holder).GetInt(4) == kSecondChainKind;
    };
    return callback;
}

const std::function<bool(const IdPairRecord*)>& IdTableCallbacks::ReachesLimitInFirstChain() {
    static const std::function<bool(const IdPairRecord*)> callback = &IdTableReachesLimit;
    return callback;
}

const std::function<bool(const IdPairRecord*)>& IdTableCallbacks::ReachesLimitInSecondChain() {
    static const std::function<bool(const IdPairRecord*)> callback = &IdTableReachesLimit;
    return callback;
}

const std::function<bool(const OwnedCharacter*)>& IdTableCallbacks::IsInFormation() {
    static const std::function<bool(const OwnedCharacter*)> callback = [](const OwnedCharacter* character) {
        // Goes by the id of the owned instance, unlike IsChainCharacter, which goes by the
        // character number that several instances may share.
        return UserDataManager::Instance().IsInFormation(IdTableCharacter(character).GetId());
    };
    return callback;
}

const std::function<bool(const OwnedCharacter*)>& IdTableCallbacks::IsChainCharacter() {
    static const std::function<bool(const OwnedCharacter*)> callback = [](const OwnedCharacter* character) {
        return IdTableCharacter(character).GetCharacterId() == kChainCharacterNumber;
    };
    return callback;
}

const std::function<std::int32_t(const IdTableCallbacks::RecordHolder*)>& IdTableCallbacks::HeldRecordId() {
    static const std::function<std::int32_t(const RecordHolder*)> callback = [](const RecordHolder* holder) {
        if (holder == nullptr)
            throw eng::NullReferenceException("IdTableCallbacks: a missing record holder");
        // A result of 0 therefore does not tell an empty holder from a held record whose own id is
        // 0.
        return holder->record != nullptr ? holder->record->GetId() : 0;
    };
    return callback;
}

std::function<bool(const MasterRecord*)> IdTableCallbacks::SameId(const MasterRecord* captured) {
    // The captured pointer is not owned, so the record must outlive the callback. A null one is
    // accepted here and throws only when the callback runs, so a search over an empty list raises
    // nothing.
    return [captured](const MasterRecord* record) {
        return IdTableRecord(record).GetId() == IdTableRecord(captured).GetId();
    };
}

std::function<bool(const IdTableCallbacks::RecordHolder*)> IdTableCallbacks::LinksToInt7(
    const MasterRecord* captured) {
    // Links by value, not by id: a held record with int 3 equal to 40 matches a captured record
    // whose int 7 is 40. The captured record must outlive the callback.
    return [captured](const RecordHolder* holder) {
        return IdTableHeldRecord(holder).GetInt(3) == IdTableRecord(captured).GetInt(7);
    };
}

std::function<bool(const IdTableCallbacks::ItemEntry&)> IdTableCallbacks::IsItem(std::int32_t itemId) {
    // The id is captured by value, so this callback depends on no other object's lifetime.
    return [itemId](const ItemEntry& entry) { return IdTableItemId(entry) == itemId; };
}

std::function<bool(std::int32_t)> IdTableCallbacks::IsCharacterNumber(const OwnedCharacter* character) {
    // The number is read from the character at each call, so the character must stay alive as long
    // as the callback is used.
    return [character](std::int32_t value) { return value == IdTableCharacter(character).GetCharacterId(); };
}

}  // namespace game
