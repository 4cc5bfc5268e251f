// A random battle started from the field through the real start-up and frame loop: a new game (the title's
// keys), the opening scene's party, Mistwood Road entered, the player set down in the road's encounter zone,
// the encounter checker's step at its threshold (the road's group rolled on the seeded generator) and the end
// of that step, then the battle played by keys only (the input script `battle_from_field.txt`): every member
// attacks while the foes strike back on their turns, the battle is won, the result window is closed by Decide
// and the field comes back with the party as the battle left it (the foes' blows stay).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "engine/native/store/FakeStore.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "game/app/BootScenes.h"
#include "game/app/EncounterTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/battle/ai/ConditionAiSelector.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleEntryTarget.h"
#include "game/battle/core/BattleLogRecorder.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattlePreparation.h"
#include "game/battle/formulas/Variant6PartyParameterRules.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/data/hooks/BattleUnitRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/FieldEffectPlayer.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/party/ResultWindow.h"
#include "game/menu/title/BattleResultWindow.h"
#include "game/menu/title/ObtainedItemsPanel.h"
#include "game/menu/title/ResultPageView.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/EffectRuleTable.h"
#include "game/system/platform/AchievementTracker.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/ui/managers/ItemRowView.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/MenuPanelManager.h"
#include "game/ui/managers/MenuSceneRoot.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/managers/ResultWindowHost.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"

