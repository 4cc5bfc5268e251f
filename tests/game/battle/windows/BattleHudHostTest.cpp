#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/ai/PartyUnitController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/HudTestSupport.h"
#include "game/battle/windows/TabbedRecordListWindow.h"
#include "game/battle/windows/TargetNameSlotView.h"
#include "game/battle/windows/UnitButton.h"
#include "game/battle/windows/UnitInfoLabel.h"
#include "game/battle/windows/UnitInfoLabelLayer.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/master/CommandRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/BattleGuidePanel.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/panels/RecordListButton.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using HudActionPtr = std::shared_ptr<game::BattleAction>;
using HudUnits = std::vector<game::BattleUnit*>;

class GuidePanel final : public game::BattleGuidePanel {
public:
    void ShowPage(std::int32_t) override {}
};

// "The Lantern Road" as it ships (the party against formation 1's two Mire Rats, each member with its
// controller), with the battle menu host loading the button-driven HUD as its window controller. What the
// command flow receives from the roster is kept in `posted`.
class BattleHudHostTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        cursor_test::LoadCursors(host, loader);
        game::ConfigManager::Instance().SetSwitch2(false);
        game::BuildVariantHolder::Instance().Install(std::make_unique<party_test::FixedVariant>(6));
        game::PartyInputBehaviour::Register();
        game::BehaviourSeams::Current().requestCommand = [](game::BattleUnit& unit,
                                                            game::BehaviourSeams::CommandHandler handler,
                                                            std::int32_t formationKind) {
            if (game::MenuWindowHost::HasInstance())
                game::MenuWindowHost::Instance()->Open(&unit, std::move(handler), formationKind);
        };
        eng::PrefabCatalog::Register("test/battle_hud", [](eng::GameObject* object) {
            auto* controller = object->AddComponent<game::BattleHudController>();
            controller->hud = hud_test::MakeHud(object, nullptr, nullptr);
        });
        eng::PrefabCatalog::Register("test/guide_panel",
                                     [](eng::GameObject* object) { object->AddComponent<GuidePanel>(); });
        eng::GameObject* ui = eng::GameObject::CreateUI("BattleUi");
        menuHost = ui->AddComponent<game::MenuWindowHost>();
        menuHost->canvas = ui->AddComponent<eng::Canvas>();
        menuHost->controllerRoot = hud_test::Child(ui, "ControllerRoot");
        menuHost->panelsRoot = hud_test::Child(ui, "PanelsRoot");
        menuHost->prefabSource = [this](const std::string&, const std::string& key) {
            game::MenuWindowHost::PrefabLookup found;
            found.name = key == game::MenuWindowHost::kControllerKey ? "battle_hud" : "guide_panel";
            found.prefab = engine().assets().LoadPrefab("test/" + found.name);
            return found;
        };
        const eng::Coroutine load = menuHost->StartCoroutine(menuHost->LoadController(nullptr));
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 200));
        const eng::Coroutine panels = menuHost->StartCoroutine(menuHost->LoadPanels(nullptr));
        ASSERT_TRUE(host.RunUntil([&] { return panels.IsFinished(); }, 10));
        const eng::Coroutine setup = menuHost->StartCoroutine(menuHost->Setup(false));
        ASSERT_TRUE(host.RunUntil([&] { return setup.IsFinished(); }, 10));
        ASSERT_TRUE(menuHost->IsReady());

        game::BattleUnitRoster& roster = game::BattleManager::Instance().GetRoster();
        roster.SetActionHandler([this](HudActionPtr action) { posted.push_back(std::move(action)); });
        FillRoster(roster, 1);
        for (auto& unit : party) {
            auto controller = std::make_unique<game::PartyUnitController>();
            controller->Init(unit.get(), &roster);
            unit->SetController(std::move(controller));
            partyUnits.push_back(unit.get());
        }
        for (auto& unit : foes)
            foeUnits.push_back(unit.get());
        menuHost->SetLists(&partyUnits, &foeUnits, &foeUnits);
        menuHost->refreshRequested = true;
        menuHost->Refresh();
        game::BattleHudWindow& hud = Hud();
        // The host's refresh hands its lists to the command window's panels, which the target window offers.
        EXPECT_EQ(hud.commandWindow->partyPanel->members, partyUnits);
        EXPECT_EQ(hud.commandWindow->enemyPanel->candidates, foeUnits);
        hud.commandWindow->RefreshPanels(partyUnits, foeUnits, foeUnits);
    }

    game::BattleHudWindow& Hud() const {
        return *static_cast<game::BattleHudController*>(menuHost->GetController())->hud;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            menuHost->Step();
        }
    }

    game::MenuWindowHost* menuHost = nullptr;
    HudUnits partyUnits;
    HudUnits foeUnits;
    std::vector<HudActionPtr> posted;
};

