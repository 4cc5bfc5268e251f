// Brann's escape in the road's battle, played in-process (`battle_pilfer_flee.txt`, whose taps count from the
// playthrough's stages, so the playthrough runs beside it as in the host's run): once his Flee rolls the
// escape, his motion controller holds him in the escape run and locks his standing motion, his picture runs
// from his place in the party's row and stays where the run ends, and the other three still win.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/app/PlayTestProbes.h"
#include "game/app/Playthrough.h"
#include "game/app/PlaythroughStage.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"
#include "support/EngineTest.h"

namespace {

class BattleEscapeRunPlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) { return console().Contains(text); }
    bool RunUntil(const std::function<bool()>& test, int frames) {
        return play_probe::RunUntil(host, *playthrough, test, frames);
    }
    void RunFrames(int frames) {
        RunUntil([] { return false; }, frames);
    }

    std::unique_ptr<game::Playthrough> playthrough;
};

TEST_F(BattleEscapeRunPlayTest, TheEscapedMemberRunsOffHeldAndLockedWhileTheOthersWin) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/battle_pilfer_flee.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    const std::optional<std::size_t> battleStage = game::PlaythroughStage::Find("battle");
    ASSERT_TRUE(battleStage.has_value());
    playthrough = std::make_unique<game::Playthrough>(
        *battleStage, [](const std::string&) {}, [](const std::string& line) { ADD_FAILURE() << line; });
    console().set_listener([this](const eng::LogEntry& entry) { playthrough->OnGameLine(entry.text); });
    ASSERT_TRUE(RunUntil([&] { return Logged("Battle: Brann orders command 4 on 4 targets"); }, 20000))
        << "his third turn takes Flee";

    game::BattleManager& battle = game::BattleManager::Instance();
    ASSERT_EQ(battle.GetPartyUnits().size(), 4u);
    game::BattleUnit& brann = *battle.GetPartyUnits()[1];
    auto* motion = dynamic_cast<game::UnitMotionController*>(brann.GetMotionControl());
    ASSERT_NE(motion, nullptr);
    eng::GameObject* object = game::BattleController::ViewObjectOf(brann);
    ASSERT_NE(object, nullptr);
    game::BattleUnitView* view = object->GetComponent<game::BattleUnitView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(motion->IsHeld());
    EXPECT_EQ(motion->GetLockCount(), 0);

    ASSERT_TRUE(RunUntil([&] { return Logged("the escape roll 44 against a chance of 50: escaped"); }, 600));
    ASSERT_TRUE(RunUntil([&] { return motion->IsHeld(); }, 120)) << "the escape holds his motion";
    EXPECT_EQ(motion->GetLockCount(), 1) << "and locks his standing motion once";
    EXPECT_EQ(motion->GetActorStateKey(), 8) << "the escape run";
    const eng::Vector3 place = view->GetActorLocalPosition();

    // The run ends by itself; he then stays where it took him.
    RunFrames(60);
    const eng::Vector3 end = view->GetActorLocalPosition();
    EXPECT_NE(end.x, place.x) << "he ran from his place";
    RunFrames(30);
    EXPECT_EQ(view->GetActorLocalPosition(), end);
    EXPECT_TRUE(motion->IsHeld());

    ASSERT_TRUE(RunUntil([&] { return Logged("Rewards: Cela gains"); }, 6000)) << "the others win";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
