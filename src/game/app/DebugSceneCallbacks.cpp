#include "game/app/DebugSceneCallbacks.h"

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"

namespace game {

DebugSceneCallbacks::RecordPredicate DebugSceneCallbacks::IsLinkedToCaptured(const MasterRecord* captured) {
    return [captured](const MasterRecord* record) {
        if (captured == nullptr || record == nullptr)
            throw eng::NullReferenceException("DebugSceneCallbacks: a missing record in the link test");
        return record->GetInt03() == captured->GetInt00();
    };
}

}  // namespace game
