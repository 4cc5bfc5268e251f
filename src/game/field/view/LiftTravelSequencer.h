#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class FieldActor;
class FieldMapBuilder;
class FieldMapController;

// One scripted relocation of a field actor (the traveller): lifted 40 pixels over 0.8 seconds, moved along a
// straight route (every horizontal step, then every vertical one, walls ignored), lowered 40 pixels over 0.8
// seconds, placed on its destination tile with its look back; a companion actor of its own plays the lift and
// landing effects where the traveller is. States: 0 idle, 1 ready (after Start), 2 lifting (after Go), 3
// travelling, 4 lowering; the end (or Abort) finishes the sequence and calls its callback once. Main thread
// only.
class LiftTravelSequencer {
public:
    static constexpr float kLiftSeconds = 0.8f;
    static constexpr std::int32_t kLiftHeight = 40;
    static constexpr const char* kCompanionName = "LiftCompanion";
    static constexpr const char* kLiftMotion = "lift";
    static constexpr const char* kLandMotion = "land";

    LiftTravelSequencer() = default;
    LiftTravelSequencer(const LiftTravelSequencer&) = delete;
    LiftTravelSequencer& operator=(const LiftTravelSequencer&) = delete;

    // The companion from the builder's actor prefab, hidden (none without the prefab).
    void Setup(FieldMapBuilder& builder);
    // Ready to lift the traveller from the start tile to the destination (tile x, y and base order z); the
    // route is planned now.
    void Start(FieldActor* traveller, const eng::Vector3& destination, const eng::Vector2Int& start,
               FieldMapController* controller, std::function<void()> onFinished);
    // In the ready state: the traveller's renderers off.
    void HideTraveller();
    void Go();
    // Back to idle, finishing at once; nothing while idle.
    void Abort();
    void Update();
    void Release();
    bool IsReady() const { return state_ == 1; }
    std::int32_t GetState() const { return state_; }
    float GetOffset() const { return offset_; }
    FieldActor* GetCompanion() const { return companion_.get(); }
    const std::vector<eng::Vector3>& GetRoute() const { return route_; }

    // The facing motion of a direction bit set (1 up, 2 right, 4 down, 8 left).
    static const char* MotionForFacing(std::int32_t flags);

private:
    void ChangeState(std::int32_t state);
    void BeginLift();
    void BeginTravel();
    void BeginLower();
    void SetOffset(float offset);
    void SetTravellerShown(bool shown);
    void FollowTraveller();
    void Finish();

    std::int32_t state_ = 0;
    eng::Ref<FieldActor> traveller_;
    eng::Ref<FieldActor> companion_;
    eng::Vector3 destination_;
    FieldMapController* controller_ = nullptr;
    std::vector<eng::Vector3> route_;
    float timer_ = 0.0f;
    float offset_ = 0.0f;
    std::function<void()> onFinished_;
};

}  // namespace game
