/*
 * Turns the JSON text of an effect into game objects: Parse checks the text and gives a
 * description, from which Build makes the animator, camera and particle parts under a given root.
 * Register reads and checks once and leaves the catalog a builder, so a faulty file throws at
 * registration rather than when the prefab is built. DestroyBuilt takes a build down together with
 * the materials Build made.
 */
#include "game/field/actors/EffectRenderPrefabFile.h"

#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/StoreFileText.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonMapping.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/system/assets/FileNotFoundException.h"

namespace game {

namespace {

[[noreturn]] void EffectRenderFail(const std::string& file, const std::string& message) {
    throw eng::FormatException(fmt::format("{}: {}", file, message));
}

// Within (0, most] (or [0, most] when zero is allowed); NaN is outside.
bool EffectRenderInRange(float value, float most, bool zeroAllowed) {
    return (zeroAllowed ? value >= 0.0f : value > 0.0f) && value <= most;
}

}  // namespace

// The file's form; cameraSize absent reads as 0, which is refused.
FIELDS(EffectRenderPrefabFile::Particle, name, duration, loop);
FIELDS(EffectRenderPrefabFile::Description, cameraSize, stateLength, stateLoops, particles);

EffectRenderPrefabFile::Description EffectRenderPrefabFile::Parse(const std::string& text,
                                                                  const std::string& fileName) {
    std::optional<Description> read;
    try {
        read = eng::Json::FromJson<Description>(text);
    } catch (const std::exception& error) {
        // Rethrown as a FormatException that begins with the file's name, so bad syntax and bad
        // values reach the caller as the same type.
        EffectRenderFail(fileName, error.what());
    }
    if (!read.has_value())
        EffectRenderFail(fileName, "the file is empty");
    Description& description = *read;
    if (!EffectRenderInRange(description.cameraSize, kLargestCameraSize, false))
        EffectRenderFail(fileName, fmt::format("cameraSize {} is not above 0 and at most {}",
                                               description.cameraSize, kLargestCameraSize));
    // Zero is allowed here, unlike for the camera size and the particle durations: it means there
    // is no animator state.
    if (!EffectRenderInRange(description.stateLength, kLongestSeconds, true))
        EffectRenderFail(fileName, fmt::format("stateLength {} is not 0 to {} seconds",
                                               description.stateLength, kLongestSeconds));
    std::set<std::string> names;
    for (const Particle& particle : description.particles) {
        if (particle.name.empty())
            EffectRenderFail(fileName, "a particle part has no name");
        // insert reports false for a name already in the set. Build gives each name to a child
        // object and its material.
        if (!names.insert(particle.name).second)
            EffectRenderFail(fileName, fmt::format("the particle part '{}' is named twice", particle.name));
        if (!EffectRenderInRange(particle.duration, kLongestSeconds, false))
            EffectRenderFail(fileName, fmt::format("the particle part '{}' lasts {} seconds, not above 0 and "
                                                   "at most {}",
                                                   particle.name, particle.duration, kLongestSeconds));
    }
    // description is a reference into the optional, so a plain return would copy it; the move
    // hands over its contents instead.
    return std::move(description);
}

void EffectRenderPrefabFile::Build(const Description& description, eng::GameObject* root,
                                   const std::string& stateName) {
    // A length of 0 leaves the root without an added Animator, so code that plays the state must
    // allow for that.
    if (description.stateLength > 0.0f)
        root->AddComponent<eng::Animator>()->DefineState(stateName, description.stateLoops,
                                                         description.stateLength);
    eng::GameObject* cameraObject = eng::GameObject::Create("EffectCamera");
    cameraObject->transform()->SetParent(root->transform(), false);
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = description.cameraSize;
    for (const Particle& part : description.particles) {
        eng::GameObject* made = eng::GameObject::Create(part.name);
        made->transform()->SetParent(root->transform(), false);
        // The part's own material, which whoever destroys the build destroys with it (DestroyBuilt): a shared
        // one nothing owns stayed behind after every build.
        made->AddComponent<eng::SpriteRenderer>()->set_material(
            eng::Material::Create("Sprites/Default", part.name));
        auto* particles = made->AddComponent<eng::ParticleSystem>();
        particles->duration = part.duration;
        particles->loop = part.loop;
    }
}

void EffectRenderPrefabFile::DestroyBuilt(eng::GameObject* root) {
    // The materials go first: once the root is gone, its renderers can no longer be reached to
    // find them. Renderers that do not own their material are passed over, which leaves shared
    // materials intact.
    for (eng::Renderer* renderer : root->GetComponentsInChildren<eng::Renderer>(true))
        if (renderer->ownsMaterial())
            eng::Object::DestroyImmediate(renderer->sharedMaterial());
    eng::Object::DestroyImmediate(root);
}

void EffectRenderPrefabFile::BuildFromText(eng::GameObject* root, const std::string& text) {
    // Parse finishes before Build starts, so bad text throws with the root unchanged. The fixed
    // word "effect" both opens the error messages and forms the state name, so code that plays the
    // state must derive its name from the same word.
    Build(Parse(text, "effect"), root, FieldEffectRenderActor::StateNameFor("effect"));
}

void EffectRenderPrefabFile::Register(const eng::AssetStore& store, const std::string& address,
                                      const std::string& name) {
    // The first registration of an address stands: a later call returns before reading the file,
    // even when it brings another name.
    if (eng::PrefabCatalog::Contains(address))
        return;
    const std::string fileAddress = address + kExtension;
    const std::optional<std::string> text = eng::ReadStoreFileText(store, fileAddress);
    if (!text)
        throw FileNotFoundException(fmt::format("no effect render file {}", fileAddress));
    // Held by a shared pointer because the builder outlives this call and may run many times; its
    // copies share one constant description. The state name is likewise worked out once and kept
    // in the builder.
    auto description = std::make_shared<const Description>(Parse(*text, fileAddress));
    eng::PrefabCatalog::Register(address, [description, state = FieldEffectRenderActor::StateNameFor(name)](
                                              eng::GameObject* root) { Build(*description, root, state); });
}

}  // namespace game
