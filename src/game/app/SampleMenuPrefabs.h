#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/PrefabCatalog.h"

namespace eng {
class GameObject;
}

namespace game {
class KindCell;
class KindEntryRow;
namespace owned {
class MemberPanel;
class SaveSlotRow;
}  // namespace owned
namespace options {
class OptionRow;
}

// A save slot row with every part of its view and three member places.
owned::SaveSlotRow* BuildSaveSlotRow(eng::GameObject* root);

// An options screen's row showing the option: its two cursor places, background, kind parts, list area and
// texts, its row click on.
options::OptionRow* BuildOptionsRow(eng::GameObject* parent, std::int32_t optionId);

// A member's panel on MEMBER: its status block (name, HP and MP with their captions, marks and maxima) in
// named text children, as the field menu's member rows and the member command page's target picker show it.
owned::MemberPanel* BuildMemberPanel(eng::GameObject* member);

// An option cell on CELL (290 x 36): the option's name, the usable and held marks, its button and the
// cursor's anchor, as the key-driven option list and the pointer option picker show them.
KindCell* BuildKindCell(eng::GameObject* cell);

// An option entry row on ROW: the entry's name, its progress and rate texts, the learned mark, the cursor's
// anchor and the row's button, as both option pages list the entries an option brings.
KindEntryRow* BuildKindEntryRow(eng::GameObject* row);

// The sample game's field menu prefabs, built by code: the menu frame and its parts (in the menu window
// group) and the command column's option row. Null for a group and key that are not the field menu's.
eng::PrefabCatalog::Builder FieldMenuBuilderOf(const std::string& group, const std::string& key);

// The popups of the UI scene's popup managers (the event panel's save dialog, the pick lists), by registry
// group and asset name; null for any other.
eng::PrefabCatalog::Builder PopupPanelBuilderOf(const std::string& group, const std::string& name);

}  // namespace game
