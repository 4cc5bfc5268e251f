#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The map screen (`ui_popup_panels` / `map_screen`): the header's two captions, the picture with the
// markers' parent, the cursor's parent and an inactive marker template (icon image, cursor anchor, animator,
// animated part), the place list (scroll rect, cursor parent, two indicators with animators, an inactive row
// template), the detail panel (name, four numbers, a cell per map icon over the area map's icon set), an
// extra part and the key guide.
void BuildMapScreen(eng::GameObject* root);

}  // namespace game
