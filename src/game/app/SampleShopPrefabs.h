#pragma once

#include <string>

#include "engine/assets/PrefabCatalog.h"

namespace eng {
class GameObject;
}

namespace game {

// The key shop's prefabs, built by code: the screen (`ui_popup_panels` / `key_shop`: the parents of its
// lists, command panels and member page, and its key guide), and in the menu window group each shop type's
// list panel (the eight-caption header, the empty-list notice and the scrolling list with its arrows,
// cursor parent and member preview mover), command panel (caption, money, description, popup root, marker
// and the four commands), item row and member row, the member panel, the two count pickers and the
// two-option question.
void BuildKeyShop(eng::GameObject* root);
// The builder of one of the shop's menu window prefabs by its name-table key; null for any other key.
eng::PrefabCatalog::Builder ShopPartBuilderOf(const std::string& group, const std::string& key);

}  // namespace game
