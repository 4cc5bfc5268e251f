/*
 * Sizes a set of low-resolution render textures from the window's shape, chooses which of them the
 * composite material shows, and converts positions between window and textures. A size change
 * flows one way: effective size, then reference aspect, then layer textures, then the visible
 * ranges sent to ScreenEffect, so a later stage must not run on stale values of an earlier one.
 * The functions share the stored size, the narrow flag, the view window and the current layer. The
 * constructor runs the chain as far as the textures; the ranges first go out when a material is
 * attached, which must also come before any layer is selected.
 */
#include "game/field/actors/ScreenManager.h"

#include "game/core/common/ScreenUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenTextureFactory.h"

namespace game {

namespace {
// The one place that holds the manager. The registered reset empties the slot, so the next
// Instance() call builds a new manager and references obtained earlier no longer point at a live
// one.
std::unique_ptr<ScreenManager>& Slot() {
    static std::unique_ptr<ScreenManager> slot;
    ENG_REGISTER_STATIC_RESET([] { slot.reset(); });
    return slot;
}

// The reference height is divided by these for layers 1 to 4.
constexpr std::array<std::int32_t, 4> kLayerDivisors{6, 2, 5, 3};
// The battle layer's pixels are drawn at twice their divisor's step.
constexpr std::int32_t kDoubleStepLayer = 3;
// The field layer's divisor: captures are made at its resolution.
constexpr std::int32_t kCaptureDivisor = 6;
constexpr float kWideAspect = 1.7777778f;
// Distance, in pixels of camera entry 0's picture, that the focus point is kept from the edge of
// the visible window.
constexpr float kFocusEdge = 32.0f;
constexpr std::int32_t kCaptureCamera = 21;

// Remembers the active render texture and puts it back when it goes.
class ActiveTargetScope {
public:
    // The old target is stored in the initialiser list, before the body replaces it; the other way
    // round the scope would remember its own target.
    explicit ActiveTargetScope(eng::RenderTexture* target) : previous_(eng::RenderTexture::active()) {
        eng::RenderTexture::set_active(target);
    }
    ~ActiveTargetScope() { eng::RenderTexture::set_active(previous_.get()); }
    ActiveTargetScope(const ActiveTargetScope&) = delete;
    ActiveTargetScope& operator=(const ActiveTargetScope&) = delete;

private:
    // Held as a Ref, not a bare pointer, for as long as the scope lasts.
    eng::Ref<eng::RenderTexture> previous_;
};

// The camera entry has to exist already, since its pointer is followed at once.
void SetCameraActive(std::int32_t entry, bool active) {
    CameraManager::Instance()->GetCamera(entry)->gameObject()->SetActive(active);
}

int MainTextureId() {
    return ScreenEffect::Ids().mainTexture;
}
int FullResolutionTextureId() {
    return ScreenEffect::Ids().secondTexture;
}
}  // namespace

const std::array<eng::Vector2, 3>& ScreenManager::ReferenceAspects() {
    static const std::array<eng::Vector2, 3> aspects{{{4.0f, 3.0f}, {16.0f, 9.0f}, {21.0f, 9.0f}}};
    return aspects;
}

const std::array<const char*, ScreenManager::kLayerCount>& ScreenManager::LayerNames() {
    static const std::array<const char*, kLayerCount> names{"ScreenFull", "ScreenField", "ScreenFieldFine",
                                                            "ScreenBattle", "ScreenFieldTilted"};
    return names;
}

// Asks without creating, so a caller can leave the manager alone when nothing has needed it yet;
// Instance() would build every layer texture.
bool ScreenManager::HasInstance() {
    return Slot() != nullptr;
}

ScreenManager& ScreenManager::Instance() {
    std::unique_ptr<ScreenManager>& slot = Slot();
    // The constructor is private, which rules out std::make_unique; the slot takes the result of a
    // plain new instead.
    if (!slot)
        slot.reset(new ScreenManager());
    return *slot;
}

ScreenManager::ScreenManager() {
    UpdateReferenceSize();
}

// Every lookup by layer id goes through this range check. It hands out a const record, so code
// that changes a layer checks here first and then indexes the array itself.
const ScreenLayer& ScreenManager::Layer(std::int32_t layer) const {
    if (layer < 0 || layer >= kLayerCount)
        throw eng::IndexOutOfRangeException("ScreenManager has no layer " + std::to_string(layer));
    return layers_[static_cast<std::size_t>(layer)];
}

eng::Vector2 ScreenManager::GetLayerSize(std::int32_t layer) const {
    const ScreenLayer& l = Layer(layer);
    return {l.width, l.height};
}

eng::RenderTexture* ScreenManager::GetLayerTexture(std::int32_t layer) const {
    return Layer(layer).texture.get();
}

std::int32_t ScreenManager::GetLayerDivisor(std::int32_t layer) const {
    return Layer(layer).divisor;
}

float ScreenManager::GetLayerScale(std::int32_t layer) const {
    return Layer(layer).scale;
}

eng::RenderTexture* ScreenManager::AssignLayerTexture(std::int32_t layer, eng::Camera* camera) {
    eng::RenderTexture* texture = Layer(layer).texture.get();
    if (camera == nullptr)
        throw eng::NullReferenceException("ScreenManager::AssignLayerTexture was given no camera for layer " +
                                          std::to_string(layer));
    eng::RenderTexture* old = camera->targetTexture();
    // Compares instance ids to spot a camera that already draws into this layer. The null answer
    // then tells the caller there is no replaced texture to deal with.
    if (old != nullptr && texture != nullptr && old->GetInstanceID() == texture->GetInstanceID())
        return nullptr;
    camera->set_targetTexture(texture);
    return old;
}

void ScreenManager::SelectLayer(std::int32_t layer, bool force) {
    eng::Material& material = *compositeMaterial_;
    const ScreenLayer& target = Layer(layer);
    // The test asks only whether some texture is bound, not which one. After CaptureFrozenFrame
    // the frame itself satisfies it, so going back to the same layer needs `force`, as
    // RebindCurrentLayer passes.
    if (layer == currentLayer_ && material.GetTexture(MainTextureId()) != nullptr && !force)
        return;
    material.SetTexture(MainTextureId(), target.texture.get());
    currentLayer_ = layer;
    ScreenEffect::SetSmoothing(ScreenEffect::GetSmoothing());
    // The step is the number of reference pixels one layer pixel covers: 6 for layer 1, 2 for
    // layer 2, and 5 x 2 = 10 for layer 3.
    ScreenEffect::SetPixelStep(target.divisor * (layer == kDoubleStepLayer ? 2 : 1));
}

void ScreenManager::SetDisplayMode(bool mode, bool force) {
    SelectLayer(mode ? 2 : 1, force);
    SetCameraActive(0, true);
    SetCameraActive(12, !mode);
    SetCameraActive(10, mode);
    SetCameraActive(11, mode);
    for (std::int32_t entry = 4; entry <= 9; ++entry)
        SetCameraActive(entry, false);
}

void ScreenManager::SetDisplayModeDefault() {
    SelectLayer(kDoubleStepLayer, false);
    for (std::int32_t entry = 4; entry <= 9; ++entry)
        SetCameraActive(entry, true);
    HideFieldCameras();
}

void ScreenManager::HideFieldCameras() {
    for (std::int32_t entry : {0, 12, 10, 11})
        SetCameraActive(entry, false);
}

// Needs a material, as it is used at once. Only the full-resolution texture is bound here; the
// main texture comes with SelectLayer or the next BuildLayers.
void ScreenManager::SetCompositeMaterial(eng::Material* material) {
    compositeMaterial_ = material;
    compositeMaterial_->SetTexture(FullResolutionTextureId(), layers_[0].texture.get());
    // The screen effect's clear preset keeps its content area between the side bars measured here.
    ScreenEffect::SetSideMarginSource([] { return Instance().GetPillarboxFraction(); });
    UpdateLetterbox();
    UpdateViewBounds();
}

eng::Vector2 ScreenManager::GetEffectiveScreenSize() {
    const int width = eng::Screen::width();
    const int height = eng::Screen::height();
    // Cross-multiplied whole numbers decide the shape without rounding: 1024 x 768 gives 3072 <
    // 3072, so exact 4:3 is not narrow. A 1000 x 1000 window gives 3000 < 4000, is narrow and
    // counts as 1000 x 562.5.
    narrow_ = width * 3 < height * 4;
    const float effectiveHeight =
        narrow_ ? static_cast<float>(width * 9) * 0.0625f : static_cast<float>(height);
    return {static_cast<float>(width), effectiveHeight};
}

void ScreenManager::UpdateReferenceSize() {
    screenSize_ = GetEffectiveScreenSize();
    const std::array<eng::Vector2, 3>& aspects = ReferenceAspects();
    // The widest aspect is the fallback when no candidate reaches the screen's. A 1920 x 1200
    // window has aspect 1.6, so 4:3 is passed over and 16:9 taken. The loop depends on the list
    // running from narrowest to widest.
    referenceAspect_ = aspects.back();
    const float aspect = screenSize_.x / screenSize_.y;
    for (const eng::Vector2& candidate : aspects)
        if (candidate.x / candidate.y >= aspect) {
            referenceAspect_ = candidate;
            break;
        }
    BuildLayers();
}

// Layer 0 uses the real window size, not the effective one. The others depend only on the
// reference aspect: at 16:9 they are 320 x 180, 960 x 540, 384 x 216 and 640 x 360, while at 4:3
// layer 1 becomes 240 x 180.
void ScreenManager::BuildLayers() {
    std::array<ScreenLayer, kLayerCount> built;
    const float screenWidth = static_cast<float>(eng::Screen::width());
    const float screenHeight = static_cast<float>(eng::Screen::height());
    built[0] = ScreenLayer{
        screenWidth, screenHeight, 1,
        ScreenTextureFactory::Create(screenWidth, screenHeight, eng::FilterMode::Bilinear, LayerNames()[0]),
        1.0f};
    for (std::size_t i = 1; i < built.size(); ++i) {
        const std::int32_t divisor = kLayerDivisors[i - 1];
        const float height = kReferenceHeight / static_cast<float>(divisor);
        const float width = height * referenceAspect_.x / referenceAspect_.y;
        built[i] = ScreenLayer{
            width, height, divisor,
            ScreenTextureFactory::Create(width, height, eng::FilterMode::Point, LayerNames()[i]), 1.0f};
    }
    layers_ = built;
    // The constructor gets here before a material is attached. On later rebuilds both textures
    // must be bound again, because the material would otherwise go on showing those of the
    // previous set.
    if (eng::Material* material = compositeMaterial_.get()) {
        material->SetTexture(FullResolutionTextureId(), layers_[0].texture.get());
        material->SetTexture(MainTextureId(), Layer(currentLayer_).texture.get());
    }
}

void ScreenManager::UpdateLetterbox() {
    float low = 0.0f;
    float high = 1.0f;
    float left = 0.0f;
    float right = 1.0f;
    if (narrow_) {
        // Half the picture's share of the window height. For 1000 x 1000 it is 562.5 / 2000 =
        // 0.28125, giving a visible range of 0.21875 to 0.78125.
        const float half = screenSize_.y / (static_cast<float>(eng::Screen::height()) * 2.0f);
        low = 0.5f - half;
        high = 0.5f + half;
    } else {
        const float reference = GetReferenceWidth();
        // True only beyond 21:9, since any other window gets a reference at least as wide as
        // itself. At 5040 x 1080 the reference width is 2520, half is 2520 / 10080 = 0.25, and the
        // picture spans 0.25 to 0.75.
        if (screenSize_.x > reference) {
            const float half = reference / (2.0f * screenSize_.x);
            left = 0.5f - half;
            right = 0.5f + half;
        }
    }
    ScreenEffect::SetAreaVertical(low, high);
    ScreenEffect::SetAreaHorizontal(left, right);
}

void ScreenManager::UpdateViewBounds() {
    const float reference = GetReferenceWidth();
    // The reference picture is wider than the window, so its sides are cut evenly. At 1920 x 1200
    // the reference width is 2133.33 and half is 0.45, leaving 0.05 to 0.95 visible. The offset
    // returns to 0 in both branches until SetFocusX computes it again.
    if (reference > screenSize_.x) {
        const float half = screenSize_.x / (reference * 2.0f);
        view_.current = ViewRect{0.0f, 0.5f - half, 0.5f + half};
    } else {
        view_.current = ViewRect{};
    }
    ApplyView();
}

bool ScreenManager::RefreshIfScreenChanged() {
    // A minimised window has no usable size: the layers of the last usable size stay.
    if (eng::Screen::width() <= 0 || eng::Screen::height() <= 0)
        return true;
    // Must be read before the next call, which overwrites the flag. The flag matters by itself:
    // 1600 x 1600 and 1600 x 900 share the effective size 1600 x 900, yet only the first needs a
    // letterbox.
    const bool wasNarrow = narrow_;
    const eng::Vector2 size = GetEffectiveScreenSize();
    const eng::Vector2 change{size.x - screenSize_.x, size.y - screenSize_.y};
    if (wasNarrow == narrow_ && change.sqrMagnitude() < 1e-10f)
        return true;
    // The order is fixed: the two range updates read the size and aspect stored by this call.
    UpdateReferenceSize();
    UpdateLetterbox();
    UpdateViewBounds();
    return false;
}

float ScreenManager::GetReferenceWidth() const {
    return screenSize_.y * referenceAspect_.x / referenceAspect_.y;
}

eng::Vector2 ScreenManager::GetReferenceSize() const {
    return {GetReferenceWidth(), screenSize_.y};
}

float ScreenManager::GetViewLeftPixels() const {
    return GetReferenceWidth() * view_.current.minimum;
}

float ScreenManager::GetViewOffsetPixels() const {
    return GetReferenceWidth() * view_.current.offset;
}

// Matches the left bound UpdateLetterbox sends: 5040 x 1080 gives (5040 - 2520) x 0.5 / 5040 =
// 0.25.
float ScreenManager::GetPillarboxFraction() const {
    const float reference = GetReferenceWidth();
    if (narrow_ || reference >= screenSize_.x)
        return 0.0f;
    return (screenSize_.x - reference) * 0.5f / screenSize_.x;
}

bool ScreenManager::IsNarrowerThan4x3() {
    return ScreenUtil::IsNarrowerThan4x3();
}

bool ScreenManager::IsWiderThan21x9() {
    return ScreenUtil::IsWiderThan21x9();
}

void ScreenManager::ApplyView() {
    const ViewRect& current = view_.current;
    // Only the values sent are clamped; the stored window keeps its full offset, which the
    // coordinate conversions read.
    ScreenEffect::SetContentEdges(std::max(0.0f, current.minimum + current.offset),
                                  std::min(1.0f, current.maximum + current.offset));
}

void ScreenManager::SaveView() {
    // A repeated call must not overwrite the first saved window with the already centred one.
    // Clearing the offset is enough to centre, because the bounds lie evenly around 0.5.
    if (!view_.saved) {
        view_.saved = view_.current;
        view_.current.offset = 0.0f;
    }
    ApplyView();
}

void ScreenManager::ApplyPendingView() {
    if (view_.saved) {
        // Replaces the whole window, so an offset that SetFocusX computed in the meantime is
        // dropped.
        view_.current = *view_.saved;
        view_.saved.reset();
    }
    ApplyView();
}

}  // namespace game

