/*
 * Plays a timed picture sequence in step with one music track, then idles until a wait timer
 * starts it again. Begin stores the owner that Start reads, so it must come first. Start finds the
 * parts and picks idling or playing; after that Update either watches the wait timer or sets
 * elapsed, from which the shape, sparkle and flicker steps compute the picture. Ending takes two
 * Updates: one sets endRequested, the next sets ended and covers the screen. OnFadedOut then
 * chooses between ReturnToTitle and the end fade.
 */
#include "game/event/visual/TitleSequenceEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/core/curves/PausableTimer.h"
#include "game/event/visual/ITitleSequenceOwner.h"
#include "game/event/visual/SequenceEndFade.h"
#include "game/event/visual/TimedGate.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The sparkles' phases, by renderer index modulo 11.
constexpr std::array<float, 11> kSequencePhases{0.0f,  0.37f, 0.71f, 0.13f, 0.52f, 0.89f,
                                                0.26f, 0.64f, 0.05f, 0.45f, 0.81f};

// Falls from 1 at 47 s to 0 at 53 s and stays there: at 50 s it is 1 - 3 / 6 = 0.5. Before 47 s
// the result would exceed 1, so callers test the time first.
float SequenceFadeAfter47(float e) {
    return std::max(0.0f, 1.0f - (e - 47.0f) / 6.0f);
}

// 0 below `from`, 1 up to 47, the fade after.
float SequenceShownFrom(float e, float from) {
    if (e < from)
        return 0.0f;
    return e <= 47.0f ? 1.0f : SequenceFadeAfter47(e);
}

void SequenceSetAlpha(eng::Material* material, float alpha) {
    if (material == nullptr)
        return;
    eng::Color color = material->GetColor(TitleSequenceEffect::kMainColor);
    color.a = alpha;
    material->SetColor(TitleSequenceEffect::kMainColor, color);
}

SoundManager* SequenceSound() {
    return SoundManager::HasInstance() && SoundManager::Instance() ? SoundManager::Instance().get() : nullptr;
}

UiFader* SequenceFader() {
    return UiFader::HasInstance() && UiFader::Instance() ? UiFader::Instance().get() : nullptr;
}

}  // namespace

TitleSequenceEffect::TitleSequenceEffect() : waitTimer(std::make_unique<PausableTimer>()) {}

// Defined here, where PausableTimer is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
TitleSequenceEffect::~TitleSequenceEffect() = default;

double TitleSequenceEffect::WallSeconds() {
    return static_cast<double>(eng::SystemClock::NowTicks()) /
           static_cast<double>(eng::SystemClock::TicksPerSecond);
}

void TitleSequenceEffect::Begin(ITitleSequenceOwner* value) {
    owner = value;
    if (ownCamera && ScreenManager::HasInstance())
        ownCamera->set_targetTexture(ScreenManager::Instance().GetLayerTexture(0));
    UiExtensions::SetObjectActive(gameObject(), true);
    ended = false;
}

void TitleSequenceEffect::SetCameras(bool on) {
    if (ownCamera)
        ownCamera->set_enabled(on);
    if (CameraManager::HasInstance() && CameraManager::Instance())
        if (eng::Camera* ui = CameraManager::Instance()->GetCamera(2).get())
            ui->set_enabled(!on);
}

void TitleSequenceEffect::RestartWaitTimer() {
    waitTimer->Start(kWaitSeconds, 0.0);
}

void TitleSequenceEffect::StopWaitTimer() {
    waitTimer->Clear();
}

void TitleSequenceEffect::MuteRunEffect(bool mute) {
    if (SoundManager* sound = SequenceSound()) {
        if (mute)
            sound->mutedSeIds = std::vector<std::int32_t>(1, kMutedEffect);
        else
            sound->mutedSeIds.reset();
    }
}

// Runs once the fader has covered the screen, or directly when there is no fader. musicState 2
// makes the next Update request the music again, and clearing ended sends Update back to the
// playing path.
void TitleSequenceEffect::Replay() {
    musicState = 2;
    endRequested = false;
    ended = false;
    hasPlayed = true;
    if (owner != nullptr)
        owner->SetSequenceShown(true);
    SetCameras(true);
}

