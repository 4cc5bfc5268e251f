// The battle's value popups in the running game: the road's encounter fought by keys (as in
// BattleFromFieldTest) with the hit-effect rule on and the sample's Attack marked as a blow (command category
// 4, in a copy of the sample data), so that every blow asks the battle utility for its value popup. Each is a
// label popup the battle scene's popup spawner makes under its parent; once the spawner is gone the next
// battle's blows make none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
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
#include "game/app/MainSceneRoot.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/BattlePopupSpawner.h"
#include "game/ui/widgets/BattlePopups.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

std::string ReadInputText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The rules in force with the hit-effect rule on.
class HitEffectRules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetRuleMode3() const override { return 1; }
};

// A copy of the sample data whose Attack (command 11) has category 4 (its int04).
class BlowDataCopy {
public:
    BlowDataCopy() {
        std::filesystem::copy(testing_support::SampleDataRoot(), folder_.Path(),
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path table = folder_.Path() / "master" / "command.csv";
        std::string text = ReadInputText(table);
        const std::string attack = "\n11,0,command.attack,command.attack,,0,1,0,";
        const std::size_t at = text.find(attack);
        if (at == std::string::npos)
            throw std::runtime_error("the sample's Attack row changed");
        text.replace(at, attack.size(), "\n11,0,command.attack,command.attack,,0,1,4,");
        std::ofstream(table, std::ios::binary) << text;
    }
    const std::filesystem::path& root() const { return folder_.Path(); }

private:
    testing_support::TempFolder folder_{"kestrel-popups"};
};

class BattlePopupPlayTest : protected BlowDataCopy, public EngineTest {
protected:
    BattlePopupPlayTest() : EngineTest(Config(root())) {}
    static eng::EngineConfig Config(const std::filesystem::path& root) {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = root;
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
    // Runs the battle to the field again, noting every label popup alive on a frame.
    void FightNoting() {
        ASSERT_TRUE(host.RunUntil([&] { return MainState() == 13; }, 300)) << Log();
        ASSERT_TRUE(host.RunUntil(
            [&] {
                for (game::BattleLabelPopup* popup : eng::FindObjectsOfType<game::BattleLabelPopup>())
                    if (seen.insert(popup->GetInstanceID()).second)
                        popups.push_back({popup->value(), popup->transform()->parent()->gameObject()});
                return MainState() == 3;
            },
            7000))
            << Log();
    }

    struct Seen {
        std::int32_t value;
        eng::GameObject* parent;
    };
    std::vector<std::string> lines;
    game::FieldMapController* map = nullptr;
    std::set<int> seen;
    std::vector<Seen> popups;
};

TEST_F(BattlePopupPlayTest, EveryBlowShowsALabelPopupOfTheSpawnerAndNoneOnceTheSpawnerIsGone) {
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
    std::optional<eng::Vector3> road;
    for (int tiles = 1; tiles < 48 && !road; ++tiles)
        for (const eng::Vector3 at : {eng::Vector3{entrance.x, entrance.y - 16.0f * tiles, entrance.z},
                                      eng::Vector3{entrance.x, entrance.y + 16.0f * tiles, entrance.z}}) {
            const auto area = map->GetEncounterAt({at.x, at.y}, true);
            if (!road && area.has_value() && area->group != nullptr && area->group->HasFormations())
                road = at;
        }
    ASSERT_TRUE(road.has_value());
    player->Place(*road, player->gameObject()->layer(), 0);
    eng::Random::InitState(1234);
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<HitEffectRules>());

    Encounter();
    FightNoting();
    ASSERT_TRUE(game::BattlePopupSpawner::HasInstance());
    game::BattlePopupSpawner& spawner = *game::BattlePopupSpawner::Instance();
    EXPECT_TRUE(spawner.Loaded());
    std::size_t blows = 0;
    for (const std::string& line : game::BattleManager::Instance().GetLogLines())
        blows += line.find("physical attack") != std::string::npos ? 1 : 0;
    ASSERT_GE(blows, 2u) << Log();
    EXPECT_GE(popups.size(), 2u) << "the members' blows showed their popups\n" << Log();
    for (const Seen& popup : popups) {
        EXPECT_EQ(popup.parent, spawner.popupParent.get()) << "made under the spawner's parent";
        EXPECT_GE(popup.value, 1);
    }

    // Without the spawner the blows ask for popups and get none.
    eng::Object::Destroy(spawner.gameObject());
    host.RunFrames(1);
    EXPECT_FALSE(game::BattleSeams::Current().showValuePopup);
    const std::size_t before = popups.size();
    Encounter();
    FightNoting();
    EXPECT_EQ(popups.size(), before);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

}  // namespace