namespace game {

void ScreenManager::SetLayerScale(std::int32_t layer, eng::Camera* camera, float scale,
                                  const std::function<void(eng::RenderTexture*)>& callback) {
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(scale > 0.0f))
        throw eng::ArgumentException(fmt::format(
            "ScreenManager::SetLayerScale needs a positive scale for layer {}, not {}", layer, scale));
    static_cast<void>(Layer(layer));
    ScreenLayer& record = layers_[static_cast<std::size_t>(layer)];
    record.scale = scale;
    if (camera == nullptr)
        throw eng::NullReferenceException("ScreenManager::SetLayerScale was given no camera for layer " +
                                          std::to_string(layer));
    const float size =
        static_cast<float>(static_cast<std::int32_t>(kReferenceHeight) / record.divisor) * scale;
    float ortho = 0.0f;
    // Both branches round towards the larger picture. For layer 1, scale 1 gives size 180 and 540
    // / 6 = 90; scale 4 gives 720, where 1080 / 720 floors to 1 and the result is 540; scale 8
    // gives 1440, where the ratio rounds up to 2 and the result is 1080.
    if (size > kReferenceHeight)
        ortho = std::ceil(size / kReferenceHeight) * 540.0f;
    else
        ortho = static_cast<float>(540 / static_cast<std::int32_t>(std::floor(kReferenceHeight / size)));
    if (camera->orthographicSize != ortho) {
        camera->orthographicSize = ortho;
        eng::RenderTexture* old = camera->targetTexture();
        if (old == nullptr)
            throw eng::NullReferenceException(fmt::format(
                "The camera '{}' of layer {} has no target texture to rescale", camera->name(), layer));
        const float height = 2.0f * ortho;
        // The record's width and height serve only as an aspect ratio and are not updated.
        // GetLayerSize and the position conversions therefore keep working in the unzoomed pixels
        // of BuildLayers.
        const float width =
            static_cast<float>(static_cast<std::int32_t>(height * record.width / record.height));
        eng::RenderTexture* texture =
            ScreenTextureFactory::Create(width, height, old->filterMode, old->name());
        // Camera and record take the new texture before the old one is destroyed, so neither is
        // left pointing at it.
        camera->set_targetTexture(texture);
        record.texture = texture;
        eng::Object::Destroy(old);
        CameraManager::Instance()->RetargetLayer(layer, camera);
    }
    if (callback)
        callback(camera->targetTexture());
}

