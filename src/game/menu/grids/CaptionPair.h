#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game::grids {

// The two caption labels of the walking scene. Main thread only.
class CaptionPair : public eng::MonoBehaviour {
public:
    // Both labels empty; each is hidden and shown again, so it restarts.
    void Clear();

    eng::Ref<eng::Text> first;
    eng::Ref<eng::Text> second;

    std::string TypeName() const override { return "CaptionPair"; }
};

}  // namespace game::grids
