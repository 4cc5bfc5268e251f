#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// One rectangle (four vertices, two triangles facing the camera) drawn with a material made for it from a
// base material, sized so that its texture repeats at its own pixel size: map-wide layers and the script's
// picture planes. A build while built releases the previous mesh and material first.
class TiledQuadRenderer : public eng::MonoBehaviour {
public:
    static constexpr const char* kPropertyA = "_TileModeA";
    static constexpr const char* kPropertyB = "_TileModeB";
    static constexpr const char* kPropertyC = "_TileBlend";
    static constexpr const char* kColorProperty = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    // What a build made.
    struct QuadParts {
        eng::Ref<eng::Mesh> mesh;
        eng::Ref<eng::Material> material;
        eng::Ref<eng::MeshRenderer> renderer;
        eng::Ref<eng::MeshFilter> filter;
    };

    void SetUp(eng::MeshRenderer* renderer, eng::MeshFilter* filter, eng::Material* baseMaterial);

    eng::Material* GetMaterial() const;
    // Puts `material` in place of the built one (which is destroyed); nothing before a build.
    void ReplaceMaterial(eng::Material* material);
    // A new quad mesh and a copy of the base material (with `shader` when not empty) holding the two
    // settings, given to the renderer and the filter.
    void Build(std::int32_t a, std::int32_t b, const std::string& shader);
    // Build, then the material's colour transparent black and its blend value `value`.
    void BuildTinted(std::int32_t a, std::int32_t b, const std::string& shader, float value);
    // Destroys the built mesh and material and forgets every part; harmless when repeated.
    void Release();
    // The quad w x h world units centred on the object; its UVs repeat the main texture once per its pixel
    // size (without a main texture the UVs stay those of the build).
    void SetSize(const eng::Vector2& size);

    const QuadParts* GetBuilt() const { return built_.get(); }
    const eng::Vector2& GetSize() const { return size_; }

    void OnDestroy() override { Release(); }
    std::string TypeName() const override { return "TiledQuadRenderer"; }

private:
    eng::Ref<eng::MeshRenderer> meshRenderer_;
    eng::Ref<eng::MeshFilter> meshFilter_;
    eng::Ref<eng::Material> baseMaterial_;
    std::unique_ptr<QuadParts> built_;
    eng::Vector2 size_;
};

}  // namespace game
