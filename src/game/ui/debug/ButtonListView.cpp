/*
 * Builds and removes the button objects under one container, which both methods look up at each
 * call, while the count supplies the next object's name.
 */
#include "game/ui/debug/ButtonListView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

eng::Transform* ButtonListView::Container() const {
    return container ? container.get() : transform();
}

void ButtonListView::AddButton(std::function<void()> action, const std::string& label) {
    eng::GameObject* object = eng::GameObject::CreateUI("Button " + std::to_string(buttonCount_));
    object->transform()->SetParent(Container(), false);
    object->AddComponent<eng::Text>()->set_text(label);
    object->AddComponent<eng::Button>()->onClick.AddListener(std::move(action));
    ++buttonCount_;
}

void ButtonListView::Clear() {
    eng::Transform* parent = Container();
    // Counts down so that the indexes still to visit stay valid even if a destroyed child leaves
    // its parent at once.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        eng::Object::Destroy(parent->GetChild(i)->gameObject());
    buttonCount_ = 0;
}

}  // namespace game