void TitleSequenceEffect::FindParts() {
    eng::Transform* root = transform();
    const auto find = [root](const char* name) -> eng::GameObject* {
        eng::Transform* found = root->Find(name);
        return found != nullptr ? found->gameObject() : nullptr;
    };
    if (eng::GameObject* slider = find(kSliderName))
        seekSlider = slider->GetComponent<eng::Slider>();
    if (eng::GameObject* readout = find(kReadoutName))
        if (eng::Transform* text = readout->transform()->Find(kReadoutTextName))
            timeReadout = text->gameObject()->GetComponent<eng::Text>();
    for (std::size_t i = 0; i < kMaterialNames.size(); ++i) {
        eng::GameObject* object = find(kMaterialNames[i]);
        eng::Renderer* renderer = object != nullptr ? object->GetComponent<eng::Renderer>() : nullptr;
        if (renderer == nullptr)
            continue;
        // The last two are taken only when their renderer has a material.
        if (i >= 7 && renderer->sharedMaterial() == nullptr)
            continue;
        materials[i] = renderer->material();
    }
    if (eng::GameObject* a2 = find(kBandA2Name))
        bandA2 = a2->transform();
    if (eng::GameObject* b2 = find(kBandB2Name))
        bandB2 = b2->transform();
}

void TitleSequenceEffect::Start() {
    FindParts();
    std::array<eng::GameObject*, 3> emitters{};
    for (std::size_t i = 0; i < kEmitterNames.size(); ++i) {
        eng::Transform* found = transform()->Find(kEmitterNames[i]);
        emitters[i] = found != nullptr ? found->gameObject() : nullptr;
    }
    if (eng::Transform* sparkleRoot = transform()->Find(kSparkleRootName)) {
        const std::vector<eng::Renderer*> renderers =
            sparkleRoot->gameObject()->GetComponentsInChildren<eng::Renderer>(true);
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            eng::Renderer* renderer = renderers[i];
            if (renderer->sharedMaterial() == nullptr)
                throw eng::IndexOutOfRangeException(
                    "TitleSequenceEffect: a sparkle renderer has no material");
            // Each sparkle gets its own copy, since alpha and texture are set per sparkle and a
            // shared material would make them all look alike. materialCopies keeps the copies for
            // Dispose.
            eng::Material* copy = eng::Material::CreateCopy(*renderer->sharedMaterial());
            renderer->set_material(copy);
            materialCopies.emplace_back(copy);
            Sparkle entry;
            entry.renderer = renderer;
            // Both textures are saved now because UpdateSparkles overwrites the first property on
            // every frame.
            entry.textures[0] = copy->GetTexture(kFirstTexture);
            entry.textures[1] = copy->GetTexture(kSecondTexture);
            // Phases are stretched to the 3-unit cycle that UpdateSparkles uses: renderer 13 takes
            // entry 13 % 11 = 2, giving 0.71 * 3 = 2.13.
            entry.phase = kSequencePhases[i % kSequencePhases.size()] * 3.0f;
            if (eng::GameObject* emitter = emitters[static_cast<std::size_t>(eng::Random::Range(0, 3))]) {
                entry.emitter = emitter->transform();
                if (eng::Transform* particles = emitter->transform()->Find(kParticlesName))
                    entry.particles = particles->gameObject()->GetComponent<eng::ParticleSystem>();
            }
            sparkles.push_back(std::move(entry));
        }
    }
    for (eng::GameObject* emitter : emitters) {
        if (emitter == nullptr)
            continue;
        eng::Transform* child = emitter->transform()->Find(kParticlesName);
        eng::ParticleSystem* particles =
            child != nullptr ? child->gameObject()->GetComponent<eng::ParticleSystem>() : nullptr;
        if (particles != nullptr) {
            UiExtensions::SetComponentActive(particles, false);
            particles->Stop();
        }
    }
    // Taking the slider's present value keeps the first Update from treating it as a seek.
    previousSeekValue = seekSlider ? seekSlider->value() : 0.0f;
    startTime = now = WallSeconds();
    if (seekSlider)
        UiExtensions::SetObjectActive(seekSlider->gameObject(), false);
    if (timeReadout)
        if (eng::Transform* parent = timeReadout->transform()->parent())
            UiExtensions::SetObjectActive(parent->gameObject(), false);
    if (owner != nullptr && owner->StartIdle()) {
        // An idle start is set up like a finished run: ended sends Update to UpdateIdle, and the
        // wait timer leads to the first Replay.
        ended = true;
        endRequested = true;
        owner->SetSequenceShown(false);
        SetCameras(false);
        elapsed = 0.0f;
        RestartWaitTimer();
        owner->SetWaiting(true);
    } else {
        musicState = 2;
        endRequested = false;
        ended = false;
        hasPlayed = true;
        MuteRunEffect(true);
        if (owner != nullptr)
            owner->SetSequenceShown(true);
        SetCameras(true);
    }
    CloseEndFade();
}

