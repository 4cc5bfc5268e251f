/*
 * Checks the adapter that joins a BattleController to its surroundings: the shared rules, the
 * object spawner, the field's effect director, the menu host and the current run's data. The usual
 * path is the start routine, PrepareSpawner, StartBattle and EndBattle, with the state key, the
 * battle manager and the director read in between. The manager, the registry and the loop and
 * stage seams are shared by everything in the process, so a test puts them in the state it needs
 * before the adapter uses them. Several tests install an empty registry, which makes the spawner's
 * requests fail at once, so no frames go into loading.
 */
#include "game/battle/core/BattleModeAdapter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleEntryTarget.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/field/actors/FieldEffect.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/FieldEffectPlayer.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/SharedRuleRegistry.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace {

using game::BattleModeAdapter;

class BattleModeAdapterTest : public loop_test::LoopTest {
protected:
    void SetUp() override {
        // The inherited scene object is used on the next line, so the base's set-up goes first.
        LoopTest::SetUp();
        controller = scene->AddComponent<game::BattleController>();
    }
    // Runs a routine to its end.
    static void Run(eng::Routine routine) {
        // Steps the routine without running engine frames. A routine that waits for something only
        // a frame can bring would loop here for ever, so this suits routines that end by
        // themselves.
        while (routine.MoveNext()) {
        }
    }

    game::BattleController* controller = nullptr;
};

// Shared rules for the build's variant that remember the last developer switch set on them.
class SwitchKeepingRules final : public game::SharedRuleProvider {
public:
    std::int32_t GetVariantId() const override { return game::ConfigManager::GetVariantId(); }
    // The type index is ignored, so a switch set for any type, even int, lands in the one flag.
    void SetDebugFlagOf(std::type_index, bool on) override { flag = on; }
    void SetDebugValueOf(std::type_index, std::int32_t) override {}
    bool flag = false;
};

// A battle scene selects the shared rules when start-up has not, and keeps a selection it finds, with the
// developer switches set on it.
TEST_F(BattleModeAdapterTest, TheBattleSceneSelectsTheSharedRulesOnlyWhenNoneAreSelected) {
    // Registered before InitializeRegistries, which picks the rules from the registered variants.
    game::VariantTypes<game::SharedRuleProvider>::Register<SwitchKeepingRules>();
    game::SharedRuleRegistry& rules = game::SharedRuleRegistry::Instance();
    // Rules already selected here would make the first half of the test meaningless.
    ASSERT_EQ(rules.Current(), nullptr);
    BattleModeAdapter adapter{eng::Ref<game::BattleController>(controller)};
    adapter.InitializeRegistries();
    auto* selected = dynamic_cast<SwitchKeepingRules*>(rules.Current());
    ASSERT_NE(selected, nullptr);
    // The flag marks this very object. A replacement allocated at the same address would pass the
    // pointer comparison below, but its flag would be false.
    selected->SetDebugFlag<int>(true);
    BattleModeAdapter second{eng::Ref<game::BattleController>(controller)};
    second.InitializeRegistries();
    EXPECT_EQ(rules.Current(), selected);
    EXPECT_TRUE(selected->flag);
}

