#pragma once

#include "engine/core/MonoBehaviour.h"

namespace eng {

class VertexHelper;

// A mesh modifier on a UI graphic's game object: after the graphic has filled its mesh builder, every
// enabled modifier on the same game object changes the vertices in component order (Graphic::PopulateMesh).
class BaseMeshEffect : public MonoBehaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;

protected:
    BaseMeshEffect() = default;
};

}  // namespace eng
