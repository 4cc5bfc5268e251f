#include "game/app/SampleBattleMenuPrefab.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/UiChild.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleEntryListWindow.h"
#include "game/menu/lists/BattleMenuLayout.h"
#include "game/menu/lists/BattleMenuRoot.h"

namespace game {

namespace {

using lists::BattleEntryListWindow;
using lists::EntryRowWidget;

// The list's row maker, each row it makes given its face and its place below the rows made before it.
BattleEntryListWindow::RowMaker PlacedRowMaker(BattleEntryListWindow::RowMaker makeRow) {
    return [makeRow = std::move(makeRow), made = std::make_shared<int>(0)](eng::GameObject* parent) {
        EntryRowWidget* row = makeRow(parent);
        if (row == nullptr)
            return row;
        const int index = (*made)++;
        eng::GameObject* object = row->gameObject();
        PlaceUiObject(object, SampleBattleMenuPrefab::kEntryRowX,
                      SampleBattleMenuPrefab::kEntryRowTopY -
                          static_cast<float>(index) * SampleBattleMenuPrefab::kEntryRowHeight,
                      SampleBattleMenuPrefab::kEntryRowWidth, SampleBattleMenuPrefab::kEntryRowHeight);
        if (object->GetComponent<eng::Image>() == nullptr)
            object->AddComponent<eng::Image>();
        // A click goes to the row's click target, which the list binds to the row's place among those shown.
        object->AddComponent<eng::Button>()->onClick.AddListener([target = eng::Ref<EntryRowWidget>(row)] {
            if (target)
                target->clickTarget.Click();
        });
        return row;
    };
}

}  // namespace

void SampleBattleMenuPrefab::Build(eng::GameObject* root) {
    lists::BattleMenuRoot* menuRoot = lists::BattleMenuLayout::BuildRoot(root);
    // The command menu is made when the battle starts, its spell and skill list when the menu sets up: each
    // maker hands on the next one's product with the rows placed.
    menuRoot->commandMenuMaker = [makeMenu = menuRoot->commandMenuMaker](eng::GameObject* parent) {
        lists::BattleCommandMenu* menu = makeMenu(parent);
        if (menu != nullptr && menu->abilityWindowMaker)
            menu->abilityWindowMaker = [makeWindow =
                                            menu->abilityWindowMaker](eng::GameObject* windowParent) {
                BattleEntryListWindow* window = makeWindow(windowParent);
                if (window != nullptr && window->rowMaker)
                    window->rowMaker = PlacedRowMaker(window->rowMaker);
                return window;
            };
        return menu;
    };
}

}  // namespace game
