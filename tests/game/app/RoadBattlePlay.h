/*
 * Boots the game with fixed input and a fixed clock and drives it into a running battle on map 2.
 * SetUp boots the host; a test then calls StartRoadBattle, which moves on by two signals: the
 * console lines gathered in `lines` and the main scene's state. Its ASSERT checks end only
 * StartRoadBattle itself, so a caller has to check for a fatal failure before it uses the battle's
 * objects or `map`.
 */
#pragma once

// The road's battle played from the field by keys: a new game's opening and the walk onto Mistwood Road
// (`title_new_game.txt`), then the encounter started where the player stands and fought by the Decide taps of
// `battle_from_field.txt` (each member attacks the first foe). A fixture for the play tests that look at the
// running battle's objects.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "engine/platform/SystemClock.h"
#include "game/app/BootScenes.h"
#include "game/app/EncounterTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/battle/core/BattleController.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace road_battle {

// A path that cannot be opened gives an empty string, not an error. Binary mode keeps the file's
// line ends as they are.
inline std::string ReadInputText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RoadBattlePlay : public EngineTest {
protected:
    RoadBattlePlay() : EngineTest(Config()) {}
    // Static because it runs as the argument of the base constructor, before this object's own
    // members exist.
    static eng::EngineConfig Config() {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.workerThreads = 2;
        return config;
    }

    void SetUp() override {
        // Set before the boot, so that `lines` also holds what the boot prints.
        console().set_listener([this](const eng::LogEntry& entry) { lines.push_back(entry.text); });
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(ReadInputText(input / "title_new_game.txt")));
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(ReadInputText(input / "battle_from_field.txt")));
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 1, 1, 9, 0, 0));
        game::BootScenes::RegisterAll();
        host.Boot(game::BootScenes::kFirstScene);
    }

    game::MainSceneRoot* Root() const { return eng::FindObjectOfType<game::MainSceneRoot>(); }
    // Gives -1 while there is no root or it is not ready, so a wait for state 3 or 13 just goes
    // on.
    int MainState() const {
        game::MainSceneRoot* root = Root();
        return root != nullptr && root->ready ? root->GetMainSceneStateTyped() : -1;
    }
    // Searches everything printed since SetUp; `lines` is never cleared, so a text found once
    // stays found.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::string Log() const {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }
    bool Running() const {
        auto* controller = eng::FindObjectOfType<game::BattleController>();
        return MainState() == 13 && controller != nullptr && controller->IsRunning();
    }

    // The opening played, Mistwood Road entered and the player on its encounter ground; then the road's next
    // encounter started there and run until the battle runs.
    void StartRoadBattle() {
        // The space after the number ends it: the text for map 1 does not match a line about map
        // 15.
        const auto entered = [&](int id) { return Logged("Field: entered map " + std::to_string(id) + " "); };
        // The log line stays true once printed, so the state is asked for as well.
        ASSERT_TRUE(host.RunUntil([&] { return entered(1) && MainState() == 3; }, 1500)) << Log();
        // Progress text is dropped, while each reported problem becomes a test failure of its own
        // before the assertion ends the method.
        ASSERT_TRUE(game::OpeningSceneDemo::Run(
            host, [](const std::string&) {}, [](const std::string& line) { ADD_FAILURE() << line; }));
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(2, 0, 0);
        Root()->GetFieldHost()->RequestMapChange(std::move(request), false, 0);
        ASSERT_TRUE(host.RunUntil([&] { return entered(2) && MainState() == 3; }, 900)) << Log();
        map = eng::FindObjectOfType<game::FieldSceneController>()->GetMapController();
        ASSERT_NE(map, nullptr);
        game::FieldActor* player = map->GetPlayer();
        const eng::Vector3 entrance = player->transform()->localPosition();
        // Empty when no encounter ground is found near the entrance; the check comes before the
        // value is used.
        const std::optional<eng::Vector3> road = boot_test::EncounterGroundNear(*map, entrance);
        ASSERT_TRUE(road.has_value());
        player->Place(*road, player->gameObject()->layer(), 0);
        // Seeded only here, so that random draws made during the opening and the walk do not shift
        // those of the encounter.
        eng::Random::InitState(1234);

        game::EncounterChecker* checker = map->GetEncounterChecker();
        checker->SetEnabled(true);
        // Both values are set to the checker's own threshold, so that the single OnStep below
        // starts an encounter without a walk.
        checker->SetState(checker->GetThreshold(), checker->GetThreshold());
        // Runs after Place, so that the area is taken from the player's new ground and not from
        // the entrance.
        checker->UpdateArea(*map->GetPlayer(), true);
        ASSERT_TRUE(
            checker->OnStep(*map->GetPlayer(), game::UserDataManager::Instance().GetPartyCharacters()));
        ASSERT_TRUE(checker->CommitPending());
        ASSERT_TRUE(host.RunUntil([&] { return Running(); }, 900)) << Log();
    }

    std::vector<std::string> lines;
    // Not owned; null until StartRoadBattle has entered map 2.
    game::FieldMapController* map = nullptr;
};

}  // namespace road_battle
