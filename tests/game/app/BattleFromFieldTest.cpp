// A random battle started from the field through the real start-up and frame loop: a new game (the title's
// keys), the opening scene's party, Mistwood Road entered, the field's encounter request, then the battle
// played by keys only (the input script `battle_from_field.txt`): every member attacks a foe, the foes
// act, the battle is won, the result window is closed by Decide and the field comes back with the party as
// the battle left it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "game/app/BootScenes.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/battle/core/BattleManager.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BattleFromFieldTest : public EngineTest {
protected:
    BattleFromFieldTest() : EngineTest(Config()) {}
    static eng::EngineConfig Config() {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.workerThreads = 2;
        return config;
    }

    void SetUp() override {
        console().set_listener([this](const eng::LogEntry& entry) { lines.push_back(entry.text); });
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
        eng::InputScript::Current().Merge(eng::InputScript::Parse(ReadText(input / "title_new_game.txt")));
        eng::InputScript::Current().Merge(eng::InputScript::Parse(ReadText(input / "battle_from_field.txt")));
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
    bool EnteredMap(int map) const { return Logged("Field: entered map " + std::to_string(map) + " "); }

    std::vector<std::string> lines;
};

TEST_F(BattleFromFieldTest, TheRoadsEncounterIsFoughtByKeysWonAndTheFieldComesBackWithThePartyAsItLeft) {
    ASSERT_TRUE(host.RunUntil([&] { return EnteredMap(1) && MainState() == 3; }, 1500)) << Log();
    ASSERT_TRUE(game::OpeningSceneDemo::Run(
        host, [](const std::string&) {}, [](const std::string& line) { ADD_FAILURE() << line; }));
    ASSERT_EQ(game::UserDataManager::Instance().Characters().size(), 4u);

    game::FieldEventHost* field = Root()->GetFieldHost();
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(2, 1, 0);
    field->RequestMapChange(std::move(request), false, 0);
    ASSERT_TRUE(host.RunUntil([&] { return EnteredMap(2) && MainState() == 3; }, 900)) << Log();

    game::UserDataManager& user = game::UserDataManager::Instance();
    const std::int32_t victories = user.GetVictoryCount();
    eng::Random::InitState(1234);
    field->StartEncounterBattle(1, false, 0, 0, 0);
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 13; }, 300)) << Log();
    ASSERT_TRUE(Logged("BattleModeController: main state 13 entered; the battle starts")) << Log();

    // The keys alone play it: the battle is won, its result window closes and the field comes back.
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 3000)) << Log();
    EXPECT_EQ(user.GetVictoryCount(), victories + 1) << "the result window counted the win";
    std::size_t attacks = 0;
    for (const std::string& line : game::BattleManager::Instance().GetLogLines())
        attacks += line.find("physical attack") != std::string::npos ? 1 : 0;
    EXPECT_GE(attacks, 2u) << "the members' Attack orders were played";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
    for (const auto& character : user.Characters())
        EXPECT_GT(character->GetParameters()->GetCurrentHp(), 0) << "the party stands as the battle left it";
}

}  // namespace
