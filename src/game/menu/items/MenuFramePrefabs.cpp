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
#include "engine/ui/Image.h"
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
#include "game/menu/items/SaveScreen.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/menu/lists/MemberPanelParts.h"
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

MenuCursor* BuildCursor(eng::GameObject* parent) {
    eng::GameObject* object = Part(parent, "Cursor");
    auto* cursor = object->AddComponent<MenuCursor>();
    cursor->constraint = object->AddComponent<eng::PositionConstraint>();
    return cursor;
}

ItemListPanel* BuildList(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = Part(parent, name);
    auto* list = root->AddComponent<ItemListPanel>();
    list->description = Part(root, "Description")->AddComponent<eng::Text>();
    list->caption = Part(root, "Caption")->AddComponent<eng::Text>();
    list->cursorParent = Part(root, "Cursors");
    list->cursor = BuildCursor(list->cursorParent.get());
    list->secondCursor = BuildCursor(list->cursorParent.get());
    return list;
}

LabeledButton* BuildButton(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = Part(parent, name);
    auto* labeled = object->AddComponent<LabeledButton>();
    labeled->button = object->AddComponent<eng::Button>();
    labeled->label = Part(object, "Label")->AddComponent<eng::Text>();
    return labeled;
}

}  // namespace

void MenuFramePrefabs::BuildSaveSlotRow(eng::GameObject* root) {
    auto* view = root->AddComponent<SaveSlotRowView>();
    view->thumbnail = Part(root, "Thumbnail")->AddComponent<eng::Image>();
    for (auto* text : {&view->captionText, &view->numberText, &view->leaderNameText, &view->levelLabel,
                       &view->levelText, &view->playTimeLabel, &view->hoursText, &view->minutesText,
                       &view->playTimeText, &view->separatorLabel, &view->locationText, &view->extraText,
                       &view->messageText, &view->firstDateText, &view->secondDateText})
        *text = Part(root, "Text")->AddComponent<eng::Text>();
    for (auto* part : {&view->numberObject, &view->messagePanel, &view->cursorAnchor, &view->partyPanel,
                       &view->progressMark, &view->badgeContainer, &view->badge21, &view->badge22})
        *part = Part(root, "Part");
    for (auto& frame : view->frames)
        frame = Part(root, "Frame");
    for (int i = 0; i < 3; ++i)
        view->conditionDisplays.emplace_back(
            Part(root, "Conditions")->AddComponent<owned::ConditionDisplay>());
    view->button = root->AddComponent<eng::Button>();
    root->AddComponent<SaveSlotRow>()->view = view;
}

void MenuFramePrefabs::BuildSavePage(eng::GameObject* root) {
    auto* screen = root->AddComponent<SaveScreen>();
    screen->root = Part(root, "Root");
    screen->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    eng::GameObject* listObject = Part(root, "Slots");
    auto* list = listObject->AddComponent<SaveSlotList>();
    list->rowContent = Part(listObject, "Rows");
    list->cursorParent = Part(listObject, "CursorParent");
    list->cursor = BuildCursor(list->cursorParent.get());
    eng::GameObject* popupObject = Part(root, "Popup");
    auto* popup = popupObject->AddComponent<SaveSlotDialog>();
    eng::GameObject* rowObject = Part(popupObject, "Row");
    BuildSaveSlotRow(rowObject);
    popup->row = rowObject->GetComponent<SaveSlotRow>();
    for (auto* text : {&popup->message, &popup->secondMessage, &popup->caption, &popup->question})
        *text = Part(popupObject, "Text")->AddComponent<eng::Text>();
    popup->firstButton = BuildButton(popupObject, "First");
    popup->secondButton = BuildButton(popupObject, "Second");
    screen->slotList = list;
    screen->popup = popup;
    screen->overlay = Part(root, "Overlay");
}

void MenuFramePrefabs::Register() {
    MenuPartMaker& maker = MenuPartMaker::Instance();
    maker.Register(MenuCommandBar::kBarKey, BuildCommandBar);
    maker.Register(MenuCommandBar::kButtonKey, BuildCommandButton);
    maker.Register(MenuFrame::kCommonLayerKey,
                   [](eng::GameObject* root) { root->AddComponent<MenuPageLayer>(); });
    maker.Register(MenuFrame::kGenericPageKey, BuildGenericPage);
    maker.Register(MenuFrame::PageKey(1), BuildItemPage);
    // The other commands' pages stand in as plain layers until their parts are built here too.
    maker.Register(MenuFrame::PageKey(9), BuildSavePage);
    maker.Register(SaveSlotList::kRowKey, BuildSaveSlotRow);
    for (std::int32_t kind : {2, 3, 4, 6, 7, 8, 11, 12})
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
