#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldActor.h"

namespace game {

// A second image of a field actor drawn by renderers of its own: a copy of its sprite, of its two sprites, of
// its stack of sprite bands (the band copies drawn on layer 18) or of its mesh. Filled once at the owner's
// set-up, kept in step with the body after every frame, emptied when the owner is released. The prefab
// assigns the renderers, the mesh filter and the root.
class FieldActorCopy : public FieldActor {
public:
    static constexpr int kBandLayer = 18;

    FieldActorCopy() = default;

    // The body sprite at the position; the second sprite and the mesh hidden. Null is a null-reference error.
    void CopySprite(const eng::SpriteRenderer* source, const eng::Vector3& position);
    // Two body sprites at the position; the mesh hidden.
    void CopyTwoSprites(const eng::SpriteRenderer* first, const eng::SpriteRenderer* second,
                        const eng::Vector3& position);
    // Band 0 in the primary sprite, bands 1 and on in new renderers chained as the bands are; no bands is an
    // index error.
    void CopyBands(const std::vector<eng::SpriteRenderer*>& bands, const eng::Vector3& position);
    // A new mesh with the source mesh's vertices, texture coordinates, triangles and colours, drawn with the
    // material source's material; the sprites hidden.
    void CopyMesh(const eng::Renderer* materialSource, const eng::MeshFilter* sourceFilter);
    // After every frame of the source: its sprite (when copySprite), flip, colour and place.
    void Sync(bool copySprite, const eng::SpriteRenderer* source);
    // Empties every copy; a copied mesh is destroyed, the band copies' objects are emptied, not destroyed.
    void Clear();
    // The copy does not step as an actor.
    void Update() override {}

    bool IsTwoSpriteMode() const { return twoSpriteMode_; }
    const std::vector<eng::Ref<eng::SpriteRenderer>>& GetBandCopies() const { return bandCopies_; }
    eng::Mesh* GetCopiedMesh() const { return copiedMesh_.get(); }

    eng::Ref<eng::SpriteRenderer> primarySprite;
    eng::Ref<eng::SpriteRenderer> secondarySprite;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::Ref<eng::MeshFilter> meshFilter;
    eng::Ref<eng::GameObject> root;

    std::string TypeName() const override { return "FieldActorCopy"; }

private:
    void SetRootPosition(const eng::Vector3& position);
    static void Hide(eng::Component* component);

    eng::Ref<eng::Mesh> copiedMesh_;
    bool twoSpriteMode_ = false;
    std::vector<eng::Ref<eng::SpriteRenderer>> bandCopies_;
};

}  // namespace game
