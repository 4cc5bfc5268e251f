#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/PartMesh.h"

namespace game {

// One outline layer of the route line: the width of its band across the line (units) and its colour.
struct RouteLineStyle {
    std::int32_t width = 0;
    eng::Color color;
};

// The route of a touch move drawn on the field as a thin pixel line: one world unit is one pixel and the
// route points are tile centres (16 units a tile), so the line is made of unit-sized quads, 2 units wide,
// with stepped joints at corners and diagonals. Two outline layers are drawn around it as child meshes. Each
// frame the line reveals itself quad by quad from the start (80 quads a second) with a soft gradient at the
// head and a trail fading back out, then pauses 0.5 s and starts over, until the touch movement clears it.
//
// Geometry is built only when a route is set; a frame rewrites and uploads the colours only, and the lists
// are kept between routes. A quad of width w and height h centred on (x, y, z) has the vertices top-left,
// top-right, bottom-left, bottom-right and the indices b, b+1, b+2, b+1, b+3, b+2. The prefab assigns the
// template material, the main mesh filter and renderer and the parent of the layer objects.
class RouteLineMesh : public FieldActor {
public:
    static constexpr std::size_t kLayerCount = 2;
    static constexpr const char* kLayerObjectPrefix = "RouteLineLayer";

    RouteLineMesh();

    // Creates the main mesh and one child object with its own mesh per outline layer, each with a copy of
    // the template material, and keeps the action. A missing prefab part, or more than two styles, is an
    // error naming it.
    void Init(std::function<void()> action);
    // Rebuilds the line from the route. Fewer than two points leave everything as it was; with two (start
    // and target only) the line is empty.
    void Build(const std::vector<eng::Vector3>& points);
    // Empties every mesh and stops the reveal; drops the completion action.
    void ClearMeshes();
    // Destroys the meshes and materials and drops the lists and the prefab parts.
    void DestroyMeshes();
    void Release() override { FieldActor::Release(); }
    std::int32_t GetSortValue() const override { return 2; }
    // The reveal animation by the frame time, while a line is built.
    void Update() override;
    // One frame of the reveal by `dt` seconds: the colours of the frame are rewritten and uploaded.
    void Advance(float dt);

    // Appends a quad in the line colour to the main lists.
    void AddQuad(const eng::Vector3& centre, float width, float height);
    // Appends the quads of the line inside the tile of `current`, entered from `previous` and left towards
    // `next`.
    void AddJoint(const eng::Vector3& current, const eng::Vector3& previous, const eng::Vector3& next);
    // Appends one outline layer around the main quads; previousWidth is the width of the layer inside it
    // and becomes this style's.
    void BuildOutlineLayer(std::size_t layerIndex, const RouteLineStyle& style, std::int32_t& previousWidth);

    const std::function<void()>& GetCycleAction() const { return cycleAction_; }
    void SetCycleAction(std::function<void()> action) { cycleAction_ = std::move(action); }
    const std::function<void()>& GetCompletionAction() const { return completionAction_; }
    // Called once at the end of the next completed reveal pass, then dropped.
    void SetCompletionAction(std::function<void()> action) { completionAction_ = std::move(action); }

    bool HasMesh() const { return hasMesh_; }
    float GetRevealDuration() const { return revealDuration_; }
    std::int32_t GetRevealedQuads() const { return revealedQuads_; }
    float GetRevealClock() const { return revealClock_; }
    eng::Mesh* GetMainMesh() const { return mainMesh_.get(); }
    eng::Mesh* GetLayerMesh(std::size_t index) const;
    const std::vector<eng::Vector3>& GetVertices() const { return vertices_; }
    const std::vector<eng::Color>& GetColorArray() const { return colorArray_; }
    const std::vector<eng::Vector3>& GetLayerVertices(std::size_t index) const {
        return layerVertices_.at(index);
    }
    const std::vector<eng::Color>& GetLayerColors(std::size_t index) const { return layerColors_.at(index); }

    // Set-up values.
    eng::Color lineColor{135.0f / 255.0f, 140.0f / 255.0f, 242.0f / 255.0f, 0.0f};
    float revealSpeed = 80.0f;
    float pauseTime = 0.5f;
    float fadeRate = 2.5f;
    std::vector<RouteLineStyle> styles;

    // Prefab parts.
    eng::Ref<eng::Material> materialTemplate;
    eng::Ref<eng::MeshFilter> meshFilter;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::Ref<eng::Transform> layerParent;

    std::string TypeName() const override { return "RouteLineMesh"; }

private:
    // The outline walk's cell: one quad of the layer list.
    void AddCell(std::size_t layer, float x0, float x1, float y0, float y1, float z, const eng::Color& color);
    void UploadColors();

    float revealDuration_ = 0.0f;
    bool hasMesh_ = false;
    std::int32_t revealedQuads_ = 0;
    float revealClock_ = 0.0f;
    eng::Ref<eng::Mesh> mainMesh_;
    PartMesh mainParts_;
    std::vector<eng::Vector3> vertices_;
    std::vector<std::int32_t> triangles_;
    std::vector<eng::Color> colors_;
    std::vector<eng::Color> colorArray_;
    std::vector<eng::Ref<eng::Mesh>> layerMeshes_;
    std::vector<PartMesh> layerParts_;
    std::array<std::vector<eng::Vector3>, kLayerCount> layerVertices_;
    std::array<std::vector<eng::Color>, kLayerCount> layerColors_;
    std::array<std::vector<std::int32_t>, kLayerCount> layerTriangles_;
    std::function<void()> cycleAction_;
    std::function<void()> completionAction_;
};

}  // namespace game
