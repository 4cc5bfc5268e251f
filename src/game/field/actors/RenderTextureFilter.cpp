/*
 * Runs a screen filter: a camera is rendered into a texture, and a material built from named
 * settings draws that texture on the filter's quad. Map properties are parsed into a
 * MapFilterRecord, whose settings Bind copies into shader properties through the name tables
 * filled in the constructor. The render texture has to exist before Bind, because the scales and
 * offsets are worked out from its size. From then on Update advances the tweens, which write to
 * the material, and the clock, camera position and wave, which go into the renderer's property
 * block. Reset ends the filter by destroying the texture and its game object.
 */
#include "game/field/actors/RenderTextureFilter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldViewUtil.h"

namespace game {

namespace {

// The half-float four-channel colour format, which the engine's render textures take.
constexpr int kHalfFloatFormat = 48;

int Id(const std::string& name) {
    return eng::Shader::PropertyToID(name);
}

// Gives 0 by 0 for null and for other kinds of texture, because both casts then fail. Ratio turns
// such a size into a scale of 0 instead of dividing by it.
eng::Vector2 TextureSize(const eng::Texture* texture) {
    if (const auto* render = dynamic_cast<const eng::RenderTexture*>(texture))
        return {static_cast<float>(render->width()), static_cast<float>(render->height())};
    if (const auto* picture = dynamic_cast<const eng::Texture2D*>(texture))
        return {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    return {0.0f, 0.0f};
}

float Ratio(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

// Both wave arrays, burst and intensity, are built here and so have the same length of five.
std::vector<float> RandomArray(float min, float max) {
    std::vector<float> values(5);
    for (float& value : values)
        value = eng::Random::Range(min, max);
    return values;
}

// Point filtering keeps the texels of the small picture sharp when it is enlarged to the screen.
eng::RenderTexture* MakeTexture(int width, int height) {
    eng::RenderTextureDescriptor descriptor;
    descriptor.width = width;
    descriptor.height = height;
    descriptor.depthBufferBits = 24;
    descriptor.graphicsFormat = kHalfFloatFormat;
    eng::RenderTexture* texture = eng::RenderTexture::Create(descriptor, "FilterTexture");
    texture->filterMode = eng::FilterMode::Point;
    return texture;
}

// The cases follow the order of the alternatives in FilterValue, as does the switch in
// FromProperties; reordering the variant means changing both.
const char* TypeName(const FilterValue& value) {
    switch (value.index()) {
        case 0:
            return "an integer";
        case 1:
            return "a number";
        case 2:
            return "a flag";
        default:
            return "a text";
    }
}

}  // namespace

// --- FilterSettings ---

const std::vector<std::string>& FilterSettings::Keys() {
    // The position in this list decides a field's type and default: 0 and 1 are texture names, 2
    // is the integer blend mode, 3 to 6 are flags, and the rest are numbers. A new key has to go
    // into the group of its type, and the index bounds in the constructor and in IsFilterOn have
    // to move with it.
    static const std::vector<std::string> keys{
        "overlayTexture",  "noiseTexture",  "blendMode",    "invert",          "monochrome",   "scanlines",
        "vignette",        "scaleX",        "scaleY",       "brightness",      "contrast",     "saturation",
        "tintR",           "tintG",         "tintB",        "tintStrength",    "noiseAmount",  "noiseSpeed",
        "scanlineDensity", "scanlineSpeed", "distortion",   "distortionSpeed", "vignetteSize", "waveEnd",
        "waveSpeed",       "chromatic",     "waveInterval", "pulse",           "pulseSpeed"};
    return keys;
}

// Creates every field up front. The value stored here fixes the field's type for good, since Set
// refuses another type and FromProperties picks its parser from it.
FilterSettings::FilterSettings() {
    const std::vector<std::string>& keys = Keys();
    fields_[keys[0]] = std::string();
    fields_[keys[1]] = std::string();
    fields_[keys[2]] = std::int32_t{0};
    for (std::size_t i = 3; i < 7; ++i)
        fields_[keys[i]] = false;
    // Indices 7 and 8, scaleX and scaleY, start at 1; the numbers from brightness on start at 0.
    for (std::size_t i = 7; i < keys.size(); ++i)
        fields_[keys[i]] = i < 9 ? 1.0f : 0.0f;
}

std::optional<FilterValue> FilterSettings::Get(const std::string& key) const {
    const auto found = fields_.find(key);
    if (found == fields_.end())
        return std::nullopt;
    return found->second;
}

// Replaces a value but never adds a field or changes its type. Giving the float 1.0 to blendMode,
// for example, throws with "takes an integer, not a number".
void FilterSettings::Set(const std::string& key, const FilterValue& value) {
    const auto found = fields_.find(key);
    if (found == fields_.end())
        throw eng::ArgumentException("The filter settings have no field " + key);
    if (found->second.index() != value.index())
        throw eng::ArgumentException("The filter settings field " + key + " takes " +
                                     TypeName(found->second) + ", not " + TypeName(value));
    found->second = value;
}

// Gives 0 for an unknown key and also for a field of another type, so asking for blendMode here
// yields 0 whatever it holds.
float FilterSettings::GetNumber(const std::string& key) const {
    const std::optional<FilterValue> value = Get(key);
    return value.has_value() && std::holds_alternative<float>(*value) ? std::get<float>(*value) : 0.0f;
}

// A record counts as on through any one of three things: a flag among keys 3 to 6, a blend mode
// above 0, or its own enabled mark. Numbers do not count, so a record that only sets brightness
// and has enabled false is off.
bool MapFilterRecord::IsFilterOn() const {
    const std::vector<std::string>& keys = FilterSettings::Keys();
    for (std::size_t i = 3; i < 7; ++i)
        if (const std::optional<FilterValue> flag = settings.Get(keys[i]); flag && std::get<bool>(*flag))
            return true;
    if (const std::optional<FilterValue> count = settings.Get(keys[2]);
        count && std::get<std::int32_t>(*count) > 0)
        return true;
    return enabled;
}

// Gives no record when no property name starts with the prefix; the first one that does creates a
// record with default settings. Unknown keys and unreadable values throw instead of being skipped,
// and when a key appears twice the later value stays.
std::optional<MapFilterRecord> MapFilterRecord::FromProperties(const std::vector<MapProperty>& properties) {
    std::optional<MapFilterRecord> record;
    for (const MapProperty& property : properties) {
        const std::string_view name = property.name;
        if (!name.starts_with(kPrefix))
            continue;
        if (!record.has_value())
            record.emplace();
        const std::string key(name.substr(std::char_traits<char>::length(kPrefix)));
        const std::string& text = property.value;
        // Only builds the exception; the callers throw it.
        const auto bad = [&property]() {
            return eng::FormatException("The map filter property " + property.name + " does not read: '" +
                                        property.value + "'");
        };
        // Exactly four spellings are read, and case matters: "True" or an empty text throws.
        const auto readFlag = [&text, &bad]() {
            if (text == "true" || text == "1")
                return true;
            if (text == "false" || text == "0")
                return false;
            throw bad();
        };
        // This mark belongs to the record and not to its settings, so it is handled before the
        // lookup that rejects unknown keys.
        if (key == kEnabledKey) {
            record->enabled = readFlag();
            continue;
        }
        const std::optional<FilterValue> field = record->settings.Get(key);
        if (!field.has_value())
            throw bad();
        // The type of the field's present value selects the parser, so the text is read as what
        // the field already holds.
        switch (field->index()) {
            case 0: {
                std::int32_t value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                // from_chars stops at the first character it cannot use, so the end is compared as
                // well: "12px" would otherwise pass as 12. Empty text, a leading space and a
                // leading plus sign fail too.
                if (error != std::errc() || end != text.data() + text.size())
                    throw bad();
                record->settings.Set(key, value);
                break;
            }
            case 1: {
                float value = 0.0f;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                // from_chars also reads "inf" and "nan", which must not reach the shader, hence
                // the finite check.
                if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
                    throw bad();
                record->settings.Set(key, value);
                break;
            }
            case 2:
                record->settings.Set(key, readFlag());
                break;
            default:
                record->settings.Set(key, text);
                break;
        }
    }
    return record;
}

// --- FilterFloatTween ---

FilterFloatTween::FilterFloatTween(float from, float to, float duration, Easing easing, Setter setter)
    : from_(from), to_(to), duration_(duration), easing_(std::move(easing)), setter_(std::move(setter)) {}

// Adds the frame's time and passes the interpolated value to the setter. With from 0, to 10,
// duration 2 and no easing, 0.5 seconds give t = 0.25 and the value 2.5. A duration of 0 jumps to
// the end on the first step, which also avoids dividing by zero.
void FilterFloatTween::Step() {
    elapsed_ += eng::Time::deltaTime();
    const float t = duration_ == 0.0f ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    if (setter_) {
        // The eased weight is clamped as well, so a curve that overshoots is cut off at the end
        // values.
        const float w = std::clamp(easing_ ? easing_(t) : t, 0.0f, 1.0f);
        setter_(from_ + (to_ - from_) * w);
    }
}

// --- RenderTextureFilter ---

int RenderTextureFilter::TimeId() {
    // The static makes the name lookup happen once, on the first call; the other id getters work
    // the same way.
    static const int id = Id("_FilterTime");
    return id;
}
int RenderTextureFilter::CameraXId() {
    static const int id = Id("_CameraTileX");
    return id;
}
int RenderTextureFilter::CameraYId() {
    static const int id = Id("_CameraTileY");
    return id;
}
int RenderTextureFilter::CameraRowId() {
    static const int id = Id("_CameraRow");
    return id;
}
int RenderTextureFilter::IntensityId() {
    static const int id = Id("_WaveIntensity");
    return id;
}
int RenderTextureFilter::BurstId() {
    static const int id = Id("_WaveBurst");
    return id;
}
int RenderTextureFilter::PixelScaleId() {
    static const int id = Id("_PixelScale");
    return id;
}

RenderTextureFilter::RenderTextureFilter() {
    // Each pair is a shader property and the settings key that feeds it. One key may feed several
    // properties, as blendMode does, so code that searches these tables must go on after a match.
    // The keys scaleX, scaleY, waveEnd and waveInterval stand in none of them.
    intProperties_ = {{"_BlendMode", "blendMode"}, {"_BlendModeEdge", "blendMode"}};
    floatProperties_ = {{"_Brightness", "brightness"},
                        {"_Contrast", "contrast"},
                        {"_Saturation", "saturation"},
                        {"_TintR", "tintR"},
                        {"_TintG", "tintG"},
                        {"_TintB", "tintB"},
                        {"_TintStrength", "tintStrength"},
                        {"_NoiseAmount", "noiseAmount"},
                        {"_NoiseSpeed", "noiseSpeed"},
                        {"_ScanlineDensity", "scanlineDensity"},
                        {"_ScanlineSpeed", "scanlineSpeed"},
                        {"_Distortion", "distortion"},
                        {"_DistortionSpeed", "distortionSpeed"},
                        {"_VignetteSize", "vignetteSize"},
                        {"_WaveSpeed", "waveSpeed"},
                        {"_Chromatic", "chromatic"},
                        {"_Pulse", "pulse"},
                        {"_PulseSpeed", "pulseSpeed"}};
    // Flags are kept apart from integers because their settings are bools, but they are written to
    // the material as 0 or 1.
    boolProperties_ = {{"_Invert", "invert"},          {"_Monochrome", "monochrome"},
                       {"_Scanlines", "scanlines"},    {"_Vignette", "vignette"},
                       {"_ScanlineFade", "scanlines"}, {"_VignetteFade", "vignette"}};
    textureProperties_ = {{"_OverlayTex", "overlayTexture"}, {"_NoiseTex", "noiseTexture"}};
}

// The renderer's material takes precedence, and material_ serves only while there is no renderer.
// The result may be null, so callers test it.
eng::Material* RenderTextureFilter::TargetMaterial() {
    if (renderer)
        return renderer->material();
    return material_.get();
}

eng::RenderTexture* RenderTextureFilter::CreateRenderTexture(std::int32_t height) {
    // The width is cut down to whole texels: an aspect of 1.5 and a height of 101 give 151.
    const int width = static_cast<int>(FieldViewUtil::GetScreenAspect() * static_cast<float>(height));
    renderTexture_ = MakeTexture(width, height);
    return renderTexture_.get();
}

void RenderTextureFilter::SetupCameraTexture(eng::Camera* camera) {
    if (camera == nullptr)
        throw eng::ArgumentNullException("SetupCameraTexture: no camera");
    // orthographicSize is half the visible height, so one texel covers one world unit. A size of
    // 112.5 with an aspect of 1.5 gives 225 by 337 texels, height first.
    const int h = static_cast<int>(2.0f * camera->orthographicSize);
    const int w = static_cast<int>(static_cast<float>(h) * FieldViewUtil::GetScreenAspect());
    eng::RenderTexture* texture = MakeTexture(w, h);
    camera->set_targetTexture(texture);
    const eng::Vector3 local = camera->transform()->localPosition();
    // With an odd number of texels the centre falls in the middle of a texel, so that axis is
    // moved by half a unit to keep texel edges on whole units. For 337 by 225 the shift is 0.5 and
    // -0.5. It replaces the camera's local x and y and does not add to them; z is kept.
    const eng::Vector3 shifted{w % 2 != 0 ? 0.5f : 0.0f, h % 2 != 0 ? -0.5f : 0.0f, local.z};
    camera->transform()->set_localPosition(shifted);
    transform()->set_position(shifted);
    renderTexture_ = texture;
}

void RenderTextureFilter::SetMapSize(std::int32_t width, std::int32_t height) {
    // The size is in tiles of 16 world units, the unit WriteBlock converts the camera position to.
    mapWidth_ = static_cast<float>(width);
    mapHeight_ = static_cast<float>(height);
}

void RenderTextureFilter::SetupFromSettings(const FilterSettings& settings, const TextureResolver& textures,
                                            const ShaderResolver& shaders) {
    // The wave's length and pause are not shader properties but drive WriteWave on this side, so
    // they are read into fields before Bind, which ends by writing the first block.
    waveEnd_ = settings.GetNumber(FilterSettings::kWaveEndKey);
    waveInterval_ = settings.GetNumber(FilterSettings::kWaveIntervalKey);
    Bind(settings, textures, shaders);
}

void RenderTextureFilter::SetupFromMapSettings(const MapFilterRecord& record, const TextureResolver& textures,
                                               const ShaderResolver& shaders) {
    waveEnd_ = record.settings.GetNumber(FilterSettings::kWaveEndKey);
    waveInterval_ = record.settings.GetNumber(FilterSettings::kWaveIntervalKey);
    Bind(record.settings, textures, shaders);
}

void RenderTextureFilter::Bind(const FilterSettings& settings, const TextureResolver& textures,
                               const ShaderResolver& shaders) {
    eng::Material* material = TargetMaterial();
    if (material == nullptr)
        return;
    material_ = material;
    // Without a shader resolver the material keeps the shader it has.
    if (shaders)
        SetShader(shaders(kShaderName));
    eng::RenderTexture* texture = renderTexture_.get();
    material->SetTexture(MainTextureId(), texture);
    const eng::Vector2 size = TextureSize(texture);
    // Shows the part of the texture that the quad covers, centred. A quad 240 wide over a texture
    // 320 wide gives scale 0.75 and offset 0.125, so the texture is sampled from 0.125 to 0.875.
    // Without a render texture the scale is 0.
    const eng::Vector2 scale{Ratio(quad_.ScaledSize.x, size.x), Ratio(quad_.ScaledSize.y, size.y)};
    material->SetTextureScale(MainTextureId(), scale);
    material->SetTextureOffset(MainTextureId(), {(1.0f - scale.x) * 0.5f, (1.0f - scale.y) * 0.5f});
    const float screenSide = static_cast<float>(std::min(eng::Screen::width(), eng::Screen::height()));
    // Relates the shorter screen side to the texture's height: a side of 1080 and a height of 225
    // give 1.2 * 1080 / 225 = 5.76.
    material->SetFloat(PixelScaleId(), Ratio(1.2f * screenSide, size.y));
    material->SetFloatArray(BurstId(), RandomArray(0.5f, 1.0f));
    // Unlike GetNumber, this throws for an absent key, so a table entry that names no settings
    // field shows up at once instead of reading as 0.
    const auto read = [&settings](const std::string& key) {
        std::optional<FilterValue> value = settings.Get(key);
        if (!value.has_value())
            throw eng::ArgumentException("The filter settings have no field " + key);
        return *value;
    };
    for (const auto& [property, key] : intProperties_)
        material->SetInt(Id(property), std::get<std::int32_t>(read(key)));
    for (const auto& [property, key] : floatProperties_)
        material->SetFloat(Id(property), std::get<float>(read(key)));
    for (const auto& [property, key] : boolProperties_)
        material->SetInt(Id(property), std::get<bool>(read(key)) ? 1 : 0);
    for (const auto& [property, key] : textureProperties_) {
        const std::string name = std::get<std::string>(read(key));
        eng::Texture* resolved = !name.empty() && textures ? textures(name) : nullptr;
        // An empty or unresolved name leaves the material's present texture, scale and offset for
        // this property alone.
        if (resolved == nullptr)
            continue;
        const eng::Vector2 own = TextureSize(resolved);
        const eng::Vector2 mainScale = material->GetTextureScale(MainTextureId());
        // Makes one texel of this picture as large as one texel of the main texture, centred like
        // it. With a main width of 320, a main scale of 0.75 and a picture 64 wide, the scale is
        // 320 / 64 * 0.75 = 3.75 and the offset -1.375. The main texture's scale must therefore be
        // set before this loop.
        const eng::Vector2 s{Ratio(size.x, own.x) * mainScale.x, Ratio(size.y, own.y) * mainScale.y};
        material->SetTexture(Id(property), resolved);
        material->SetTextureScale(Id(property), s);
        material->SetTextureOffset(Id(property), {(1.0f - s.x) * 0.5f, (1.0f - s.y) * 0.5f});
    }
    SetMaterial(material);
    // The clock and threshold are set before the block is written, so the first block already
    // carries the new start and does not wait for Update.
    elapsedTime_ = 0.0f;
    waveThreshold_ = eng::Random::Range(0.55f, 0.75f);
    ApplyBlock();
}

// Changes the live material only; the settings it was bound from stay as they are. A key found in
// none of the four tables is ignored, while a known key with a value of the wrong type throws. The
// search does not stop at a match, since one key can feed two properties.
void RenderTextureFilter::SetProperty(const std::string& key, const FilterValue& value,
                                      const TextureResolver& textures) {
    eng::Material* material = TargetMaterial();
    if (material == nullptr)
        return;
    const auto wrongType = [&key](const char* wanted) {
        return eng::InvalidCastException("The filter property " + key + " takes " + wanted);
    };
    for (const auto& [property, pairKey] : intProperties_)
        if (pairKey == key) {
            if (!std::holds_alternative<std::int32_t>(value))
                throw wrongType("an integer");
            material->SetInt(Id(property), std::get<std::int32_t>(value));
        }
    for (const auto& [property, pairKey] : floatProperties_)
        if (pairKey == key) {
            if (!std::holds_alternative<float>(value))
                throw wrongType("a number");
            material->SetFloat(Id(property), std::get<float>(value));
        }
    for (const auto& [property, pairKey] : boolProperties_)
        if (pairKey == key) {
            if (!std::holds_alternative<bool>(value))
                throw wrongType("a flag");
            material->SetInt(Id(property), std::get<bool>(value) ? 1 : 0);
        }
    for (const auto& [property, pairKey] : textureProperties_)
        if (pairKey == key) {
            if (!std::holds_alternative<std::string>(value))
                throw wrongType("a texture name");
            eng::Texture* texture = textures ? textures(std::get<std::string>(value)) : nullptr;
            if (texture == nullptr)
                continue;
            // The main size is taken from the texture on the material itself; the fit is then the
            // same as in Bind.
            const eng::Vector2 main = TextureSize(material->GetTexture(MainTextureId()));
            const eng::Vector2 own = TextureSize(texture);
            const eng::Vector2 mainScale = material->GetTextureScale(MainTextureId());
            const eng::Vector2 s{Ratio(main.x, own.x) * mainScale.x, Ratio(main.y, own.y) * mainScale.y};
            material->SetTexture(Id(property), texture);
            material->SetTextureScale(Id(property), s);
            material->SetTextureOffset(Id(property), {(1.0f - s.x) * 0.5f, (1.0f - s.y) * 0.5f});
        }
}

// Starts one tween for each float property the key feeds. Flags, integers, texture names and
// unknown keys start nothing.
void RenderTextureFilter::StartTweens(const std::string& key, float from, float to, float duration,
                                      FilterFloatTween::Easing easing) {
    for (const auto& [property, pairKey] : floatProperties_) {
        if (pairKey != key)
            continue;
        const int id = Id(property);
        // The callback goes through a reference, so a step after the filter is gone does nothing.
        // The target material is looked up on every step, which means a material exchanged during
        // the tween receives the remaining values.
        eng::Ref<RenderTextureFilter> self(this);
        AddTween(FilterFloatTween(from, to, duration, easing, [self, id](float value) {
            if (RenderTextureFilter* filter = self.get())
                if (eng::Material* material = filter->TargetMaterial())
                    material->SetFloat(id, value);
        }));
    }
}

// Copies integers, numbers and flags, but no textures, texture scales or offsets. A null source
// throws even when this filter has no material to write to.
void RenderTextureFilter::CopyMaterialValues(const eng::Material* source) {
    if (source == nullptr)
        throw eng::ArgumentNullException("CopyMaterialValues: no source material");
    eng::Material* material = TargetMaterial();
    if (material == nullptr)
        return;
    for (const auto& [property, key] : intProperties_)
        material->SetInt(Id(property), source->GetInt(Id(property)));
    for (const auto& [property, key] : floatProperties_)
        material->SetFloat(Id(property), source->GetFloat(Id(property)));
    for (const auto& [property, key] : boolProperties_)
        material->SetInt(Id(property), source->GetInt(Id(property)));
}

void RenderTextureFilter::Update() {
    FieldActor::Update();
    UpdateAlphaMachine();
    // The index moves on only when nothing was erased, because erasing shifts the next tween into
    // the present slot and it would otherwise miss its step for this frame.
    for (std::size_t i = 0; i < tweens_.size();) {
        tweens_[i].Step();
        if (tweens_[i].IsDone())
            tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    elapsedTime_ += eng::Time::deltaTime();
    // The block is written last, so it carries this frame's clock value.
    ApplyBlock();
}

void RenderTextureFilter::ApplyBlock() {
    ApplyPropertyBlock(renderer.get(), [this](eng::MaterialPropertyBlock& block) { WriteBlock(block); });
}

// Writing the block also advances the wave by one frame's time, so an extra call within a frame
// makes the wave run faster.
void RenderTextureFilter::WriteBlock(eng::MaterialPropertyBlock& block) {
    block.SetFloat(TimeId(), elapsedTime_);
    // Without a first camera the position stays at zero, which the formulas below turn into the
    // middle of the map.
    eng::Vector3 p{};
    if (CameraManager::HasInstance() && CameraManager::Instance() &&
        !CameraManager::Instance()->cameras.empty())
        if (eng::Camera* camera = CameraManager::Instance()->GetCamera(0).get())
            p = camera->transform()->position();
    // Converts world units, counted from the map's centre, to tiles counted from its left and top
    // edges; 0.0625 is 1/16. On a map of 40 by 30 tiles, a camera at (32, 16) is at 32 / 16 + 20 =
    // 22 across and 15 - 16 / 16 = 14 down.
    block.SetFloat(CameraXId(), p.x * 0.0625f + mapWidth_ * 0.5f);
    block.SetFloat(CameraYId(), mapHeight_ * 0.5f - p.y * 0.0625f);
    // The camera's row in screens; a texture under one tile high has no rows to count.
    if (eng::RenderTexture* texture = renderTexture_.get()) {
        // Whole tile rows that fit the texture: a height of 225 gives 14, so a camera at y = 112
        // is at 7 / 14 = 0.5 screens.
        const int rows = texture->height() / 16;
        if (rows > 0)
            block.SetFloat(CameraRowId(), (p.y * 0.0625f) / static_cast<float>(rows));
    }
    WriteWave(block);
}

// Runs a level up to waveEnd_ and back below 0 at one unit per second, then pauses for a random
// time. A waveEnd_ of 0 switches the wave off, which also keeps the division below from having a
// zero divisor.
void RenderTextureFilter::WriteWave(eng::MaterialPropertyBlock& block) {
    if (waveEnd_ == 0.0f)
        return;
    const float dt = eng::Time::deltaTime();
    waveTimer_ += dt;
    if (waveTimer_ <= waveWait_)
        return;
    waveLevel_ += waveRising_ ? dt : -dt;
    // The factor 1.2 brings the strength to its full value of 1 before the peak: with a waveEnd_
    // of 3 this happens at level 2.5.
    const float k = std::min(1.0f, waveLevel_ / waveEnd_ * 1.2f);
    std::vector<float> a = RandomArray(0.8f, 1.0f);
    // Below the threshold the wave is silent, then it sets in at once. With a waveEnd_ of 3 and a
    // threshold of 0.6 nothing shows up to level 1.8, just above which the strength is about 0.72.
    // The random values vary it by up to a fifth on each frame.
    const float factor = waveLevel_ > waveThreshold_ * waveEnd_ ? k : 0.0f;
    for (float& value : a)
        value *= factor;
    block.SetFloatArray(IntensityId(), std::move(a));
    if (waveLevel_ >= waveEnd_ && waveRising_)
        waveRising_ = false;
    // The next wave gets a new burst pattern, threshold and pause here. With a waveInterval_ of 4
    // the pause lasts up to 2 seconds, counted from the timer's restart. The direction is tested
    // as well, since the level is still slightly below 0 when the rise begins.
    if (waveLevel_ < 0.0f && !waveRising_) {
        block.SetFloatArray(BurstId(), RandomArray(0.5f, 1.2f));
        waveRising_ = true;
        waveThreshold_ = eng::Random::Range(0.2f, 0.7f);
        waveWait_ = eng::Random::Range(0.0f, 0.5f) * waveInterval_;
        waveTimer_ = 0.0f;
    }
}

void RenderTextureFilter::FadeIn(float duration) {
    FieldActor::FadeIn(duration);
}

void RenderTextureFilter::FadeOut(float duration) {
    if (duration > 0.0f)
        fadeInAction_ = [this] { fadeInAction_ = nullptr; };
    else
        fadeInAction_ = nullptr;
    FieldActor::FadeOut(duration);
}

// Destroys the render texture and then the filter's own game object, so this has to be the last
// use of the filter.
void RenderTextureFilter::Reset() {
    QuadFilter::Reset();
    if (renderTexture_)
        eng::Object::Destroy(renderTexture_.get());
    renderTexture_ = nullptr;
    if (gameObject() != nullptr && eng::Alive(gameObject()))
        eng::Object::Destroy(gameObject());
}

}  // namespace game
