#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace eng {
class Object;
}

namespace game {

class MasterRecord;

// Provider base of PlayModeHook (hub slot CommonHookB): play-mode answers of the field, the cameras, the
// battle windows and the menus.
class PlayModeProvider : public SlotProvider<HubSlot::CommonHookB> {
public:
    virtual bool BattleOptionA() const { return false; }
    virtual bool CompareRecords(const MasterRecord* /*a*/, const MasterRecord* /*b*/) const { return false; }
    virtual bool BattleOptionB() const { return false; }
    // Unlike the hook without a provider, a provider enables every entry unless it says otherwise.
    virtual bool IsMenuEntryEnabled(std::int32_t /*entry*/) const { return true; }
    virtual eng::Object* GetFieldObject(std::int32_t /*id*/) const { return nullptr; }
    virtual bool FieldCameraOptionA() const { return true; }
    virtual bool CameraScaleOption() const { return true; }
    virtual bool FieldTest(std::int32_t /*id*/) const { return true; }
    virtual bool FieldObjectTest(const eng::Object* /*object*/) const { return false; }
    virtual std::int32_t AdjustEncounterStep(std::int32_t weight, const MasterRecord* /*area*/) const {
        return weight;
    }
    virtual bool PlayModeFlagA() const { return false; }
    virtual bool PlayModeTestB(std::int32_t /*value*/) const { return false; }
    virtual bool FieldOptionA() const { return false; }
    virtual bool FieldOptionB() const { return false; }
    virtual bool PlayModeFlagC() const { return true; }
    virtual bool UsesFormationRoster() const { return false; }
    // Whether a map plays the encounter checker's special music in place of its own; absent: no rule.
    virtual std::optional<bool> UseSpecialMusic() const { return std::nullopt; }
    // Whether the field's extra actors and registered objects touch contact trackers too; absent: no rule.
    virtual std::optional<bool> ContactOption() const { return std::nullopt; }
    // After a damage floor fired on a step: whether an encounter pending then stops the player as an object
    // standing there does.
    virtual bool FloorEffect() const { return false; }
    // The flag an area action maps to, and the field-graphic row of an area object for that flag (0: none).
    virtual std::int32_t GetActionGraphicFlag(std::int32_t /*action*/) const { return 0; }
    virtual std::int32_t GetObjectGraphicId(std::int32_t /*objectId*/, std::int32_t /*flag*/) const {
        return 0;
    }
    // The graphic id that stands in for the id in the tilted and zoomed view (view mode 2); none: the id
    // itself.
    virtual std::optional<std::int32_t> GetAlternativeGraphicId(std::int32_t /*id*/) const {
        return std::nullopt;
    }
    // The ids that go with an id (the field's area objects skipped along with an excluded one); none here.
    virtual std::vector<std::int32_t> GetRelatedIds(std::int32_t /*id*/) const { return {}; }
};

}  // namespace game
