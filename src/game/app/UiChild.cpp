/*
 * Makes UI objects under a parent and sets their local place and size; the size is written only
 * when the transform is a RectTransform, so a plain object is moved and nothing more.
 */
#include "game/app/UiChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

eng::GameObject* UiChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

void PlaceUiObject(eng::GameObject* object, float x, float y, float width, float height) {
    object->transform()->set_localPosition({x, y, 0.0f});
    if (auto* rect = dynamic_cast<eng::RectTransform*>(object->transform()))
        rect->set_sizeDelta({width, height});
}

}  // namespace game
