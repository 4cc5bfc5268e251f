/*
 * Fills an actor copy's own renderers from a source actor, then keeps them in step with it and
 * finally empties them. The copy methods record what they built in twoSpriteMode_, bandCopies_ and
 * copiedMesh_, and Sync and Clear read that state to decide which renderers to touch. Materials
 * are set only while copying; Sync carries over the sprite, flip, colour and local position.
 * Hiding is one-way here: no method switches a hidden object back on.
 */
#include "game/field/actors/FieldActorCopy.h"

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace game {

namespace {

// The material is shared with the source, not duplicated, so Clear only drops the reference and
// never destroys it.
void TakeLook(eng::SpriteRenderer& target, const eng::SpriteRenderer& source) {
    target.set_sprite(source.sprite());
    target.set_sharedMaterial(source.sharedMaterial());
}

// Turns an unassigned renderer into an error that names its role, before it is dereferenced.
eng::SpriteRenderer& Required(const eng::Ref<eng::SpriteRenderer>& renderer, const char* role) {
    if (renderer == nullptr)
        throw eng::NullReferenceException(std::string("The actor copy has no ") + role);
    return *renderer;
}

}  // namespace

// Switches off the whole game object, not just the renderer. Null is accepted, so a copy without a
// second sprite or a mesh can still use CopySprite.
void FieldActorCopy::Hide(eng::Component* component) {
    if (component != nullptr && component->gameObject()->activeSelf())
        component->gameObject()->SetActive(false);
}

// The root is optional; without one the look is still copied and the position is ignored.
void FieldActorCopy::SetRootPosition(const eng::Vector3& position) {
    if (root != nullptr)
        root->transform()->set_localPosition(position);
}

void FieldActorCopy::CopySprite(const eng::SpriteRenderer* source, const eng::Vector3& position) {
    if (source == nullptr)
        throw eng::NullReferenceException("The actor copy was given no sprite to copy");
    TakeLook(Required(primarySprite, "primary sprite"), *source);
    SetRootPosition(position);
    Hide(secondarySprite.get());
    Hide(meshRenderer.get());
    twoSpriteMode_ = false;
}

void FieldActorCopy::CopyTwoSprites(const eng::SpriteRenderer* first, const eng::SpriteRenderer* second,
                                    const eng::Vector3& position) {
    if (first == nullptr || second == nullptr)
        throw eng::NullReferenceException("The actor copy was given no sprites to copy");
    TakeLook(Required(primarySprite, "primary sprite"), *first);
    TakeLook(Required(secondarySprite, "secondary sprite"), *second);
    SetRootPosition(position);
    Hide(meshRenderer.get());
    // From here on Sync drives the second sprite too, from the same single source as the first.
    twoSpriteMode_ = true;
}

void FieldActorCopy::CopyBands(const std::vector<eng::SpriteRenderer*>& bands, const eng::Vector3& position) {
    if (bands.empty())
        throw eng::IndexOutOfRangeException("The actor copy was given no bands to copy");
    eng::SpriteRenderer& primary = Required(primarySprite, "primary sprite");
    bandCopies_.clear();
    eng::Transform* parent = primary.transform();
    // Band 0 belongs to the primary sprite, so copies start at 1. With three bands, copy 1 hangs
    // under the primary, copy 2 under copy 1, and bandCopies_ holds two entries. A single band
    // leaves it empty.
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const eng::SpriteRenderer* band = bands[i];
        if (band == nullptr)
            throw eng::NullReferenceException("The actor copy was given an empty band");
        eng::GameObject* object = eng::GameObject::Create(band->gameObject()->name());
        auto* copy = object->AddComponent<eng::SpriteRenderer>();
        object->transform()->SetParent(parent, false);
        // Set after parenting, because the value is an offset from the previous band in the chain.
        object->transform()->set_localPosition(band->transform()->localPosition());
        TakeLook(*copy, *band);
        object->set_layer(kBandLayer);
        bandCopies_.emplace_back(copy);
        parent = object->transform();
    }
    // The primary sprite and the root change only once every band has proved non-null.
    if (bands[0] == nullptr)
        throw eng::NullReferenceException("The actor copy was given an empty band");
    TakeLook(primary, *bands[0]);
    SetRootPosition(position);
    Hide(secondarySprite.get());
    Hide(meshRenderer.get());
    twoSpriteMode_ = false;
}

