#include "game/battle/tasks/BattleActionTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/EffectPrefabFile.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/effects/EffectStage.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

// The sample battle with its effect launcher, effect record 901 whose object is the sample's physical hit,
// and an action of effect 901.
class BattleActionTaskEffectTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        auto* effects = const_cast<game::RecordDictionary<game::Table44Record>*>(
            game::RecordLookup::All<game::Table44Record>());
        ASSERT_NE(effects, nullptr);
        effects->Put(master_test::MakeRecord<game::Table44Record>({{0, 901}}));
        game::EffectPrefabFile::Register(engine().assets(), "battle/effects/physical_hit");
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "battle_effect", "value": {"entries": [{"key": "901",
                                                            "value": "battle/effects/physical_hit"}]}}]})"));
        launcher = game::BattleEffectLauncher::CreateOn(*scene);
        ASSERT_NE(launcher, nullptr);
        Battle().SetEffectLauncher(launcher);
        action = Action(party[0].get(), Command(730, 2));
        action->targets = {foes[0].get()};
        action->effectId = 901;
    }
    void TearDown() override { Battle().SetEffectLauncher(nullptr); }
    // The effect copies the launcher's stage plays.
    int Played() const {
        int count = 0;
        for (int i = 0; i < scene->transform()->childCount(); ++i)
            count += scene->transform()->GetChild(i)->childCount();
        return count;
    }

    std::shared_ptr<game::BattleEffectLauncher> launcher;
    time_test::ActionPtr action;
};

TEST_F(BattleActionTaskEffectTest, ALoadedMainEffectPlaysOnTheBattlesLauncher) {
    game::BattleActionTask task;
    task.effectTable->Prepare(*action);
    for (int frame = 0; frame < 30 && !task.effectTable->AllLoaded(); ++frame)
        Frames(1);
    ASSERT_NE(task.effectTable->GetMainEffectAsset(), nullptr) << "the physical hit loads for effect 901";
    EXPECT_EQ(Played(), 0);
    task.effectTable->PlayMainEffect();
    EXPECT_EQ(Played(), 1) << "a copy of the effect plays on the stage";

    // Without a launcher the play shows nothing and fails nothing.
    Battle().SetEffectLauncher(nullptr);
    EXPECT_NO_THROW(task.effectTable->PlayMainEffect());
    EXPECT_EQ(Played(), 1);
}

// A party member's action whose command kind's row names effect 901, as does the command type table's first
// row for the tail: each plays a copy of the physical hit on the launcher's stage; a foe's action plays the
// tail only.
TEST_F(BattleActionTaskEffectTest, TheKindAndTailEffectsPlayOnTheBattlesLauncher) {
    auto* types = const_cast<game::RecordDictionary<game::Table87Record>*>(
        game::RecordLookup::All<game::Table87Record>());
    ASSERT_NE(types, nullptr);
    ASSERT_NE(types->begin(), types->end());
    types->Put(master_test::MakeRecord<game::Table87Record>({{0, types->begin()->GetId()}, {23, 901}}));
    types->Put(master_test::MakeRecord<game::Table87Record>({{0, 960}, {1, 650}, {2, -1}, {3, 901}}));
    auto attack = Action(party[0].get(), Command(731, 650));
    attack->targets = {foes[0].get()};
    game::BattleActionTask task;
    task.effectTable->Prepare(*attack);
    for (int frame = 0; frame < 30 && !task.effectTable->AllLoaded(); ++frame)
        Frames(1);
    ASSERT_TRUE(task.effectTable->AllLoaded());
    task.effectTable->PlayTailEffect();
    EXPECT_EQ(Played(), 1);
    task.effectTable->PlayKindEffect();
    EXPECT_EQ(Played(), 2);

    auto bite = Action(foes[0].get(), Command(732, 650));
    bite->targets = {party[0].get()};
    game::BattleActionTask foeTask;
    foeTask.effectTable->Prepare(*bite);
    for (int frame = 0; frame < 30 && !foeTask.effectTable->AllLoaded(); ++frame)
        Frames(1);
    foeTask.effectTable->PlayKindEffect();
    foeTask.effectTable->PlayTailEffect();
    EXPECT_EQ(Played(), 3) << "a foe's action plays no kind effect";
}

