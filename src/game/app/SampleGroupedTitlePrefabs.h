#pragma once

#include <string>

#include "engine/assets/PrefabCatalog.h"

namespace eng {
class GameObject;
}

namespace game {

// The sample's prefabs of the grouped title menu, the title a build picks with the grouped title setting
// (InterfaceFamily::UsesGroupedTitle): the menu itself (the title menu group's prefab in such a build), its
// command button and its three side panels (the load screen, laid out as the pointer menu's save page by
// BuildPointerLoadScreen, the new-game start and the text viewer with its list of lines and close button) of
// the popup group. The parts stand where
// the pointer reaches them on the title canvas: the press-any-button face behind everything, the commands in
// a column from (960, 700) down, 60 apart.
class SampleGroupedTitlePrefabs {
public:
    SampleGroupedTitlePrefabs() = delete;

    static constexpr float kCommandX = 960.0f;
    static constexpr float kFirstCommandY = 700.0f;
    static constexpr float kCommandPitch = 60.0f;

    static void BuildMenu(eng::GameObject* root);
    // The builder of a popup-group prefab of the grouped menu, by its asset-name key; none for another key.
    static eng::PrefabCatalog::Builder PartBuilderOf(const std::string& group, const std::string& key);
};

}  // namespace game