TEST_F(BattleHudHostTest, AMemberTakesItsAttackOrderFromTheHudThroughTheMenuHost) {
    game::BattleUnit& ada = *party[0];
    game::BattleCommandWindow& window = *Hud().commandWindow;
    const game::MasterRecord* attack = data->Get<game::CommandRecord>(11);
    dynamic_cast<game::AiController&>(*ada.GetController()).Act();
    ASSERT_EQ(menuHost->GetCurrentView(), &ada);
    Step(2);
    EXPECT_EQ(Hud().CurrentState(), 2);
    EXPECT_EQ(window.CurrentState(), game::BattleCommandWindow::kCommandList);
    EXPECT_EQ(window.commandList->chosenRecord, attack) << "Attack heads Ada's command list";
    EXPECT_FALSE(menuHost->IsBusy());

    window.confirmButton->Click();  // Attack
    Step();
    ASSERT_EQ(window.CurrentState(), game::BattleCommandWindow::kCommandTarget);
    EXPECT_TRUE(menuHost->IsBusy()) << "the target step counts as the panel's busy states";
    window.confirmButton->Click();  // the foes the target window offers
    ASSERT_EQ(posted.size(), 1u);
    const game::BattleAction& order = *posted.back();
    EXPECT_EQ(order.actor, &ada);
    EXPECT_EQ(order.sourceRecord, attack);
    ASSERT_FALSE(order.targets.empty());
    for (game::BattleUnit* target : order.targets)
        EXPECT_TRUE(target == foeUnits[0] || target == foeUnits[1]);
    Step();
    EXPECT_EQ(menuHost->GetCurrentView(), nullptr) << "the window closed";
    EXPECT_EQ(Hud().CurrentState(), 0);
    EXPECT_EQ(window.CurrentState(), game::BattleCommandWindow::kClosed);
}

TEST_F(BattleHudHostTest, TheUnitLabelsStandWhileAMemberGivesItsOrderAndGoWhenTheInputEnds) {
    auto& controller = *static_cast<game::BattleHudController*>(menuHost->GetController());
    eng::GameObject* labels = eng::GameObject::CreateUI("UnitLabels");
    auto* layer = labels->AddComponent<game::UnitInfoLabelLayer>();
    layer->container = labels->transform();
    eng::GameObject* prefab = eng::GameObject::CreateUI("UnitLabel");
    game::UnitInfoLabel::Build(prefab);
    prefab->SetActive(false);
    layer->labelPrefab = prefab;
    controller.unitLabels = layer;

    // The orders given through the HUD: the labels come with the input and go with the submission.
    dynamic_cast<game::AiController&>(*party[0]->GetController()).Act();
    EXPECT_TRUE(layer->built);
    EXPECT_EQ(layer->partyLabels.size(), 4u);
    EXPECT_EQ(layer->enemyLabels.size(), 2u);
    Step(2);
    game::BattleCommandWindow& window = *Hud().commandWindow;
    window.confirmButton->Click();  // Attack
    Step();
    window.confirmButton->Click();  // the foes
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_FALSE(layer->built);
    Step();
    EXPECT_EQ(labels->transform()->childCount(), 0);

    // The host's close cancels the input and takes the labels away too.
    dynamic_cast<game::AiController&>(*party[1]->GetController()).Act();
    EXPECT_TRUE(layer->built);
    menuHost->CloseMenu();
    EXPECT_FALSE(layer->built);
}

