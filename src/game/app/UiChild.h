#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace game {

// A new UI object named NAME under PARENT, its transform kept local (the sample builders' one way of making
// a prefab's parts).
eng::GameObject* UiChild(eng::GameObject* parent, const std::string& name);

// OBJECT moved to (x, y) in its parent and, when it is a UI object, sized WIDTH by HEIGHT (where the pointer
// reaches it).
void PlaceUiObject(eng::GameObject* object, float x, float y, float width, float height);

}  // namespace game
