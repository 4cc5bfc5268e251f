/*
 * Builds a question's objects on demand and tears them down again, so a dialog that is not shown
 * owns no widgets. Show closes the previous question, creates the new parts and hands each button
 * its action. Both buttons end in Close, which drops the references and then destroys the object.
 */
#include "game/ui/debug/TwoButtonDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
eng::GameObject* DialogChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

eng::Button* LabelledButton(eng::GameObject* parent, const char* name, const char* label) {
    eng::GameObject* object = DialogChild(parent, name);
    DialogChild(object, "Label")->AddComponent<eng::Text>()->set_text(label);
    return object->AddComponent<eng::Button>();
}
}  // namespace

void TwoButtonDialog::Show(const std::string& text, std::function<void()> first,
                           std::function<void()> second) {
    Close();
    eng::GameObject* shown = DialogChild(gameObject(), "Question");
    message_ = DialogChild(shown, "Message")->AddComponent<eng::Text>();
    message_->set_text(text);
    firstButton_ = LabelledButton(shown, "First", kFirstLabel);
    secondButton_ = LabelledButton(shown, "Second", kSecondLabel);
    shown_ = shown;
    // Each button: its action when set, then the dialog closes.
    firstButton_->onClick.AddListener([this, action = std::move(first)] {
        // An empty std::function throws when called, so a button given no action goes straight to
        // closing.
        if (action)
            action();
        Close();
    });
    secondButton_->onClick.AddListener([this, action = std::move(second)] {
        if (action)
            action();
        Close();
    });
}

void TwoButtonDialog::Close() {
    if (!shown_)
        return;
    // The pointer is taken before the references are cleared because the last two calls still need
    // it. With shown_ already empty, a Close reached during the deactivation returns at once.
    eng::GameObject* shown = shown_.get();
    shown_ = {};
    firstButton_ = {};
    secondButton_ = {};
    message_ = {};
    // Ended first, so nothing of it takes another frame's input before the destroy pass.
    shown->SetActive(false);
    eng::Object::Destroy(shown);
}

}  // namespace game
