// One engine frame of the battle's units as they move: four party members on variant 6's unit actor and two
// foes on the foes' animator, each a unit view whose body is a 48-row strip mesh with a row wave, a body
// frame animator and a motion controller that owns the actor. The members step out and back in turn (a new
// step as soon as one ends), the foes stand. A frame is the engine's whole frame: the controllers, the
// actors' states and moves, the frame animations and the strips' vertices. Reported as frames per second, to
// read against the 16.7 ms frame.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"

namespace {

constexpr int kBodyRows = 48;

template <class View>
View* BattleActorFrameView(const char* name, float x) {
    eng::GameObject* root = eng::GameObject::Create(name);
    auto* view = root->AddComponent<View>();
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    body->AddComponent<eng::MeshFilter>();
    view->body = body->AddComponent<game::BattleSpriteRenderer>();
    // The sample's overlay sizes for every kind, as its unit view prefab has them.
    for (std::vector<eng::Ref<eng::Texture2D>>& list : view->body->overlayTextures)
        for (const int size : {64, 128, 256})
            list.emplace_back(eng::Texture2D::Create(size, size));
    eng::GameObject* shadow = eng::GameObject::Create("Shadow");
    shadow->transform()->SetParent(root->transform(), false);
    view->shadow = shadow->AddComponent<game::BattleSpriteRenderer>();
    view->Setup(kBodyRows, kBodyRows, {0.5f, 0.0f}, {0.0f, 0.0f});
    view->body->wave = {0.2f, 1.5f, 0.0f, 3.0f};
    view->alwaysAnimate = true;
    view->transform()->set_localPosition({x, 0.0f, 0.0f});
    return view;
}

struct BattleActorFrame {
    BattleActorFrame() {
        const std::map<std::string, eng::Sprite*> sprites{{"a", eng::Sprite::Create("a")},
                                                          {"b", eng::Sprite::Create("b")}};
        std::vector<game::UnitAnimationDefinition> animations;
        for (int motion : {0, 7})
            animations.push_back({game::MotionNameTable::Get(motion), {"a", "b"}, {}});
        animations.push_back({game::BattleUnitActor::kMoveAnimationA, {"a", "b"}, {}});
        animations.push_back({game::BattleUnitActor::kMoveAnimationB, {"b", "a"}, {}});
        for (int member = 0; member < 4; ++member) {
            auto* view = BattleActorFrameView<game::PartyUnitView>("member", 180.0f + 8.0f * member);
            view->firstHand = eng::GameObject::Create("first")->AddComponent<game::BattleWeaponSprite>();
            view->secondHand = eng::GameObject::Create("second")->AddComponent<game::BattleWeaponSprite>();
            view->bodyAnimator = std::make_unique<game::BattleUnitSpriteAnimator>();
            view->bodyAnimator->Init(view->body.get(), nullptr, false);
            view->bodyAnimator->LoadAnimations(sprites, animations);
            party.push_back(Bind(*view, true, std::make_shared<game::BattleUnitActor>()));
        }
        for (int foe = 0; foe < 2; ++foe) {
            auto* view = BattleActorFrameView<game::EnemyUnitView>("foe", 40.0f + 30.0f * foe);
            Bind(*view, false, std::make_shared<game::EnemyAnimator>());
        }
        host.RunFrames(1);
    }

    game::UnitMotionController* Bind(game::BattleUnitView& view, bool member,
                                     std::shared_ptr<game::ActorStateMachineBase> actor) {
        controllers.push_back(std::make_unique<game::UnitMotionController>(member));
        game::UnitMotionController* controller = controllers.back().get();
        controller->SetView(&view);
        view.motion = controller;
        controller->SetActorStateMachine(actor);
        actor->Setup(&view, view.transform());
        actor->Initialize();
        return controller;
    }

    // A member back at rest takes its next step: out (motion 2) after a step back, back (motion 1) after a
    // step out.
    void NextSteps() {
        for (std::size_t i = 0; i < party.size(); ++i) {
            if (party[i]->GetActorStateKey() != 0)
                continue;
            outward[i] = !outward[i];
            party[i]->SetMotion(outward[i] ? 2 : 1);
        }
    }

    eng::EngineHost host;
    std::vector<std::unique_ptr<game::UnitMotionController>> controllers;
    std::vector<game::UnitMotionController*> party;
    std::vector<bool> outward = std::vector<bool>(4, false);
};

void BM_BattleActorFrame(benchmark::State& state) {
    BattleActorFrame bench;
    for (auto _ : state) {
        bench.NextSteps();
        bench.host.RunFrames(1);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleActorFrame);

}  // namespace
