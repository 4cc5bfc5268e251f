/*
 * Builds a strip mesh once and afterwards rewrites only its vertices: waved by Animate, torn by
 * ShowSplit or flat by ResetVertices, the last call winning. Width and rows are shared by these
 * calls, so the vertex layout matches the triangles laid in Build. Before Build there is no mesh
 * and they change no vertices.
 */
#include "game/battle/effects/WaveStripMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "game/battle/units/StripMeshBuilder.h"

namespace game {

void WaveStripMesh::Build() {
    // Width starts from the constant on every build, so the wide-screen factor is not applied on
    // top of an earlier one.
    width = kWidth;
    rows = kRows;
    AdjustWidthToScreen();
    if (mesh_)
        eng::Object::Destroy(mesh_.get());
    // The new mesh starts without the second uv set, so a pattern has to be set again after a
    // rebuild.
    mesh_ = eng::Mesh::Create("WaveStripMesh");
    if (!meshFilter)
        meshFilter = gameObject()->AddComponent<eng::MeshFilter>();
    if (!meshRenderer)
        meshRenderer = gameObject()->AddComponent<eng::MeshRenderer>();
    meshFilter->set_sharedMesh(mesh_.get());
    // A material is created only when neither this component nor the renderer has one; one already
    // on the renderer stays.
    if (!material && meshRenderer->sharedMaterial() == nullptr)
        material = eng::Material::Create(kShader, "WaveStripMesh");
    if (material)
        meshRenderer->set_sharedMaterial(material.get());
    mesh_->set_vertices(StripMeshBuilder::BuildVertices(width, rows, StripMeshBuilder::kCentrePivot));
    mesh_->set_uv(StripMeshBuilder::BuildUv(rows));
    mesh_->set_triangles(StripMeshBuilder::BuildTriangles(rows));
}

bool WaveStripMesh::Animate() {
    if (enabled() && mesh_) {
        // Scaling by frame time keeps the wave's pace independent of the frame rate; while
        // disabled the phase stands still.
        phase += eng::Time::deltaTime() * speed;
        mesh_->set_vertices(StripMeshBuilder::BuildWaveVertices(
            width, rows, phase, phaseStep, {amplitudeX, amplitudeY}, StripMeshBuilder::kCentrePivot));
    }
    return enabled();
}

void WaveStripMesh::ResetVertices() {
    if (mesh_)
        mesh_->set_vertices(StripMeshBuilder::BuildVertices(width, rows, StripMeshBuilder::kCentrePivot));
}

void WaveStripMesh::ShowSplit(float shift, float splitRatio) {
    if (mesh_)
        mesh_->set_vertices(StripMeshBuilder::BuildSplitVertices(width, rows, shift, splitRatio,
                                                                 StripMeshBuilder::kCentrePivot));
}

void WaveStripMesh::SetWaveParameters(float newPhaseStep, float newAmplitudeX, float newAmplitudeY,
                                      float newSpeed) {
    phaseStep = newPhaseStep;
    amplitudeX = newAmplitudeX;
    amplitudeY = newAmplitudeY;
    speed = newSpeed;
}

void WaveStripMesh::SetPatternTexture(const eng::Texture2D* texture) {
    if (texture == nullptr || !mesh_)
        return;
    // The ratio is texture height to strip rows: a texture 64 high over 256 rows gives 0.25.
    mesh_->set_uv2(StripMeshBuilder::BuildPatternUv(
        width, rows, static_cast<float>(texture->height()) / static_cast<float>(rows), 0.0f));
}

void WaveStripMesh::AdjustWidthToScreen() {
    if (eng::Screen::height() <= 0)
        return;
    const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    // The cast drops the fraction: 512 * 21 / 19 is about 565.9 and becomes 565.
    if (aspect > kWideAspect)
        width = static_cast<int>(static_cast<float>(width) * kWideFactor);
}

}  // namespace game
