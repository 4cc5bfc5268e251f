#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/battle/units/BattleSpriteActorBase.h"

namespace game {

class ConditionRecord;
class MasterRecord;

// A battle sprite whose look id follows its unit's conditions and whose position offset comes from a look
// table keyed by look id, kind and frame id. A look record holds the look id (int 1), the frame id (int 2),
// the kind (int 3), the offset of the default kinds (ints 5 and 6) and the offset for the hurt motion (ints
// 7 and 8). Main thread only.
class StatusLookSprite : public BattleSpriteActorBase {
public:
    using LookTable = std::map<std::int32_t, std::map<std::int32_t, std::vector<const MasterRecord*>>>;
    using ConditionList = std::vector<const ConditionRecord*>;

    // The game constants of the seven looks UpdateLookId picks.
    static constexpr const char* kLookShadeKey = "StatusLookShade";    // A: condition 681
    static constexpr const char* kLookShiftKey = "StatusLookShift";    // B: added for 607
    static constexpr const char* kLookPairedKey = "StatusLookPaired";  // C: 607 with 601
    static constexpr const char* kLook401Key = "StatusLook401";        // D
    static constexpr const char* kLook402Key = "StatusLook402";        // E
    static constexpr const char* kLook403Key = "StatusLook403";        // F
    static constexpr const char* kLook601Key = "StatusLook601";        // G
    // The motion names that choose the record kind and columns of ComputeOffset.
    static constexpr std::string_view kGuardMotionName = "guard";  // kind 2
    static constexpr std::string_view kChantMotionName = "chant";  // kind 4
    static constexpr std::string_view kHurtMotionName = "damage";  // ints 7 and 8

    // The look id and the two base values; no table and no cached look.
    void Setup(std::int32_t look, std::int32_t first, std::int32_t second);
    // Takes the other's texture, look id and table; the cached look is dropped.
    void CopyFrom(const StatusLookSprite& other);
    void SetLookTable(const LookTable* table) { lookTable = table; }
    void ClearLookTable();
    eng::Vector2 GetOffset() const { return offset; }
    // The look id for the unit's conditions (`defaultConditionId` when none of the priority ones is held).
    void UpdateLookId(const ConditionList& conditions, std::int32_t defaultConditionId);
    // The record of the current look id for the frame and kind, kept as the cached look; none when the table
    // has none (the cache is dropped then, so a changed look id never answers a stale record).
    const MasterRecord* FindLook(std::int32_t frameId, std::int32_t kind);
    eng::Vector2 ComputeOffset(std::int32_t frameId, std::string_view motionName);
    void StoreOffset(std::int32_t frameId, std::string_view motionName) {
        offset = ComputeOffset(frameId, motionName);
    }

    std::string TypeName() const override { return "StatusLookSprite"; }

    std::int32_t baseLookId = 0;
    std::int32_t lookId = 0;
    eng::Vector2 offset;
    const LookTable* lookTable = nullptr;
    const MasterRecord* cachedLook = nullptr;
};

}  // namespace game
