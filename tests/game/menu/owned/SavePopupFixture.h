#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/PopupFixture.h"

namespace save_popup_test {

using testing_support::Child;

// A save slot popup on the object: its slot view and caption, its three labels and two options with their
// labels and click buttons; with `anchors` the options also have cursor anchors (a cursor is then made,
// which needs the cursor prefabs loaded).
template <class Popup = game::SaveSlotPopup>
Popup* BuildPopup(eng::GameObject* object, bool anchors = false) {
    auto* popup = object->AddComponent<Popup>();
    popup->slotView = Child(object, "Slot");
    for (auto* text : {&popup->slotCaption, &popup->questionLabel, &popup->messageLabel, &popup->noteLabel})
        *text = Child(object, "Text")->AddComponent<eng::Text>();
    popup_test::AddOptions(object, popup->options, anchors);
    return popup;
}

}  // namespace save_popup_test
