#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Slider;
class Text;
class Texture;
class Transform;
}  // namespace eng

namespace game {

class ITitleSequenceOwner;
class PausableTimer;

// The attract sequence behind the title: music 105 with two growing bands, glows, a rising object, sparkles
// and flickers timed to it for about 72 seconds, then a wait of 15 s and a replay while the title sits
// idle. The elapsed time is read from the wall clock (the system clock), so dropped frames do not slow it.
// A run that plays past its end is closed by the end fade (SequenceEndFade) under the timed gate; one that
// the owner ends earlier goes back to the title music and the wait.
//
// The effect's parts are found by name in its own tree (see the k...Name constants); BuildPrefab makes a
// complete tree. Main thread only.
class TitleSequenceEffect : public eng::MonoBehaviour {
public:
    struct Sparkle {
        eng::Ref<eng::Renderer> renderer;
        std::array<eng::Ref<eng::Texture>, 2> textures;
        float phase = 0.0f;
        eng::Ref<eng::ParticleSystem> particles;
        eng::Ref<eng::Transform> emitter;
        float unused = 0.0f;
    };
    struct Flicker {
        eng::Ref<eng::Renderer> renderer;
        std::vector<eng::Ref<eng::Texture>> textures;
        float phase = 0.0f;
    };

    // The music of the sequence, the title's replay wait and the run's length.
    static constexpr std::int32_t kMusicId = 105;
    static constexpr std::int32_t kMusicChannel = 1;
    static constexpr double kWaitSeconds = 15.0;
    static constexpr float kEndSeconds = 72.2f;
    // The sound effect the cut-scenes mute (the run mutes it too).
    static constexpr std::int32_t kMutedEffect = 2;
    // The material colour properties: the main colour and the second colour.
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kSecondColor = "_SubColor";
    // The two texture properties a sparkle's material carries, and the one the sequence shows.
    static constexpr const char* kFirstTexture = "_MainTex";
    static constexpr const char* kSecondTexture = "_SubTex";
    // The readout's text prefix.
    static constexpr const char* kReadoutPrefix = "Time: ";
    // Named parts of the tree.
    static constexpr const char* kSliderName = "SeekSlider";
    static constexpr const char* kReadoutName = "TimeReadout";
    static constexpr const char* kReadoutTextName = "Text";
    static constexpr std::array<const char*, 9> kMaterialNames{"BandA1", "BandB1", "BandA2", "BandB2", "Glow",
                                                               "Halo",   "Sky",    "VeilL",  "VeilR"};
    static constexpr const char* kBandA2Name = "BandA2";
    static constexpr const char* kBandB2Name = "BandB2";
    static constexpr const char* kSparkleRootName = "Sparkles";
    static constexpr std::array<const char*, 3> kEmitterNames{"Emitter1", "Emitter2", "Emitter3"};
    static constexpr const char* kParticlesName = "Particles";

    TitleSequenceEffect();
    ~TitleSequenceEffect() override;

    // Prefab settings.
    eng::Ref<eng::Camera> ownCamera;
    eng::Ref<eng::Transform> bandA1;
    eng::Ref<eng::Transform> bandB1;
    eng::Ref<eng::Transform> riser;
    std::vector<Flicker> flickers;
    eng::AnimationCurve curve;

    // Found by Start.
    eng::Ref<eng::Slider> seekSlider;
    eng::Ref<eng::Text> timeReadout;
    float previousSeekValue = 0.0f;
    std::array<eng::Ref<eng::Material>, 9> materials;
    double startTime = 0.0;
    double now = 0.0;
    eng::Ref<eng::Transform> bandA2;
    eng::Ref<eng::Transform> bandB2;
    std::vector<Sparkle> sparkles;

    bool ended = false;
    bool hasPlayed = false;
    bool endRequested = false;
    // 2 the music is to be requested, 1 waiting for it to be ready, 0 playing.
    std::int32_t musicState = 2;
    float elapsed = 0.0f;
    std::unique_ptr<PausableTimer> waitTimer;
    std::vector<eng::Ref<eng::Material>> materialCopies;
    ITitleSequenceOwner* owner = nullptr;

    // Stores the owner, renders into screen layer 0's texture, shows itself.
    void Begin(ITitleSequenceOwner* value);
    // The effect's camera on, the UI camera (entry 2) off, or the other way round.
    void SetCameras(bool on);
    void RestartWaitTimer();
    void StopWaitTimer();
    // A new run: the music requested again, the picture shown.
    void Replay();
    // The run's cover has closed: back to the title's wait, or (past its end) on to the end fade.
    void OnFadedOut();
    // Uncovers the screen, plays the title music and waits to replay; `interrupted` tells the owner.
    void ReturnToTitle(bool interrupted);
    // Destroys the material copies, forgets the sparkles' renderers and destroys the effect's object.
    void Dispose();

    void Start() override;
    void Update() override;

    // The wall clock in seconds.
    static double WallSeconds();
    // Builds the effect's complete tree under the root (the sample's prefab).
    static void BuildPrefab(eng::GameObject* root);

    std::string TypeName() const override { return "TitleSequenceEffect"; }

private:
    void UpdateIdle();
    void UpdateMusic();
    void UpdateShapes();
    void UpdateSparkles();
    void UpdateFlickers();
    void FindParts();
    void CloseEndFade();
    void MuteRunEffect(bool mute);
};

}  // namespace game
