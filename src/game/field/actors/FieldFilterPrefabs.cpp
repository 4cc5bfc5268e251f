/*
 * Adds components to a GameObject that the caller supplies and links them to one another. Three of
 * the builders share one template and differ just in the filter class they pass to it, while the
 * overlay and the material holder are put together by hand. Nothing is kept between calls.
 */
#include "game/field/actors/FieldFilterPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/ColorFilters.h"
#include "game/field/actors/RenderTextureFilter.h"

namespace game {

namespace {

// Filter must be a component type with renderer and meshFilter members that accept the pointers
// AddComponent returns; a class without them fails to compile here.
template <class Filter>
void BuildQuad(eng::GameObject* root) {
    auto* renderer = root->AddComponent<eng::MeshRenderer>();
    auto* meshFilter = root->AddComponent<eng::MeshFilter>();
    auto* filter = root->AddComponent<Filter>();
    filter->renderer = renderer;
    filter->meshFilter = meshFilter;
}

}  // namespace

void FieldFilterPrefabs::BuildColorFilter(eng::GameObject* root) {
    BuildQuad<ColorFadeFilter>(root);
}

void FieldFilterPrefabs::BuildShaderQuad(eng::GameObject* root) {
    BuildQuad<ColorBlendFilter>(root);
}

void FieldFilterPrefabs::BuildRenderFilter(eng::GameObject* root) {
    BuildQuad<RenderTextureFilter>(root);
}

void FieldFilterPrefabs::BuildOverlay(eng::GameObject* root) {
    auto* renderer = root->AddComponent<eng::SpriteRenderer>();
    root->AddComponent<OverlaySpriteFilter>()->renderer = renderer;
}

void FieldFilterPrefabs::BuildFilterMaterial(eng::GameObject* root) {
    root->AddComponent<eng::MeshRenderer>()->set_sharedMaterial(
        eng::Material::Create(kFilterShader, "FieldFilter"));
}

}  // namespace game
