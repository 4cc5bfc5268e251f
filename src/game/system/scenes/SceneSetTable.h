#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// The fixed data of one scene-set class: its main scene, its sub-scene names (a name's position is its bit
// in the ready masks), its key lists ("group:name", by preload index) and its states in registration order,
// each with the sub-scenes it shows. A state without a list shows no change; a state without actions tells
// the roots nothing.
struct SceneSetTable {
    struct State {
        int state = 0;
        std::optional<std::vector<std::string>> scenes;
        bool hasActions = true;
    };

    std::string group;
    std::string mainScene;
    std::vector<std::string> sceneNames;
    std::vector<std::vector<std::string>> keyLists;
    std::vector<State> states;
    // Whether construction changes to state 0.
    bool startsInStateZero = true;
};

}  // namespace game
