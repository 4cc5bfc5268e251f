#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace game {

// The scenes of scene set B the running game builds: the chart (scene 0) with its button guide (scene 3),
// the record list (scene 1), the destinations (scene 2), the record viewer (scene 4), the encounter preview
// (scene 5), the battle of state 6 over its stage picture (scene 7, BattleScene's) and, for the scenes whose
// screens are not there yet, a root that only marks its scene ready so that the set comes up.
class ChartSetScenes {
public:
    ChartSetScenes() = delete;

    // Gives the scene of set B its root; false for a scene of another set.
    static bool Build(const std::string& sceneName, eng::GameObject* root);
};

}  // namespace game
