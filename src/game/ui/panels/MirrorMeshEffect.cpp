/*
 * Rewrites each vertex in place, mirroring about local x 0: a vertex at x 30 moves to -30, so a
 * graphic not centred there also changes sides.
 */
#include "game/ui/panels/MirrorMeshEffect.h"

#include "engine/ui/VertexHelper.h"

namespace game {

void MirrorMeshEffect::ModifyMesh(eng::VertexHelper& vh) {
    eng::UIVertex vertex;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(vertex, i);
        vertex.position =
            eng::Vector3{mirrored_ ? -vertex.position.x : vertex.position.x, vertex.position.y, 0.0f};
        vh.SetUIVertex(vertex, i);
    }
}

}  // namespace game
