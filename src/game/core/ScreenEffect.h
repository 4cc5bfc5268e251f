#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/core/ScreenEffectSettings.h"

namespace eng {
class Material;
class Texture;
}  // namespace eng

namespace game {

class PlayableCurve;

// Owns the one material through which the finished game screen is drawn, and every display-wide look that
// goes through it: the display level and smoothing options (smoothing is announced to registered listeners),
// the overlay colours and shader values the screen manager and the field set, the band effect of event
// scripts, and the four menu transitions. One lazily created instance; the operations are static and act on
// it. Writing without a material is a programming error (NullReferenceException). Main thread only.
class ScreenEffect {
public:
    using SmoothingListener = std::function<void(bool)>;

    // The shader's property ids, by role.
    struct PropertyIds {
        int levelFactor, smoothingOn, mainTexture, secondTexture, effectAmount, effectOn, overlayColor,
            secondColor, blend, toggle, modeA, modeB, softness, pixelStep, contentLeft, contentRight,
            areaLeft, areaRight, areaLow, areaHigh, bandOn, bandPosition, bandWidth, bandStrength;
    };
    static const PropertyIds& Ids();
    static constexpr const char* kSmoothingKeyword = "SCREEN_SMOOTHING";
    static constexpr const char* kEffectKeyword = "SCREEN_EFFECT";
    static constexpr const char* kBandKeyword = "SCREEN_BAND";

    static constexpr int kTransitionCount = 4;
    static constexpr int kTracksPerTransition = 3;
    static constexpr float kTransitionSeconds = 0.175f;
    static constexpr float kSoftness = 0.7f;

    static ScreenEffect& Instance();

    // Stores the material, clears the overlay colour and sets the softness; the settings are not re-applied.
    static void SetMaterial(eng::Material* material);
    static eng::Material* GetMaterial();

    // Stores the level (not clamped), applies the settings and answers the previous level.
    static std::int32_t SetLevel(std::int32_t level);
    static std::int32_t GetLevel();
    // Stores the flag, applies the settings, then calls every listener with it; answers the previous flag.
    // A listener that throws ends the broadcast (the settings stay applied).
    static bool SetSmoothing(bool on);
    static bool GetSmoothing();
    static bool IsSmoothing() { return GetSmoothing(); }
    // The texture filter mode the smoothing option asks for: 1 (bilinear) while it is on, else 0 (point).
    static std::int32_t GetTextureFilterMode() { return GetSmoothing() ? 1 : 0; }
    static void ApplySmoothingTo(eng::Texture* texture);
    // Replaces the key's listener; a null callback unregisters it. Not allowed during a broadcast
    // (InvalidOperationException).
    static void AddSmoothingListener(const void* key, SmoothingListener listener);
    // The same by name: the listener registered under the name goes, and the new one takes its place unless
    // it is null. Named listeners are called after the keyed ones. Not allowed during a broadcast either.
    static void SetNamedListener(const std::string& name, SmoothingListener listener);
    static bool HasNamedListener(const std::string& name);

    // Clamped to 0-1; an amount above 0 turns the effect on, which also makes the main texture bilinear.
    static void SetEffectAmount(float amount);
    static void SetOverlayColor(const eng::Color& color);
    static void SetSecondColor(const eng::Color& color);
    static void SetBlend(float value);
    static void ToggleOn();
    static void ToggleOff();
    static void SetToggleFromFlag(bool flag);
    static void SetModes(int a, int b);
    static void SetModesNormal() { SetModes(1, 0); }
    static void SetModesAlternate() { SetModes(5, 10); }
    static void SetSoftness(float value);
    // 6 / n.
    static void SetPixelStep(int n);
    static void SetContentEdges(float left, float right);
    static void SetAreaHorizontal(float left, float right);
    static void SetAreaVertical(float low, float high);
    // Position, width and strength are fractions of the visible area's vertical range.
    static void EnableBand(float position, float width, float strength);
    static void DisableBand();

    // Blend 1, effect amount 1, black overlay at alpha 0.7.
    static void ShowDimmed();
    // Blend 1, no effect, no overlay, the content area between the screen's side margins.
    static void ShowClear();
    // Forgets the running transition, no effect, no overlay.
    static void ResetEffects();

    // Starts transition set 0-3 (IndexOutOfRangeException otherwise, nothing changed); answers its track
    // count.
    static int StartTransition(int set);
    // Applies the running transition's current values; true once every track has ended, and at once when no
    // transition runs. Call once a frame.
    static bool StepTransition();

    // The side margin of the screen as a fraction of its width, for ShowClear; the screen manager installs
    // its own query, none means no margin.
    static void SetSideMarginSource(std::function<float()> source);

    const ScreenEffectSettings& settings() const { return settings_; }

private:
    using Tracks = std::array<std::unique_ptr<PlayableCurve>, kTracksPerTransition>;

    ScreenEffect() = default;
    static eng::Material& RequireMaterial();
    static std::array<Tracks, kTransitionCount>& TransitionSets();
    void SetBand(bool on, float position, float width, float strength);

    ScreenEffectSettings settings_;
    eng::Ref<eng::Material> material_;
    Tracks* activeTracks_ = nullptr;
    std::vector<std::pair<const void*, SmoothingListener>> smoothingListeners_;
    std::vector<std::pair<std::string, SmoothingListener>> namedListeners_;
    bool broadcasting_ = false;
    std::function<float()> sideMarginSource_;
};

}  // namespace game
