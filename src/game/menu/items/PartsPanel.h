#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game::items {

// A key-guide panel: parts the prefab places (each a guide of one key or button), shown in the fixed sets a
// screen asks for: four single parts A to D and two groups E and F of three parts each; the others are only
// ever hidden. A missing part is skipped. Main thread only.
class PartsPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> partA;
    eng::Ref<eng::GameObject> partB;
    eng::Ref<eng::GameObject> partC;
    eng::Ref<eng::GameObject> partD;
    std::array<eng::Ref<eng::GameObject>, 3> groupE;
    std::array<eng::Ref<eng::GameObject>, 3> groupF;
    // The panel's remaining parts, hidden with the rest.
    std::vector<eng::Ref<eng::GameObject>> otherParts;

    void HideAll();
    void ShowPartA();
    void ShowPartB();
    void ShowPartC();
    void ShowPartD();
    void ShowGroupE();
    void ShowGroupF();

    std::string TypeName() const override { return "PartsPanel"; }
};

}  // namespace game::items
