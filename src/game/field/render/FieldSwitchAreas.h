#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/render/FieldAreaActor.h"
#include "game/field/render/MapObjectActor.h"

namespace game {

class FieldPlayerActor;
class SwitchObjectData;

// A map object that follows a map flag (kind 0): once armed, a flag switch (record kind 5) whose flag is on
// switches its marker to kind 8 and counts as triggered, once; a reset clears the flag and the switch again.
// A switch whose record turns it off (inactive) checks nothing and shows no marker.
class MapSwitchObject : public MapObjectActor {
public:
    static constexpr std::int32_t kTriggeredMarkerKind = 8;
    static constexpr std::int32_t kArmedMarkerKind = 5;

    // A record that is not a SwitchObjectData is a cast error naming the object and the record's class; no
    // record is a null-reference error.
    void ApplyData() override;
    void SetEntityData(std::shared_ptr<FieldObjectData> record) override;
    // Hidden at once when the record asks for it.
    void Arm();
    void ResetSwitch();
    void CheckTrigger();
    void Update() override;
    void HideMarkerWhenActive();
    bool ShowMarkerIf() override;
    bool IsIdle() const { return !inactive_ || !armed_; }
    bool IsInactive() const { return inactive_; }
    bool IsArmed() const { return armed_; }
    bool IsTriggered() const { return triggered_; }
    const std::shared_ptr<SwitchObjectData>& GetSwitchRecord() const { return switchRecord_; }
    void Release() override;

    // Told when the switch triggers and when it is reset (the map's set-up opens and shuts what the switch
    // guards through them).
    std::function<void(MapSwitchObject&)> onTriggered;
    std::function<void(MapSwitchObject&)> onReset;

    std::string TypeName() const override { return "MapSwitchObject"; }

private:
    bool inactive_ = false;
    bool armed_ = false;
    std::shared_ptr<SwitchObjectData> switchRecord_;
    bool triggered_ = false;
};

// An area that sends the player, once it stands in it and stops, along the record's offset in tiles (move
// mode 6, the record's motion and step time), and restores walking (mode 0 by force) when it leaves.
class FieldJumpArea : public FieldAreaActor {
public:
    static constexpr std::int32_t kJumpMoveMode = 6;

    void Setup(const std::vector<FieldActor*>* objects) override;
    // Nothing is inside while the jump is switched off (the area's test otherwise).
    bool Contains(const eng::Vector3& point) const;
    // Run every frame for the player actor.
    void CheckActor(FieldPlayerActor& actor);
    void ShowPartnerPoseEnd();
    void ShowPartnerPoseStart();
    bool IsActorInside() const { return actorInside_; }
    bool IsJumpEnabled() const { return jumpEnabled_; }

    std::function<void(FieldActor&)> onStartMoving;

    std::string TypeName() const override { return "FieldJumpArea"; }

protected:
    void OnAreaEnabled() override {}
    void OnAreaDisabled() override {}

private:
    bool actorInside_ = false;
    bool jumpEnabled_ = false;
};

// An area that groups the timer-record areas lying inside it and runs a named countdown in the timer
// manager (key: the record's two numbers joined by kKeySeparator) that toggles those areas each time it runs
// out.
class FieldTimerArea : public FieldAreaActor {
public:
    static constexpr const char* kKeySeparator = "_";

    void ApplyData() override;
    void Setup(const std::vector<FieldActor*>* objects) override;
    void CollectInnerAreas(const std::vector<FieldActor*>* objects);
    void StartTimer();
    void StopTimer();
    void Disable();
    void ToggleInnerAreas();
    const std::string& GetTimerKey() const { return timerKey_; }
    const std::vector<eng::Ref<FieldAreaActor>>* GetInnerAreas() const { return innerAreas_.get(); }

    std::string TypeName() const override { return "FieldTimerArea"; }

protected:
    void OnAreaEnabled() override {}
    void OnAreaDisabled() override { Disable(); }

private:
    void OnTimerExpired();

    std::string timerKey_;
    std::unique_ptr<std::vector<eng::Ref<FieldAreaActor>>> innerAreas_;
};

}  // namespace game
