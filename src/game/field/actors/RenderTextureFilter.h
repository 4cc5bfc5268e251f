#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "game/core/mapfile/MapProperty.h"
#include "game/field/actors/FieldFilter.h"

namespace eng {
class Camera;
class Texture;
}  // namespace eng

namespace game {

// A value handed to a render-texture filter's property by key.
using FilterValue = std::variant<std::int32_t, float, bool, std::string>;

// The settings a render-texture filter is set up from: its fields are named by the filter's property keys.
// Two texture names, one integer, four flags and 22 numbers (the first two 1.0, the others 0); the
// seventeenth and twentieth numbers are the wave end and the wave interval.
class FilterSettings {
public:
    // Every field's key, in order.
    static const std::vector<std::string>& Keys();
    static constexpr const char* kWaveEndKey = "waveEnd";
    static constexpr const char* kWaveIntervalKey = "waveInterval";

    FilterSettings();
    // The field of the key; none for a key the settings have no field of.
    std::optional<FilterValue> Get(const std::string& key) const;
    // A key without a field, or a value of another type than the field's, is an ArgumentException naming it.
    void Set(const std::string& key, const FilterValue& value);
    // The number of the key (0 for a field that is not a number).
    float GetNumber(const std::string& key) const;

private:
    std::map<std::string, FilterValue> fields_;
};

// A map's filter record: the settings of its render-texture filters and a switch. The filter is on when one
// of the four flags is set or the integer is above 0, otherwise when the switch is.
// A map carries its record as tile map properties named "filter.<key>" (and "filter.enabled" for the
// switch), each value written as text; a map without such a property has none.
struct MapFilterRecord {
    static constexpr const char* kPrefix = "filter.";
    static constexpr const char* kEnabledKey = "enabled";

    FilterSettings settings;
    bool enabled = false;
    bool IsFilterOn() const;
    // None without a filter property; a key the settings do not have or a value that does not read as its
    // field's type is a FormatException naming the property.
    static std::optional<MapFilterRecord> FromProperties(const std::vector<MapProperty>& properties);
};

// A float moving from `from` to `to` over a duration, its eased value handed to a setter each step.
class FilterFloatTween {
public:
    using Easing = std::function<float(float)>;
    using Setter = std::function<void(float)>;

    FilterFloatTween(float from, float to, float duration, Easing easing, Setter setter);
    // Elapsed += frame time; the setter gets from + (to - from) x easing(t), the easing clamped to [0, 1].
    void Step();
    bool IsDone() const { return elapsed_ >= duration_; }

private:
    float from_;
    float to_;
    float duration_;
    float elapsed_ = 0.0f;
    Easing easing_;
    Setter setter_;
};

// The quad filter that shows a field camera's picture, rendered into a render texture, through a shader with
// many tunable properties addressed by key (four tables: integers, floats, flags, textures). Every frame it
// feeds the shader the elapsed time, the main camera's position in tiles and a flickering wave of five
// intensities. Below a texture height of 16 the camera-row property is left out (it divides by the height in
// tiles).
class RenderTextureFilter : public QuadFilter {
public:
    using PropertyPair = std::pair<std::string, std::string>;
    using TextureResolver = std::function<eng::Texture*(const std::string&)>;
    using ShaderResolver = std::function<std::string(const std::string&)>;
    // The shader the setup asks the shader resolver for.
    static constexpr const char* kShaderName = "Field/RenderFilter";

    static int TimeId();
    static int CameraXId();
    static int CameraYId();
    static int CameraRowId();
    static int IntensityId();
    static int BurstId();
    static int PixelScaleId();

    RenderTextureFilter();

    void Update() override;
    void Reset() override;
    void FadeIn(float duration) override;
    // Drops a pending fade-in completion action (at once, or when a fade of a duration ends it), then fades.
    void FadeOut(float duration) override;
    std::int32_t GetSortValue() const override { return 10; }

    // A render texture of (screen aspect x height) x height, point filtered, kept as this filter's.
    eng::RenderTexture* CreateRenderTexture(std::int32_t height);
    // The camera renders into a texture of twice its orthographic size high; the camera moves half a unit on
    // an axis of odd size, and the filter takes that position.
    void SetupCameraTexture(eng::Camera* camera);
    void SetRenderTexture(eng::RenderTexture* texture) { renderTexture_ = texture; }
    eng::RenderTexture* GetRenderTexture() const { return renderTexture_.get(); }
    void SetMapSize(std::int32_t width, std::int32_t height);

    void SetupFromSettings(const FilterSettings& settings, const TextureResolver& textures,
                           const ShaderResolver& shaders);
    void SetupFromMapSettings(const MapFilterRecord& record, const TextureResolver& textures,
                              const ShaderResolver& shaders);
    // Every pair of the key takes the value; a value of the wrong type is an InvalidCastException naming the
    // key; a texture the resolver does not find skips its pair.
    void SetProperty(const std::string& key, const FilterValue& value, const TextureResolver& textures);
    // A tween per float pair of the key (linear without an easing).
    void StartTweens(const std::string& key, float from, float to, float duration,
                     FilterFloatTween::Easing easing = nullptr);
    void AddTween(FilterFloatTween tween) { tweens_.push_back(std::move(tween)); }
    std::size_t GetTweenCount() const { return tweens_.size(); }
    // The integer, float and flag values of the source; ArgumentNullException without one.
    void CopyMaterialValues(const eng::Material* source);
    void ApplyBlock();
    void WriteBlock(eng::MaterialPropertyBlock& block);

    const std::vector<PropertyPair>& IntProperties() const { return intProperties_; }
    const std::vector<PropertyPair>& FloatProperties() const { return floatProperties_; }
    const std::vector<PropertyPair>& BoolProperties() const { return boolProperties_; }
    const std::vector<PropertyPair>& TextureProperties() const { return textureProperties_; }
    float GetElapsedTime() const { return elapsedTime_; }
    float GetWaveEnd() const { return waveEnd_; }
    float GetWaveInterval() const { return waveInterval_; }
    float GetWaveThreshold() const { return waveThreshold_; }
    void SetWave(float end, float interval) {
        waveEnd_ = end;
        waveInterval_ = interval;
    }

    std::string TypeName() const override { return "RenderTextureFilter"; }

private:
    // The material the properties go to: the renderer's own.
    eng::Material* TargetMaterial();
    void Bind(const FilterSettings& settings, const TextureResolver& textures, const ShaderResolver& shaders);
    void WriteWave(eng::MaterialPropertyBlock& block);

    std::vector<PropertyPair> intProperties_;
    std::vector<PropertyPair> floatProperties_;
    std::vector<PropertyPair> boolProperties_;
    std::vector<PropertyPair> textureProperties_;
    float elapsedTime_ = 0.0f;
    eng::Ref<eng::RenderTexture> renderTexture_;
    std::vector<FilterFloatTween> tweens_;
    float waveEnd_ = 0.0f;
    float waveLevel_ = 0.0f;
    float waveThreshold_ = 0.5f;
    bool waveRising_ = true;
    float waveInterval_ = 0.0f;
    float waveWait_ = 0.0f;
    float waveTimer_ = 0.0f;
    float mapWidth_ = 0.0f;
    float mapHeight_ = 0.0f;
};

}  // namespace game