void ScreenManager::ClearLayer(std::int32_t layer) {
    // GL::Clear works on the active target, so the layer is made active just for this call and the
    // previous target returns when the scope ends.
    const ActiveTargetScope scope(Layer(layer).texture.get());
    eng::GL::Clear(true, true, eng::Color::clear());
}

void ScreenManager::SetCompositeTextureTransform(const eng::Vector2& scale, const eng::Vector2& offset) {
    eng::Material& material = *compositeMaterial_;
    material.SetTextureScale(MainTextureId(), scale);
    material.SetTextureOffset(MainTextureId(), offset);
}

float ScreenManager::ScreenToReference(float value, float reference, float actual) {
    if (reference == actual)
        return value;
    // With a reference of 2520 on a 5040 screen, 2520 maps to 1260 and anything left of 1260 is
    // held at 0. If the screen is the smaller one the term turns negative and moves the value
    // inwards: 0 on a 1920 screen becomes about 106.67 of 2133.33.
    return std::clamp(value - (actual - reference) * 0.5f, 0.0f, reference);
}

float ScreenManager::ReferenceToScreen(float value, float reference, float actual) {
    if (reference == actual)
        return value;
    // Not clamped: a reference point that is cut off at the side comes out below 0 or beyond the
    // screen.
    return value + (actual - reference) * 0.5f;
}

