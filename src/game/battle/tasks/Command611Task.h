#pragma once

#include <cstdint>

#include "game/battle/tasks/PlainCommandTask.h"

namespace game {

// The task of command kind 611: the action shows a summoned object in its effect. Its cast takes the object's
// battle graphic record from the first target's monster record (int 61) when that target is a foe; before the
// hit the record's prefab goes to the effect's prefab holder (unless the follow-up unit's result is a miss),
// raised by 10 units for records 314 and 316. Everything else is the plain command task's. Main thread only.
class Command611Task : public PlainCommandTask {
public:
    static constexpr const char* kName = "Command611Task";
    // The monster record's column of the graphic record, and the records whose object stands higher.
    static constexpr int kPrefabColumn = 61;
    static constexpr std::int32_t kRaisedRecordA = 314;
    static constexpr std::int32_t kRaisedRecordB = 316;
    static constexpr float kRaise = 10.0f;

    std::int32_t prefabRecordId = 1;

protected:
    void OnCastEnter() override;
    void OnBeforeHit() override;
};

}  // namespace game
