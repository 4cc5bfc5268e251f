/*
 * Turns static calls into property, keyword and filter writes on one shared material, which
 * SetMaterial has to supply first. Level and smoothing are kept in a settings record and applied
 * on each change; the other shader values are written straight through without a copy.
 * StartTransition plays a set of three curves and remembers it, and StepTransition, called once a
 * frame, feeds their values to the same setters until all three have ended. The instance and the
 * curve sets sit in static storage that a static reset empties, and both are rebuilt on next use.
 */
#include "game/core/ScreenEffect.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/core/curves/PlayableCurve.h"

namespace game {

namespace {
// May hand out an empty slot; Instance fills it. A static reset drops the material reference, the
// settings and the listeners together, so they have to be installed again afterwards.
std::unique_ptr<ScreenEffect>& Slot() {
    static std::unique_ptr<ScreenEffect> slot;
    ENG_REGISTER_STATIC_RESET([] { slot.reset(); });
    return slot;
}

// Effect amount, overlay alpha and blend value at the start and the end of each transition set.
struct TrackRamp {
    float from;
    float to;
};
// Rows are sets, columns are tracks in the order StepTransition applies them. Each row starts
// where the one before ends, so sets 0 to 3 can be played in sequence without a jump: the amount
// goes 0, 0.8, 1, 0.8, 0. Set 1 ends on the ShowDimmed values and set 3 on the effect, overlay and
// blend of ShowClear.
constexpr TrackRamp kRamps[ScreenEffect::kTransitionCount][ScreenEffect::kTracksPerTransition] = {
    {{0.0f, 0.8f}, {0.0f, 0.35f}, {1.0f, 0.0f}},
    {{0.8f, 1.0f}, {0.35f, 0.7f}, {0.0f, 1.0f}},
    {{1.0f, 0.8f}, {0.7f, 0.35f}, {1.0f, 0.0f}},
    {{0.8f, 0.0f}, {0.35f, 0.0f}, {0.0f, 1.0f}},
};

eng::Color Black(float alpha) {
    return eng::Color{0.0f, 0.0f, 0.0f, alpha};
}
}  // namespace

const ScreenEffect::PropertyIds& ScreenEffect::Ids() {
    // Looked up once, on the first call. The initialisers are positional, so their order has to
    // match the fields of PropertyIds; swapping two would silently write to the wrong shader
    // property.
    static const PropertyIds ids{
        eng::Shader::PropertyToID("_LevelFactor"),  eng::Shader::PropertyToID("_SmoothingOn"),
        eng::Shader::PropertyToID("_MainTex"),      eng::Shader::PropertyToID("_SecondTex"),
        eng::Shader::PropertyToID("_EffectAmount"), eng::Shader::PropertyToID("_EffectOn"),
        eng::Shader::PropertyToID("_OverlayColor"), eng::Shader::PropertyToID("_SecondColor"),
        eng::Shader::PropertyToID("_Blend"),        eng::Shader::PropertyToID("_Toggle"),
        eng::Shader::PropertyToID("_ModeA"),        eng::Shader::PropertyToID("_ModeB"),
        eng::Shader::PropertyToID("_Softness"),     eng::Shader::PropertyToID("_PixelStep"),
        eng::Shader::PropertyToID("_ContentLeft"),  eng::Shader::PropertyToID("_ContentRight"),
        eng::Shader::PropertyToID("_AreaLeft"),     eng::Shader::PropertyToID("_AreaRight"),
        eng::Shader::PropertyToID("_AreaLow"),      eng::Shader::PropertyToID("_AreaHigh"),
        eng::Shader::PropertyToID("_BandOn"),       eng::Shader::PropertyToID("_BandPosition"),
        eng::Shader::PropertyToID("_BandWidth"),    eng::Shader::PropertyToID("_BandStrength"),
    };
    return ids;
}

ScreenEffect& ScreenEffect::Instance() {
    std::unique_ptr<ScreenEffect>& slot = Slot();
    if (!slot)
        slot.reset(new ScreenEffect());
    return *slot;
}

// Builds all 12 curves on first use and reuses them for later transitions. activeTracks_ points
// into this array, so its elements have to stay where they are while a transition is running.
std::array<ScreenEffect::Tracks, ScreenEffect::kTransitionCount>& ScreenEffect::TransitionSets() {
    static std::unique_ptr<std::array<Tracks, kTransitionCount>> sets;
    ENG_REGISTER_STATIC_RESET([] { sets.reset(); });
    if (!sets) {
        sets = std::make_unique<std::array<Tracks, kTransitionCount>>();
        for (int set = 0; set < kTransitionCount; ++set)
            for (int track = 0; track < kTracksPerTransition; ++track) {
                const TrackRamp& ramp = kRamps[set][track];
                (*sets)[static_cast<std::size_t>(set)][static_cast<std::size_t>(track)] =
                    std::make_unique<PlayableCurve>(
                        LinearCurve::MakeRamp(kTransitionSeconds, ramp.from, ramp.to));
            }
    }
    return *sets;
}

eng::Material& ScreenEffect::RequireMaterial() {
    return *Instance().material_;
}

void ScreenEffect::SetMaterial(eng::Material* material) {
    ScreenEffect& self = Instance();
    // Stored before the first write, because Ids-based setters elsewhere read the material from
    // the instance. The new material shows the stored level and smoothing only after the next
    // SetLevel or SetSmoothing.
    self.material_ = material;
    eng::Material& m = *self.material_;
    m.SetColor(Ids().overlayColor, eng::Color::clear());
    m.SetFloat(Ids().softness, kSoftness);
}

eng::Material* ScreenEffect::GetMaterial() {
    return Instance().material_.get();
}

std::int32_t ScreenEffect::SetLevel(std::int32_t level) {
    ScreenEffect& self = Instance();
    const std::int32_t previous = self.settings_.level;
    self.settings_.SetLevel(level);
    self.settings_.Apply(*self.material_);
    return previous;
}

std::int32_t ScreenEffect::GetLevel() {
    return Instance().settings_.level;
}

bool ScreenEffect::SetSmoothing(bool on) {
    ScreenEffect& self = Instance();
    const bool previous = self.settings_.smoothing;
    self.settings_.SetSmoothing(on);
    self.settings_.Apply(*self.material_);
    // Listeners run after the settings are applied, so one that calls GetSmoothing sees the new
    // value. They are called even when the flag did not change. While this is set, both
    // registration methods refuse, since changing a vector during these loops would invalidate its
    // iterators.
    self.broadcasting_ = true;
    try {
        for (const auto& listener : self.smoothingListeners_)
            listener.second(on);
        for (const auto& listener : self.namedListeners_)
            listener.second(on);
    } catch (...) {
        // Without this, one throwing listener would leave registration locked for good.
        self.broadcasting_ = false;
        throw;
    }
    self.broadcasting_ = false;
    return previous;
}

bool ScreenEffect::GetSmoothing() {
    return Instance().settings_.smoothing;
}

void ScreenEffect::ApplySmoothingTo(eng::Texture* texture) {
    if (texture == nullptr)
        throw eng::NullReferenceException("ApplySmoothingTo was given no texture");
    texture->filterMode = GetSmoothing() ? eng::FilterMode::Bilinear : eng::FilterMode::Point;
}

void ScreenEffect::AddSmoothingListener(const void* key, SmoothingListener listener) {
    ScreenEffect& self = Instance();
    if (self.broadcasting_)
        throw eng::InvalidOperationException(
            "Smoothing listeners cannot change while smoothing is announced");
    // The key is only compared by address. Removing before appending keeps one entry per key, and
    // a listener that is registered again moves to the end of the calling order.
    std::erase_if(self.smoothingListeners_, [key](const auto& entry) { return entry.first == key; });
    if (listener)
        self.smoothingListeners_.emplace_back(key, std::move(listener));
}

void ScreenEffect::SetNamedListener(const std::string& name, SmoothingListener listener) {
    ScreenEffect& self = Instance();
    if (self.broadcasting_)
        throw eng::InvalidOperationException(
            "Smoothing listeners cannot change while smoothing is announced");
    std::erase_if(self.namedListeners_, [&name](const auto& entry) { return entry.first == name; });
    if (listener)
        self.namedListeners_.emplace_back(name, std::move(listener));
}

bool ScreenEffect::HasNamedListener(const std::string& name) {
    const auto& named = Instance().namedListeners_;
    return std::any_of(named.begin(), named.end(),
                       [&name](const auto& entry) { return entry.first == name; });
}

void ScreenEffect::SetEffectAmount(float amount) {
    eng::Material& m = RequireMaterial();
    // Clamping comes first so that the on flag and the keyword follow the value written: -0.5
    // becomes 0 and switches the effect off.
    amount = std::clamp(amount, 0.0f, 1.0f);
    m.SetFloat(Ids().effectAmount, amount);
    m.SetInt(Ids().effectOn, amount > 0.0f ? 1 : 0);
    bool bilinear = true;
    if (amount > 0.0f) {
        m.EnableKeyword(kEffectKeyword);
    } else {
        m.DisableKeyword(kEffectKeyword);
        // With the effect off, the filter goes back to the smoothing option instead of staying
        // bilinear.
        bilinear = GetSmoothing();
    }
    ScreenEffectSettings::SetTextureFilter(m, Ids().mainTexture, bilinear);
}

void ScreenEffect::SetOverlayColor(const eng::Color& color) {
    RequireMaterial().SetColor(Ids().overlayColor, color);
}
void ScreenEffect::SetSecondColor(const eng::Color& color) {
    RequireMaterial().SetColor(Ids().secondColor, color);
}
void ScreenEffect::SetBlend(float value) {
    RequireMaterial().SetFloat(Ids().blend, value);
}
void ScreenEffect::ToggleOn() {
    RequireMaterial().SetFloat(Ids().toggle, 1.0f);
}
void ScreenEffect::ToggleOff() {
    RequireMaterial().SetFloat(Ids().toggle, 0.0f);
}
// The flag is inverted: true writes 0 like ToggleOff, false writes 1 like ToggleOn.
void ScreenEffect::SetToggleFromFlag(bool flag) {
    RequireMaterial().SetFloat(Ids().toggle, flag ? 0.0f : 1.0f);
}
void ScreenEffect::SetModes(int a, int b) {
    eng::Material& m = RequireMaterial();
    m.SetInt(Ids().modeA, a);
    m.SetInt(Ids().modeB, b);
}
void ScreenEffect::SetSoftness(float value) {
    RequireMaterial().SetFloat(Ids().softness, value);
}
void ScreenEffect::SetPixelStep(int n) {
    // The division is done in float, so n = 4 gives 1.5, not 1.
    RequireMaterial().SetFloat(Ids().pixelStep, 6.0f / static_cast<float>(n));
}
void ScreenEffect::SetContentEdges(float left, float right) {
    eng::Material& m = RequireMaterial();
    m.SetFloat(Ids().contentLeft, left);
    m.SetFloat(Ids().contentRight, right);
}
void ScreenEffect::SetAreaHorizontal(float left, float right) {
    eng::Material& m = RequireMaterial();
    m.SetFloat(Ids().areaLeft, left);
    m.SetFloat(Ids().areaRight, right);
}
void ScreenEffect::SetAreaVertical(float low, float high) {
    eng::Material& m = RequireMaterial();
    m.SetFloat(Ids().areaLow, low);
    m.SetFloat(Ids().areaHigh, high);
}

void ScreenEffect::EnableBand(float position, float width, float strength) {
    Instance().SetBand(true, position, width, strength);
}

void ScreenEffect::DisableBand() {
    // SetBand still writes position, width and strength when switching off, so these values
    // replace those of the last EnableBand.
    Instance().SetBand(false, 0.5f, 0.4f, 0.1f);
}

// Converts fractions into the area's own units. With low 0.2 and high 0.8 the range is 0.6, so
// position 0.5 gives 0.5, width 0.4 gives 0.24 and strength 0.1 gives 0.06. The area is read from
// the material at this moment: call SetAreaVertical first, as a later change does not move the
// band.
void ScreenEffect::SetBand(bool on, float position, float width, float strength) {
    eng::Material& m = *material_;
    const float low = m.GetFloat(Ids().areaLow);
    const float high = m.GetFloat(Ids().areaHigh);
    const float range = high - low;
    ScreenEffectSettings::SetIntAndKeyword(m, Ids().bandOn, kBandKeyword, on);
    m.SetFloat(Ids().bandPosition, low + range * position);
    m.SetFloat(Ids().bandWidth, width * range);
    m.SetFloat(Ids().bandStrength, strength * range);
}

void ScreenEffect::ShowDimmed() {
    SetBlend(1.0f);
    SetEffectAmount(1.0f);
    SetOverlayColor(Black(0.7f));
}

void ScreenEffect::ShowClear() {
    SetBlend(1.0f);
    SetEffectAmount(0.0f);
    SetOverlayColor(eng::Color::clear());
    const std::function<float()>& source = Instance().sideMarginSource_;
    // The margin applies to both sides: 0.1 puts the content edges at 0.1 and 0.9.
    const float margin = source ? source() : 0.0f;
    SetContentEdges(margin, 1.0f - margin);
}

void ScreenEffect::ResetEffects() {
    // Dropping the set first means later StepTransition calls return true without writing over the
    // cleared values. Blend is left as it was.
    Instance().activeTracks_ = nullptr;
    SetEffectAmount(0.0f);
    SetOverlayColor(eng::Color::clear());
}

int ScreenEffect::StartTransition(int set) {
    // Checked before anything is touched, so a bad index leaves a running transition going.
    if (set < 0 || set >= kTransitionCount)
        throw eng::IndexOutOfRangeException("There is no screen transition set " + std::to_string(set));
    Tracks& tracks = TransitionSets()[static_cast<std::size_t>(set)];
    // Replaces any set still running; its curves are no longer stepped and the material keeps the
    // last values they wrote.
    Instance().activeTracks_ = &tracks;
    for (auto& track : tracks)
        track->Play();
    return kTracksPerTransition;
}

bool ScreenEffect::StepTransition() {
    Tracks* tracks = Instance().activeTracks_;
    if (tracks == nullptr)
        return true;
    bool ended = true;
    for (int i = 0; i < kTracksPerTransition; ++i) {
        PlayableCurve* track = (*tracks)[static_cast<std::size_t>(i)].get();
        if (track == nullptr)
            continue;
        // The value is written before the end is tested, so the call that reports the end has also
        // applied that frame's values.
        const auto value = static_cast<float>(track->EvaluateNow());
        switch (i) {
            case 0:
                SetEffectAmount(value);
                break;
            case 1:
                SetOverlayColor(Black(value));
                break;
            default:
                SetBlend(value);
                break;
        }
        if (!track->IsFinished())
            ended = false;
    }
    // The set stays active after its end, so further calls write its values again until
    // ResetEffects or another StartTransition.
    return ended;
}

void ScreenEffect::SetSideMarginSource(std::function<float()> source) {
    Instance().sideMarginSource_ = std::move(source);
}

}  // namespace game
