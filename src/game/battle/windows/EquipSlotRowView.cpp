/*
 * Builds one row's object tree and switches its parts between a blank and a shown state. Build
 * makes the children and stores them in the view's fields. Reset blanks the row, and ResetAndShow
 * runs it first, so nothing of the previous item's name or note is left when the row is filled
 * again. The tests on the fields let a row that lacks some parts go through the same calls.
 */
#include "game/battle/windows/EquipSlotRowView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

namespace {

eng::GameObject* EquipSlotRowChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

}  // namespace

EquipSlotRowView* EquipSlotRowView::Build(eng::GameObject* object) {
    auto* view = object->AddComponent<EquipSlotRowView>();
    view->root = eng::Ref<eng::GameObject>(object);
    eng::GameObject* frame = EquipSlotRowChild(object, "Frame");
    frame->AddComponent<eng::Image>();
    view->buttonFrame = frame->AddComponent<eng::Button>();
    eng::GameObject* name = EquipSlotRowChild(object, "Name");
    // The label and the icon are children of the Name object, so hiding that one object hides
    // both.
    auto* nameView = name->AddComponent<IconLabelView>();
    nameView->label = EquipSlotRowChild(name, "Label")->AddComponent<eng::Text>();
    nameView->icon = EquipSlotRowChild(name, "Icon")->AddComponent<eng::Image>();
    view->itemName = nameView;
    view->emptyMarker = EquipSlotRowChild(object, "EmptyMarker");
    view->slotCaption = EquipSlotRowChild(object, "Caption")->AddComponent<eng::Text>();
    view->noteLabel = EquipSlotRowChild(object, "Note")->AddComponent<eng::Text>();
    view->animator = object->AddComponent<eng::Animator>();
    return view;
}

// The empty marker and the animator keep their state through a reset, so code that reuses a row
// has to set them itself.
void EquipSlotRowView::Reset() {
    if (root)
        root->SetActive(false);
    if (itemName) {
        itemName->Clear();
        itemName->gameObject()->SetActive(false);
    }
    for (eng::Text* text : {slotCaption.get(), noteLabel.get()}) {
        UiExtensions::SetComponentActive(text, false);
        UiExtensions::SetTextSafe(text, "");
        UiExtensions::SetColorSafe(text, UiColorTable::GetColor(UiColorTable::kCaption));
    }
}

void EquipSlotRowView::ResetAndShow() {
    Reset();
    if (root)
        root->SetActive(true);
    if (itemName)
        itemName->gameObject()->SetActive(true);
    // Of the two texts only the caption comes back; the note stays hidden until other code shows
    // it.
    ShowCaption();
}

void EquipSlotRowView::SetName(const std::string& text) {
    TextMarkup::SetTextStripped(itemName.get(), text, true);
}

void EquipSlotRowView::ShowCaption() {
    UiExtensions::SetComponentActive(slotCaption.get(), true);
}

}  // namespace game
