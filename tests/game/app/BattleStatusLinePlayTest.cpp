// The battle menu's condition line in the running game: the road's encounter started from the field (as in
// BattleFromFieldTest). A party member who takes the sample's poison and then its blind shows them on its
// status row's line (the sample's English names), one a second in turn, once the battle hands the menu its
// lists again; with the conditions gone the line falls idle, and the battle plays on. In the shrine's
// formation 5 the Lantern Shade's Dim Glare blinds a member on its own turn: the member's view shows blind's
// mark and its row's line the name, and both clear when the blind ends.

#include <gtest/gtest.h>

#include <filesystem>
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
#include "game/app/BootTestSupport.h"
#include "game/app/EncounterTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/StatusMarker.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/StatusLine.h"
#include "support/EngineTest.h"

namespace {

class BattleStatusLinePlayTest : public EngineTest {
protected:
    BattleStatusLinePlayTest() : EngineTest(Config()) {}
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
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 1, 1, 9, 0, 0));
        boot_test::Boot(host);
    }

    static game::MainSceneRoot* Root() { return eng::FindObjectOfType<game::MainSceneRoot>(); }
    static int MainState() { return boot_test::MainState(); }
    bool Logged(const std::string& text) const { return lines.Contains(text); }
    std::string Log() const { return lines.All(); }
    bool Running() const {
        auto* controller = eng::FindObjectOfType<game::BattleController>();
        return MainState() == 13 && controller != nullptr && controller->IsRunning();
    }
    // The status panel of the battle menu the command window host loaded.
    static game::lists::PartyStatusPanel* StatusPanel() {
        if (!game::MenuWindowHost::HasInstance())
            return nullptr;
        auto* root =
            dynamic_cast<game::lists::BattleMenuRoot*>(game::MenuWindowHost::Instance()->GetController());
        game::lists::BattleCommandMenu* menu = root != nullptr ? root->commandMenu() : nullptr;
        return menu != nullptr ? menu->statusPanel.get() : nullptr;
    }
    // The full status row the menu bound to the unit.
    static game::lists::PartyStatusRow* RowOf(const game::BattleUnit* unit) {
        game::lists::PartyStatusPanel* panel = StatusPanel();
        if (panel != nullptr)
            for (const auto& row : panel->rows())
                if (row && row->Data() == unit)
                    return row.get();
        return nullptr;
    }
    // The battle hands the menu its lists again, as it does after an action.
    void Refresh() {
        game::BattleLoopSeams::MenuRequestRefresh();
        host.RunFrames(2);
    }
    // A new game through the opening to Mistwood Road, the player placed on its encounter ground.
    bool WalkToTheRoad() {
        const auto entered = [&](int id) { return Logged("Field: entered map " + std::to_string(id) + " "); };
        if (!host.RunUntil([&] { return entered(1) && MainState() == 3; }, 1500)) {
            ADD_FAILURE() << "no field after the title: " << Log();
            return false;
        }
        if (!game::OpeningSceneDemo::Run(
                host, [](const std::string&) {}, [](const std::string& line) { ADD_FAILURE() << line; }))
            return false;
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(2, 0, 0);
        Root()->GetFieldHost()->RequestMapChange(std::move(request), false, 0);
        if (!host.RunUntil([&] { return entered(2) && MainState() == 3; }, 900)) {
            ADD_FAILURE() << "the road did not load: " << Log();
            return false;
        }
        map = eng::FindObjectOfType<game::FieldSceneController>()->GetMapController();
        if (map == nullptr)
            return false;
        game::FieldActor* player = map->GetPlayer();
        const eng::Vector3 entrance = player->transform()->localPosition();
        const std::optional<eng::Vector3> road = boot_test::EncounterGroundNear(*map, entrance);
        if (!road.has_value()) {
            ADD_FAILURE() << "no encounter ground on the road";
            return false;
        }
        player->Place(*road, player->gameObject()->layer(), 0);
        return true;
    }
    // The road's encounter rolled under a fixed seed at the player's place.
    void StartTheRoadsEncounter() {
        eng::Random::InitState(1234);
        game::FieldActor* player = map->GetPlayer();
        game::EncounterChecker* checker = map->GetEncounterChecker();
        checker->SetEnabled(true);
        checker->SetState(checker->GetThreshold(), checker->GetThreshold());
        checker->UpdateArea(*player, true);
        ASSERT_TRUE(checker->OnStep(*player, game::UserDataManager::Instance().GetPartyCharacters()));
        ASSERT_TRUE(checker->CommitPending());
    }

    boot_test::ConsoleLines lines;
    game::FieldMapController* map = nullptr;
};

