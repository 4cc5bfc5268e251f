/*
 * Builds closures for the developer scene without running them. Both capture plain pointers, so
 * the records and the owner have to outlive the returned functions. The null tests sit inside the
 * lambdas: a missing object surfaces when the closure is called, not when it is made.
 */
#include "game/app/DebugSceneCallbacks.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

DebugSceneCallbacks::RecordPredicate DebugSceneCallbacks::IsLinkedToCaptured(const MasterRecord* captured) {
    return [captured](const MasterRecord* record) {
        if (captured == nullptr || record == nullptr)
            throw eng::NullReferenceException("DebugSceneCallbacks: a missing record in the link test");
        return record->GetInt03() == captured->GetInt00();
    };
}

std::function<void()> DebugSceneCallbacks::ApplyCapturedItem(const ContentRecord* item,
                                                             const ItemRecord* detail, std::int32_t value,
                                                             CapturedItemOwner* owner) {
    return [item, detail, value, owner] {
        if (owner == nullptr || owner->GetCurrentRecord() == nullptr)
            throw eng::NullReferenceException("DebugSceneCallbacks: the captured item has no owner record");
        eng::Debug::Log(std::to_string(owner->GetCurrentRecord()->GetInt00()));
        // operator[] creates the entry when the slot has none yet, so filling an empty slot and
        // replacing a held item take the same path.
        owner->Items()[owner->GetCurrentSlot()] = std::make_shared<OwnedItem>(item, detail, 1);
        owner->ShowValue(value);
        owner->HideEffectObject();
    };
}

}  // namespace game
