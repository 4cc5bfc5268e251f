/*
 * Assembles the title sequence's object tree in code. The effect component goes on the root first.
 * Child objects for the camera, slider, readout text, drawn quads, riser, sparkles, particle
 * emitters and flickers are then hung below it. Parts are tied to the effect in two ways: some are
 * stored in its fields here, others only carry a name taken from its constants.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/event/visual/TitleSequenceEffect.h"

namespace game {

namespace {

eng::GameObject* SequencePart(eng::GameObject* parent, const std::string& name) {
    // The false keeps the child's local values when it is parented, so a new part sits at its
    // parent's origin.
    eng::GameObject* made = eng::GameObject::Create(name);
    made->transform()->SetParent(parent->transform(), false);
    return made;
}

eng::MeshRenderer* SequenceDrawn(eng::GameObject* parent, const std::string& name) {
    auto* renderer = SequencePart(parent, name)->AddComponent<eng::MeshRenderer>();
    // Each renderer gets a material of its own, so textures set on one part do not show on
    // another.
    renderer->set_sharedMaterial(eng::Material::Create("Title/Sequence", name));
    return renderer;
}

eng::Texture2D* SequencePicture(const std::string& name) {
    return eng::Texture2D::Create(4, 4, name);
}

}  // namespace

void TitleSequenceEffect::BuildPrefab(eng::GameObject* root) {
    auto* effect = root->AddComponent<TitleSequenceEffect>();
    effect->ownCamera = SequencePart(root, "SequenceCamera")->AddComponent<eng::Camera>();
    auto* slider = SequencePart(root, kSliderName)->AddComponent<eng::Slider>();
    slider->set_maxValue(kEndSeconds);
    SequencePart(SequencePart(root, kReadoutName), kReadoutTextName)->AddComponent<eng::Text>();
    for (const char* name : kMaterialNames)
        SequenceDrawn(root, name);
    // The lookup goes by name, so it must follow the loop that creates these children. It also
    // makes the first two entries of kMaterialNames the bands: reordering that array changes which
    // objects are used.
    effect->bandA1 = root->transform()->Find(kMaterialNames[0]);
    effect->bandB1 = root->transform()->Find(kMaterialNames[1]);
    effect->riser = SequencePart(root, "Riser")->transform();
    eng::GameObject* sparkles = SequencePart(root, kSparkleRootName);
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "Sparkle" + std::to_string(i);
        // The material is the one SequenceDrawn has just created, so the two pictures, for example
        // Sparkle1_a and Sparkle1_b, belong to this sparkle alone.
        eng::Material* material = SequenceDrawn(sparkles, name)->sharedMaterial();
        material->SetTexture(kFirstTexture, SequencePicture(name + "_a"));
        material->SetTexture(kSecondTexture, SequencePicture(name + "_b"));
    }
    // The particle system sits on a child of the emitter object, not on the emitter itself.
    for (const char* name : kEmitterNames)
        SequencePart(SequencePart(root, name), kParticlesName)->AddComponent<eng::ParticleSystem>();
    for (int i = 1; i <= 2; ++i) {
        const std::string name = "Flicker" + std::to_string(i);
        Flicker flicker;
        flicker.renderer = SequenceDrawn(root, name);
        flicker.phase = 0.4f * static_cast<float>(i);
        // The texture count grows with the index: Flicker1 has phase 0.4 and two textures
        // (Flicker1_0, Flicker1_1), Flicker2 has phase 0.8 and three.
        for (int t = 0; t < i + 1; ++t)
            flicker.textures.emplace_back(SequencePicture(name + "_" + std::to_string(t)));
        effect->flickers.push_back(std::move(flicker));
    }
    // A pulse: up to full over 0.75 s, down to 0.3, out by 3 s.
    effect->curve = eng::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                         {0.75f, 1.0f, 0.0f, 0.0f},
                                         {1.5f, 0.3f, 0.0f, 0.0f},
                                         {3.0f, 0.0f, 0.0f, 0.0f}});
}

}  // namespace game
