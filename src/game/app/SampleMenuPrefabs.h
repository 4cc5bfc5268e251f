#pragma once

#include <string>

#include "engine/assets/PrefabCatalog.h"

namespace game {

// The sample game's field menu prefabs, built by code: the menu frame and its parts (in the menu window
// group) and the command column's option row. Null for a group and key that are not the field menu's.
eng::PrefabCatalog::Builder FieldMenuBuilderOf(const std::string& group, const std::string& key);

}  // namespace game