// The launcher's stage and a new effect root under it; set up (with no tracks) it is done after its first
// frame, not set up it never is.
game::EffectRoot* AddRoot(eng::GameObject& scene, const char* name, bool setUp) {
    auto* stage = scene.GetComponentInChildren<game::EffectStage>(true);
    if (stage == nullptr)
        return nullptr;
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform()->SetParent(stage->transform(), false);
    auto* root = object->AddComponent<game::EffectRoot>();
    if (setUp)
        root->Setup(nullptr, {}, {}, 0, nullptr);
    return root;
}

// The stages that wait on the battle's playback go on once the launcher's effects have finished: busy while
// an effect on its stage runs, idle once it is over; without a launcher there is nothing to wait for.
TEST_F(BattleActionTaskEffectTest, ThePlaybackIsBusyWhileAnEffectRunsAndIdleOnceItIsOver) {
    EXPECT_TRUE(game::BattleResourceSet::IsPlaybackIdle()) << "nothing played yet";
    game::EffectRoot* root = AddRoot(*scene, "ShortEffect", true);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(game::BattleResourceSet::IsPlaybackIdle()) << "the effect runs";
    Frames(2);
    EXPECT_TRUE(root->IsDone());
    EXPECT_TRUE(game::BattleResourceSet::IsPlaybackIdle());

    AddRoot(*scene, "NeverSetUp", false);
    EXPECT_FALSE(game::BattleResourceSet::IsPlaybackIdle());
    Battle().SetEffectLauncher(nullptr);
    EXPECT_TRUE(game::BattleResourceSet::IsPlaybackIdle()) << "no launcher: nothing runs";
}

// An effect that never finishes (here a root never set up) is stopped once the playback has been busy for its
// limit, with a warning naming it, so a stage waiting on the playback goes on. The physical hit beside it,
// whose tracks find no sprite on these units, plays out its window on nothing and is not among them.
TEST_F(BattleActionTaskEffectTest, AnEffectThatNeverEndsIsStoppedAfterTheLimitWithAWarning) {
    game::BattleActionTask task;
    task.effectTable->Prepare(*action);
    for (int frame = 0; frame < 30 && !task.effectTable->AllLoaded(); ++frame)
        Frames(1);
    task.effectTable->PlayMainEffect();
    game::EffectRoot* stuck = AddRoot(*scene, "StuckEffect", false);
    ASSERT_NE(stuck, nullptr);
    EXPECT_FALSE(game::BattleResourceSet::IsPlaybackIdle());
    const int limitFrames = static_cast<int>(game::BattleEffectLauncher::kPlaybackLimitSeconds * 60.0f);
    Frames(limitFrames - 120);
    EXPECT_FALSE(game::BattleResourceSet::IsPlaybackIdle())
        << "two seconds short of the limit it still waits";
    EXPECT_FALSE(stuck->IsDone());
    Frames(180);
    EXPECT_TRUE(game::BattleResourceSet::IsPlaybackIdle());
    EXPECT_TRUE(stuck->IsDone()) << "the runaway roots are stopped";
    for (const auto* root : scene->GetComponentsInChildren<game::EffectRoot>(true))
        EXPECT_TRUE(root->IsDone()) << root->gameObject()->name();
    bool warned = false;
    bool namesTheHit = false;
    for (const eng::LogEntry& entry : console().entries()) {
        if (entry.text.find("still run after") == std::string::npos)
            continue;
        warned = warned || entry.text.find("StuckEffect") != std::string::npos;
        namesTheHit = namesTheHit || entry.text.find("physical_hit") != std::string::npos;
    }
    EXPECT_TRUE(warned);
    EXPECT_FALSE(namesTheHit) << "the physical hit ended by itself";
    EXPECT_TRUE(game::BattleResourceSet::IsPlaybackIdle()) << "and stays idle";
}

}  // namespace
