/*
 * Builds the route line and its outline layers as vertex-coloured quads and animates a bright head
 * running along them. Init must come first, as it creates the meshes and materials that Build
 * fills. Build turns the points into quads and restarts the reveal; from then on Update lights a
 * batch of quads each frame and fades the earlier ones back to the line's own alpha. Both sides
 * rely on four vertices and four colours per quad, stored in travel order. ClearMeshes empties the
 * line for another Build, while DestroyMeshes also drops the filter and renderer, so Init needs
 * new ones.
 */
#include "game/field/map/RouteLineMesh.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {

// The share of full alpha the first three quads of the line (and the first three outline pieces) reach.
float LeadInShare(std::int32_t index) {
    // Quads 0, 1 and 2 get 0.2, 0.4 and 0.6.
    return static_cast<float>((index + 1) * 51) / 255.0f;
}

float StepSign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

// The colour offsets of the four vertices of a quad where the line turns, by the direction it came from
// (rx, ry) and the one it goes on in (sx, sy): the gradient bends round the corner.
std::array<float, 4> TurnOffsets(float rx, float ry, float sx, float sy) {
    // Values follow AddQuad's vertex order: top left, top right, bottom left, bottom right. Going
    // up and then left gives 0 on the left side, the new leading edge, and -1 at the bottom right.
    // The vertical part of the old direction is tested first, so a diagonal counts as vertical.
    if (ry > 0.0f)
        return sx < 0.0f ? std::array<float, 4>{0.0f, -0.5f, 0.0f, -1.0f}
                         : std::array<float, 4>{-0.5f, 0.0f, -1.0f, 0.0f};
    if (ry < 0.0f)
        return sx < 0.0f ? std::array<float, 4>{0.0f, -1.0f, 0.0f, -0.5f}
                         : std::array<float, 4>{-1.0f, 0.0f, -0.5f, 0.0f};
    if (rx < 0.0f)
        return sy < 0.0f ? std::array<float, 4>{-0.5f, -1.0f, 0.0f, 0.0f}
                         : std::array<float, 4>{0.0f, 0.0f, -0.5f, -1.0f};
    return sy < 0.0f ? std::array<float, 4>{-1.0f, -0.5f, 0.0f, 0.0f}
                     : std::array<float, 4>{0.0f, 0.0f, -1.0f, -0.5f};
}

// The offsets along the travel direction: the leading edge brightest.
std::array<float, 4> StraightOffsets(float sx, float sy) {
    std::array<float, 4> b{};
    if (sy != 0.0f)
        b = {0.5f * sy, 0.5f * sy, -0.5f * sy, -0.5f * sy};
    else
        b = {-0.5f * sx, 0.5f * sx, -0.5f * sx, 0.5f * sx};
    // Shifts the range to -1 to 0. Moving up gives 0 for the two top vertices and -1 for the two
    // bottom ones.
    for (float& value : b)
        value -= 0.5f;
    return b;
}

}  // namespace

RouteLineMesh::RouteLineMesh() {
    styles = {RouteLineStyle{2, eng::Color{0.0f, 12.0f / 255.0f, 1.0f, 128.0f / 255.0f}},
              RouteLineStyle{4, eng::Color{240.0f / 255.0f, 240.0f / 255.0f, 240.0f / 255.0f, 0.4f}}};
}