// The battle played by pointer: Ada's Attack (int 18 1, one party member, on the foes' side 0) opens on
// all the foes: the unit button over a rat does not take it, the confirm button decides both rats. Then
// Dorn's Ember (his record list's fifth row, one foe) on the second rat through the target window's own
// widgets: its name slot's click moves the cursor there, the unit button over that rat decides. Both
// orders reach the command flow.
TEST_F(BattleHudHostTest, AdasAttackAndDornsEmberGoThroughTheTargetWindowsButtonsAndNameList) {
    game::BattleCommandWindow& window = *Hud().commandWindow;
    game::BattleTargetWindow& target = *window.targetWindow;
    ASSERT_TRUE(target.IsSetUp());

    dynamic_cast<game::AiController&>(*party[0]->GetController()).Act();
    Step(2);
    window.confirmButton->Click();  // Attack, the first row
    Step();
    ASSERT_EQ(window.CurrentState(), game::BattleCommandWindow::kCommandTarget);
    Step();
    ASSERT_EQ(target.CurrentMode(), game::TargetMode::AllEnemies);
    ASSERT_TRUE(target.enemyButtons()[1]->gameObject()->activeSelf());
    target.enemyButtons()[1]->button->Click();
    Step();
    EXPECT_TRUE(posted.empty()) << "a party-only kind: the button over a rat does not take the Attack";
    EXPECT_EQ(target.CurrentMode(), game::TargetMode::AllEnemies);
    window.confirmButton->Click();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->actor, party[0].get());
    EXPECT_EQ(posted[0]->sourceRecord, data->Get<game::CommandRecord>(11));
    EXPECT_EQ(posted[0]->targets, (HudUnits{foeUnits[0], foeUnits[1]}));
    Step(2);

    game::BattleUnit& dorn = *party[3];
    dynamic_cast<game::AiController&>(*dorn.GetController()).Act();
    Step(2);
    ASSERT_EQ(menuHost->GetCurrentView(), &dorn);
    const game::MasterRecord* ember = data->Get<game::CommandRecord>(7);
    game::RecordListButton* row = window.commandList->buttons[4].get();
    ASSERT_EQ(row->record, ember);
    window.commandList->SelectButton(row);
    window.commandList->Decide();
    Step();
    ASSERT_EQ(window.CurrentState(), game::BattleCommandWindow::kCommandTarget);
    Step();
    ASSERT_EQ(target.CurrentMode(), game::TargetMode::OneEnemy);
    // One foe: the name list's first column holds the two rats and an empty slot, no all-targets entry; a
    // button over each rat.
    ASSERT_EQ(target.nameSlots()[0].unit, foeUnits[0]);
    ASSERT_EQ(target.nameSlots()[1].unit, foeUnits[1]);
    EXPECT_TRUE(target.nameSlots()[2].view->gameObject()->activeSelf());
    EXPECT_EQ(target.nameSlots()[2].unit, nullptr);
    EXPECT_FALSE(target.nameSlots()[3].view->gameObject()->activeSelf());
    EXPECT_TRUE(target.enemyButtons()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(target.enemyButtons()[2]->gameObject()->activeSelf());
    ASSERT_EQ(target.enemyCursorIndex(), 0);

    ASSERT_TRUE(target.nameSlots()[1].view->buttonHolder->Click());
    Step();
    EXPECT_EQ(posted.size(), 1u) << "the first click on another rat moves the cursor";
    EXPECT_EQ(target.enemyCursorIndex(), 1);
    EXPECT_TRUE(target.nameSlotCursors()[1].widget->gameObject()->activeSelf()) << "its slot's cursor shows";
    target.enemyButtons()[1]->button->Click();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1]->actor, &dorn);
    EXPECT_EQ(posted[1]->sourceRecord, ember);
    EXPECT_EQ(posted[1]->targets, HudUnits{foeUnits[1]});
    Step();
    EXPECT_EQ(menuHost->GetCurrentView(), nullptr);
}

// The next member's input handed over at the moment the last order goes (from inside the submit callback,
// or while the last input is still open) gets the command window afresh: it used to be lost, the HUD
// staying on the old input or falling back to idle, and the battle waited for an order that never came.
TEST_F(BattleHudHostTest, AMemberReadyAsTheLastOrderGoesGetsTheCommandWindowAfresh) {
    game::BattleHudWindow& hud = Hud();
    game::BattleCommandWindow& window = *hud.commandWindow;
    dynamic_cast<game::AiController&>(*party[0]->GetController()).Act();
    Step(2);
    ASSERT_EQ(hud.CurrentState(), 2);
    ASSERT_EQ(window.actor, party[0].get());
    // The party's held items are the command window's inventory.
    const auto held = game::UserDataManager::Instance().GetItemsA();
    ASSERT_EQ(window.inventory.size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(window.inventory[i]->GetId(), held[i]->GetId());

    hud.SetSubmitCallback(
        [&](const game::BattleHudWindow::ActionList&) { hud.BeginCommandInput(party[1].get(), {}, -1); });
    hud.OnCommandsChosen({});
    Step(2);
    EXPECT_EQ(hud.CurrentState(), 2);
    EXPECT_EQ(hud.GetActingUnit(), party[1].get());
    EXPECT_EQ(window.actor, party[1].get()) << "the command window opens for the next member";
    EXPECT_EQ(window.CurrentState(), game::BattleCommandWindow::kCommandList);

    hud.BeginCommandInput(party[2].get(), {}, -1);
    Step(2);
    EXPECT_EQ(window.actor, party[2].get());
    EXPECT_EQ(window.CurrentState(), game::BattleCommandWindow::kCommandList);
}

TEST_F(BattleHudHostTest, TheHudMakesItsOwnCursorHiddenUnderTheMenuHost) {
    game::MenuCursor* cursor = Hud().hudCursor.get();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->transform()->parent(), menuHost->transform());
    EXPECT_FALSE(cursor->gameObject()->activeSelf());
}

TEST_F(BattleHudHostTest, TheHostsCloseCancelsTheCommandInput) {
    dynamic_cast<game::AiController&>(*party[1]->GetController()).Act();
    Step(2);
    ASSERT_EQ(Hud().CurrentState(), 2);
    menuHost->CloseMenu();
    EXPECT_EQ(Hud().CurrentState(), 0);
    EXPECT_EQ(menuHost->GetCurrentView(), nullptr);
    EXPECT_EQ(Hud().commandWindow->CurrentState(), game::BattleCommandWindow::kClosed);
    EXPECT_TRUE(posted.empty());
}

}  // namespace