TEST_F(BattleStatusLinePlayTest, AConditionedMembersRowRotatesItsConditionNames) {
    ASSERT_TRUE(WalkToTheRoad());
    StartTheRoadsEncounter();
    ASSERT_TRUE(host.RunUntil([&] { return Running(); }, 900)) << Log();

    game::BattleUnit* member = game::BattleManager::Instance().GetPartyUnits().front();
    ASSERT_TRUE(host.RunUntil([&] { return RowOf(member) != nullptr; }, 300))
        << "the battle handed the menu its party";
    game::StatusLine* line = RowOf(member)->conditionLine.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->CurrentState(), 0) << "no condition: the line rests";

    // Poison (row 2) and blind (row 3) are the sample's display group 1.
    const auto* poison = game::RecordLookup::Find<game::ConditionRecord>(2);
    const auto* blind = game::RecordLookup::Find<game::ConditionRecord>(3);
    ASSERT_NE(poison, nullptr);
    ASSERT_NE(blind, nullptr);
    game::BattleUnitStatus* status = member->GetParameters();
    ASSERT_NE(status, nullptr);
    status->Conditions().push_back(poison);
    Refresh();
    EXPECT_EQ(line->CurrentState(), 2);
    EXPECT_EQ(line->label.text->text(), "Poison");
    EXPECT_TRUE(line->label.text->isActiveAndEnabled());

    status->Conditions().push_back(blind);
    Refresh();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        host.RunFrames(61);
        shown.push_back(line->label.text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Blind", "Poison", "Blind"})) << "a second each, in turn";

    std::erase_if(status->Conditions(),
                  [&](const game::ConditionRecord* c) { return c == poison || c == blind; });
    Refresh();
    EXPECT_EQ(line->CurrentState(), 0) << "nothing left to show";
    EXPECT_FALSE(line->label.text->isActiveAndEnabled());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

// The sample's blind (condition 681, content record 3) and the shrine's formation with the Lantern Shade.
constexpr int kBlind = 681;
constexpr int kShadesFormation = 5;

TEST_F(BattleStatusLinePlayTest, TheLanternShadesDimGlareMarksAndNamesTheBlindedMemberUntilItEnds) {
    ASSERT_TRUE(WalkToTheRoad());
    const auto* formation = game::RecordLookup::Find<game::FormationRecord>(kShadesFormation);
    ASSERT_NE(formation, nullptr);
    eng::Random::InitState(1234);
    map->BeginEncounterBattle(formation, 0);
    ASSERT_TRUE(host.RunUntil([&] { return Running(); }, 900)) << Log();
    EXPECT_EQ(Root()->GetStateParameters()->GetInt(game::BattleParameters::kFormationId, 0),
              kShadesFormation);

    // The party waits for orders; the foes' gauges fill and the Shade glares at a member on its turn.
    game::BattleManager& battle = game::BattleManager::Instance();
    const auto blinded = [&]() -> game::BattleUnit* {
        for (game::BattleUnit* unit : battle.GetPartyUnits())
            if (game::BattleUtility::HasCondition(unit->GetParameters()->Conditions(), kBlind))
                return unit;
        return nullptr;
    };
    ASSERT_TRUE(host.RunUntil([&] { return blinded() != nullptr; }, 3000)) << Log();
    game::BattleUnit* member = blinded();
    // The condition manager gives the new condition its behaviour when it next brings the units up to date,
    // once the glare has played and every unit stands idle.
    const auto behaviourHeld = [&] {
        for (const auto& behaviour : member->GetConditionBehaviours())
            if (behaviour != nullptr && behaviour->GetConditionId() == kBlind)
                return true;
        return false;
    };
    ASSERT_TRUE(host.RunUntil(behaviourHeld, 600)) << Log();
    game::BattleUnitView* view = game::ConditionUnitParts::View(member);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->statusMarkerShown) << "blind's mark on the member's view";
    EXPECT_EQ(view->statusMarkerId, kBlind);
    EXPECT_EQ(view->statusMarkerText, "Blind") << "the condition's name, as the message table gives it";
    ASSERT_NE(view->statusMarker.get(), nullptr) << "the sample's views carry a status marker";
    EXPECT_TRUE(view->statusMarker->gameObject()->activeSelf());

    Refresh();
    ASSERT_NE(RowOf(member), nullptr);
    game::StatusLine* line = RowOf(member)->conditionLine.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->CurrentState(), 2);
    EXPECT_EQ(line->label.text->text(), "Blind");
    EXPECT_TRUE(line->label.text->isActiveAndEnabled());

    // The blind ends: its behaviour's end takes the mark off, and the line falls idle.
    battle.GetConditionManager().RemoveCondition(*member, kBlind);
    EXPECT_FALSE(game::BattleUtility::HasCondition(member->GetParameters()->Conditions(), kBlind));
    EXPECT_FALSE(view->statusMarkerShown);
    EXPECT_EQ(view->statusMarkerId, -1);
    EXPECT_EQ(view->statusMarkerText, "");
    EXPECT_FALSE(view->statusMarker->gameObject()->activeSelf());
    Refresh();
    EXPECT_EQ(line->CurrentState(), 0) << "nothing left to show";
    EXPECT_FALSE(line->label.text->isActiveAndEnabled());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

}  // namespace
