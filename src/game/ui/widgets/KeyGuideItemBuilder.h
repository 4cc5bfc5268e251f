#pragma once

#include <string>

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class KeyGuideEntry;

// A key guide item built in code (the sample's prefabs): a UI object named NAME under PARENT holding a
// KeyGuideEntry and its view, with two key icons in their frames, each with its key name, the separator and
// the main and sub labels. No part takes the pointer (a guide only shows which keys act).
KeyGuideEntry* BuildKeyGuideItem(eng::GameObject* parent, const std::string& name);

}  // namespace game