void RouteLineMesh::Init(std::function<void()> action) {
    // The layer lists have room for two layers only.
    if (styles.size() > kLayerCount)
        throw eng::ArgumentException(
            fmt::format("A route line draws at most {} outline layers, not {}", kLayerCount, styles.size()));
    // A layer narrower than the line would keep the outline walk standing on one quad.
    for (const RouteLineStyle& style : styles)
        if (style.width < 2)
            throw eng::ArgumentException(
                fmt::format("A route line layer is at least 2 units wide, not {}", style.width));
    const std::string name = gameObject()->name();
    if (materialTemplate == nullptr)
        throw eng::NullReferenceException("The route line '" + name + "' has no template material");
    if (meshFilter == nullptr || meshRenderer == nullptr)
        throw eng::NullReferenceException("The route line '" + name + "' has no mesh filter or renderer");
    if (layerParent == nullptr)
        throw eng::NullReferenceException("The route line '" + name + "' has no parent for its layers");

    mainMesh_ = eng::Mesh::Create(name);
    // Each part gets its own copy of the template, since PartMesh destroys the material it holds.
    mainParts_ = PartMesh(mainMesh_.get(), eng::Material::CreateCopy(*materialTemplate), meshRenderer.get(),
                          meshFilter.get());
    layerMeshes_.clear();
    layerParts_.clear();
    for (std::size_t i = 0; i < styles.size(); ++i) {
        eng::GameObject* object = eng::GameObject::Create(fmt::format("{}{}", kLayerObjectPrefix, i));
        object->transform()->SetParent(layerParent.get(), false);
        auto* filter = object->AddComponent<eng::MeshFilter>();
        auto* renderer = object->AddComponent<eng::MeshRenderer>();
        eng::Mesh* mesh = eng::Mesh::Create(object->name());
        layerParts_.emplace_back(mesh, eng::Material::CreateCopy(*materialTemplate), renderer, filter);
        // The same mesh is also held by the layer's PartMesh at the same index, which is the one
        // that destroys it.
        layerMeshes_.emplace_back(mesh);
    }
    for (std::size_t k = 0; k < kLayerCount; ++k) {
        layerVertices_[k].clear();
        layerColors_[k].clear();
        layerTriangles_[k].clear();
    }
    vertices_.clear();
    triangles_.clear();
    colors_.clear();
    cycleAction_ = std::move(action);
    hasMesh_ = false;
}

eng::Mesh* RouteLineMesh::GetLayerMesh(std::size_t index) const {
    return index < layerMeshes_.size() ? layerMeshes_[index].get() : nullptr;
}

