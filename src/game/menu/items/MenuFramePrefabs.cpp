#include "game/menu/items/MenuFramePrefabs.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuCommandButton.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/items/MenuGenericPage.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PointerEvents.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::items {

namespace {

eng::GameObject* Part(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    part->transform()->SetParent(parent->transform(), false);
    return part;
}

void BuildTab(eng::GameObject* root) {
    auto* tab = root->AddComponent<CommandTabButton>();
    tab->label = Part(root, "Label")->AddComponent<eng::Text>();
    tab->button = root->AddComponent<eng::Button>();
    tab->cover = Part(root, "Cover");
}

ItemListPanel* BuildList(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = Part(parent, name);
    auto* list = root->AddComponent<ItemListPanel>();
    list->description = Part(root, "Description")->AddComponent<eng::Text>();
    list->caption = Part(root, "Caption")->AddComponent<eng::Text>();
    list->cursorParent = Part(root, "Cursors");
    for (eng::Ref<MenuCursor>* cursor : {&list->cursor, &list->secondCursor}) {
        eng::GameObject* object = Part(list->cursorParent.get(), "Cursor");
        auto* made = object->AddComponent<MenuCursor>();
        made->constraint = object->AddComponent<eng::PositionConstraint>();
        *cursor = made;
    }
    return list;
}

}  // namespace

void MenuFramePrefabs::Register() {
    MenuPartMaker& maker = MenuPartMaker::Instance();
    maker.Register(MenuCommandBar::kBarKey, BuildCommandBar);
    maker.Register(MenuCommandBar::kButtonKey, BuildCommandButton);
    maker.Register(MenuFrame::kCommonLayerKey,
                   [](eng::GameObject* root) { root->AddComponent<MenuPageLayer>(); });
    maker.Register(MenuFrame::kGenericPageKey, BuildGenericPage);
    maker.Register(MenuFrame::PageKey(1), BuildItemPage);
    // The other commands' pages stand in as plain layers until their parts are built here too.
    for (std::int32_t kind : {2, 3, 4, 6, 7, 8, 9, 11, 12})
        maker.Register(MenuFrame::PageKey(kind),
                       [](eng::GameObject* root) { root->AddComponent<MenuPageLayer>(); });
    maker.Register(ItemCommandBar::kTabKey, BuildTab);
}

MenuFrame* MenuFramePrefabs::BuildFrame(eng::GameObject* root) {
    auto* holder = Part(root, "Parts")->AddComponent<MenuFramePartHolder>();
    for (std::size_t i = 0; i < holder->barParents.size(); ++i) {
        const std::string n = std::to_string(i);
        holder->barParents[i] = Part(root, "Bar" + n);
        holder->pageParents[i] = Part(root, "Pages" + n);
        holder->sideParents[i] = Part(root, "Side" + n);
        holder->backAnchors[i] = Part(root, "BackAnchor" + n);
    }
    eng::GameObject* back = Part(root, "Back");
    holder->backButton = back->AddComponent<LabeledButton>();
    holder->backButton->button = back->AddComponent<eng::Button>();
    holder->backButton->label = Part(back, "Label")->AddComponent<eng::Text>();
    holder->openIndicator = Part(root, "Indicator");
    auto* frame = root->AddComponent<MenuFrame>();
    frame->parts = holder;
    frame->swipeArea = Part(root, "Swipe");
    frame->swipeEvents = frame->swipeArea->AddComponent<PointerEvents>();
    return frame;
}

void MenuFramePrefabs::BuildCommandBar(eng::GameObject* root) {
    auto* layout = root->AddComponent<MenuCommandBarLayout>();
    layout->buttonParent = Part(root, "Buttons");
    layout->bar = root;
    layout->listArea = Part(root, "List");
    layout->cursor = Part(root, "Cursor");
    root->AddComponent<MenuCommandBar>()->layout = layout;
}

void MenuFramePrefabs::BuildCommandButton(eng::GameObject* root) {
    auto* button = root->AddComponent<MenuCommandButton>();
    button->label = Part(root, "Label")->AddComponent<eng::Text>();
    button->mark = Part(root, "Mark");
    button->pointer = root->AddComponent<PointerEvents>();
    auto* animator = root->AddComponent<eng::Animator>();
    animator->Play(MenuCommandButton::kRestState0);
    animator->AddTransition(MenuCommandButton::kAppear, MenuCommandButton::kRestState0, "Shown");
    button->animator = animator;
}

void MenuFramePrefabs::BuildGenericPage(eng::GameObject* root) {
    root->AddComponent<MenuGenericPage>()->title = Part(root, "Title")->AddComponent<eng::Text>();
}

void MenuFramePrefabs::BuildItemPage(eng::GameObject* root) {
    auto* page = root->AddComponent<ItemMenuController>();
    page->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    page->itemList = BuildList(root, "Items");
    page->keyItemList = BuildList(root, "KeyItems");
    eng::GameObject* barObject = Part(root, "Bar");
    auto* bar = barObject->AddComponent<ItemCommandBar>();
    bar->tabParent = Part(barObject, "Tabs");
    page->commandBar = bar;
}

}  // namespace game::items
