#include "game/battle/windows/CommandWindowAssembly.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/CommandHelpPanel.h"
#include "game/battle/windows/CommandListWidget.h"
#include "game/battle/windows/EnemyGroupPanel.h"
#include "game/battle/windows/ListRows.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/ReelList.h"
#include "game/battle/windows/ReelWindow.h"

namespace game {

namespace {

eng::GameObject* AssemblyChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

}  // namespace

BattleCommandWindow* CommandWindowAssembly::Build(eng::GameObject* parent) {
    eng::GameObject* root = AssemblyChild(parent, "CommandWindow");
    BattleCommandWindowView* view = BattleCommandWindowView::Build(root);
    auto* window = root->AddComponent<BattleCommandWindow>();
    window->parts = view;

    auto* party = AssemblyChild(root, "Party")->AddComponent<PartyStatusPanel>();
    party->root = AssemblyChild(root, "PartyRows");
    party->rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = AssemblyChild(rowParent, "Row");
        PartyStatusRow::Build(row);
        return row->GetComponent<PartyStatusRow>();
    };
    window->partyPanel = party;
    auto* enemies = AssemblyChild(root, "Enemies")->AddComponent<EnemyGroupPanel>();
    enemies->rowsParent = AssemblyChild(root, "EnemyRows");
    enemies->rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = AssemblyChild(rowParent, "Row");
        EnemyGroupRow::Build(row);
        return row->GetComponent<EnemyGroupRow>();
    };
    window->enemyPanel = enemies;
    window->commandList = AssemblyChild(root, "CommandList")->AddComponent<CommandListWidget>();
    window->targetWindow = AssemblyChild(root, "Target")->AddComponent<BattleTargetWindow>();
    eng::GameObject* help = AssemblyChild(root, "Help");
    CommandHelpPanelView::Build(help);
    window->helpPanel = help->AddComponent<CommandHelpPanel>();
    window->helpPanel->view = help->GetComponent<CommandHelpPanelView>();

    eng::GameObject* listRoot = AssemblyChild(root, "ListWindow");
    listRoot->SetActive(false);
    BattleListWindowView::Build(listRoot);
    auto* list = listRoot->AddComponent<BattleListWindow>();
    list->view = listRoot->GetComponent<BattleListWindowView>();
    const auto rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = AssemblyChild(rowParent, "Row");
        ListRowSlot::Build(row);
        return row->GetComponent<ListRowSlot>();
    };
    list->mainRowFactory = rowFactory;
    list->slotRowFactory = rowFactory;
    listRoot->SetActive(true);
    window->listWindow = list;

    auto* reels = AssemblyChild(root, "Reels")->AddComponent<ReelWindow>();
    for (eng::Ref<ReelList>* slot : {&reels->reel1, &reels->reel2, &reels->reel3}) {
        auto* reel = AssemblyChild(reels->gameObject(), "Reel")->AddComponent<ReelList>();
        reel->button = AssemblyChild(reel->gameObject(), "Button")->AddComponent<eng::Button>();
        reel->viewportHeight = kReelViewportHeight;
        reel->items.assign(kReelItems, ReelItem{});
        *slot = reel;
    }
    window->reelWindow = reels;
    return window;
}

}  // namespace game
