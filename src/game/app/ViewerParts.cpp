/*
 * Builds the viewers' texts and buttons as UI children with fixed sizes, the labelled button being
 * made from the plain button and the text, and turns an entry into the name to show.
 */
#include "game/app/ViewerParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

eng::Text* ViewerText(eng::GameObject* parent, const std::string& name, float x, float y) {
    eng::GameObject* object = UiChild(parent, name);
    PlaceUiObject(object, x, y, 400.0f, 40.0f);
    auto* text = object->AddComponent<eng::Text>();
    // These texts also serve as button labels, so they stay out of raycasts and leave the pointer
    // to the image beneath.
    text->set_raycastTarget(false);
    return text;
}

eng::Button* ViewerButton(eng::GameObject* parent, const std::string& name, float x, float y) {
    eng::GameObject* object = UiChild(parent, name);
    PlaceUiObject(object, x, y, 200.0f, 60.0f);
    object->AddComponent<eng::Image>();
    return object->AddComponent<eng::Button>();
}

LabeledButton* ViewerLabeledButton(eng::GameObject* parent, const std::string& name, float x, float y) {
    eng::Button* button = ViewerButton(parent, name, x, y);
    auto* labeled = button->gameObject()->AddComponent<LabeledButton>();
    labeled->button = button;
    labeled->label = ViewerText(button->gameObject(), "Label", 0.0f, 0.0f);
    return labeled;
}

std::string NameOf(const setup::OverrideFlags* entry) {
    if (entry == nullptr)
        return "none";
    const MessageTable* messages = MessageTable::Instance().get();
    // An empty key skips the lookup even when the table is there and gives an empty string, unlike
    // the "none" of a null entry.
    return messages != nullptr && !entry->nameKey.empty() ? messages->Get(entry->nameKey) : entry->nameKey;
}

}  // namespace game