TEST_F(BattleModeAdapterTest, ABattleStartsWithItsOwnSpawnerAndEndsBackInIdle) {
    BattleModeAdapter adapter{eng::Ref<game::BattleController>(controller)};
    EXPECT_EQ(adapter.CurrentKey(), BattleModeAdapter::kIdle) << "before the start routine";
    bool done = false;
    Run(adapter.CreateStartRoutine([&done] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(adapter.CurrentKey(), BattleModeAdapter::kIdle);

    // Nothing in the tables or the registry: every request ends at once, as an error.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": []})"));
    // No effect director exists in this test, so there is no prepared spawner to take over and the
    // adapter makes one itself.
    adapter.PrepareSpawner(3, 2, true);
    // Ready means that no request is still open, not that the requests succeeded; HasFailed tells
    // the two apart.
    ASSERT_TRUE(adapter.IsSpawnerReady()) << "a spawner whose requests all failed is not waited on";
    EXPECT_TRUE(adapter.GetSpawner()->HasFailed());
    // The second argument comes back from the manager as the cost record id, here 24.
    adapter.StartBattle(true, 24);
    EXPECT_EQ(adapter.CurrentKey(), 1);
    EXPECT_TRUE(Battle().IsActive());
    EXPECT_EQ(Battle().GetCostRecordId(), 24);
    EXPECT_EQ(Battle().GetSpawner(), adapter.GetSpawner());
    EXPECT_FALSE(adapter.IsMenuBusy()) << "no battle menu host";

    adapter.EndBattle(true);
    EXPECT_EQ(adapter.CurrentKey(), BattleModeAdapter::kIdle);
    EXPECT_FALSE(Battle().IsActive());
    EXPECT_EQ(adapter.GetSpawner(), nullptr);
    // The freed spawner is let go of by the manager too: the developer battle page reads it after a battle.
    EXPECT_EQ(Battle().GetSpawner(), nullptr);
    EXPECT_EQ(Battle().GetFormationId(), 0);
    // The count still reads 1 after the spawner is gone: it counts the spawners the adapter has
    // had, not those alive.
    EXPECT_EQ(adapter.GetSpawnerCount(), 1);
}

// The battle scene is the field's entry effect's target: a battle started while the effect waits for one
// hands the director the battle, which is done once its start sequence shows the battlefield (or the battle
// has gone); the finished effect drops it. A battle started while no effect waits hands on nothing, and an
// adapter that goes takes its target back from the director.
TEST_F(BattleModeAdapterTest, ABattleStartedWhileTheEntryEffectWaitsIsItsTargetUntilTheBattlefieldShows) {
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": []})"));
    auto* director = eng::GameObject::Create("Director")->AddComponent<game::FieldEffectDirector>();
    director->Initialize();
    game::FieldEffectPlayer& player = *director->GetPlayer();
    // Starts an entry effect and leaves the director waiting for a target, two frames later. The
    // ASSERT inside returns from the lambda only; the test itself goes on.
    const auto playEntry = [&] {
        player.Play(eng::GameObject::Create("Entry")->AddComponent<game::FieldEffect>());
        Frames(2);
        ASSERT_TRUE(director->IsWaitingForTarget());
    };
    {
        // The inner scope ends the adapter's life while the director and its player live on, which
        // the last round below relies on.
        BattleModeAdapter adapter{eng::Ref<game::BattleController>(controller)};
        Run(adapter.CreateStartRoutine({}));
        adapter.PrepareSpawner(3, 2, true);
        adapter.StartBattle(false, 0);
        EXPECT_EQ(player.GetTarget(), nullptr) << "no effect waits";
        EXPECT_FALSE(adapter.GetEntryTarget().IsHeld());
        adapter.EndBattle(true);

        // The effect has to be waiting before StartBattle, since that call is where the target is
        // handed over.
        playEntry();
        adapter.PrepareSpawner(3, 2, true);
        adapter.StartBattle(false, 0);
        ASSERT_EQ(player.GetTarget(), &adapter.GetEntryTarget());
        EXPECT_TRUE(adapter.GetEntryTarget().IsHeld());
        // Three frames let the effect itself run out, yet the director stays busy because its
        // target is not done.
        Frames(3);
        EXPECT_EQ(player.GetState(), 4) << "the effect has run; the battle is still starting";
        EXPECT_FALSE(director->IsIdle());
        // The state is set directly instead of stepping the controller, so the target becomes done
        // at a known point.
        controller->ChangeState(game::BattleController::kShowBattlefield);
        Frames(3);
        EXPECT_TRUE(director->IsIdle());
        EXPECT_EQ(player.GetTarget(), nullptr);
        EXPECT_FALSE(adapter.GetEntryTarget().IsHeld()) << "finished with the effect";
        adapter.EndBattle(true);

        // A battle that ends before it shows does not keep the effect waiting.
        playEntry();
        adapter.PrepareSpawner(3, 2, true);
        adapter.StartBattle(false, 0);
        Frames(3);
        ASSERT_EQ(player.GetState(), 4);
        // The state never reached kShowBattlefield, so it is the end of the battle that makes the
        // target done.
        adapter.EndBattle(true);
        Frames(3);
        EXPECT_TRUE(director->IsIdle());

        playEntry();
        adapter.PrepareSpawner(3, 2, true);
        adapter.StartBattle(false, 0);
        ASSERT_EQ(player.GetTarget(), &adapter.GetEntryTarget());
        // No frame runs between this call and the end of the scope, so the effect cannot finish
        // and drop the target itself. The adapter has to take it back, or the player would keep a
        // pointer into a destroyed object.
        adapter.EndBattle(true);
    }
    EXPECT_EQ(player.GetTarget(), nullptr) << "the adapter took its target with it";
    game::BattleEntryTarget none;
    EXPECT_TRUE(none.IsDone()) << "no battle: nothing to wait for";
}

TEST_F(BattleModeAdapterTest, TheBattleLoopReachesTheMenuHostOnlyWhileItExists) {
    // Installed once, before there is a host. The answers below change from false to true without
    // a second install, so the links look for the host at each call.
    BattleModeAdapter::InstallMenuHostLinks();
    EXPECT_FALSE(game::BattleLoopSeams::MenuHostExists());
    EXPECT_FALSE(game::BattleLoopSeams::MenuIsBusy());
    auto* menuHost = eng::GameObject::Create("Host")->AddComponent<game::MenuWindowHost>();
    EXPECT_TRUE(game::BattleLoopSeams::MenuHostExists());
    EXPECT_FALSE(game::BattleLoopSeams::MenuIsSpeedUpOn()) << "no window controller yet";
    game::BattleLoopSeams::MenuRequestRefresh();
    EXPECT_TRUE(menuHost->refreshRequested);
}

