#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

constexpr int kWardenMireRat = 1;
constexpr int kWardenAttack = 14;

// The Hollow Warden's battle (formation 6) on the sample's data, with the battle's own unit assembly and
// event manager; the fixture gives the Warden a command of its own whose one effect (kind 15) summons a Mire
// Rat onto the lowest free enemy slot.
class WardenSummonBattleTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        formationId = 6;
        // Every blow lands (the natural hit rate at 100).
        auto rules = std::make_shared<party_test::TestRules>();
        rules->base16 = 100;
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, rules);
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
        game::BattleUnitAssembly::Register();
        // The units' actors, as the battle's preparation offers them: a knocked-out foe shows its fall.
        game::VariantSelectorD::InitD();
        spawner.Setup(formationId, 0);
        Battle().StartEncounter(&spawner, false);
        events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        Battle().GetScriptBridge().StartBattleEvent();
        master_test::PutRecord<game::EffectKindRecord>({{0, 95}, {1, 15}});
        master_test::PutRecord<game::EffectSetRecord>({{0, 95}, {1, 95}, {2, kWardenMireRat}});
        summon = master_test::MakeRecord<game::AbilityRecord>({{0, 960}, {29, 95}});
    }
    void TearDown() override {
        events->StopAll();
        TimeSystemTest::TearDown();
    }

    game::BattleUnit* Warden() { return Battle().GetEnemyUnits().front(); }

    // The Warden's summon played to its end; false when the rat's entrance did not end.
    bool PlaySummon() {
        auto action = Action(Warden(), summon.get());
        action->targets = {Warden()};
        game::ActionEffectPlayer player(*action);
        player.Start();
        for (int frame = 0; frame < 300; ++frame) {
            Frames(1);
            if (player.IsFinished())
                return true;
        }
        return false;
    }

    game::BattleObjectSpawner spawner;
    game::EventManager* events = nullptr;
    std::unique_ptr<game::AbilityRecord> summon;
};

TEST_F(WardenSummonBattleTest, TheSummonedRatEntersAFreeSlotAndIsFoughtAndCountedLikeAnyFoe) {
    ASSERT_EQ(Battle().GetEnemyUnits().size(), 1u) << "the Warden alone";
    ASSERT_EQ(Warden()->GetSlotIndex(), 1);
    ASSERT_TRUE(PlaySummon()) << "the rat's entrance ended";
    const std::vector<game::BattleUnit*> foesNow = Battle().GetEnemyUnits();
    ASSERT_EQ(foesNow.size(), 2u);
    game::BattleUnit* rat = foesNow.back();
    EXPECT_EQ(rat->GetUnitRecord()->GetId(), kWardenMireRat);
    EXPECT_EQ(rat->GetSlotIndex(), 2) << "the lowest slot no able foe holds";
    EXPECT_TRUE(rat->GetView()) << "it stands in the battle with a view";
    // The slot scripts started again: the Warden's goes on; the sample's rat has none, so its slot stays
    // idle.
    EXPECT_FALSE(events->GetSlotContext(1).IsIdle()) << "the Warden's script runs";
    EXPECT_TRUE(events->GetSlotContext(2).IsIdle());

    // Ada strikes it down as she would any foe; the fall counts in the rewards.
    rat->GetParameters()->SetCurrentHp(1);
    auto blow = Action(party[0].get(), data->Get<game::AbilityRecord>(kWardenAttack));
    blow->targets = {rat};
    for (int tries = 0; tries < 10 && rat->GetParameters()->GetCurrentHp() > 0; ++tries) {
        game::ActionEffectPlayer::ApplyNow(*blow);
        Battle().GetConditionManager().UpdateUnit(rat);
    }
    ASSERT_EQ(rat->GetParameters()->GetCurrentHp(), 0);
    const auto& defeated = Battle().GetRewardTally().GetDefeated();
    EXPECT_EQ(std::count_if(defeated.begin(), defeated.end(),
                            [](const game::MasterRecord* record) {
                                return record != nullptr && record->GetId() == kWardenMireRat;
                            }),
              1);
    EXPECT_GT(Battle().GetRewardTally().ComputePointTotal(formationId), 0);
}

// The battle's slot scripts, with a script for a Mire Rat that stands on a slot: the sample's rat has none.
class RatScriptAssets final : public game::ISlotScriptAssets {
public:
    std::optional<game::SlotScriptAsset> GetSlotScript(std::int32_t slotNumber) override {
        if (auto own = game::BattleManager::Instance().GetScriptBridge().GetSlotScript(slotNumber))
            return own;
        for (const game::BattleUnit* foe : game::BattleManager::Instance().GetEnemyUnits())
            if (foe->GetSlotIndex() == slotNumber && foe->GetUnitRecord() != nullptr &&
                foe->GetUnitRecord()->GetId() == kWardenMireRat)
                return game::SlotScriptAsset{"rat_watch", R"({"Title": "a rat's watch", "Instructions": [
                        {"Label": "", "Command": "WaitForTrigger", "ContextKind": 0},
                        {"Label": "", "Command": "Goto", "ContextKind": 0, "Operands": {"Ints": [0]}}]})"};
        return std::nullopt;
    }
};

TEST_F(WardenSummonBattleTest, ASummonedFoeWithASlotScriptGetsItBesideTheWardensOwn) {
    RatScriptAssets assets;
    events->SetSlotScriptAssets(&assets);
    // The battle's own assets come back however the test ends.
    struct Restore {
        game::EventManager* events;
        game::ISlotScriptAssets* assets;
        ~Restore() { events->ClearSlotScriptAssets(assets); }
    } restore{events, &assets};
    ASSERT_TRUE(PlaySummon());
    ASSERT_EQ(Battle().GetEnemyUnits().size(), 2u);
    EXPECT_FALSE(events->GetSlotContext(2).IsIdle()) << "the rat's script was loaded and started";
    EXPECT_FALSE(events->GetSlotContext(1).IsIdle()) << "the Warden's script runs again";
}

}  // namespace