eng::Vector2 ScreenManager::ToLayerPosition(const eng::Vector2& screenPosition, std::int32_t layer) const {
    const eng::Vector2 reference = GetReferenceSize();
    const eng::Vector2 size = GetLayerSize(layer);
    // The offset is added in reference pixels before the bars come off, and LayerToScreenPosition
    // subtracts it last. The two undo each other except where the clamp took effect. Vertically, y
    // = 500 on a 1000 x 1000 window becomes 281.25 of 562.5, which is row 90 of layer 1.
    const float x = ScreenToReference(screenPosition.x + GetViewOffsetPixels(), reference.x,
                                      static_cast<float>(eng::Screen::width()));
    const float y =
        ScreenToReference(screenPosition.y, reference.y, static_cast<float>(eng::Screen::height()));
    return {x * size.x / reference.x, y * size.y / reference.y};
}

eng::Vector2 ScreenManager::LayerToScreenPosition(const eng::Vector2& layerPosition,
                                                  std::int32_t layer) const {
    const eng::Vector2 reference = GetReferenceSize();
    const eng::Vector2 size = GetLayerSize(layer);
    const float x = layerPosition.x * reference.x / size.x;
    const float y = layerPosition.y * reference.y / size.y;
    return {
        ReferenceToScreen(x, reference.x, static_cast<float>(eng::Screen::width())) - GetViewOffsetPixels(),
        ReferenceToScreen(y, reference.y, static_cast<float>(eng::Screen::height()))};
}

