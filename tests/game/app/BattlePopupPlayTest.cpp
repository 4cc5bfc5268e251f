// The battle's value popups in the running game: the road's encounter started from the field and fought by
// keys (as in BattleFromFieldTest). While the battle runs, the battle utility's value popup between a
// member's view and a foe's view is a label popup the battle scene's popup spawner makes under its parent,
// over the foe; once the spawner is gone the utility shows none, and the battle still plays to its end. (The
// sample's blows carry no extra value, so its hit-effect rule asks for no popup of its own.)

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "engine/ui/Text.h"
#include "game/app/BootScenes.h"
#include "game/app/EncounterTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/BattlePopupSpawner.h"
#include "game/ui/widgets/BattlePopups.h"
#include "support/EngineTest.h"

namespace {

std::string ReadInputText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BattlePopupPlayTest : public EngineTest {
protected:
    BattlePopupPlayTest() : EngineTest(Config()) {}
    static eng::EngineConfig Config() {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.workerThreads = 2;
        return config;
    }

    void SetUp() override {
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
    int MainState() const {
        game::MainSceneRoot* root = Root();
        return root != nullptr && root->ready ? root->GetMainSceneStateTyped() : -1;
    }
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
    // Starts the road's next encounter where the player stands.
    void Encounter() {
        game::EncounterChecker* checker = map->GetEncounterChecker();
        checker->SetEnabled(true);
        checker->SetState(checker->GetThreshold(), checker->GetThreshold());
        checker->UpdateArea(*map->GetPlayer(), true);
        ASSERT_TRUE(
            checker->OnStep(*map->GetPlayer(), game::UserDataManager::Instance().GetPartyCharacters()));
        ASSERT_TRUE(checker->CommitPending());
    }
    // The view objects of the first party member and the first foe, once the battle runs.
    static std::pair<eng::GameObject*, eng::GameObject*> Views() {
        game::BattleManager& battle = game::BattleManager::Instance();
        return {game::BattleController::ViewObjectOf(*battle.GetPartyUnits().front()),
                game::BattleController::ViewObjectOf(*battle.GetEnemyUnits().front())};
    }
    bool Running() const {
        auto* controller = eng::FindObjectOfType<game::BattleController>();
        return MainState() == 13 && controller != nullptr && controller->IsRunning();
    }

    std::vector<std::string> lines;
    game::FieldMapController* map = nullptr;
};

TEST_F(BattlePopupPlayTest, TheRunningBattlesValuePopupIsTheSpawnersLabelPopupAndNoneOnceTheSpawnerIsGone) {
    const auto entered = [&](int id) { return Logged("Field: entered map " + std::to_string(id) + " "); };
    ASSERT_TRUE(host.RunUntil([&] { return entered(1) && MainState() == 3; }, 1500)) << Log();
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
    const std::optional<eng::Vector3> road = boot_test::EncounterGroundNear(*map, entrance);
    ASSERT_TRUE(road.has_value());
    player->Place(*road, player->gameObject()->layer(), 0);
    eng::Random::InitState(1234);

    Encounter();
    ASSERT_TRUE(host.RunUntil([&] { return Running(); }, 900)) << Log();
    ASSERT_TRUE(game::BattlePopupSpawner::HasInstance());
    game::BattlePopupSpawner& spawner = *game::BattlePopupSpawner::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return spawner.Loaded(); }, 30))
        << "the battle's start loaded its assets";
    const auto [member, foe] = Views();
    ASSERT_NE(member, nullptr);
    ASSERT_NE(foe, nullptr);
    eng::GameObject* shown = game::BattleUtility::ShowValuePopup(member, foe, 25);
    ASSERT_NE(shown, nullptr) << Log();
    auto* popup = shown->GetComponent<game::BattleLabelPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shown->transform()->parent(), spawner.GetParentTransform())
        << "made under the spawner's parent";
    EXPECT_EQ(popup->value(), 25);
    EXPECT_EQ(popup->target(), foe->transform());
    EXPECT_EQ(popup->first(), member->transform());
    EXPECT_EQ(shown->transform()->position().x, foe->transform()->position().x) << "over the foe";
    EXPECT_EQ(popup->label->text(), "25");

    // Without the spawner the utility shows nothing and the battle plays on to the field.
    eng::Object::Destroy(spawner.gameObject());
    host.RunFrames(1);
    EXPECT_FALSE(game::BattleSeams::Current().showValuePopup);
    EXPECT_EQ(game::BattleUtility::ShowValuePopup(member, foe, 25), nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 7000)) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

}  // namespace
