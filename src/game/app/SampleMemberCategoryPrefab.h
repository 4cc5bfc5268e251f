#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The pointer-driven field menu's member page (kind 2), laid out for the sample's 1920 x 1080 screen: the
// member category screen under its page (MemberCategoryPage) with the member's status header, the page marks,
// the two member arrows (previous at (1000, 1000), next at (1300, 1000)), the category tabs in a column from
// (300, 900) down with their sort option panel, the slot entry list and the entry list (their rows from the
// panels' row prefabs), the use target panel (its rows of part key PartyMemberRow), and the option tab's
// picker (an eight-cell grid) and option detail (three entry rows), all under the page's body. Beside the
// arrows, the details button (400, 1000) opens the member detail page over the page (its status header,
// texts, record texts, page marks, its arrows where the screen's stand, and a bare two-list screen behind its
// third button), and the items button (700, 1000) the item use screen: the owned items' rows from (400, 800)
// down, the party's rows from (1000, 800) down, its toggle, decide, back and confirm buttons at y 300 (x 400,
// 700, 1000, 1300). The rename button (100, 1000) opens the rename screen: the party's rows from (400, 800)
// down, its usual name, rename and back buttons at y 300 (x 400, 700, 1000); the status button (100, 1065)
// the member status page (its header, two summary panels and a bare two-list screen as its detail window),
// which its keys step.
void BuildMemberCategoryPage(eng::GameObject* root);

// The rename screen's name panel (a part of the prefab factory): its title, message, caption, input field
// and empty hint, and its suggestion, text input, decide and cancel buttons in a row at y 400 (x 400, 700,
// 1000, 1300).
void BuildNameEntryPopup(eng::GameObject* root);

}  // namespace game
