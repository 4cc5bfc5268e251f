// Mistwood Road's side events through the real start-up and frame loop. The solo trial: a new game (the
// title's keys), the opening scene's party, a Herb Tonic in the bag, Mistwood Road entered and the road's
// trial event fired. The entry selection opens; the keys pick the Herb Tonic and Ada; Ada alone fights the
// entry's battle by herself until she falls (the battle's end is what matters here), and the field's return
// event puts the waiting party back in place. The scene-set switch: refused while the title's set is current,
// it shows the field's four scenes once the main set holds the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/SystemClock.h"
#include "engine/ui/Text.h"
#include "game/app/BootScenes.h"
#include "game/app/BootTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/battle/core/BattleManager.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldEventHost.h"
#include "game/menu/grids/ItemUsePromptScreen.h"
#include "game/menu/grids/ItemUsePromptView.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "support/EngineTest.h"

namespace {

using eng::KeyCode;

class MistwoodSideEventsPlayTest : public EngineTest {
protected:
    MistwoodSideEventsPlayTest() : EngineTest(Config()) {}
    static eng::EngineConfig Config() {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.workerThreads = 2;
        return config;
    }

    void SetUp() override {
        lines.Attach(console());
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(boot_test::ReadText(input / "title_new_game.txt")));
        // The battle reseeds the generator from "now": a set clock fights the same battle on every run.
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 1, 1, 9, 0, 0));
        boot_test::Boot(host);
    }

    game::MainSceneRoot* Root() const { return eng::FindObjectOfType<game::MainSceneRoot>(); }
    static int MainState() { return boot_test::MainState(); }
    bool Logged(const std::string& text) const { return lines.Contains(text); }
    std::string Log() const { return lines.All(); }
    bool EnteredMap(int map) const { return Logged("Field: entered map " + std::to_string(map) + " "); }
    game::ItemUsePromptScreen* Screen() const {
        return game::SelectionLauncher::HasInstance()
                   ? dynamic_cast<game::ItemUsePromptScreen*>(game::SelectionLauncher::Instance()->panel())
                   : nullptr;
    }
    // Mistwood Road entered from a new game, the opening over.
    void EnterTheRoad() {
        ASSERT_TRUE(host.RunUntil([&] { return EnteredMap(1) && MainState() == 3; }, 1500)) << Log();
        ASSERT_TRUE(game::OpeningSceneDemo::Run(
            host, [](const std::string&) {}, [](const std::string& line) { ADD_FAILURE() << line; }));
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(2, 0, 0);
        Root()->GetFieldHost()->RequestMapChange(std::move(request), false, 0);
        ASSERT_TRUE(host.RunUntil([&] { return EnteredMap(2) && MainState() == 3; }, 900)) << Log();
    }
    void Tap(KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Frames(3);
    }
    // The character number at each active place (0 for a free one).
    static std::vector<std::int32_t> Places() {
        std::vector<std::int32_t> numbers;
        for (const auto& entry : game::UserDataManager::Instance().GetPartyEntries()) {
            const game::OwnedCharacter* character =
                entry != nullptr ? game::CharacterLookup::Find(entry->GetCharacterId()) : nullptr;
            numbers.push_back(character != nullptr ? character->GetCharacterId() : 0);
        }
        return numbers;
    }

    boot_test::ConsoleLines lines;
};

