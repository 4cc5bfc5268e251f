#pragma once

// A track of one player kind on a target sprite with a material of its own, its clock set by hand: the
// effect players' tests begin it, apply it at chosen times and end it.

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "support/EngineTest.h"

namespace effect_player_test {

using game::BattleSpriteRenderer;
using game::EffectPlayerKinds;
using game::EffectTrack;

class EffectPlayerTrackTest : public EngineTest {
protected:
    EffectPlayerTrackTest() {
        EffectPlayerKinds::RegisterPlayers();
        target = eng::GameObject::Create("target")->AddComponent<BattleSpriteRenderer>();
        material = target->GetMaterial();
    }
    // The classes stay with this fixture: other tests of the binary see the base player.
    ~EffectPlayerTrackTest() override {
        for (std::int32_t kind = 0; kind < EffectTrack::kKindCount; ++kind)
            EffectTrack::RegisterPlayer(kind, nullptr);
    }
    // A one-second track of the kind on the target sprite, begun (at time 0).
    EffectTrack& Begin(std::int32_t kind, const std::function<void(game::EffectTrackSettings&)>& set = {}) {
        track = eng::GameObject::Create("fx_0")->AddComponent<EffectTrack>();
        track->kind = kind;
        track->settings.duration = 1.0f;
        track->settings.targetKind = 3;
        track->settings.manualTime = true;
        if (set)
            set(track->settings);
        track->Setup(target, {target}, {}, actor, true, mirror, true, false, 0);
        track->SetContext(context);
        track->Tick(0.0f);
        return *track;
    }
    void At(float time) {
        track->elapsed = time;
        track->Tick(time);
    }
    void End() { track->Finish(); }

    BattleSpriteRenderer* target = nullptr;
    eng::Material* material = nullptr;
    EffectTrack* track = nullptr;
    game::EffectActionContext* context = nullptr;
    // The acting sprite and whether the effect is mirrored, handed to the next Begin.
    BattleSpriteRenderer* actor = nullptr;
    bool mirror = false;
};

}  // namespace effect_player_test
