#pragma once

#include "engine/math/Vector.h"
#include "game/battle/core/ActorStateMachineBase.h"

namespace battle_test {

// An actor's view that is no battle unit's view: the party actors refuse it.
struct PlainActorView : game::ActorView {
    eng::Vector3 GetActorLocalPosition() const override { return {}; }
    void SetActorLocalPosition(const eng::Vector3&) override {}
    float GetBodyWidth() const override { return 0.0f; }
    bool IsEnemyView() const override { return false; }
    eng::Renderer* GetBodyRenderer() const override { return nullptr; }
    void RequestIdleMotion() override {}
    bool IsReady() const override { return true; }
};

}  // namespace battle_test
