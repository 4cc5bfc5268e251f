#pragma once

#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game::items {

// The six decoration objects the options pages show (frames and dividers of the prefab), each shown or
// hidden by its own setter. Main thread only.
class OptionPageDecor : public eng::MonoBehaviour {
public:
    // Prefab settings.
    std::array<eng::Ref<eng::GameObject>, 6> parts;

    void SetPartActive(std::size_t index, bool on);
    void HideAll();

    std::string TypeName() const override { return "OptionPageDecor"; }
};

}  // namespace game::items
