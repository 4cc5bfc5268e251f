// An encounter met on the very step into Mistwood Road's east exit, the warp to the Lantern Shrine: a new
// game's opening, the road entered, the player put one tile short of the exit with the step counter at its
// threshold, and a held key that walks the step. The step both ends on the warp and rolls the encounter.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "engine/platform/SystemClock.h"
#include "game/app/BootScenes.h"
#include "game/app/BootTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/battle/core/BattleController.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "support/EngineTest.h"

namespace {

class RoadExitEncounterPlayTest : public EngineTest {
protected:
    RoadExitEncounterPlayTest() : EngineTest(Config()) {}
    static eng::EngineConfig Config() {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.workerThreads = 2;
        return config;
    }

    void SetUp() override {
        console().set_listener([this](const eng::LogEntry& entry) { lines.push_back(entry.text); });
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(boot_test::ReadText(input / "title_new_game.txt")));
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 1, 1, 9, 0, 0));
        game::BootScenes::RegisterAll();
        host.Boot(game::BootScenes::kFirstScene);
    }

    game::MainSceneRoot* Root() const { return eng::FindObjectOfType<game::MainSceneRoot>(); }
    int MainState() const {
        game::MainSceneRoot* root = Root();
        return root != nullptr && root->ready ? root->GetMainSceneStateTyped() : -1;
    }
    std::size_t Count(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                ++count;
        return count;
    }
    bool Logged(const std::string& text) const { return Count(text) > 0; }
    std::string Log() const {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }
    bool Fighting() const {
        auto* controller = eng::FindObjectOfType<game::BattleController>();
        return MainState() == 13 && controller != nullptr && controller->IsRunning();
    }
    game::FieldMapController* Map() const {
        auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
        return scene != nullptr ? scene->GetMapController() : nullptr;
    }

    // The opening played and Mistwood Road entered at its west entrance, tile (3, 4).
    void EnterRoad() {
        const auto entered = [&](int id) { return Logged("Field: entered map " + std::to_string(id) + " "); };
        ASSERT_TRUE(host.RunUntil([&] { return entered(1) && MainState() == 3; }, 1500)) << Log();
        ASSERT_TRUE(game::OpeningSceneDemo::Run(
            host, [](const std::string&) {}, [](const std::string& line) { ADD_FAILURE() << line; }));
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(2, 0, 0);
        Root()->GetFieldHost()->RequestMapChange(std::move(request), false, 0);
        ASSERT_TRUE(host.RunUntil([&] { return entered(2) && MainState() == 3; }, 900)) << Log();
    }

    // The player put on tile (38, 4), one short of the east exit (column 39), the step counter one step
    // from its threshold; then right is held for one step.
    void StepIntoExitWithEncounterDue() {
        game::FieldMapController* map = Map();
        ASSERT_NE(map, nullptr);
        game::FieldActor* player = map->GetPlayer();
        const eng::Vector3 entrance = player->transform()->localPosition();
        player->Place({entrance.x + 35.0f * 16.0f, entrance.y, entrance.z}, player->gameObject()->layer(), 0);
        eng::Random::InitState(1234);
        ASSERT_NO_FATAL_FAILURE(DueEncounter());
        const std::int64_t now = eng::Time::frameCount();
        eng::InputScript::Current().Hold(eng::KeyCode::RightArrow, now + 2, now + 12);
    }

    // The road's step counter at its threshold: the next step on encounter ground meets a battle.
    void DueEncounter() {
        game::FieldMapController* map = Map();
        ASSERT_NE(map, nullptr);
        game::EncounterChecker* checker = map->GetEncounterChecker();
        ASSERT_NE(checker, nullptr);
        checker->SetEnabled(true);
        checker->SetState(checker->GetThreshold(), checker->GetThreshold());
        checker->UpdateArea(*map->GetPlayer(), true);
    }

    // Decide every fifteen frames (Attack on the first foe, then the result window) until the field walks
    // again.
    bool FightUntilTheFieldWalks(int maxFrames) {
        for (int frames = 0; frames < maxFrames; frames += 15) {
            if (MainState() == 3)
                return true;
            eng::InputScript::Current().Tap(eng::KeyCode::Return, eng::Time::frameCount() + 1);
            host.RunFrames(15);
        }
        return false;
    }

    std::vector<std::string> lines;
};

TEST_F(RoadExitEncounterPlayTest, AnEncounterOnTheStepIntoTheShrineWarpIsFoughtAndTheNextOneSetsUp) {
    ASSERT_NO_FATAL_FAILURE(EnterRoad());
    ASSERT_NO_FATAL_FAILURE(StepIntoExitWithEncounterDue());

    // The battle the step met takes the step: it is fought on the road, and the warp does not start under it.
    ASSERT_TRUE(host.RunUntil([&] { return Fighting(); }, 900)) << Log();
    EXPECT_EQ(Count("Field: battle mode with formation "), 1u) << Log();
    EXPECT_FALSE(Logged("MapLinkAction: the warp to map 3 plays")) << Log();
    ASSERT_TRUE(FightUntilTheFieldWalks(6000)) << Log();
    EXPECT_FALSE(Logged("Field: entered map 3 ")) << Log();
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Map()->GetCurrentMapId(), 2) << "the battle returns to the road\n" << Log();

    // The road's next encounter sets up: a step back west with the counter due starts the next battle.
    ASSERT_NO_FATAL_FAILURE(DueEncounter());
    const std::int64_t now = eng::Time::frameCount();
    eng::InputScript::Current().Hold(eng::KeyCode::LeftArrow, now + 2, now + 12);
    ASSERT_TRUE(host.RunUntil([&] { return Fighting(); }, 900)) << Log();
    EXPECT_EQ(Count("Field: battle mode with formation "), 2u) << Log();
    ASSERT_TRUE(FightUntilTheFieldWalks(6000)) << Log();

    // The exit the first battle took the step from still leads on: the step back onto it warps to the shrine.
    const std::int64_t later = eng::Time::frameCount();
    eng::InputScript::Current().Hold(eng::KeyCode::RightArrow, later + 2, later + 12);
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Field: entered map 3 ") && MainState() == 3; }, 900))
        << Log();
    EXPECT_EQ(Count("Field: battle mode with formation "), 2u) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

}  // namespace