void ScreenManager::SetFocusX(float x) {
    view_.focusX = x;
    // A window starting at exactly 0 shows the full width and has nothing to shift. The focus is
    // stored beforehand all the same, as CaptureScreen uses it too.
    if (view_.current.minimum == 0.0f)
        return;
    const float shift = ComputeFocusShift(std::nullopt, std::nullopt, kFocusEdge);
    if (shift != view_.current.offset) {
        view_.current.offset = shift;
        ApplyView();
    }
}

float ScreenManager::ComputeFocusShift(std::optional<float> margin, std::optional<float> aspect,
                                       float edge) const {
    const eng::Camera& camera = *CameraManager::Instance()->GetCamera00();
    const float p = camera.WorldToScreenPoint(eng::Vector3{view_.focusX, 0.0f, 0.0f}).x;
    const float width = camera.orthographicSize * aspect.value_or(camera.aspect()) * 2.0f;
    const float e = margin.value_or(width * view_.current.minimum);
    // `e` is the hidden margin at each side. With width 320, margin 16 and edge 32, a point at 40
    // gives (8 - 16) / 320 = -0.025. A point at 20 would need more, but the max stops it at -16 /
    // 320 = -0.05, the picture's own border.
    if (e > p - edge)
        return (std::max(0.0f, p - edge) - e) / width;
    // The mirrored case: a point at 300 needs 332, is held to 320, and gives (320 - 304) / 320 =
    // 0.05. Points between the two limits leave the window centred.
    if (p + edge > width - e)
        return (std::min(width, p + edge) - (width - e)) / width;
    return 0.0f;
}

