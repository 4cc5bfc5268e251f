#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// The mesh a render-texture view draws its camera image on: a grid the size of the view's target that the
// battle's wave strip bends over time. The field knows the grid only through this interface; `Build` makes
// its mesh on the filter and the material on the renderer, `Animate` advances it one frame (answering
// whether it is enabled) and `Reset` lays it flat.
class DistortionGrid : public eng::MonoBehaviour {
public:
    virtual void Build() = 0;
    virtual bool Animate() = 0;
    virtual void Reset() = 0;

    eng::Ref<eng::MeshFilter> meshFilter;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    // The world box of what the renderer draws (nothing is drawn headless: whoever lays the grid out sets
    // it).
    eng::Bounds bounds;
};

}  // namespace game
