#include "game/app/SampleBattleHudPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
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

// The reels' viewport and the items each reel scrolls.
constexpr float kReelViewportHeight = 300.0f;
constexpr std::size_t kReelItems = 4;
constexpr float kButtonWidth = 200.0f;
constexpr float kButtonHeight = 60.0f;

eng::GameObject* BattleHudChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

// A button a finger can press: a face that takes the pointer, at a place on the screen.
void PlaceButton(eng::Button* button, float x, float y) {
    if (button == nullptr)
        return;
    eng::GameObject* object = button->gameObject();
    if (object->GetComponent<eng::Image>() == nullptr)
        object->AddComponent<eng::Image>();
    object->transform()->set_localPosition({x, y, 0.0f});
    if (auto* rect = dynamic_cast<eng::RectTransform*>(object->transform()))
        rect->set_sizeDelta({kButtonWidth, kButtonHeight});
}

BattleCommandWindow* BuildCommandWindow(eng::GameObject* parent) {
    eng::GameObject* root = BattleHudChild(parent, "CommandWindow");
    auto* window = root->AddComponent<BattleCommandWindow>();
    window->parts = BattleCommandWindowView::Build(root);
    PlaceButton(window->parts->backButton.get(), SampleBattleHudPrefab::kConfirmX, 80.0f);

    auto* party = BattleHudChild(root, "Party")->AddComponent<PartyStatusPanel>();
    party->root = BattleHudChild(root, "PartyRows");
    party->rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = BattleHudChild(rowParent, "Row");
        PartyStatusRow::Build(row);
        return row->GetComponent<PartyStatusRow>();
    };
    window->partyPanel = party;
    auto* enemies = BattleHudChild(root, "Enemies")->AddComponent<EnemyGroupPanel>();
    enemies->rowsParent = BattleHudChild(root, "EnemyRows");
    enemies->rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = BattleHudChild(rowParent, "Row");
        EnemyGroupRow::Build(row);
        return row->GetComponent<EnemyGroupRow>();
    };
    window->enemyPanel = enemies;
    window->commandList = BattleHudChild(root, "CommandList")->AddComponent<CommandListWidget>();
    window->targetWindow = BattleHudChild(root, "Target")->AddComponent<BattleTargetWindow>();
    eng::GameObject* help = BattleHudChild(root, "Help");
    CommandHelpPanelView::Build(help);
    window->helpPanel = help->AddComponent<CommandHelpPanel>();
    window->helpPanel->view = help->GetComponent<CommandHelpPanelView>();

    // The list window is built inactive, so its parts wake together once it is whole.
    eng::GameObject* listRoot = BattleHudChild(root, "ListWindow");
    listRoot->SetActive(false);
    BattleListWindowView::Build(listRoot);
    auto* list = listRoot->AddComponent<BattleListWindow>();
    list->view = listRoot->GetComponent<BattleListWindowView>();
    const auto rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = BattleHudChild(rowParent, "Row");
        ListRowSlot::Build(row);
        return row->GetComponent<ListRowSlot>();
    };
    list->mainRowFactory = rowFactory;
    list->slotRowFactory = rowFactory;
    listRoot->SetActive(true);
    window->listWindow = list;

    auto* reels = BattleHudChild(root, "Reels")->AddComponent<ReelWindow>();
    for (eng::Ref<ReelList>* slot : {&reels->reel1, &reels->reel2, &reels->reel3}) {
        auto* reel = BattleHudChild(reels->gameObject(), "Reel")->AddComponent<ReelList>();
        reel->button = BattleHudChild(reel->gameObject(), "Button")->AddComponent<eng::Button>();
        reel->viewportHeight = kReelViewportHeight;
        reel->items.assign(kReelItems, ReelItem{});
        *slot = reel;
    }
    window->reelWindow = reels;
    return window;
}

}  // namespace

void SampleBattleHudPrefab::Build(eng::GameObject* root) {
    auto* controller = root->AddComponent<BattleHudController>();
    eng::GameObject* hudObject = BattleHudChild(root, "Hud");
    hudObject->SetActive(false);
    BattleHudView* view = BattleHudView::Build(hudObject);
    PlaceButton(view->confirmButton.get(), kConfirmX, kConfirmY);
    PlaceButton(view->scopeButtonA.get(), kConfirmX - 2.0f * kButtonWidth, kConfirmY);
    PlaceButton(view->scopeButtonB.get(), kConfirmX - kButtonWidth, kConfirmY);
    auto* hud = hudObject->AddComponent<BattleHudWindow>();
    hud->view = view;
    hud->unitMarker = BattleHudChild(hudObject, "Marker");
    hud->commandWindowFactory = [](eng::GameObject* at) { return BuildCommandWindow(at); };
    hudObject->SetActive(true);
    controller->hud = hud;
}

}  // namespace game