eng::Texture2D* ScreenManager::CaptureScreen() {
    const eng::Camera& camera = *CameraManager::Instance()->GetCamera00();
    const float o = camera.orthographicSize;
    const float c = o * kWideAspect * 2.0f;
    // What the camera sees beyond 16:9 on each side. With orthographic size 90 on a 21:9 layer
    // this is (420 - 320) / 2 = 50, so an unshifted capture starts at column 50.
    const float g = (camera.aspect() * o * 2.0f - c) * 0.5f;
    const float f = ComputeFocusShift(g, kWideAspect, kFocusEdge);
    float x0 = f * c + g;

    const ScreenLayer& shown = Layer(currentLayer_);
    eng::RenderTexture* source = shown.texture.get();
    if (source == nullptr)
        throw eng::NullReferenceException("ScreenManager::CaptureScreen: layer " +
                                          std::to_string(currentLayer_) + " has no texture");
    eng::RenderTexture* reduced = nullptr;
    if (shown.divisor != kCaptureDivisor) {
        // Layer 2 has divisor 2, so k is 3 and 960 x 540 shrinks to 320 x 180.
        const std::int32_t k = kCaptureDivisor / shown.divisor;
        reduced = eng::RenderTexture::GetTemporary(source->width() / k, source->height() / k, 0);
        eng::Graphics::Blit(source, reduced);
        source = reduced;
    }
    const int h = source->height();
    const int w = static_cast<int>(static_cast<float>(h) * kWideAspect + 0.5f);
    int destX = 0;
    // A 4:3 layer has 240 columns for a 320-wide capture, so the copy starts at destination column
    // 80 and reads from source column 0.
    if (w > source->width()) {
        destX = w - source->width();
        x0 = 0.0f;
    }
    // A new texture is transparent black, so the columns left of the copy are defined.
    eng::Texture2D* capture = eng::Texture2D::Create(w, h, "ScreenCapture");
    {
        // ReadPixels reads the active target. The inner block ends before the temporary is
        // released, so that texture is no longer active by then.
        const ActiveTargetScope scope(source);
        capture->ReadPixels(eng::Rect{x0, 0.0f, static_cast<float>(w), static_cast<float>(h)}, destX, 0);
        capture->Apply();
    }
    if (reduced != nullptr)
        eng::RenderTexture::ReleaseTemporary(reduced);
    return capture;
}

