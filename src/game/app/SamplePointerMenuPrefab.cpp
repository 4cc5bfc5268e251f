#include "game/app/SamplePointerMenuPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/items/FieldMenuController.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/ItemTargetPanel.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/SaveScreen.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {

// The command column: the first button's centre and the distance between buttons.
constexpr float kCommandX = 1700.0f;
constexpr float kFirstCommandY = 950.0f;
constexpr float kCommandPitch = 60.0f;
constexpr float kCommandWidth = 200.0f;
constexpr float kCommandHeight = 40.0f;

void Place(eng::GameObject* object, float x, float y, float width, float height) {
    object->transform()->set_localPosition({x, y, 0.0f});
    if (auto* rect = dynamic_cast<eng::RectTransform*>(object->transform()))
        rect->set_sizeDelta({width, height});
}

// A part standing in a column by its place among its siblings: the first at (x, top), each next one pitch
// lower.
void PlaceInColumn(eng::GameObject* object, float x, float top, float pitch, float width, float height) {
    const float index = static_cast<float>(object->transform()->GetSiblingIndex());
    Place(object, x, top - pitch * index, width, height);
}

// The item page's lists and its use panel: the lists' rows from (400, 800) down, the member rows from
// (1000, 800) down.
constexpr float kListX = 400.0f;
constexpr float kPanelY = 800.0f;
constexpr float kMembersX = 1000.0f;
constexpr float kMemberPitch = 100.0f;

// A command button standing in the column by its place among the bar's buttons.
void BuildPlacedCommandButton(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildCommandButton(root);
    PlaceInColumn(root, kCommandX, kFirstCommandY, kCommandPitch, kCommandWidth, kCommandHeight);
}

void BuildPlacedItemPage(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildItemPage(root);
    auto* page = root->GetComponent<items::ItemMenuController>();
    for (items::ItemListPanel* list : {page->itemList.get(), page->keyItemList.get()})
        list->transform()->set_localPosition({kListX, kPanelY, 0.0f});
    page->targetPanel->transform()->set_localPosition({kMembersX, kPanelY, 0.0f});
}

// A party slot standing in the use panel's column by its place.
void BuildPlacedMemberRow(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildPartyMemberRow(root);
    PlaceInColumn(root, 0.0f, 0.0f, kMemberPitch, kCommandWidth * 2.0f, kMemberPitch - 10.0f);
}

// The save page's slot rows from (400, 800) down, and its popup's two buttons side by side below them: the
// second (the question's yes) at (800, 300), the first (no, or the result's close) at (1100, 300).
constexpr float kSlotPitch = 100.0f;
constexpr float kSlotWidth = 600.0f;
constexpr float kPopupButtonY = 300.0f;
constexpr float kPopupSecondX = 800.0f;
constexpr float kPopupFirstX = 1100.0f;
constexpr float kPopupButtonHeight = 60.0f;

void BuildPlacedSavePage(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildSavePage(root);
    auto* screen = root->GetComponent<SaveScreen>();
    screen->slotList->rowContent->transform()->set_localPosition({kListX, kPanelY, 0.0f});
    Place(screen->popup->secondButton->gameObject(), kPopupSecondX, kPopupButtonY, kCommandWidth,
          kPopupButtonHeight);
    Place(screen->popup->firstButton->gameObject(), kPopupFirstX, kPopupButtonY, kCommandWidth,
          kPopupButtonHeight);
}

// A slot row standing in the save page's column by its place.
void BuildPlacedSlotRow(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildSaveSlotRow(root);
    PlaceInColumn(root, 0.0f, 0.0f, kSlotPitch, kSlotWidth, kSlotPitch - 10.0f);
}

}  // namespace

void BuildPointerFieldMenu(eng::GameObject* root) {
    items::MenuFramePrefabs::Register();
    items::MenuPartMaker& parts = items::MenuPartMaker::Instance();
    parts.Register(items::MenuCommandBar::kButtonKey, BuildPlacedCommandButton);
    parts.Register(items::MenuFrame::PageKey(1), BuildPlacedItemPage);
    parts.Register(items::ItemTargetPanel::kRowKey, BuildPlacedMemberRow);
    parts.Register(items::MenuFrame::PageKey(9), BuildPlacedSavePage);
    parts.Register(SaveSlotList::kRowKey, BuildPlacedSlotRow);
    auto* controller = root->AddComponent<items::FieldMenuController>();
    eng::GameObject* frameObject = eng::GameObject::CreateUI("MenuFrame");
    frameObject->transform()->SetParent(root->transform(), false);
    items::MenuFrame* frame = items::MenuFramePrefabs::BuildFrame(frameObject);
    controller->frame = frame;
    if (frame->parts && frame->parts->backButton)
        Place(frame->parts->backButton->gameObject(), kCommandX, 150.0f, kCommandWidth, kCommandHeight);
}

}  // namespace game
