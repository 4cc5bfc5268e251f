#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "game/battle/apply/LookChangeResultApplier.h"
#include "game/battle/apply/SummonResultApplier.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnit.h"

namespace apply_test {

// The sample battle with the battle's own unit assembly and effect launcher, run as build variant 6 with its
// tasks: the formation's objects and pictures loaded as a battle's opening loads them, the encounter and its
// battle event started, and two foes of one record placed on slots 1 and 2 by the path a summoned foe takes,
// each with the body and shadow renderers the app's view prefab brings.
class PlacedFoesBattleTest : public time_test::TimeSystemTest {
protected:
    void StartWithTwoPlaced(int foeRecord, bool showOwnSprite) {
        Battle().SetEffectLauncher(game::BattleEffectLauncher::CreateOn(*scene));
        ASSERT_NE(Battle().GetEffectLauncher(), nullptr);
        RunAsVariant6WithItsTasks();
        game::BattleUnitAssembly::Register();
        game::VariantSelectorD::InitD();
        spawner.Setup(formationId, 0);
        spawner.Load();
        for (int frame = 0; frame < 120 && !spawner.IsReady(); ++frame)
            Frames(1);
        ASSERT_TRUE(spawner.IsReady());
        Battle().StartEncounter(&spawner, false);
        events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        Battle().GetScriptBridge().StartBattleEvent();
        const auto* foe = data->Get<game::EnemyRecord>(foeRecord);
        for (int slot = 1; slot <= 2; ++slot)
            placed.push_back(game::SummonResultApplier::PlaceFoe(*foe, slot, nullptr, false));
        ASSERT_NE(placed[0], nullptr);
        ASSERT_NE(placed[1], nullptr);
        for (game::BattleUnit* unit : placed)
            GiveRenderers(unit, showOwnSprite);
    }

    void TearDown() override {
        if (events != nullptr)
            events->StopAll();
        TimeSystemTest::TearDown();
    }

    // The view's body and shadow, which the app's view prefab brings; the body shows the sprite of the unit's
    // own record when asked.
    void GiveRenderers(game::BattleUnit* unit, bool showOwnSprite) {
        game::EnemyAnimator* animator = game::LookChangeResultApplier::EnemyAnimatorOf(unit);
        ASSERT_NE(animator, nullptr) << "a foe's view moved by a foe's animator";
        game::EnemyUnitView* view = animator->GetView();
        for (auto* renderer : {&view->body, &view->shadow}) {
            eng::GameObject* part = eng::GameObject::Create("part");
            part->transform()->SetParent(view->transform());
            *renderer = part->AddComponent<game::BattleSpriteRenderer>();
        }
        for (auto& list : view->body->overlayTextures)
            list = {eng::Ref<eng::Texture2D>(eng::Texture2D::Create(64, 64))};
        if (showOwnSprite) {
            const auto* sprites = data->Get<game::BattleGraphicRecord>(unit->GetUnitRecord()->GetInt(61));
            view->body->SetSprite(spawner.GetSprite(*sprites));
        }
    }

    game::BattleObjectSpawner spawner;
    game::EventManager* events = nullptr;
    std::vector<game::BattleUnit*> placed;
    std::unique_ptr<game::AbilityRecord> ability;
};

}  // namespace apply_test
