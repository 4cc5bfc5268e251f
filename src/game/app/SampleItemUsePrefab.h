#pragma once

namespace eng {
class GameObject;
}

namespace game {

class MemberNameRow;

// The item-use prompt the selection launcher hosts (`ui_popup_panels` / `entry_select`): the item list
// (two columns of seven rows on a recycling list), its headers, description, empty-list text, scroll arrows
// and key guide; the backdrop; the member side with the chosen item's status, name and pictures, four
// member rows and their guide.
void BuildItemUsePrompt(eng::GameObject* root);
// One member row under the parent: its cursor anchor, name label and click target.
MemberNameRow* BuildMemberNameRow(eng::GameObject* parent);

}  // namespace game