TEST_F(MistwoodSideEventsPlayTest, AdaFightsTheTrialAloneAndThePartyTakesItsPlacesAgain) {
    EnterTheRoad();
    ASSERT_FALSE(HasFatalFailure());
    game::PartyRules::AddItemById(1, 1);  // a Herb Tonic, the trial's entry
    game::FieldEventHost* field = Root()->GetFieldHost();
    const std::vector<std::int32_t> party = Places();
    ASSERT_EQ(party, (std::vector<std::int32_t>{1, 2, 3, 4}));

    ASSERT_TRUE(field->FireEvent("mistwood_solo_trial")) << Log();
    ASSERT_TRUE(host.RunUntil([&] { return Screen() != nullptr && Screen()->CurrentState() == 2; }, 600))
        << "the trial's message goes on and the entry list opens\n"
        << Log();
    const auto& entries = Screen()->entries();
    const auto tonic =
        std::find_if(entries.begin(), entries.end(), [](const auto& row) { return row.masterId == 1; });
    ASSERT_NE(tonic, entries.end());
    for (auto at = entries.begin(); at != tonic; ++at)
        Tap(KeyCode::RightArrow);
    // The item, its confirmation (Yes, left of No), then the first member once the member row is up.
    Tap(KeyCode::Return);
    ASSERT_TRUE(host.RunUntil([&] { return Screen()->CurrentState() == 8; }, 60)) << Log();
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(host.RunUntil([&] { return Screen()->CurrentState() == 6; }, 240)) << Log();
    EXPECT_EQ(Screen()->view->memberDetailName->text(), "Ada");
    Tap(KeyCode::Return);

    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 13; }, 600)) << "the solo battle starts\n" << Log();
    EXPECT_EQ(Root()->GetStateParameters()->GetInt(game::BattleParameters::kFormationId, 0), 201);
    EXPECT_EQ(Places(), (std::vector<std::int32_t>{0, 0, 1, 0})) << "Ada alone, at place 2";
    EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, 2), -1001);

    // The solo battle fights by itself (the entry's battle runs the party's own behaviour, not the command
    // menu); the foes struck down (as the developer page's control does) end it quickly. A fallen solo
    // fighter would end the game: the trial's formation carries no defeat-return flag.
    ASSERT_TRUE(
        host.RunUntil([] { return game::BattleManager::Instance().GetPartyUnits().size() == 1; }, 600));
    for (const auto& foe : game::BattleManager::Instance().GetEnemyUnits())
        foe->GetParameters()->SetCurrentHp(0);
    const bool back = host.RunUntil(
        [&] {
            if (eng::Time::frameCount() % 15 == 0)
                eng::InputScript::Current().Tap(KeyCode::Return, eng::Time::frameCount() + 1);
            return MainState() == 3;
        },
        6000);
    ASSERT_TRUE(back) << "the field comes back\n" << Log();
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'solo_battle' ended"); }, 900))
        << "the field's return event runs\n"
        << Log();
    EXPECT_EQ(Places(), party) << "everyone back in place";
    EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, 2), 0);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
    for (const char* command : {"OpenSoloBattleEntry", "EncounterEntry", "RestoreStashedParty"})
        EXPECT_EQ(console().Count(eng::LogType::Error, command), 0u) << command << "\n" << Log();
    EXPECT_TRUE(Logged("Event 'mistwood_solo_trial' ended: end kind 0")) << Log();
}

TEST_F(MistwoodSideEventsPlayTest, TheSceneSetSwitchWaitsForTheFieldsSetAndThenShowsItsFourScenes) {
    ASSERT_TRUE(host.RunUntil(
        [] {
            return game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerE>() !=
                   nullptr;
        },
        600));
    game::EventScriptContext context;
    try {
        game::EventCommands::Table().at("SwitchFieldSceneSet")(context);
        ADD_FAILURE() << "the title's set is not the field's";
    } catch (const game::ScriptException& error) {
        EXPECT_NE(std::string(error.what()).find("game::SceneSetControllerE"), std::string::npos)
            << error.what();
    }

    EnterTheRoad();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Root()->GetFieldHost()->FireEvent("mistwood_scene_switch")) << Log();
    const auto main = game::SceneRegistry::Instance().GetCurrentControllerAs<game::MainSceneSetController>();
    ASSERT_NE(main, nullptr);
    const auto shown = [&main] {
        std::vector<std::string> names;
        for (const auto& entry : main->GetActiveEntries())
            names.push_back(entry->name);
        return names;
    };
    // While the event looks on, the four show; the field's walking state then shows its own again.
    ASSERT_TRUE(
        host.RunUntil([&] { return shown() == game::MainSceneSetController::FieldSceneSetScenes(); }, 30))
        << Log();
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'mistwood_scene_switch' ended: end kind 0"); }, 300))
        << Log();
    EXPECT_EQ(console().Count(eng::LogType::Error, "SwitchFieldSceneSet"), 0u) << Log();
}

}  // namespace
