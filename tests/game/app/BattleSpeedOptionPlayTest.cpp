// The battle speed chosen in the running game: the keys of the input script start a new game, open the field
// menu's options page and step its battle speed row to Fastest; the user record keeps step 4, and a battle
// started from the sample's field afterwards runs at twice the speed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/platform/SystemClock.h"
#include "game/app/BootTestSupport.h"
#include "game/app/EncounterTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/PlayScriptOptions.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/UserSettings.h"
#include "game/data/master/UserSettingsBlock.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/menu/options/MenuOptionsScreen.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

// Plays an input script through the booted game, then drives the encounter by direct calls. The
// fixture's helpers look up the scene root and battle controller afresh on each call, so wait
// conditions can poll them while scenes change. Once the field is back, the test checks the stored
// settings and the speed factor, then sets the factor to 1, so that the 2 read at the end has to
// come from the battle's start. Map change, placement, encounter step and commit must keep their
// order, as each builds on the one before.
class BattleSpeedOptionPlayTest : public EngineTest {
protected:
    game::MainSceneRoot* Root() const { return eng::FindObjectOfType<game::MainSceneRoot>(); }
    // Gives -1 while the root is missing or not ready, which matches neither state the waits look
    // for (3 and 13).
    int MainState() const {
        game::MainSceneRoot* root = Root();
        return root != nullptr && root->ready ? root->GetMainSceneStateTyped() : -1;
    }
    // State 13 alone is not enough: the controller must also exist and report that it runs.
    bool Running() const {
        auto* controller = eng::FindObjectOfType<game::BattleController>();
        return MainState() == 13 && controller != nullptr && controller->IsRunning();
    }
};

TEST_F(BattleSpeedOptionPlayTest, TheOptionsPagesFastestBattleSpeedRunsTheNextBattleAtTwiceTheSpeed) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/options_battle_speed.txt";
    const play_script::PlayScript script = play_script::Read(path);
    std::vector<std::string> warnings;
    eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 1, 1, 9, 0, 0));
    play_script::Start(host, script, warnings);

    // The page the menu opened is the game-play options screen.
    bool sawScreen = false;
    // State 3 can already hold before the menu opens, so the frame count keeps the wait from
    // ending before frame 1720.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // Latched while polling, because the screen may be gone again by the time the wait
            // ends.
            sawScreen = sawScreen || eng::FindObjectOfType<game::options::MenuOptionsScreen>() != nullptr;
            return MainState() == 3 && eng::Time::frameCount() >= 1720;
        },
        1900))
        << "the field never came back after the options page";
    EXPECT_TRUE(sawScreen) << "the field menu's options page is the game-play options screen";
    const auto& settings = game::UserDataManager::Instance().GetSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetOptionC(), 4) << "the battle speed row stored Fastest";
    // Compared with a freshly constructed block, so the check follows the default if that changes.
    EXPECT_EQ(settings->GetOptionA(), game::UserSettingsBlock{}.OptionA)
        << "the battle options page's own setting is left alone";
    EXPECT_FLOAT_EQ(game::BattleManager::Instance().GetSpeedFactor(), 2.0f) << "applied at once";

    // Mistwood Road's next encounter, started where the player stands on its encounter ground.
    game::BattleManager::Instance().SetSpeedFactor(1.0f);
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(2, 0, 0);
    Root()->GetFieldHost()->RequestMapChange(std::move(request), false, 0);
    game::FieldMapController* map = nullptr;
    // Each poll sets `map` anew; the id check keeps the wait from ending on the field that was
    // there before the request.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return MainState() == 3 && map != nullptr && map->GetPlayer() != nullptr &&
                   map->GetEncounterChecker() != nullptr && map->GetCurrentMapId() == 2;
        },
        900));
    game::FieldActor* player = map->GetPlayer();
    const std::optional<eng::Vector3> road =
        boot_test::EncounterGroundNear(*map, player->transform()->localPosition());
    ASSERT_TRUE(road.has_value());
    player->Place(*road, player->gameObject()->layer(), 0);
    // Seeded just before the step, so the roll does not depend on how many numbers earlier frames
    // drew.
    eng::Random::InitState(1234);
    game::EncounterChecker* checker = map->GetEncounterChecker();
    checker->SetEnabled(true);
    // Both values start at the threshold, so the single step below is enough for an encounter.
    checker->SetState(checker->GetThreshold(), checker->GetThreshold());
    checker->UpdateArea(*player, true);
    ASSERT_TRUE(checker->OnStep(*player, game::UserDataManager::Instance().GetPartyCharacters()));
    // The step only leaves the encounter pending; this commit sends it on to the battle.
    ASSERT_TRUE(checker->CommitPending());
    ASSERT_TRUE(host.RunUntil([&] { return Running(); }, 900)) << "the road's battle never began";
    EXPECT_FLOAT_EQ(game::BattleManager::Instance().GetSpeedFactor(), 2.0f)
        << "the battle start took the stored step 4";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