// A quad of 1 by 2 at (8, 8) gets the corners (7.5, 9), (8.5, 9), (7.5, 7) and (8.5, 7). Both
// triangles wind clockwise, and `base` is taken before the corners are added so that the indices
// point at this quad.
void RouteLineMesh::AddQuad(const eng::Vector3& centre, float width, float height) {
    const auto base = static_cast<std::int32_t>(vertices_.size());
    const float hw = width / 2.0f;
    const float hh = height / 2.0f;
    vertices_.push_back({centre.x - hw, centre.y + hh, centre.z});
    vertices_.push_back({centre.x + hw, centre.y + hh, centre.z});
    vertices_.push_back({centre.x - hw, centre.y - hh, centre.z});
    vertices_.push_back({centre.x + hw, centre.y - hh, centre.z});
    for (int i = 0; i < 4; ++i)
        colors_.push_back(lineColor);
    triangles_.insert(triangles_.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
}

// Uses AddQuad's corner order but adds no triangles; the layer's index list is left to the caller.
void RouteLineMesh::AddCell(std::size_t layer, float x0, float x1, float y0, float y1, float z,
                            const eng::Color& color) {
    std::vector<eng::Vector3>& list = layerVertices_.at(layer);
    list.push_back({x0, y1, z});
    list.push_back({x1, y1, z});
    list.push_back({x0, y0, z});
    list.push_back({x1, y0, z});
    std::vector<eng::Color>& colours = layerColors_.at(layer);
    colours.insert(colours.end(), 4, color);
}

void RouteLineMesh::Build(const std::vector<eng::Vector3>& points) {
    // With fewer than two points the line already shown stays as it is.
    if (points.size() < 2)
        return;
    if (mainMesh_ == nullptr)
        throw eng::InvalidOperationException("The route line '" + gameObject()->name() +
                                             "' is built before its Init");
    const std::size_t layers = std::min(styles.size(), kLayerCount);
    for (std::size_t k = 0; k < layers; ++k) {
        if (eng::Mesh* mesh = GetLayerMesh(k))
            mesh->Clear();
        layerVertices_[k].clear();
        layerColors_[k].clear();
        layerTriangles_[k].clear();
    }
    mainMesh_->Clear();
    vertices_.clear();
    triangles_.clear();
    colors_.clear();

    // Only inner points get a joint, as each needs both neighbours; two points therefore give no
    // quads and an empty line.
    for (std::size_t j = 1; j + 1 < points.size(); ++j)
        AddJoint(points[j], points[j - 1], points[j + 1]);

    std::int32_t previousWidth = 0;
    // Runs while vertices_ holds the joint quads alone; the end quad is appended afterwards.
    for (std::size_t k = 0; k < layers; ++k)
        BuildOutlineLayer(k, styles[k], previousWidth);

    // The end quad reaches one unit into the step towards the target; it has no outline.
    if (!vertices_.empty()) {
        const eng::Vector3& last = points[points.size() - 1];
        const eng::Vector3& before = points[points.size() - 2];
        // With tiles 16 units apart this is a step of one unit. If the last quad is centred on
        // (15.5, 8) and the target lies to the right, the end quad is 1 by 2 at (16.5, 8).
        const float dx = (last.x - before.x) / 16.0f;
        const float dy = (last.y - before.y) / 16.0f;
        const float width = dx == 0.0f ? 2.0f : 1.0f;
        const float height = dx == 0.0f ? 1.0f : 2.0f;
        const std::size_t first = vertices_.size() - 4;
        eng::Vector3 centre{0.0f, 0.0f, 0.0f};
        // The average of the last joint quad's four corners gives its centre back; `first` has to
        // be taken before AddQuad extends the list.
        for (std::size_t i = first; i < vertices_.size(); ++i)
            centre = centre + vertices_[i];
        centre = centre / 4.0f;
        AddQuad({centre.x + dx, centre.y + dy, centre.z}, width, height);
    }

    for (std::size_t k = 0; k < layers; ++k) {
        eng::Mesh* mesh = GetLayerMesh(k);
        if (mesh == nullptr)
            continue;
        mesh->set_vertices(layerVertices_[k]);
        mesh->set_triangles(layerTriangles_[k]);
        mesh->set_colors(layerColors_[k]);
        mesh->RecalculateBounds();
        mesh->RecalculateNormals();
    }
    mainMesh_->set_vertices(vertices_);
    mainMesh_->set_triangles(triangles_);
    // The reveal changes this copy, which is uploaded again on each animated frame.
    colorArray_ = colors_;
    mainMesh_->set_colors(colorArray_);
    mainMesh_->RecalculateBounds();
    mainMesh_->RecalculateNormals();

    revealedQuads_ = 0;
    revealClock_ = 0.0f;
    // The end quad does not count.
    const auto quads = (static_cast<std::int32_t>(vertices_.size()) - 4) / 4;
    // revealSpeed is in quads per second: two straight tiles have 32 quads and take 0.5 s at 64.
    // Without joints the count is -1, but hasMesh_ is then false and Advance returns before using
    // the duration.
    revealDuration_ = static_cast<float>(quads) / revealSpeed;
    hasMesh_ = !vertices_.empty();
}

void RouteLineMesh::ClearMeshes() {
    hasMesh_ = false;
    revealedQuads_ = 0;
    if (mainMesh_)
        mainMesh_->Clear();
    for (const eng::Ref<eng::Mesh>& mesh : layerMeshes_)
        if (mesh)
            mesh->Clear();
    // The pending completion action is dropped without being called.
    completionAction_ = nullptr;
}

void RouteLineMesh::DestroyMeshes() {
    // The parts go first, as they destroy the meshes that the lists only refer to.
    mainParts_.Release();
    for (PartMesh& parts : layerParts_)
        parts.Release();
    layerParts_.clear();
    layerMeshes_.clear();
    mainMesh_ = nullptr;
    vertices_ = {};
    triangles_ = {};
    colors_ = {};
    colorArray_ = {};
    for (std::size_t k = 0; k < kLayerCount; ++k) {
        layerVertices_[k] = {};
        layerColors_[k] = {};
        layerTriangles_[k] = {};
    }
    meshFilter = nullptr;
    meshRenderer = nullptr;
    hasMesh_ = false;
}

void RouteLineMesh::UploadColors() {
    if (mainMesh_)
        mainMesh_->set_colors(colorArray_);
}

void RouteLineMesh::Update() {
    Advance(eng::Time::deltaTime());
}

void RouteLineMesh::Advance(float dt) {
    if (!hasMesh_)
        return;
    // Fading comes before this frame's batch is lit, so new quads keep their full brightness for
    // one frame. The lower bound stops each alpha exactly at the line's own, after which the
    // comparison skips it.
    for (eng::Color& colour : colorArray_)
        if (colour.a != lineColor.a)
            colour.a = std::max(colour.a - dt * fadeRate, lineColor.a);

    revealClock_ += dt;
    // The clock is negative during the pause between two runs; earlier quads go on fading
    // meanwhile.
    if (revealClock_ <= 0.0f) {
        UploadColors();
        return;
    }
    revealClock_ = std::min(revealClock_, revealDuration_);
    const float progress = revealDuration_ > 0.0f ? revealClock_ / revealDuration_ : 1.0f;
    const auto quads = static_cast<std::int32_t>(vertices_.size() / 4);
    const std::int32_t from = revealedQuads_;
    // The end quad is included here, so progress 1 lights it too. With 33 quads, progress 0.5
    // gives 16; if 12 were revealed before, this frame lights quads 12 to 15.
    revealedQuads_ = static_cast<std::int32_t>(static_cast<float>(quads) * progress);
    const std::int32_t count = revealedQuads_ - from;

    const eng::Color full{lineColor.r, lineColor.g, lineColor.b, 1.0f};
    // The alpha that the last frame's brightest quads have after this frame's fade, provided the
    // line's own alpha is lower. Starting the batch there joins the gradient to the one before.
    const eng::Color head{lineColor.r, lineColor.g, lineColor.b, 1.0f - dt * fadeRate};
    const auto first = [this](std::int32_t quad) { return vertices_[static_cast<std::size_t>(quad) * 4]; };
    const auto stepOf = [&](std::int32_t a, std::int32_t b) {
        const eng::Vector3 d = first(b) - first(a);
        return eng::Vector2{StepSign(d.x), StepSign(d.y)};
    };
    eng::Vector2 reference{0.0f, 0.0f};
    // Taken from the batch's first quad itself, so that quad counts as straight; turns are
    // detected from the second one on. The line's last quad has no successor and uses the step
    // that led to it.
    if (from + 1 < quads)
        reference = stepOf(from, from + 1);
    else if (from >= 1 && from < quads)
        reference = stepOf(from - 1, from);

    for (std::int32_t j = 0; j < count; ++j) {
        const std::int32_t q = from + j;
        const eng::Vector2 direction = q + 1 < quads ? stepOf(q, q + 1) : reference;
        const bool turned = direction.x != reference.x || direction.y != reference.y;
        const std::array<float, 4> offsets =
            turned ? TurnOffsets(reference.x, reference.y, direction.x, direction.y)
                   : StraightOffsets(direction.x, direction.y);
        for (std::size_t v = 0; v < 4; ++v) {
            // In a batch of four going straight up, quad 1 runs from 0 at its bottom to 0.25 at
            // its top, and quad 2 starts at 0.25, so neighbouring edges match.
            const float t = (static_cast<float>(j) + offsets[v]) / static_cast<float>(count);
            eng::Color colour = eng::Color::Lerp(head, full, t);
            if (q < 3)
                colour.a *= LeadInShare(q);
            colorArray_[static_cast<std::size_t>(q) * 4 + v] = colour;
        }
        reference = direction;
    }

    UploadColors();
    if (progress >= 1.0f) {
        // Starts the next run: the clock has to climb from -pauseTime past 0 before quads light up
        // again.
        revealClock_ = -pauseTime;
        revealedQuads_ = 0;
        // Taken out of the field before the call, so it runs once and may set a successor. It
        // comes last, when the state is already reset, so it can also build or clear the line.
        if (auto action = std::exchange(completionAction_, nullptr))
            action();
    }
}

}  // namespace game
