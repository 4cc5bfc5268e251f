#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace game {

// A new UI object named NAME under PARENT, its transform kept local (the sample builders' one way of making
// a prefab's parts).
eng::GameObject* UiChild(eng::GameObject* parent, const std::string& name);

}  // namespace game
