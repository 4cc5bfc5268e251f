#pragma once

#include <string>
#include <vector>

namespace eng {
class AssetStore;
class GameObject;
}  // namespace eng

namespace game {

// An effect that a FieldEffectRenderActor renders off-screen (the picture a band mesh shows), described in
// a data file so that effects are content. The file is JSON:
//   {"cameraSize": 24, "stateLength": 1, "stateLoops": true,
//    "particles": [{"name": "Spray", "duration": 1, "loop": true}]}
// cameraSize: the orthographic size of the effect's own camera (its picture is twice that square), above 0
// and at most kLargestCameraSize; stateLength: the seconds of the animator state the actor plays (0: no
// animator), at most a day; particles: the effect's parts, each a sprite with a particle system of that
// duration (above 0, at most a day), named once each and not empty. Keys left out keep these defaults but
// cameraSize, which must be given. Anything else is a FormatException naming the file.
class EffectRenderPrefabFile {
public:
    // The file of an effect render prefab at an address: the address with this extension.
    static constexpr const char* kExtension = ".effect_render.json";
    static constexpr float kLargestCameraSize = 512.0f;
    static constexpr float kLongestSeconds = 86400.0f;

    struct Particle {
        std::string name;
        float duration = 1.0f;
        bool loop = true;
    };
    struct Description {
        float cameraSize = 0.0f;
        float stateLength = 0.0f;
        bool stateLoops = true;
        std::vector<Particle> particles;
    };

    static Description Parse(const std::string& text, const std::string& fileName);
    // The prefab under the root: its animator (with the state of that name) when it has a state length, its
    // camera child "EffectCamera", and one child per particle part, whose sprite renderer owns its material.
    static void Build(const Description& description, eng::GameObject* root, const std::string& stateName);
    // Destroys, at once, a root Build made and the materials its parts own (a material is not destroyed with
    // its renderer).
    static void DestroyBuilt(eng::GameObject* root);
    // Parses the text and builds the effect under the root (the fuzz harness's entry).
    static void BuildFromText(eng::GameObject* root, const std::string& text);
    // Registers the prefab builder of the address from its file, the animator state named for the effect
    // (FieldEffectRenderActor::StateNameFor(name)); FileNotFoundException when the store has no such file,
    // FormatException when it does not read. An address already registered is kept.
    static void Register(const eng::AssetStore& store, const std::string& address, const std::string& name);
};

}  // namespace game
