#include "game/battle/tasks/BattleActionTask.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/EffectPrefabFile.h"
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

}  // namespace