eng::RenderTexture* ScreenManager::CaptureFrozenFrame(const std::string& name) {
    eng::Camera& camera = *CameraManager::Instance()->GetCamera(kCaptureCamera);
    const eng::Vector2 reference = GetReferenceSize();
    const float screenWidth = static_cast<float>(eng::Screen::width());
    // With side bars the frame takes the full screen width, bars included; otherwise it takes just
    // the visible part of the reference, about 0.9 x 2133.33 = 1920 for a 1920 x 1200 window.
    const float bar = !narrow_ && screenWidth > reference.x ? (screenWidth - reference.x) * 0.5f : 0.0f;
    const int height = static_cast<int>(reference.y);
    const int width = static_cast<int>(bar / screenWidth > 0.0f
                                           ? screenWidth
                                           : (view_.current.maximum - view_.current.minimum) * reference.x);
    eng::RenderTexture* frame = eng::RenderTexture::Create(width, height, name);
    frame->depthBits = 0;
    if (const eng::RenderTexture* live = Layer(currentLayer_).texture.get())
        frame->graphicsFormat = live->graphicsFormat;

    // Smoothing and blend are switched off for this one render and set again afterwards. Smoothing
    // returns to the value read here, whereas blend is always left at 1.
    const bool smoothing = ScreenEffect::GetSmoothing();
    ScreenEffect::SetSmoothing(false);
    ScreenEffect::SetBlend(0.0f);
    camera.set_targetTexture(frame);
    camera.Render();
    // The camera is detached from the frame so that later renders do not draw over the frozen
    // picture.
    camera.set_targetTexture(nullptr);
    ScreenEffect::SetBlend(1.0f);
    ScreenEffect::SetSmoothing(smoothing);

    frame->filterMode = eng::FilterMode::Bilinear;
    compositeMaterial_->SetTexture(MainTextureId(), frame);
    return frame;
}

// --- Battle overlay -----------------------------------------------------------------------------------

eng::GameObject* ScreenManager::GetOverlayObject() {
    if (!overlayObject_) {
        eng::GameObject* holder = eng::GameObject::Create("BattleOverlay");
        eng::Object::DontDestroyOnLoad(holder);
        // The visibility flag lives in the manager, not the object, so a holder made again takes
        // up the last state requested.
        holder->SetActive(overlayVisible_);
        overlayObject_ = eng::Ref<eng::GameObject>(holder);
    }
    return overlayObject_.get();
}

void ScreenManager::SetOverlayVisible(bool visible) {
    // Stored before the holder is fetched, because fetching may create it, and creation reads this
    // flag.
    overlayVisible_ = visible;
    GetOverlayObject()->SetActive(visible);
}

}  // namespace game