void TitleSequenceEffect::CloseEndFade() {
    if (!TimedGate::HasInstance() || !TimedGate::Instance())
        return;
    eng::Transform* slot = TimedGate::Instance()->Slot();
    if (slot == nullptr)
        return;
    for (SequenceEndFade* fade : slot->gameObject()->GetComponentsInChildren<SequenceEndFade>(true))
        fade->Close();
}

void TitleSequenceEffect::Update() {
    if (ended) {
        UpdateIdle();
        return;
    }
    UpdateMusic();
    elapsed = static_cast<float>(now - startTime);
    if (timeReadout)
        timeReadout->set_text(kReadoutPrefix + std::to_string(elapsed));
    // A moved slider restarts the music at its value and shifts startTime back by the same amount:
    // a value of 30 puts startTime 30 s before now, so elapsed becomes 30 and the shapes below
    // already use the new time in this frame.
    if (seekSlider && seekSlider->value() != previousSeekValue) {
        previousSeekValue = seekSlider->value();
        if (SoundManager* sound = SequenceSound()) {
            sound->StopMusicChannel(kMusicChannel, 0.0f);
            sound->PlayMusic(kMusicId, kMusicChannel, 0.0f, previousSeekValue);
        }
        now = WallSeconds();
        startTime = now - previousSeekValue;
        elapsed = static_cast<float>(now - startTime);
    }
    UpdateShapes();
    UpdateSparkles();
    UpdateFlickers();
    // Reached one Update after endRequested was set. Once ended is set, later Updates go to
    // UpdateIdle, so elapsed keeps its last value for OnFadedOut to test.
    if (endRequested) {
        ended = true;
        if (owner != nullptr)
            owner->SetEnding(true);
        if (UiFader* fader = SequenceFader()) {
            eng::Ref<TitleSequenceEffect> self(this);
            fader->onCovered = [self] {
                if (self)
                    self->OnFadedOut();
            };
            fader->SetColorAndFade(1.0f, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        } else {
            OnFadedOut();
        }
        if (SoundManager* sound = SequenceSound())
            sound->StopMusicChannel(kMusicChannel, 1.0f);
    } else if (owner == nullptr || !owner->KeepPlaying() || elapsed > kEndSeconds) {
        // This frame's picture is already set; the next Update starts the closing fade. A missing
        // owner ends a run too, even before the music is ready.
        endRequested = true;
    }
}

void TitleSequenceEffect::UpdateIdle() {
    if (!waitTimer->IsSet())
        return;
    if (owner == nullptr)
        return;
    // Pause is tested before KeepPlaying, so a paused owner holds the remaining wait, while
    // KeepPlaying returning false drops it until RestartWaitTimer is called.
    if (owner->IsPaused()) {
        waitTimer->SetPaused(true);
        return;
    }
    if (!owner->KeepPlaying()) {
        waitTimer->Clear();
        return;
    }
    waitTimer->SetPaused(false);
    if (!waitTimer->IsFinished())
        return;
    // Cleared before the fade starts; otherwise each Update until the screen is covered would
    // start another one.
    waitTimer->Clear();
    if (SoundManager* sound = SequenceSound())
        sound->AdjustMusicChannel(0, 1.0f);
    MuteRunEffect(true);
    if (UiFader* fader = SequenceFader()) {
        eng::Ref<TitleSequenceEffect> self(this);
        fader->onCovered = [self] {
            if (self)
                self->Replay();
        };
        fader->CrossFadeToColor(1.0f);
    } else {
        Replay();
    }
}

void TitleSequenceEffect::UpdateMusic() {
    SoundManager* sound = SequenceSound();
    // The start is spread over Updates: state 2 requests the track, state 1 waits until it is
    // loaded, state 0 follows the clock. now does not advance here in the first two, so loading
    // time is not counted. Without a sound manager the run goes on in silence.
    if (musicState == 2) {
        if (sound != nullptr) {
            sound->StopMusicChannel(kMusicChannel, 0.0f);
            sound->PreloadMusic(kMusicId);
        }
        musicState = 1;
        return;
    }
    if (musicState == 1) {
        if (sound != nullptr && !sound->IsLoaded(SoundKind::Music, kMusicId))
            return;
        if (sound != nullptr)
            sound->PlayMusic(kMusicId, kMusicChannel);
        if (UiFader* fader = SequenceFader())
            fader->CrossFade(1.0f);
        startTime = now = WallSeconds();
        musicState = 0;
        return;
    }
    now = WallSeconds();
}

void TitleSequenceEffect::UpdateShapes() {
    const float e = elapsed;
    // Grows from 18.75 s over 2 s with a fixed lower edge: at 19.75 s g is 0.5, the centre is 10 +
    // 90 = 100 and the height 180, so the lower edge of a unit-high centred mesh stays at 100 - 90
    // = 10.
    const float g = e < 18.75f ? 0.0f : std::min((e - 18.75f) * 0.5f, 1.0f);
    const float a = SequenceShownFrom(e, 18.75f);
    if (bandA1) {
        bandA1->set_localPosition({0.0f, 10.0f + 180.0f * g, 0.0f});
        bandA1->set_localScale({1440.0f, 360.0f * g, 1.0f});
    }
    if (bandA2) {
        bandA2->set_localPosition({0.0f, 10.0f + 180.0f * g, 2.0f});
        bandA2->set_localScale({1440.0f, 360.0f * g, 1.0f});
    }
    SequenceSetAlpha(materials[0].get(), a);
    SequenceSetAlpha(materials[2].get(), a);
    // Widens over 0.8 s from a fixed left edge: at 18.4 s h is 0.5, x is -360 and the width 720,
    // so the edge stays at -360 - 360 = -720.
    const float h = e < 18.0f ? 0.0f : std::min((e - 18.0f) / 0.8f, 1.0f);
    const float b = SequenceShownFrom(e, 18.0f);
    if (bandB1) {
        bandB1->set_localPosition({720.0f * h - 720.0f, -190.0f, 0.0f});
        bandB1->set_localScale({1440.0f * h, 360.0f, 1.0f});
    }
    if (bandB2) {
        bandB2->set_localPosition({720.0f * h - 720.0f, -190.0f, 2.0f});
        bandB2->set_localScale({1440.0f * h, 360.0f, 1.0f});
    }
    SequenceSetAlpha(materials[1].get(), b);
    SequenceSetAlpha(materials[3].get(), b);
    if (eng::Material* glow = materials[4].get()) {
        // The second colour drops from 0.65 at 24 s to 0 at 28 s, while the main colour's alpha
        // jumps to 1 at 24 s; at 26 s k is 0.5 and the second colour 0.325.
        const float k = e < 24.0f ? 1.0f : std::max(0.0f, 1.0f - (e - 24.0f) * 0.25f);
        glow->SetColor(kSecondColor, eng::Color(0.65f * k, 0.65f * k, 0.65f * k, 0.0f));
        glow->SetColor(kMainColor, eng::Color(0.65f, 0.65f, 0.65f, SequenceShownFrom(e, 24.0f)));
    }
    if (eng::Material* halo = materials[5].get()) {
        float f = 0.0f;
        if (e >= 29.0f)
            f = e < 34.0f ? (e - 29.0f) / 5.0f : SequenceShownFrom(e, 29.0f);
        halo->SetColor(kMainColor, eng::Color(1.0f, 1.0f, 1.0f, f));
    }
    if (eng::Material* sky = materials[6].get())
        sky->SetColor(kMainColor, eng::Color(0.4f, 0.55f, 0.55f, e <= 47.0f ? 1.0f : SequenceFadeAfter47(e)));
    for (std::size_t i = 7; i < 9; ++i)
        SequenceSetAlpha(materials[i].get(), std::min((e - 3.5f) / 3.0f, 1.0f));
    if (riser) {
        float y = 0.0f;
        // Climbs from -500 to 1080 in 17 s, waits there until 53 s, then climbs on from the same
        // 1080 because the second branch adds 1 to its fraction. It would reach 2660 at 70 s, so
        // the cap of 2560 stops it at about 68.9 s.
        if (e < 53.0f)
            y = std::min(e / 17.0f, 1.0f) * 1580.0f - 500.0f;
        else
            y = std::min((std::min((e - 53.0f) / 17.0f, 1.0f) + 1.0f) * 1580.0f - 500.0f, 2560.0f);
        riser->set_localPosition({0.0f, y, 0.0f});
    }
}

void TitleSequenceEffect::UpdateSparkles() {
    const float s = eng::Mathf::Clamp01((elapsed - 3.0f) / 6.0f);
    for (Sparkle& entry : sparkles) {
        if (!entry.renderer)
            continue;
        // The curve position moves 0.4 per second and wraps at 3, so a sparkle repeats every 7.5
        // s; phase decides where in that cycle it is.
        const float r = curve.Evaluate(std::fmod(elapsed * 0.4f + entry.phase, 3.0f));
        eng::Material* material = entry.renderer->material();
        float v = 0.0f;
        // Low curve values show the first texture at r / 0.5, higher ones the second at 0.2 to 1:
        // r = 0.25 gives 0.5, r = 0.75 gives 0.2 + 0.8 * 0.5 = 0.6.
        if (r < 0.5f) {
            material->SetTexture(kFirstTexture, entry.textures[0].get());
            v = eng::Mathf::InverseLerp(0.0f, 0.5f, r);
        } else {
            material->SetTexture(kFirstTexture, entry.textures[1].get());
            v = eng::Mathf::Lerp(0.2f, 1.0f, eng::Mathf::InverseLerp(0.5f, 1.0f, r));
        }
        SequenceSetAlpha(material, eng::Mathf::Clamp01(v) * s);
        eng::ParticleSystem* particles = entry.particles.get();
        // Several sparkles can share an emitter, so one that is playing is left alone and not
        // moved mid-burst. Once it has stopped, the next sparkle with v above 0.1 takes it to a
        // random spot near itself.
        if (particles == nullptr || particles->isPlaying())
            continue;
        if (v > 0.1f) {
            UiExtensions::SetComponentActive(particles, true);
            particles->Play();
            if (entry.emitter) {
                const eng::Vector3 at = entry.renderer->transform()->position();
                entry.emitter->set_position({at.x + eng::Random::Range(-300.0f, 300.0f),
                                             at.y + eng::Random::Range(-120.0f, 160.0f), 0.0f});
            }
        } else {
            UiExtensions::SetComponentActive(particles, false);
        }
    }
}

void TitleSequenceEffect::UpdateFlickers() {
    if (elapsed < 53.0f)
        return;
    const float q = eng::Mathf::Clamp01((elapsed - 61.0f) / 1.5f);
    for (Flicker& entry : flickers) {
        if (!entry.renderer || entry.textures.size() < 2)
            continue;
        eng::Material* material = entry.renderer->sharedMaterial();
        if (material == nullptr)
            continue;
        const float w = curve.Evaluate(std::fmod(elapsed * 0.4f + entry.phase, 1.6f));
        std::size_t shown = 0;
        float factor = 1.0f;
        // With two textures, w chooses between them. With more, low w shows the first, or the
        // second with a 5 % chance per Update, and higher w shows the third; the separate case
        // keeps index 2 within the list.
        if (entry.textures.size() == 2) {
            if (w >= 0.2f) {
                shown = 1;
                factor = w;
            }
        } else if (w < 0.2f) {
            shown = eng::Random::value() < 0.05f ? 1 : 0;
        } else {
            shown = 2;
            factor = w;
        }
        material->SetTexture(kFirstTexture, entry.textures[shown].get());
        SequenceSetAlpha(material, factor * q);
    }
}

void TitleSequenceEffect::OnFadedOut() {
    SetCameras(false);
    if (owner != nullptr) {
        owner->SetEnding(false);
        owner->SetSequenceShown(false);
    }
    MuteRunEffect(false);
    // A run counts as completed only past the end time. On this path the wait timer is not started
    // until the end fade calls back; a run cut short goes to ReturnToTitle at once.
    if (elapsed > kEndSeconds) {
        if (owner != nullptr)
            owner->OnSequenceCompleted();
        TimedGate* gate = TimedGate::Ensure();
        SequenceEndFade* fade = SequenceEndFade::Create(gate->Slot());
        fade->Hide();
        eng::Ref<TitleSequenceEffect> self(this);
        // The fade lives in the gate, not under this effect, so self is checked in case the effect
        // is gone by then.
        fade->onNoMainScene = [self] {
            if (self)
                self->ReturnToTitle(false);
        };
        return;
    }
    ReturnToTitle(hasPlayed);
}

void TitleSequenceEffect::ReturnToTitle(bool interrupted) {
    if (UiFader* fader = SequenceFader())
        fader->CrossFade(1.0f);
    if (SequenceSound() != nullptr)
        SoundManager::PlayTitleMusic();
    RestartWaitTimer();
    if (interrupted && owner != nullptr)
        owner->OnRunInterrupted();
}

void TitleSequenceEffect::Dispose() {
    // Destroys the copies before the list is cleared, as the list records which materials Start
    // created.
    for (const eng::Ref<eng::Material>& copy : materialCopies)
        if (copy)
            eng::Object::Destroy(copy.get());
    for (Sparkle& entry : sparkles)
        entry.renderer = nullptr;
    materialCopies.clear();
    sparkles.clear();
    eng::Object::Destroy(gameObject());
}

}  // namespace game