TEST_F(BattleModeAdapterTest, TheStagesPanelRoutineRunsOnTheMenuHost) {
    BattleModeAdapter::InstallMenuHostLinks();
    const auto& start = game::BattleStageSeams::Current().menuStartPanelRoutine;
    ASSERT_TRUE(start) << "installed with the host's links";
    start(1);  // no host: nothing starts
    auto* menuHost = eng::GameObject::Create("Host")->AddComponent<game::MenuWindowHost>();
    // The same function object as in the call without a host; this time there is an object to run
    // the routine on.
    start(1);
    // The two extra frames carry the routine past its waiting limit, so that it reports its end. A
    // count of exactly 1 also shows that the earlier call left nothing running.
    Frames(game::MenuWindowHost::kPanelWaitFrames + 2);
    EXPECT_EQ(console().Count(eng::LogType::Error, "the panel routine (1) ended"), 1u)
        << "one routine, on the host, waiting for a set-up that never comes";
    EXPECT_EQ(menuHost->GetPanelPhase(), -1);
}

TEST_F(BattleModeAdapterTest, TheBattleDataRecordsOfTheRunLoadOnceTheStartRoutineHasSetTheContextUp) {
    // The file is read as binary, so its bytes arrive unchanged. The extra parentheses around the
    // first iterator below keep the line from being parsed as a function declaration.
    std::ifstream in(testing_support::SampleDataRoot() / "registry.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(text));
    eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    auto run = std::make_shared<game::RunContext>();
    // The data assets are filled in and the run made current before the start routine, which takes
    // the list from the current context.
    run->battle.dataAssets = {{"battle_data", "battle_record"}};
    game::SharedContext::Instance().SetCurrent(run);
    BattleModeAdapter adapter{eng::Ref<game::BattleController>(controller)};
    Run(adapter.CreateStartRoutine({}));
    // Run steps the routine without engine frames, so the load cannot have finished yet; the next
    // line gives it up to 60.
    EXPECT_FALSE(Battle().GetBattleData().HasRecord()) << "the record loads in the background";
    ASSERT_TRUE(host.RunUntil([this] { return Battle().GetBattleData().HasRecord(); }, 60));
    EXPECT_EQ(Battle().GetBattleData().GetFormationOffset(1), 0.5f) << "the sample's record";
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
}

TEST_F(BattleModeAdapterTest, AHeldSpawnerIsTakenOverItsStageReappliedAndItsFormationRoutineWaitsForIt) {
    BattleModeAdapter adapter{eng::Ref<game::BattleController>(controller)};
    Run(adapter.CreateStartRoutine({}));
    // Run would never return if this routine waited for a spawner that does not exist.
    Run(adapter.FormationRoutine());  // no spawner yet: ends at once
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": []})"));
    // The seams go in before the director starts its encounter load, which has to come up with a
    // prepared spawner.
    game::BattleObjectSpawner::InstallEncounterSeams();
    auto* director = eng::GameObject::Create("Director")->AddComponent<game::FieldEffectDirector>();
    director->StartEncounterLoad(0, 1);
    ASSERT_NE(director->GetPrepared(), nullptr);

    // The third argument decides: true takes over the spawner the director holds, and false,
    // further down, makes a new one for the same first two arguments.
    adapter.PrepareSpawner(0, 1, true);
    EXPECT_EQ(adapter.GetSpawner(), director->GetPrepared().get()) << "the encounter's spawner";
    adapter.ReleaseSpawner();
    adapter.PrepareSpawner(0, 1, false);
    EXPECT_NE(adapter.GetSpawner(), director->GetPrepared().get()) << "a spawner of its own";
    // The spawner taken over and the one made here each count once.
    EXPECT_EQ(adapter.GetSpawnerCount(), 2);

    // Nothing loads (the registry is empty), so the formation routine ends on its first step.
    eng::Routine formation = adapter.FormationRoutine();
    EXPECT_FALSE(formation.MoveNext());
    // The stage is requested again: with no background record for it, the spawner names it.
    adapter.ApplyStage(7);
    const std::vector<std::string>& errors = adapter.GetSpawner()->GetErrors();
    ASSERT_FALSE(errors.empty());
    // The newest error is checked, because the failed requests from the empty registry may have
    // left earlier ones in the list.
    EXPECT_NE(errors.back().find("background record with id 7"), std::string::npos) << errors.back();
}

TEST_F(BattleModeAdapterTest, ThePauseGuideShowsThePageOfTheBattleSettings) {
    // The host exists before the start routine runs, as that routine gives it the page function.
    auto* menuHost = eng::GameObject::Create("Host")->AddComponent<game::MenuWindowHost>();
    BattleModeAdapter adapter{eng::Ref<game::BattleController>(controller)};
    Run(adapter.CreateStartRoutine({}));
    ASSERT_TRUE(menuHost->battle.pauseGuidePage);
    EXPECT_EQ(menuHost->battle.pauseGuidePage(), 0) << "a battle's settings start at 0";
    // The second reading gives 3 with no new install, so the function reads the battle's settings
    // at each call and keeps no copy.
    Battle().SetSettingsValue(3);
    EXPECT_EQ(menuHost->battle.pauseGuidePage(), 3);
}

}  // namespace
