#pragma once

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

// What the field's filter prefabs are made of: a colour-fade filter, a shader quad (a colour-blend filter)
// and a render-texture filter, each with a mesh renderer and a mesh filter; an overlay sprite filter with a
// sprite renderer; and the filter material's holder, a mesh renderer whose material is the filter material.
class FieldFilterPrefabs {
public:
    static constexpr const char* kFilterShader = "Field/ScreenFilter";

    FieldFilterPrefabs() = delete;

    static void BuildColorFilter(eng::GameObject* root);
    static void BuildShaderQuad(eng::GameObject* root);
    static void BuildRenderFilter(eng::GameObject* root);
    static void BuildOverlay(eng::GameObject* root);
    static void BuildFilterMaterial(eng::GameObject* root);
};

}  // namespace game