void FieldActorCopy::CopyMesh(const eng::Renderer* materialSource, const eng::MeshFilter* sourceFilter) {
    if (materialSource == nullptr || sourceFilter == nullptr || sourceFilter->sharedMesh() == nullptr)
        throw eng::NullReferenceException("The actor copy was given no mesh to copy");
    // Both checks come before Mesh::Create, so bad input leaves no ownerless mesh behind.
    if (meshFilter == nullptr || meshRenderer == nullptr)
        throw eng::NullReferenceException("The actor copy has no mesh filter or mesh renderer");
    const eng::Mesh& source = *sourceFilter->sharedMesh();
    eng::Mesh* mesh = eng::Mesh::Create(source.name());
    mesh->set_vertices(source.vertices());
    mesh->set_uv(source.uv());
    mesh->set_triangles(source.triangles());
    mesh->set_colors(source.colors());
    // Normals and bounds are derived from the vertices and triangles, so both must be in place
    // first.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    // Kept because this object owns the new mesh and Clear has to destroy it.
    copiedMesh_ = mesh;
    meshFilter->set_sharedMesh(mesh);
    meshRenderer->set_sharedMaterial(materialSource->sharedMaterial());
    Hide(primarySprite.get());
    Hide(secondarySprite.get());
    twoSpriteMode_ = false;
}

void FieldActorCopy::Sync(bool copySprite, const eng::SpriteRenderer* source) {
    if (source == nullptr)
        throw eng::NullReferenceException("The actor copy was given no sprite to follow");
    // Needed in every mode, even after CopyMesh has hidden the primary sprite.
    eng::SpriteRenderer& primary = Required(primarySprite, "primary sprite");
    const eng::Vector3 place = source->transform()->localPosition();
    if (copySprite) {
        primary.set_sprite(source->sprite());
        for (const auto& band : bandCopies_)
            if (band != nullptr)
                band->set_sprite(source->sprite());
    }
    primary.flipX = source->flipX;
    primary.set_color(source->color());
    primary.transform()->set_localPosition(place);
    for (const auto& band : bandCopies_) {
        if (band == nullptr)
            continue;
        band->flipX = source->flipX;
        band->set_color(source->color());
        // Each band keeps its own depth: a source at (3, 2, 0) puts a band whose z is -0.5 at (3,
        // 2, -0.5).
        const float z = band->transform()->localPosition().z;
        band->transform()->set_localPosition(eng::Vector3(place.x, place.y, z));
    }
    if (twoSpriteMode_) {
        eng::SpriteRenderer& second = Required(secondarySprite, "secondary sprite");
        if (copySprite)
            second.set_sprite(source->sprite());
        second.flipX = source->flipX;
        second.set_color(source->color());
        second.transform()->set_localPosition(place);
    }
}

void FieldActorCopy::Clear() {
    for (eng::SpriteRenderer* sprite : {primarySprite.get(), secondarySprite.get()})
        if (sprite != nullptr) {
            sprite->set_sprite(nullptr);
            sprite->set_sharedMaterial(nullptr);
        }
    for (const auto& band : bandCopies_)
        if (band != nullptr) {
            band->set_sprite(nullptr);
            band->set_sharedMaterial(nullptr);
        }
    bandCopies_.clear();
    // clear() alone keeps the capacity; this asks for the memory back as well.
    bandCopies_.shrink_to_fit();
    // The filter and mesh renderer are emptied only if CopyMesh filled them; otherwise whatever
    // they already hold stays.
    if (copiedMesh_ != nullptr) {
        copiedMesh_->Clear();
        eng::Object::Destroy(copiedMesh_.get());
        // Reset so that a second Clear does not destroy the mesh again.
        copiedMesh_ = nullptr;
        if (meshFilter != nullptr)
            meshFilter->set_sharedMesh(nullptr);
        if (meshRenderer != nullptr)
            meshRenderer->set_sharedMaterial(nullptr);
    }
}

}  // namespace game
