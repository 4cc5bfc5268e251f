/*
 * Plays the battle menu end to end over a real roster, from a party unit's controller asking for a
 * command to the finished order arriving at the roster's action handler. SetUp registers the
 * prefabs, loads the menu host through its coroutines, fills the roster, gives each party member a
 * controller and hands the unit lists to the host. The tests then call a controller's Act, press
 * keys through the input script and compare the states of the root and the command menu with the
 * orders collected in `posted`. The host runs only when Step calls it, so each check belongs to a
 * known frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/ai/PartyUnitController.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuParts.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/CaptionWidgets.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/ui/managers/BattleGuidePanel.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/CursorFixture.h"

namespace {

using eng::KeyCode;
using game::lists::BattleCommandMenu;
using game::lists::BattleMenuRoot;
using testing_support::Child;
using ActionPtr = std::shared_ptr<game::BattleAction>;
using Units = std::vector<game::BattleUnit*>;

// Gives the host's panel load a component to find; showing a page has no effect in these tests.
class GuidePanel final : public game::BattleGuidePanel {
public:
    void ShowPage(std::int32_t) override {}
};

// "The Lantern Road" as it ships: Ada, Brann, Cela and Dorn against formation 1's two Mire Rats, each
// party member with its controller. The battle menu host makes the real battle menu (root, command menu and
// its windows) from its controller prefab and is stepped every frame; the player's keys come from the
// input script. What the command flow receives from the roster is kept in `posted`.
class BattleMenuPlayTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        cursor_test::LoadCursors(host, loader);
        game::BuildVariantHolder::Instance().Install(std::make_unique<party_test::FixedVariant>(6));
        game::PartyInputBehaviour::Register();
        BattleMenuRoot::InstallCommandRequests();

        // Both prefabs are registered before LoadController starts, because prefabSource below
        // looks them up by the names "test/battle_menu" and "test/guide_panel".
        eng::PrefabCatalog::Register("test/battle_menu", [](eng::GameObject* object) {
            auto* root = object->AddComponent<BattleMenuRoot>();
            root->commandMenuParent = Child(object, "Menu");
            root->captionParent = Child(object, "Caption");
            root->markerParent = Child(object, "Markers");
            root->commandMenuMaker = [](eng::GameObject* parent) {
                return battle_menu_test::MakeCommandMenu(parent);
            };
            root->captionMaker = [](eng::GameObject* parent) {
                return Child(parent, "Caption")->AddComponent<game::lists::CaptionWidget>();
            };
            root->markerMaker = [](eng::GameObject* parent) {
                return Child(parent, "Markers")->AddComponent<game::lists::MarkerStrip>();
            };
        });
        eng::PrefabCatalog::Register("test/guide_panel",
                                     [](eng::GameObject* object) { object->AddComponent<GuidePanel>(); });
        eng::GameObject* ui = eng::GameObject::CreateUI("BattleUi");
        eng::Canvas* canvas = ui->AddComponent<eng::Canvas>();
        menuHost = ui->AddComponent<game::MenuWindowHost>();
        menuHost->canvas = canvas;
        menuHost->controllerRoot = Child(ui, "ControllerRoot");
        menuHost->panelsRoot = Child(ui, "PanelsRoot");
        // The controller key gives the battle menu prefab and every other key the guide panel, so
        // the panel load needs no key of its own here.
        menuHost->prefabSource = [this](const std::string&, const std::string& key) {
            game::MenuWindowHost::PrefabLookup found;
            found.name = key == game::MenuWindowHost::kControllerKey ? "battle_menu" : "guide_panel";
            found.prefab = engine().assets().LoadPrefab("test/" + found.name);
            return found;
        };
        // Controller, panels and setup run one after another, each to its end before the next
        // begins. RunUntil is bounded, so a coroutine that never finishes fails the assertion; a
        // fatal failure in SetUp also keeps the test body from running on a half-loaded host.
        const eng::Coroutine load = menuHost->StartCoroutine(menuHost->LoadController(nullptr));
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 200));
        const eng::Coroutine panels = menuHost->StartCoroutine(menuHost->LoadPanels(nullptr));
        ASSERT_TRUE(host.RunUntil([&] { return panels.IsFinished(); }, 10));
        const eng::Coroutine setup = menuHost->StartCoroutine(menuHost->Setup(false));
        ASSERT_TRUE(host.RunUntil([&] { return setup.IsFinished(); }, 10));
        ASSERT_TRUE(menuHost->IsReady());

        game::BattleUnitRoster& roster = game::BattleManager::Instance().GetRoster();
        // The handler appends and nothing in the fixture clears the list, so `posted` holds the
        // orders of the whole test in the order they came.
        roster.SetActionHandler([this](ActionPtr action) { posted.push_back(std::move(action)); });
        FillRoster(roster, 1);
        // Each controller is initialised while the local pointer still holds it; after the move
        // the unit owns it and `controller` is empty.
        for (auto& unit : party) {
            auto controller = std::make_unique<game::PartyUnitController>();
            controller->Init(unit.get(), &roster);
            unit->SetController(std::move(controller));
        }
        // Borrowed pointers: `party` and `foes` keep owning the units.
        for (auto& unit : party)
            partyUnits.push_back(unit.get());
        for (auto& unit : foes)
            foeUnits.push_back(unit.get());
        // The host receives the addresses of these vectors, which is why they are fixture fields
        // and not locals of SetUp. The foes are passed for both the second and the third list.
        menuHost->SetLists(&partyUnits, &foeUnits, &foeUnits);
        menuHost->refreshRequested = true;
        menuHost->Refresh();
    }

    // The cast is unchecked. It holds because the controller prefab registered in SetUp carries a
    // BattleMenuRoot, and only once LoadController has finished.
    BattleMenuRoot& Root() const { return *static_cast<BattleMenuRoot*>(menuHost->GetController()); }
    // The engine frame comes first, so that the host's step sees the keys the input script set for
    // that frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            menuHost->Step();
        }
    }
    // Waits out the windows' input delays, then presses the key.
    void Tap(KeyCode key) {
        // Twenty frames outlast the input delay. The key is then set for the coming frame, the one
        // the following single Step runs, so the host handles the press before Tap returns.
        Step(20);
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Step();
    }

    game::MenuWindowHost* menuHost = nullptr;
    Units partyUnits;
    Units foeUnits;
    std::vector<ActionPtr> posted;
};

TEST_F(BattleMenuPlayTest, EachMemberGetsTheCommandMenuAndItsAttackOnAFoeReachesTheCommandFlow) {
    // The later checks count one order per member, so the party size is settled before anything is
    // driven.
    ASSERT_EQ(party.size(), 4u);
    BattleCommandMenu* commandMenu = Root().commandMenu();
    ASSERT_NE(commandMenu, nullptr);
    // The cursors stand on the host's cursor layer, the unit markers on its unit layer.
    eng::Transform* cursorLayer = menuHost->GetCursorLayer()->transform();
    EXPECT_EQ(Root().pointer()->transform()->parent(), cursorLayer);
    EXPECT_EQ(commandMenu->targetSelector->cursor()->transform()->parent(), cursorLayer);
    ASSERT_FALSE(commandMenu->targetSelector->enemyMarkers().empty());
    EXPECT_EQ(commandMenu->targetSelector->enemyMarkers()[0]->transform()->parent(),
              menuHost->GetUnitLayer()->transform());
    const game::MasterRecord* attack = data->Get<game::CommandRecord>(11);
    for (std::size_t i = 0; i < party.size(); ++i) {
        game::BattleUnit& member = *party[i];
        // A cast to a reference throws if the controller is of another type, so a wrong controller
        // ends the test here instead of being used.
        dynamic_cast<game::AiController&>(*member.GetController()).Act();
        // Act has already made the member the host's current view before any frame runs; the
        // command menu's own state is checked only after the Step that follows.
        ASSERT_EQ(menuHost->GetCurrentView(), &member) << "member " << i;
        Step();
        EXPECT_EQ(commandMenu->CurrentState(), BattleCommandMenu::kCommand);
        EXPECT_EQ(commandMenu->actor(), &member);

        Tap(KeyCode::Return);  // Attack, first on page 1
        EXPECT_EQ(commandMenu->CurrentState(), BattleCommandMenu::kCommandTargets) << "member " << i;
        Tap(KeyCode::Return);  // the foes the selector offers
        // Orders add up over the loop: member 0 leaves one, member 3 leaves four. An extra or
        // missing order therefore shows at the member that caused it.
        ASSERT_EQ(posted.size(), i + 1) << "member " << i;
        const game::BattleAction& order = *posted.back();
        EXPECT_EQ(order.actor, &member);
        EXPECT_EQ(order.sourceRecord, attack);
        ASSERT_FALSE(order.targets.empty());
        // The selector may offer one foe or both, so the check accepts either but rejects any
        // party member among the targets.
        for (game::BattleUnit* target : order.targets)
            EXPECT_TRUE(target == foeUnits[0] || target == foeUnits[1]) << "member " << i;
        EXPECT_TRUE(order.regularCommand);
        EXPECT_EQ(order.kind, game::PartyInputBehaviour::kSingleInputKind);
        // The same Return that posts the order also clears the view and returns root and command
        // menu to idle. The next member's Act depends on this, since it opens the same menu again.
        EXPECT_EQ(menuHost->GetCurrentView(), nullptr) << "the window closed";
        EXPECT_EQ(Root().CurrentState(), BattleMenuRoot::kIdle);
        EXPECT_EQ(commandMenu->CurrentState(), BattleCommandMenu::kIdle);
    }
}

TEST_F(BattleMenuPlayTest, AMemberUsesAHerbTonicFromTheBattlesItemsOnItself) {
    // The battle's copies of the party's items: two Herb Tonics.
    const auto tonic = std::make_shared<game::OwnedItem>(game::RecordLookup::Find<game::ContentRecord>(1),
                                                         game::RecordLookup::Find<game::ItemRecord>(1), 2);
    // Replaces the whole item list, so the tonic is the first entry and the second Return needs no
    // cursor move.
    game::BattleManager::Instance().GetCounterTable().Items() = {tonic};
    game::BattleUnit& ada = *party[0];
    dynamic_cast<game::AiController&>(*ada.GetController()).Act();
    Step();
    BattleCommandMenu* commandMenu = Root().commandMenu();
    // Indices count from 0, so 2 is the third entry. The cursor is set directly, which keeps the
    // test independent of the command window's movement keys.
    commandMenu->commandWindow->SetCursorIndex(2);  // Item
    Tap(KeyCode::Return);
    ASSERT_EQ(commandMenu->CurrentState(), BattleCommandMenu::kItemList);
    Tap(KeyCode::Return);  // the Herb Tonic, the only item
    ASSERT_EQ(commandMenu->CurrentState(), BattleCommandMenu::kItemTargets);
    Tap(KeyCode::Return);  // the first ally the selector offers
    ASSERT_EQ(posted.size(), 1u);
    const game::BattleAction& order = *posted.back();
    EXPECT_EQ(order.actor, &ada);
    EXPECT_EQ(order.sourceRecord, data->Get<game::CommandRecord>(10));
    ASSERT_NE(order.usedItems, nullptr);
    // The lists compare shared pointers, so the order must carry this very OwnedItem and not an
    // equal copy.
    EXPECT_EQ(*order.usedItems, (game::BattleAction::ItemList{tonic}));
    EXPECT_EQ(order.targets, (Units{&ada}));
    // Posting the order leaves no copy of the tonic pending.
    EXPECT_EQ(tonic->GetPendingCount(), 0);
    EXPECT_EQ(menuHost->GetCurrentView(), nullptr) << "the window closed";
}

}  // namespace
