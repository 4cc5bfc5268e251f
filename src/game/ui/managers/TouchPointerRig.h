#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace game {

// The touch pointer's sprite rig, as far as the pointer drives it: the sprite pair chosen by index, the
// variant shown (A while the pointer is visible, B otherwise), where its parts are placed and its flags.
class TouchPointerRig : public eng::MonoBehaviour {
public:
    void SelectPair(std::int32_t index) { pairIndex = index; }
    void ShowVariant(bool variantA) { showingA = variantA; }
    void PlaceParts(std::vector<eng::Vector3> positions) { partPositions = std::move(positions); }
    void SetFlags(std::int32_t value) { flags = value; }
    void ResetRig() {
        pairIndex = 0;
        showingA = false;
        partPositions.clear();
        flags = 0;
    }
    void ReleaseRig() {
        ResetRig();
        released = true;
    }

    std::string TypeName() const override { return "TouchPointerRig"; }

    std::int32_t pairIndex = 0;
    bool showingA = false;
    std::vector<eng::Vector3> partPositions;
    std::int32_t flags = 0;
    bool released = false;
};

}  // namespace game
