#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleSubWindows.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/CommandHelpPanel.h"
#include "game/battle/windows/CommandListWidget.h"
#include "game/battle/windows/EnemyGroupPanel.h"
#include "game/battle/windows/ListRows.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/ReelList.h"
#include "game/battle/windows/ReelWindow.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"

namespace hud_test {

inline eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    if (parent != nullptr)
        object->transform()->SetParent(parent->transform(), false);
    return object;
}

// A technique window that reports its preset records (when it has some) on its first update after opening.
class StandInTechniqueWindow final : public game::TechniqueWindow {
public:
    RecordList toChoose;
    std::int32_t opened = 0;
    void Open(game::BattleUnit*, const game::MasterRecord*, ChosenCallback chosen) override {
        ++opened;
        onChosen_ = std::move(chosen);
        open_ = true;
    }
    void Close() override { open_ = false; }
    void UpdateFrame() override {
        if (!open_ || !onChosen_ || toChoose.empty())
            return;
        open_ = false;
        chosenRecords = toChoose;
        ChosenCallback chosen = onChosen_;
        chosen(chosenRecords);
    }
    bool IsOpen() const { return open_; }
    std::string TypeName() const override { return "StandInTechniqueWindow"; }

private:
    ChosenCallback onChosen_;
    bool open_ = false;
};

// The command window with its panels, command list, target window, help panel, list window and the stand-in
// sub-windows, built from plain parts under the parent; sounds go to `sounds`.
inline game::BattleCommandWindow* MakeCommandWindow(
    eng::GameObject* parent, std::vector<std::int32_t>* sounds,
    std::function<const game::MasterRecord*(std::int32_t)> lookup) {
    eng::GameObject* root = Child(parent, "CommandWindow");
    game::BattleCommandWindowView* view = game::BattleCommandWindowView::Build(root);
    auto* window = root->AddComponent<game::BattleCommandWindow>();
    window->parts = view;
    const auto play = [sounds](std::int32_t id) {
        if (sounds != nullptr)
            sounds->push_back(id);
    };
    window->playSe = play;
    window->abilityLookup = lookup;

    auto* party = Child(root, "Party")->AddComponent<game::PartyStatusPanel>();
    party->root = Child(root, "PartyRows");
    party->rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = Child(rowParent, "Row");
        game::PartyStatusRow::Build(row);
        return row->GetComponent<game::PartyStatusRow>();
    };
    window->partyPanel = party;
    auto* enemies = Child(root, "Enemies")->AddComponent<game::EnemyGroupPanel>();
    enemies->rowsParent = Child(root, "EnemyRows");
    enemies->rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = Child(rowParent, "Row");
        game::EnemyGroupRow::Build(row);
        return row->GetComponent<game::EnemyGroupRow>();
    };
    window->enemyPanel = enemies;
    auto* list = Child(root, "CommandList")->AddComponent<game::CommandListWidget>();
    list->playSe = play;
    window->commandList = list;
    auto* target = Child(root, "Target")->AddComponent<game::BattleTargetWindow>();
    target->playSe = play;
    target->recordLookup = lookup;
    window->targetWindow = target;
    eng::GameObject* help = Child(root, "Help");
    game::CommandHelpPanelView::Build(help);
    window->helpPanel = help->AddComponent<game::CommandHelpPanel>();
    window->helpPanel->view = help->GetComponent<game::CommandHelpPanelView>();

    eng::GameObject* listRoot = Child(root, "ListWindow");
    listRoot->SetActive(false);
    game::BattleListWindowView::Build(listRoot);
    auto* listWindow = listRoot->AddComponent<game::BattleListWindow>();
    listWindow->view = listRoot->GetComponent<game::BattleListWindowView>();
    const auto rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = Child(rowParent, "Row");
        game::ListRowSlot::Build(row);
        return row->GetComponent<game::ListRowSlot>();
    };
    listWindow->mainRowFactory = rowFactory;
    listWindow->slotRowFactory = rowFactory;
    listRoot->SetActive(true);
    window->listWindow = listWindow;

    window->techniqueWindowFactory = [](eng::GameObject* anchor) {
        return Child(anchor, "Technique")->AddComponent<StandInTechniqueWindow>();
    };
    window->equipmentWindowFactory = [](eng::GameObject* anchor) {
        return Child(anchor, "Equipment")->AddComponent<game::EquipmentChangeWindow>();
    };
    auto* reels = Child(root, "Reels")->AddComponent<game::ReelWindow>();
    reels->playSe = play;
    for (eng::Ref<game::ReelList>* slot : {&reels->reel1, &reels->reel2, &reels->reel3}) {
        auto* reel = Child(reels->gameObject(), "Reel")->AddComponent<game::ReelList>();
        reel->button = Child(reel->gameObject(), "Button")->AddComponent<eng::Button>();
        reel->viewportHeight = 300.0f;
        reel->items.assign(4, game::ReelItem{});
        *slot = reel;
    }
    window->reelWindow = reels;
    return window;
}

// The HUD on its own object with its view and a command window made by MakeCommandWindow.
inline game::BattleHudWindow* MakeHud(eng::GameObject* parent, std::vector<std::int32_t>* sounds,
                                      std::function<const game::MasterRecord*(std::int32_t)> lookup) {
    eng::GameObject* root = Child(parent, "Hud");
    root->SetActive(false);
    game::BattleHudView* view = game::BattleHudView::Build(root);
    auto* hud = root->AddComponent<game::BattleHudWindow>();
    hud->view = view;
    hud->unitMarker = Child(root, "Marker");
    hud->playSe = [sounds](std::int32_t id) {
        if (sounds != nullptr)
            sounds->push_back(id);
    };
    hud->commandWindowFactory = [sounds, lookup](eng::GameObject* at) {
        return MakeCommandWindow(at, sounds, lookup);
    };
    root->SetActive(true);
    return hud;
}

}  // namespace hud_test
