#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/UiObjects.h"

namespace popup_test {

using testing_support::Child;

// A labelled button under the parent, with `prefabClicks` counting the listener its prefab wired.
inline game::LabeledButton* MakeButton(eng::GameObject* parent, const char* name,
                                       int* prefabClicks = nullptr) {
    eng::GameObject* object = Child(parent, name);
    auto* labeled = object->AddComponent<game::LabeledButton>();
    labeled->button = object->AddComponent<eng::Button>();
    labeled->label = Child(object, "Label")->AddComponent<eng::Text>();
    if (prefabClicks != nullptr)
        labeled->button->onClick.AddPersistentListener([prefabClicks] { ++*prefabClicks; });
    return labeled;
}

// Every part of a two-button popup, as its prefab lays it out.
inline void BuildButtonPopup(eng::GameObject* root, int* prefabClicks = nullptr) {
    auto* popup = root->AddComponent<game::ButtonPopup>();
    eng::GameObject* messageObject = Child(root, "Message");
    auto* message = messageObject->AddComponent<game::IconLabelView>();
    message->label = Child(messageObject, "Text")->AddComponent<eng::Text>();
    message->icon = Child(messageObject, "Icon")->AddComponent<eng::Image>();
    popup->message = message;
    popup->caption = Child(root, "Caption")->AddComponent<eng::Text>();
    popup->subCaption = Child(root, "SubCaption")->AddComponent<eng::Text>();
    popup->firstButton = MakeButton(root, "First", prefabClicks);
    popup->secondButton = MakeButton(root, "Second");
    popup->extra = Child(root, "Extra")->AddComponent<eng::Image>();
}

// Two options under the root, each with its label and click button, and with `anchors` the anchor its cursor
// follows.
inline void AddOptions(eng::GameObject* root, std::vector<eng::Ref<game::ChoiceOption>>& options,
                       bool anchors) {
    for (const char* name : {"First", "Second"}) {
        eng::GameObject* object = Child(root, name);
        auto* option = object->AddComponent<game::ChoiceOption>();
        option->label = Child(object, "Label")->AddComponent<eng::Text>();
        option->clickTarget = object->AddComponent<eng::Button>();
        if (anchors)
            option->cursorAnchor = Child(object, "Anchor");
        options.emplace_back(option);
    }
}

// A choice popup's caption, message and two options, each option with its label and click button; with
// `anchors` each option also has the anchor its cursor follows (a cursor is then made on opening, which needs
// the cursor prefabs loaded).
inline void FillChoicePopup(game::ChoicePopup* popup, bool anchors) {
    eng::GameObject* root = popup->gameObject();
    popup->caption = Child(root, "Caption")->AddComponent<eng::Text>();
    eng::GameObject* messageObject = Child(root, "Message");
    auto* message = messageObject->AddComponent<game::IconLabelView>();
    message->label = Child(messageObject, "Text")->AddComponent<eng::Text>();
    message->icon = Child(messageObject, "Icon")->AddComponent<eng::Image>();
    popup->message = message;
    AddOptions(root, popup->options, anchors);
}

inline void BuildChoicePopup(eng::GameObject* root) {
    FillChoicePopup(root->AddComponent<game::ChoicePopup>(), false);
}

}  // namespace popup_test