namespace {

// The sample's Mana Draught (`content` 2), what an Ash Wisp leaves.
constexpr std::int32_t kBattleFromFieldManaDraught = 2;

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
        // The battle reseeds the generator from "now" as it begins, as the game does: a set clock, as a
        // playthrough sets it, fights the same battles on every run (the real clock would give every run
        // battles of its own, some of which these keys cannot win before they run out).
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 1, 1, 9, 0, 0));
        // The platform stand-in runs and knows the sample's first-victory achievement.
        eng::FakeStore::Current().SetAvailable(true);
        eng::FakeStore::Current().DefineAchievement("ach_first_victory");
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
    // The battle's log lines, as a log view registered with the battle context hears them.
    battle_test::BattleLogRecorder battleLog;
    ASSERT_TRUE(host.RunUntil([&] { return EnteredMap(1) && MainState() == 3; }, 1500)) << Log();
    ASSERT_TRUE(game::OpeningSceneDemo::Run(
        host, [](const std::string&) {}, [](const std::string& line) { ADD_FAILURE() << line; }));
    ASSERT_EQ(game::UserDataManager::Instance().Characters().size(), 4u);

    game::FieldEventHost* field = Root()->GetFieldHost();
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(2, 0, 0);
    field->RequestMapChange(std::move(request), false, 0);
    ASSERT_TRUE(host.RunUntil([&] { return EnteredMap(2) && MainState() == 3; }, 900)) << Log();

    game::UserDataManager& user = game::UserDataManager::Instance();
    const std::int32_t victories = user.GetVictoryCount();
    std::map<std::int32_t, std::int32_t> experienceBefore;
    for (const auto& character : user.Characters())
        experienceBefore[character->GetId()] = character->GetCappedValue();
    // The road's encounter: the step that reaches the threshold rolls the road's group on the seeded
    // generator, and the end of the step starts the pending battle.
    auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
    ASSERT_NE(scene, nullptr);
    game::FieldMapController* map = scene->GetMapController();
    ASSERT_NE(map, nullptr);
    game::EncounterChecker* checker = map->GetEncounterChecker();
    ASSERT_NE(checker, nullptr);
    game::FieldActor* player = map->GetPlayer();
    ASSERT_NE(player, nullptr);
    // The player stands where the road's encounters are (the entrance itself is free of them), as a walk
    // down the road would leave it.
    const eng::Vector3 entrance = player->transform()->localPosition();
    const std::optional<eng::Vector3> road = boot_test::EncounterGroundNear(*map, entrance);
    ASSERT_TRUE(road.has_value()) << "the road has an encounter zone";
    player->Place(*road, player->gameObject()->layer(), 0);
    eng::Random::InitState(1234);
    checker->SetEnabled(true);
    checker->SetState(checker->GetThreshold(), checker->GetThreshold());
    checker->UpdateArea(*player, true);
    ASSERT_TRUE(checker->OnStep(*player, user.GetPartyCharacters())) << "a battle is pending";
    ASSERT_TRUE(checker->CommitPending());
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 13; }, 300)) << Log();
    ASSERT_TRUE(Logged("BattleModeController: main state 13 entered; the battle starts")) << Log();
    ASSERT_NE(Root()->GetStateParameters(), nullptr);
    const std::int32_t formation =
        Root()->GetStateParameters()->GetInt(game::BattleParameters::kFormationId, 0);
    EXPECT_GE(formation, 1);
    EXPECT_LE(formation, 4) << "one of the road's formations";

    // The field scene made the effect director (on a child of its own); the road's entry effect plays and,
    // shown, waits for the battle scene as its target.
    ASSERT_TRUE(game::FieldEffectDirector::HasInstance());
    game::FieldEffectDirector& director = *game::FieldEffectDirector::Instance();
    EXPECT_EQ(director.transform()->parent(), scene->transform());
    EXPECT_EQ(director.parent.get(), director.transform()) << "its effects are made under it";
    EXPECT_FALSE(director.IsIdle()) << "the entry effect plays";
    EXPECT_TRUE(game::MenuOverlayController::IsSceneBusy());
    // Watched frame by frame below: the battle scene hands on the battle once it has started it, and the
    // director goes idle only after that, with the battle's start sequence up.
    bool battleTargetSeen = false;
    int keyWhenIdle = -1;
    const auto watchDirector = [&] {
        if (dynamic_cast<const game::BattleEntryTarget*>(director.GetPlayer()->GetTarget()) != nullptr)
            battleTargetSeen = true;
        if (keyWhenIdle < 0 && director.IsIdle())
            if (auto* running = eng::FindObjectOfType<game::BattleController>())
                keyWhenIdle = running->CurrentKey();
    };

    game::BattleManager& battle = game::BattleManager::Instance();
    ASSERT_TRUE(host.RunUntil(
        [&] {
            watchDirector();
            return battle.GetPartyUnits().size() == 4;
        },
        300));
    // Build variant 6's equipment rules give the members' parameters: a hand's power is its weapon's (no
    // sample weapon is special), and the natural hit rate stays the game constant's, so blows land as before.
    ASSERT_NE(game::ServiceHub::Instance().GetProviderAs<game::Variant6PartyParameterRules>(
                  game::HubSlot::RulesProviderA),
              nullptr);
    // The variant's unit rules choose each member's behaviour: no condition forces one, and the battle is
    // not flagged, so every member takes the player's commands.
    EXPECT_NE(dynamic_cast<const game::ConditionAiSelector*>(
                  game::ServiceHub::Instance().GetSideHook<game::BattleUnitRuleHook>().GetProvider().get()),
              nullptr);
    for (const game::BattleUnit* unit : battle.GetPartyUnits()) {
        const game::OwnedCharacter* member = unit->GetCharacter();
        ASSERT_NE(member, nullptr);
        ASSERT_NE(unit->GetController(), nullptr);
        EXPECT_TRUE(unit->GetController()->HoldsPartyInputBehaviour()) << "slot " << unit->GetSlotIndex();
        EXPECT_EQ(member->GetParameters()->GetNaturalValue(game::ParameterKind::HitRate),
                  game::GameConstants::GetInt(game::RulesProviderA::kHitRateKey));
        const game::EquipmentRecord* weapon =
            member->Equipment().contains(1) ? member->Equipment().at(1)->GetKindTwoDetail() : nullptr;
        EXPECT_EQ(game::Variant6PartyParameterRules::GetWeaponPowerForHand(member, 1),
                  weapon != nullptr ? weapon->GetInt(8) : 0);
    }
    // The battle's preparation chain ran, in full, before the battle took its units.
    EXPECT_EQ(game::BattlePreparation::LastSummary().chains, 1);
    EXPECT_FALSE(game::BattlePreparation::LastSummary().failed) << Log();
    EXPECT_TRUE(Logged("Battle preparation: done in ")) << Log();
    EXPECT_EQ(game::EffectRuleTable::Instance().GetBuildCount(), 1) << "the effect rules were read";

    // The road's formations open as kind 3: the encounter line goes to the battle menu host's message line,
    // and the battle waits for the unit views. A foe's view that fades in for 4 s holds the encounter
    // message past its own 2 s; the view's frame update ends the fade and the battle runs.
    auto* controller = eng::FindObjectOfType<game::BattleController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(host.RunUntil(
        [&] {
            watchDirector();
            return controller->CurrentKey() == game::BattleController::kEncounterMessage;
        },
        300));
    EXPECT_TRUE(Logged("Battle: the message line shows \"Foes bar the road!\"")) << Log();
    ASSERT_FALSE(battle.GetEnemyUnits().empty());
    auto* foeView = const_cast<game::BattleUnitView*>(dynamic_cast<const game::BattleUnitView*>(
        game::FindActorView(battle.GetEnemyUnits().front()->GetView().get())));
    ASSERT_NE(foeView, nullptr);
    foeView->FadeIn(4.0f);
    int held = 0;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            watchDirector();
            ++held;
            return controller->IsRunning();
        },
        600));
    EXPECT_TRUE(battleTargetSeen) << "the battle scene was the entry effect's target";
    EXPECT_GE(keyWhenIdle, game::BattleController::kShowBattlefield) << "idle once the battlefield shows";
    EXPECT_TRUE(director.IsIdle());
    EXPECT_EQ(director.GetPlayer()->GetTarget(), nullptr) << "the finished effect dropped its target";
    EXPECT_GE(held, 4 * 60 - 5) << "the encounter message waited for the fading view";
    EXPECT_FALSE(foeView->IsFading());
    // Each foe's body is drawn on a strip of its own: four vertices a row and one row above the top, handed
    // to the body's mesh filter, with the smallest of the sample's overlays that holds the sprite; the fade's
    // frames ran the strip's update, which left the rows where the plain strip has them.
    for (const game::BattleUnit* foe : battle.GetEnemyUnits()) {
        const auto* view =
            dynamic_cast<const game::BattleUnitView*>(game::FindActorView(foe->GetView().get()));
        ASSERT_NE(view, nullptr);
        game::BattleSpriteRenderer* body = view->body.get();
        ASSERT_NE(body, nullptr);
        const eng::Mesh* strip = body->GetQuadMesh();
        ASSERT_NE(strip, nullptr) << "slot " << foe->GetSlotIndex();
        const auto rows = static_cast<std::size_t>(body->GetQuadHeight());
        EXPECT_GT(rows, 0u);
        EXPECT_EQ(strip->vertices().size(), 4 * rows + 4);
        EXPECT_EQ(body->GetComponent<eng::MeshFilter>()->sharedMesh(), strip);
        EXPECT_EQ(strip->vertices().back().y, static_cast<float>(rows + 1));
        const auto* overlay = dynamic_cast<const eng::Texture2D*>(
            body->GetMaterial()->GetTexture(game::BattleSpriteRenderer::kOverlayTextureProperty));
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->width(), 64) << "a sprite of at most 64 x 64";
    }

    // The keys alone play it: the battle is won, its result window closes and the field comes back.
    const auto resultShown = [] {
        return game::ResultWindowHost::HasInstance() &&
               game::ResultWindowHost::Instance()->window() != nullptr &&
               game::ResultWindowHost::Instance()->windowRoot->activeSelf();
    };
    ASSERT_TRUE(host.RunUntil(resultShown, 6000)) << "the sample's result window shows\n" << Log();
    EXPECT_EQ(MainState(), 13) << "the battle waits for it";
    // The battle menu's window host is the battle menu scene's: its root prepared and set it up when the
    // scene joined the main set, and steps it (the host, then the panel manager) in each frame of state 13.
    auto* menuRoot = eng::FindObjectOfType<game::MenuSceneRoot>();
    ASSERT_NE(menuRoot, nullptr);
    EXPECT_EQ(menuRoot->GetSceneName(), game::MainSceneSetController::Data().sceneNames[4]);
    EXPECT_TRUE(menuRoot->IsStarted());
    ASSERT_TRUE(game::MenuWindowHost::HasInstance());
    EXPECT_EQ(game::MenuWindowHost::Instance()->transform()->root(), menuRoot->transform());
    EXPECT_TRUE(game::MenuWindowHost::Instance()->IsReady());
    {
        const int menuSteps = menuRoot->GetMenuUpdateCount();
        const int panelSteps = game::MenuPanelManager::Instance().GetUpdateCount();
        Frames(3);
        ASSERT_EQ(MainState(), 13);
        EXPECT_EQ(menuRoot->GetMenuUpdateCount(), menuSteps + 3);
        EXPECT_EQ(game::MenuPanelManager::Instance().GetUpdateCount(), panelSteps + 3);
    }
    // The road's foes each leave their drop (formation 3's two Ash Wisps a Mana Draught each): after the gain
    // page the window shows its items page, the draughts merged into its first row and the other rows hidden,
    // until Decide goes on; the party holds them.
    ASSERT_EQ(formation, 3) << "the seeded roll's formation";
    auto* window =
        dynamic_cast<game::title::BattleResultWindow*>(game::ResultWindowHost::Instance()->window());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(host.RunUntil(
        [&] { return window->CurrentState() == game::title::BattleResultWindow::kItems; }, 1500))
        << "the items page follows the gain page\n"
        << Log();
    // The gain page shows what the game's reward rules gave: every member able to act the same share of the
    // foes' experience, stored with the party, which holds it at the level that experience reaches.
    {
        auto* page = dynamic_cast<game::ResultWindow*>(window->pageView.get());
        ASSERT_TRUE(page != nullptr && page->gainRowsPanel) << "the sample's page view";
        std::vector<std::int32_t> gains;
        for (const eng::Ref<game::GainRow>& row : page->gainRowsPanel->rows)
            if (row && row->gain() != 0)
                gains.push_back(row->gain());
        ASSERT_FALSE(gains.empty());
        for (std::int32_t gain : gains)
            EXPECT_EQ(gain, gains.front()) << "one share for every member able to act";
        std::size_t raised = 0;
        for (const auto& character : user.Characters()) {
            const std::int32_t gained = character->GetCappedValue() - experienceBefore[character->GetId()];
            if (gained == 0)
                continue;
            ++raised;
            EXPECT_EQ(gained, gains.front()) << character->GetName();
            EXPECT_EQ(
                character->GetParameters()->GetPermanentBonus(game::ParameterKind::Level),
                game::GameRules::ResolveValue(character->GetGrowthValueA(), character->GetCappedValue(), 1))
                << character->GetName();
        }
        EXPECT_EQ(raised, gains.size()) << "the store holds what the page shows";
    }
    game::title::ObtainedItemsPanel* items = window->itemsPanel.get();
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->gameObject()->activeInHierarchy());
    EXPECT_FALSE(window->pageView->gameObject()->activeSelf()) << "the page view makes way for the items";
    ASSERT_GE(items->rows.size(), 2u);
    for (std::size_t row = 0; row < items->rows.size(); ++row) {
        const game::owned::RecordRowView* shown = items->rows[row].get();
        ASSERT_TRUE(shown != nullptr && shown->rowView && shown->rowView->nameView) << "row " << row;
        EXPECT_EQ(shown->gameObject()->activeSelf(), row == 0) << "row " << row;
    }
    EXPECT_EQ(items->rows[0]->rowView->nameView->label->text(), "Mana Draught");
    std::int32_t draughts = 0;
    for (const auto& item : user.GetAllItems())
        if (item != nullptr && item->GetId() == kBattleFromFieldManaDraught)
            draughts += item->GetCount();
    EXPECT_EQ(draughts, 2) << "both draughts went to the party";
    // What the foes' blows left of each member when the battle was won.
    std::map<std::string, std::int32_t> leftHp;
    for (game::BattleUnit* unit : battle.GetPartyUnits())
        if (unit->GetCharacter() != nullptr)
            leftHp[unit->GetCharacter()->GetName()] = unit->GetParameters()->GetCurrentHp();
    ASSERT_EQ(leftHp.size(), 4u);
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 1500)) << Log();
    {
        // Back on the field the battle menu is not stepped.
        const int menuSteps = menuRoot->GetMenuUpdateCount();
        Frames(3);
        EXPECT_EQ(menuRoot->GetMenuUpdateCount(), menuSteps);
    }
    EXPECT_TRUE(Logged("BattleModeAdapter: spawner for formation " + std::to_string(formation))) << Log();
    EXPECT_EQ(user.GetVictoryCount(), victories + 1) << "the result window counted the win";
    EXPECT_TRUE(Logged("AchievementTracker: 4 records loaded")) << Log();
    EXPECT_EQ(eng::FakeStore::Current().AchievementValue("ach_first_victory"), true)
        << "the victory reached the first-victory record: progress "
        << game::AchievementTracker::Instance()->Records()[2].progress << "\n"
        << Log();
    // The checks read the booted party: every available member is at least level 1; the elder's blessing
    // (the sample's kind-1 record) is not given in this run.
    const eng::Ref<game::AchievementTracker> tracker = game::AchievementTracker::Instance();
    tracker->AddRecord({"party_level", 6, 0, 1, 0});
    // The marks are the area map's markers: none of their sites' flags is in this run's system data, so the
    // kind-5 record is not reached (with no mark rows it would be at once).
    tracker->AddRecord({"every_site", 5, 0, 1, 0});
    tracker->CheckAll();
    EXPECT_EQ(tracker->Records().back().progress, 0);
    EXPECT_EQ(tracker->Records()[tracker->Records().size() - 2].progress, 1);
    EXPECT_EQ(tracker->Records().front().progress, 0);
    EXPECT_FALSE(game::ResultWindowHost::Instance()->windowRoot->activeSelf()) << "the result window is gone";
    // Each member's menu opened and took the keys' order: Attack (command 11) on the foes.
    for (const char* member : {"Ada", "Brann", "Cela", "Dorn"}) {
        EXPECT_TRUE(Logged(std::string("Battle menu: the command menu opens for ") + member)) << member;
        EXPECT_TRUE(Logged(std::string("Battle: ") + member + " orders command 11 on")) << member;
    }
    std::size_t attacks = 0;
    for (const std::string& line : battleLog.Lines())
        attacks += line.find("physical attack") != std::string::npos ? 1 : 0;
    EXPECT_GE(attacks, 2u) << "the members' Attack orders were played";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
    // The field's party is as the battle left it: the foes' blows stay for the menu's Herb Tonic.
    int hurt = 0;
    for (const auto& character : user.Characters()) {
        const std::int32_t hp = character->GetParameters()->GetCurrentHp();
        EXPECT_EQ(hp, leftHp[character->GetName()]) << character->GetName();
        EXPECT_GT(hp, 0) << character->GetName() << " still stands";
        hurt += hp < character->GetParameters()->GetMaxHp() ? 1 : 0;
    }
    EXPECT_GE(hurt, 1) << "a foe hurt a member\n" << Log();

    // The battle scene takes the road's next encounter as well: the same keys win it.
    checker->SetEnabled(true);
    checker->SetState(checker->GetThreshold(), checker->GetThreshold());
    checker->UpdateArea(*player, true);
    ASSERT_TRUE(checker->OnStep(*player, user.GetPartyCharacters()));
    ASSERT_TRUE(checker->CommitPending());
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 13; }, 300)) << Log();
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 6000)) << Log();
    EXPECT_EQ(user.GetVictoryCount(), victories + 2);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();

    // Each entry effect ran out with its battle (none was released for want of a target), so the scene is
    // not busy and the menu opens over the field.
    EXPECT_FALSE(Logged("an effect still held")) << Log();
    EXPECT_TRUE(director.IsIdle());
    EXPECT_FALSE(game::MenuOverlayController::IsSceneBusy());
    scene->RequestSceneState5();
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 5 && Logged("Menu: opened"); }, 300)) << Log();
}

}  // namespace
