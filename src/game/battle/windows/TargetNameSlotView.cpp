/*
 * Builds the object tree of one target name slot and switches its parts on and off. The name root,
 * the unit part and the all-targets entry are siblings under the slot, so each can be hidden
 * without the others. The plain and condition parts sit inside the unit part, and the layout
 * methods show one of them at a time. No slot state is kept here: callers pass in the text, colour
 * and looks.
 */
#include "game/battle/windows/TargetNameSlotView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/ConditionStrip.h"

namespace game {

namespace {

// Passing false to SetParent keeps the new part's local placement relative to its parent.
eng::GameObject* SlotPart(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

void SetActive(eng::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

void SetLabel(eng::Text* label, const std::string& text) {
    if (label != nullptr)
        label->set_text(text);
}

}  // namespace

// The condition strip is created here because a slot copies the strip reference when it takes the
// view.
TargetNameSlotView* TargetNameSlotView::Build(eng::GameObject* object) {
    object->AddComponent<eng::Image>();
    auto* view = object->AddComponent<TargetNameSlotView>();
    view->root = object->transform();
    view->buttonHolder = object->AddComponent<eng::Button>();
    view->animator = object->AddComponent<eng::Animator>();
    view->nameRoot = SlotPart(object, "NameRoot");
    view->nameLabel = SlotPart(view->nameRoot.get(), "Name")->AddComponent<eng::Text>();
    view->shortNameLabel = SlotPart(view->nameRoot.get(), "ShortName")->AddComponent<eng::Text>();
    view->unitPart = SlotPart(object, "UnitPart");
    view->plainPart = SlotPart(view->unitPart.get(), "PlainPart");
    view->conditionPart = SlotPart(view->unitPart.get(), "ConditionPart");
    view->conditionStrip = view->conditionPart->AddComponent<ConditionStrip>();
    eng::GameObject* allEntry = SlotPart(object, "AllEntry");
    view->allEntry = allEntry->transform();
    view->arrow = SlotPart(allEntry, "Arrow")->AddComponent<eng::Image>();
    eng::GameObject* switchObject = SlotPart(allEntry, "Switch");
    switchObject->AddComponent<eng::Image>();
    view->switchButton = switchObject->AddComponent<eng::Button>();
    // The entry starts hidden, matching a new slot's allEntryShown of false.
    allEntry->SetActive(false);
    return view;
}

// Both labels get the text, so changing the layout later needs no new text.
void TargetNameSlotView::SetName(const std::string& text) {
    SetLabel(nameLabel.get(), text);
    SetLabel(shortNameLabel.get(), text);
}

void TargetNameSlotView::SetNameColor(std::uint32_t packed) {
    const eng::Color colour = UiColorTable::Unpack(packed);
    for (eng::Text* label : {nameLabel.get(), shortNameLabel.get()})
        if (label != nullptr)
            label->set_color(colour);
}

// The short name label goes with the condition part; the main name label is left as it is.
void TargetNameSlotView::ShowConditionLayout() {
    SetActive(plainPart.get(), false);
    SetActive(conditionPart.get(), true);
    UiExtensions::SetComponentActive(shortNameLabel.get(), true);
}

void TargetNameSlotView::ShowPlainLayout() {
    SetActive(plainPart.get(), true);
    SetActive(conditionPart.get(), false);
    UiExtensions::SetComponentActive(shortNameLabel.get(), false);
}

// Hiding the unit part hides both layouts with it, yet their own active flags survive for when it
// is shown again.
void TargetNameSlotView::SetUnitPartShown(bool shown) {
    SetActive(unitPart.get(), shown);
}

// Looks passed while the animator is inactive are not stored, so they have to be passed again once
// the slot is active. ApplyToView does so by activating the slot first.
void TargetNameSlotView::SetLooks(bool marked, bool highlighted) {
    if (!animator || !animator->isActiveAndEnabled())
        return;
    animator->SetBool(kMarkedParameter, marked);
    animator->SetBool(kHighlightedParameter, highlighted);
}

// The condition part is not touched; a layout call has to follow to settle it.
void TargetNameSlotView::Clear() {
    SetActive(nameRoot.get(), false);
    UiExtensions::SetComponentActive(nameLabel.get(), false);
    UiExtensions::SetComponentActive(shortNameLabel.get(), false);
    SetActive(plainPart.get(), false);
    SetName({});
    SetNameColor(UiColorTable::Get(UiColorTable::kNormalText));
}

// Brings back only the name root and the main label, now empty; the short name and the plain part
// stay hidden until a layout is chosen.
void TargetNameSlotView::ClearAndShow() {
    Clear();
    SetActive(nameRoot.get(), true);
    UiExtensions::SetComponentActive(nameLabel.get(), true);
}

}  // namespace game
