/*
 * Creates the window's fixed parts and shows or hides them together. Restart and Hide both go
 * through SetPartsShown, so one place decides which parts are switched.
 */
#include "game/battle/windows/EquipmentChangeWindowView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game {

namespace {

eng::GameObject* EquipmentViewChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

}  // namespace

EquipmentChangeWindowView* EquipmentChangeWindowView::Build(eng::GameObject* object) {
    auto* view = object->AddComponent<EquipmentChangeWindowView>();
    // The box and the cursor parent are placed under this root, so switching it covers them as
    // well.
    eng::GameObject* rootObject = EquipmentViewChild(object, "Root");
    view->root = rootObject;
    eng::GameObject* box = EquipmentViewChild(rootObject, "DescriptionBox");
    view->descriptionBox = box;
    view->descriptionLabel = EquipmentViewChild(box, "Description")->AddComponent<eng::Text>();
    view->cursorParent = EquipmentViewChild(rootObject, "Cursors");
    return view;
}

void EquipmentChangeWindowView::Restart() {
    // Hiding first makes parts that are already visible go through a full off and on change.
    SetPartsShown(false);
    SetPartsShown(true);
}

void EquipmentChangeWindowView::Hide() {
    SetPartsShown(false);
}

void EquipmentChangeWindowView::SetPartsShown(bool shown) {
    if (root)
        root->SetActive(shown);
    // The label has its own switch besides the root's, so showing the root alone would not bring
    // back a label that Hide turned off.
    UiExtensions::SetComponentActive(descriptionLabel.get(), shown);
}

}  // namespace game
