/*
 * Places and animates a picture layer built from nine quads. Setup validates its input, derives
 * sizes, parallax ratios and wrap repeats, and ends in LayoutParts, which rebuilds the material
 * lists that the per-frame methods write to. UpdateScroll advances the constant scroll. FollowView
 * turns the camera position into a texture start on scrolling axes or into a plane position on
 * fixed ones, then runs the pending fade step. Setup needs the nine parts in their slots first,
 * and layout and following both need a camera manager.
 */
#include "game/field/map/MapPlane.h"

#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "game/core/UiExtensions.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/util/FlagPairUtil.h"

namespace game {

namespace {

// A camera that wraps also moves a little in the same frame, so its jump can fall short of the
// full map length by up to this many pixels.
constexpr float kWrapSlack = 16.0f;
constexpr int kDepthBit = 1;
const eng::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

eng::Camera* RequireCamera(const eng::Ref<eng::Camera>& camera, const char* role) {
    if (!camera)
        throw eng::NullReferenceException(std::string("map plane: the ") + role + " camera is missing");
    return camera.get();
}

}  // namespace

const std::array<const char*, 10>& MapPlane::CopyListProperties() {
    static const std::array<const char*, 10> names{kClipX, kClipY,  kUOffset, kUSize,   kVOffset,
                                                   kVSize, kUStart, kVStart,  kScrollU, kScrollV};
    return names;
}

// Three rows from top to bottom, each from left to right, with y pointing up: 0 is the top left
// (0, 1), 4 the middle and 8 the bottom right (1, 0).
const std::array<eng::Vector2, 9>& MapPlane::Anchors() {
    static const std::array<eng::Vector2, 9> table{eng::Vector2{0.0f, 1.0f},
                                                   {0.5f, 1.0f},
                                                   {1.0f, 1.0f},
                                                   {0.0f, 0.5f},
                                                   {0.5f, 0.5f},
                                                   {1.0f, 0.5f},
                                                   {0.0f, 0.0f},
                                                   {0.5f, 0.0f},
                                                   {1.0f, 0.0f}};
    return table;
}

// The names and the slots are parallel arrays, also in the order NineParts uses, so a change to
// one order must be made in all three.
void MapPlane::CreateParts(MapPlane& plane) {
    static const std::array<const char*, 9> names{"Centre",  "Top",      "Left",       "Right",      "Bottom",
                                                  "TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    std::array<eng::Ref<MapPlanePart>*, 9> slots{&plane.centre,   &plane.top,        &plane.left,
                                                 &plane.right,    &plane.bottom,     &plane.topLeft,
                                                 &plane.topRight, &plane.bottomLeft, &plane.bottomRight};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        eng::GameObject* object = eng::GameObject::Create(names[i]);
        object->transform()->SetParent(plane.transform(), false);
        *slots[i] = object->AddComponent<MapPlanePart>();
    }
}

MapPlane::MapPlane() : anchors(Anchors()) {}

std::array<MapPlanePart*, 9> MapPlane::NineParts() const {
    return {centre.get(),  top.get(),      left.get(),       right.get(),      bottom.get(),
            topLeft.get(), topRight.get(), bottomLeft.get(), bottomRight.get()};
}

eng::Vector3 MapPlane::MainCameraPosition() {
    if (!CameraManager::HasInstance())
        throw eng::NullReferenceException("map plane: there is no camera manager");
    return RequireCamera(CameraManager::Instance()->GetCamera00(), "main")->transform()->position();
}

eng::Vector2 MapPlane::ScreenLayerSize() {
    return ScreenManager::Instance().GetLayerSize(1);
}

void MapPlane::Setup(eng::Texture2D* picture, const MapPlaneLayer& map, std::int32_t variantValue,
                     std::int32_t layer, eng::Vector2 givenSize, std::int32_t partA, std::int32_t partB,
                     const eng::Material* partMaterial) {
    // These checks come before the first member is written, so a refused anchor, picture or part
    // leaves the plane as it was. The anchor is used later as a plain array index and relies on
    // this range check.
    const std::int32_t anchorValue = map.settings.anchor;
    if (anchorValue < 0 || anchorValue > 8)
        throw eng::ArgumentOutOfRangeException("map plane '" + gameObject()->name() + "': anchor " +
                                               std::to_string(anchorValue) + " is outside 0 to 8");
    if (picture == nullptr)
        throw eng::NullReferenceException("map plane '" + gameObject()->name() + "' was given no picture");
    for (MapPlanePart* part : NineParts())
        if (part == nullptr)
            throw eng::NullReferenceException("map plane '" + gameObject()->name() + "' is missing a part");

    screenSize = givenSize;
    layerIndex = layer;
    variant = variantValue;
    const eng::Vector2 screen = ScreenLayerSize();
    const eng::Vector2 tex{static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    const eng::Vector2 mapSize{static_cast<float>(map.widthTiles) * 16.0f,
                               static_cast<float>(map.heightTiles) * 16.0f};
    for (MapPlanePart* part : NineParts())
        part->Setup(partA, partB, partMaterial);

    // A copy, because the fit branch below overwrites its scroll flags and ratios; the map's own
    // settings stay untouched.
    settings = map.settings;
    baseOffset = {map.originX, map.originY, 0.0f};
    planeSize = {settings.planeWidth, settings.planeHeight};
    std::int32_t loopX = 0;
    std::int32_t loopY = 0;
    FlagPairUtil::FromTypeInt(settings.loopKind, loopX, loopY);
    // Fit mode sizes the plane to the picture and derives the ratio so that the camera's whole
    // travel across the map uses up the picture's spare length. An axis whose map is no longer
    // than the screen stops scrolling.
    if (settings.fit) {
        planeSize = tex;
        // With screenSize.x equal to the screen width, the correction for their difference in
        // FollowView becomes zero.
        screenSize.x = screen.x;
        auto fitAxis = [](float mapLength, float screenLength, float texLength, std::int32_t loop,
                          bool& scrolls, float& ratio) {
            if (mapLength > screenLength) {
                scrolls = true;
                // On a map without a loop the view centre travels the map length less one screen;
                // on a looping one it travels the whole length. Map 640, screen 320, picture 480:
                // 160 / 320 = 0.5 without a loop, 160 / 640 = 0.25 with one. The cap at 1 keeps
                // the picture from moving faster than the map.
                ratio = std::min(1.0f, (texLength - screenLength) /
                                           (mapLength - (1.0f - static_cast<float>(loop)) * screenLength));
            } else {
                scrolls = false;
            }
        };
        fitAxis(mapSize.x, screen.x, tex.x, loopX, settings.scrollX, settings.ratioX);
        fitAxis(mapSize.y, screen.y, tex.y, loopY, settings.scrollY, settings.ratioY);
        baseOffset = {0.0f, 0.0f, 0.0f};
    }
    // Stretching comes after fitting and so overrides the picture size on its axis, while the
    // ratio already worked out stays. The margins are taken off because the edge parts are drawn
    // outside the centre.
    if (settings.stretchX)
        planeSize.x = static_cast<float>(eng::Mathf::CeilToInt(screen.x - static_cast<float>(settings.left) -
                                                               static_cast<float>(settings.right)));
    if (settings.stretchY)
        planeSize.y = static_cast<float>(eng::Mathf::CeilToInt(screen.y - static_cast<float>(settings.top) -
                                                               static_cast<float>(settings.bottom)));

    // The repeat is the number of map wraps after which the scaled picture is back in phase. A ratio of 0
    // (a picture exactly as wide as the screen) or below has none.
    auto repeatOf = [](std::int32_t loop, bool scrolls, float length, float ratio, float mapLength) {
        // A repeat of 0 means no wrap counting: CountWrap returns at once and FollowView clamps
        // the texture start instead.
        if (loop != 1 || !scrolls || !(ratio > 0.0f))
            return 0;
        const int n = eng::Mathf::RoundToInt(length / ratio);
        const int w = static_cast<int>(mapLength);
        // Both numbers are at least 1 past this point, so the divisor below cannot be 0. The cast
        // above loses nothing, as map lengths are whole multiples of 16.
        if (n < 1 || static_cast<float>(n) < mapLength || w < 1)
            return 0;
        return w / std::gcd(n, w);
    };
    repeatX = repeatOf(loopX, settings.scrollX, planeSize.x, settings.ratioX, mapSize.x);
    repeatY = repeatOf(loopY, settings.scrollY, planeSize.y, settings.ratioY, mapSize.y);

    SetScroll(settings);
    scaledSize = {mapSize.x * settings.ratioX, mapSize.y * settings.ratioY};
    // Despite its name, partSize holds the picture's size in pixels. It is the divisor that turns
    // pixels into texture units throughout the layout and scroll code.
    partSize = tex;
    mapPixelSize = mapSize;
    anchor = anchors[static_cast<std::size_t>(anchorValue)];
    centreOffset = (planeSize - partSize) * 0.5f;
    scrollsX = settings.scrollX;
    scrollsY = settings.scrollY;
    texture = picture;

    // Layout reads the settings, plane size, picture size, scroll flags and texture, so it has to
    // follow all of the assignments above.
    LayoutParts(screen);
    if (!settings.visible) {
        HideNow();
        SetColor(kOpaqueWhite);
    }
}

void MapPlane::LayoutParts(eng::Vector2 p) {
    // LayoutPart appends to these four lists, so a second layout without clearing them would list
    // materials twice.
    materials.clear();
    parts.clear();
    uWrapMaterials.clear();
    vWrapMaterials.clear();
    const auto top_ = static_cast<float>(settings.top);
    const auto bottom_ = static_cast<float>(settings.bottom);
    const auto left_ = static_cast<float>(settings.left);
    const auto right_ = static_cast<float>(settings.right);
    layoutSize = p;
    pixelBounds = {planeSize.x - right_ - p.x, left_, planeSize.y - top_ - p.y, bottom_};
    // The range of the centre's texture start that keeps the margins out of the view. Picture and
    // plane 512 wide, margins 16, view 320: uMax = (512 - 16 - 320) / 512 = 0.34375 and uMin = 16
    // / 512 = 0.03125. uMax turns negative when the view is wider than what lies between, a case
    // ClampStart treats apart.
    uMax = (planeSize.x - right_ - p.x) / partSize.x;
    uMin = left_ / partSize.x;
    vMax = (planeSize.y - top_ - p.y) / partSize.y;
    vMin = bottom_ / partSize.y;
    // On a scrolling axis the quad is only as large as the view and the picture slides inside it.
    // Otherwise the quad covers the whole plane and FollowView moves the plane itself.
    visibleSize = planeSize;
    if (scrollsX && p.x < planeSize.x)
        visibleSize.x = p.x;
    if (scrollsY && p.y < planeSize.y)
        visibleSize.y = p.y;

    const std::int32_t cw = settings.centreWidth;
    const std::int32_t ch = settings.centreHeight;
    // The centre goes first: the other eight are placed by its size, which LayoutPart sets through
    // Resize.
    LayoutPart(centre.get(), cw, ch, visibleSize, {0.0f, 0.0f});
    LayoutPart(top.get(), cw, kNoClip, {visibleSize.x, top_}, {0.0f, 1.0f});
    LayoutPart(left.get(), kNoClip, ch, {left_, visibleSize.y}, {-1.0f, 0.0f});
    LayoutPart(right.get(), kNoClip, ch, {right_, visibleSize.y}, {1.0f, 0.0f});
    LayoutPart(bottom.get(), cw, kNoClip, {visibleSize.x, bottom_}, {0.0f, -1.0f});
    LayoutPart(topLeft.get(), kNoClip, kNoClip, {left_, top_}, {-1.0f, 1.0f});
    LayoutPart(topRight.get(), kNoClip, kNoClip, {right_, top_}, {1.0f, 1.0f});
    LayoutPart(bottomLeft.get(), kNoClip, kNoClip, {left_, bottom_}, {-1.0f, -1.0f});
    LayoutPart(bottomRight.get(), kNoClip, kNoClip, {right_, bottom_}, {1.0f, -1.0f});
}

// Each component of dir is -1, 0 or 1 and tells on which side of the centre the part sits; 0 means
// that it shares the centre's span on that axis. Clips and sizes are in pixels.
void MapPlane::LayoutPart(MapPlanePart* part, std::int32_t clipX, std::int32_t clipY, eng::Vector2 size,
                          eng::Vector2 dir) {
    if (part == nullptr)
        throw eng::NullReferenceException("map plane '" + gameObject()->name() + "' is missing a part");
    // A margin of 0 ends here for its edge and both its corners. They join neither list, so the
    // scroll updates pass them by.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        part->gameObject()->SetActive(false);
        return;
    }
    eng::Material* m = part->GetMaterial();
    materials.emplace_back(m);
    parts.emplace_back(part);
    const int mainTex = eng::Shader::PropertyToID(kMainTexture);
    m->SetTexture(mainTex, texture.get());
    m->SetTextureOffset(mainTex, {0.0f, 0.0f});
    m->SetTextureScale(mainTex, {1.0f, 1.0f});
    m->SetFloat(kClipX, static_cast<float>(clipX) / partSize.x);
    m->SetFloat(kClipY, static_cast<float>(clipY) / partSize.y);
    if (dir.x == 0.0f) {
        // Subtracting the floor keeps the fraction, so a start of -0.25 becomes 0.75 and the
        // result lies from 0 up to 1.
        m->SetFloat(kUOffset, uMin - std::floor(uMin));
        m->SetFloat(kUSize, static_cast<float>(settings.left) / partSize.x);
    }
    if (dir.y == 0.0f) {
        m->SetFloat(kVOffset, vMin - std::floor(vMin));
        m->SetFloat(kVSize, static_cast<float>(settings.bottom) / partSize.y);
    }
    part->Resize(size);
    const eng::Vector2 middle = centre->size();
    const eng::Vector3 p = part->transform()->localPosition();
    // Half the part plus half the centre puts the two edge to edge: a centre 320 wide and a right
    // edge 16 wide give x = 8 + 160 = 168. On an axis where dir is 0 the part stays centred. z is
    // kept as it was.
    part->transform()->set_localPosition(
        {(size.x * 0.5f + middle.x * 0.5f) * dir.x, (size.y * 0.5f + middle.y * 0.5f) * dir.y, p.z});
    // Right-hand parts show the last pixels of the picture (512 wide with a margin of 16 starts at
    // 496 / 512 = 0.96875) and left-hand ones the first. The middle column of a scrolling plane
    // gets no start here; it is listed so that FollowView writes one each time.
    if (dir.x > 0.0f)
        m->SetFloat(kUStart, (partSize.x - size.x) / partSize.x);
    else if (dir.x < 0.0f || !scrollsX)
        m->SetFloat(kUStart, 0.0f);
    else
        uWrapMaterials.emplace_back(m);
    if (dir.y > 0.0f)
        m->SetFloat(kVStart, (partSize.y - size.y) / partSize.y);
    else if (dir.y < 0.0f || !scrollsY)
        m->SetFloat(kVStart, 0.0f);
    else
        vWrapMaterials.emplace_back(m);
    if (settings.queue)
        m->renderQueue = kQueue;
    m->SetFloat(kScrollU, scroll.x);
    m->SetFloat(kScrollV, scroll.y);
    m->SetInt(kLoopX, settings.scrollX ? 1 : 0);
    m->SetInt(kLoopY, settings.scrollY ? 1 : 0);
    // Camera 12 is needed even when settings.depth is off, since its far clip plane is written for
    // every part laid out.
    eng::Camera* depthCamera = nullptr;
    if (CameraManager::HasInstance())
        depthCamera = RequireCamera(CameraManager::Instance()->GetCamera12(), "depth");
    else
        throw eng::NullReferenceException("map plane: there is no camera manager");
    // Or-ed in, so depth modes already requested on this camera stay on.
    depthCamera->depthTextureMode |= kDepthBit;
    if (settings.depth) {
        // The mode runs opposite to the flag: 0 with depth, 1 without. Mode, value and keyword are
        // written in both branches so that a repeated layout leaves nothing of the other state
        // behind.
        m->SetInt(kDepthMode, 0);
        m->SetFloat(kDepthValue, 1.0f);
        m->EnableKeyword(kDepthKeyword);
    } else {
        m->SetInt(kDepthMode, 1);
        m->SetFloat(kDepthValue, 0.0f);
        m->DisableKeyword(kDepthKeyword);
    }
    m->SetFloat(kConstant, kConstantValue);
    m->SetFloat(kFarPlane, depthCamera->farClipPlane);
}

void MapPlane::UpdateScroll() {
    // The companion ticks even when the constant scroll is off, so this has to stay ahead of the
    // return.
    if (companion)
        companion->Tick();
    if (!scrollEnabled)
        return;
    const float dt = eng::Time::deltaTime();
    // Speeds are in picture pixels per second and the offset is in texture units: 32 pixels per
    // second over 0.5 s on a picture 512 wide changes it by -0.03125.
    scroll.x -= scrollSpeed.x * dt / partSize.x;
    scroll.y -= scrollSpeed.y * dt / partSize.y;
    for (const auto& m : materials) {
        if (!m)
            continue;
        m->SetFloat(kScrollU, scroll.x);
        m->SetFloat(kScrollV, scroll.y);
    }
}

void MapPlane::CountWrap(float camera, float mapSize, std::int32_t repeat, std::int32_t& wrapCount,
                         float& previous) {
    if (repeat < 1)
        return;
    // Only a camera that loops round the map moves this far in one call. With a map of 640, going
    // from 318 to -318 is a jump of 636, at least 624, so the count rises by 1 because the new
    // position is negative; the way back lowers it.
    if (std::fabs(camera - previous) >= mapSize - kWrapSlack) {
        wrapCount -= static_cast<std::int32_t>(eng::Mathf::Sign(camera));
        const std::int32_t s = wrapCount >= 0 ? 1 : -1;
        // Keeps the count strictly between -repeat and repeat with its sign intact; with a repeat
        // of 1 it is always 0.
        wrapCount = s * ((wrapCount * s) % repeat);
    }
    // Stored on every counted call, not just on a wrap, because the test compares neighbouring
    // frames.
    previous = camera;
}

float MapPlane::ClampStart(float& start, float maxStart, float minStart, float partLength) {
    // The picture's usable length is shorter than the view. The start is fixed at 0 and the offset
    // is measured from half the negative range, which is the centred position.
    if (maxStart < 0.0f) {
        const float offset = (maxStart * 0.5f - start) * partLength;
        start = 0.0f;
        return offset;
    }
    // What the texture cannot scroll any further, the plane moves instead. With a limit of 0.5, a
    // start of 0.75 and a length of 512, the start becomes 0.5 and the plane shifts by -128
    // pixels. The lower limit below works the same way with a positive shift.
    if (start > maxStart) {
        const float offset = (maxStart - start) * partLength;
        start = maxStart;
        return offset;
    }
    if (start < minStart) {
        const float offset = (minStart - start) * partLength;
        start = minStart;
        return offset;
    }
    return 0.0f;
}

void MapPlane::FollowView(eng::Vector2 /*viewPosition*/) {
    const eng::Vector3 c = MainCameraPosition();
    const eng::Vector2 screen = ScreenLayerSize();
    const eng::Vector2 zoom{layoutSize.x / screen.x, layoutSize.y / screen.y};
    const auto top_ = static_cast<float>(settings.top);
    const auto bottom_ = static_cast<float>(settings.bottom);
    const auto left_ = static_cast<float>(settings.left);
    const auto right_ = static_cast<float>(settings.right);

    float x = 0.0f;
    if (!scrollsX) {
        // Lines the plane's anchor point up with the same point of the screen. Plane 512, screen
        // 320, anchor 0: x = 192 * 0.5 = 96, which puts the left edge at 96 - 256 = -160, the
        // screen's left edge.
        x = (planeSize.x - screen.x) * (0.5f - anchor.x) + baseOffset.x;
        // Moves the plane inwards so that the edge part on the anchored side comes into view too;
        // a middle anchor shifts by half the difference of the two margins.
        if (!settings.keepMarginsX)
            x += (1.0f - anchor.x) * left_ - anchor.x * right_;
    } else {
        CountWrap(c.x, mapPixelSize.x, repeatX, wrapCountX, previousCameraX);
        // The bracket is the view's left edge measured from the map's left edge, scaled by the
        // ratio. Map 640, view 320, ratio 0.5 and no offset: a camera at -160 gives 0 and one at
        // 160 gives 160 picture pixels.
        float u = settings.ratioX * ((static_cast<float>(wrapCountX) * mapPixelSize.x + c.x - baseOffset.x +
                                      mapPixelSize.x * 0.5f - screenSize.x * zoom.x * 0.5f) /
                                     partSize.x) -
                  (screen.x - screenSize.x) * zoom.x * 0.5f / partSize.x;
        // Only a plane without a repeat is clamped. With one, the start may leave the range and
        // the plane stays at x = 0.
        x = repeatX == 0 ? ClampStart(u, uMax, uMin, partSize.x) : 0.0f;
        for (const auto& m : uWrapMaterials)
            if (m)
                m->SetFloat(kUStart, u);
    }

    float y = 0.0f;
    if (!scrollsY) {
        // baseOffset.y counts downwards while y points up, hence the minus here and the plus in
        // the scrolling branch.
        y = (screen.y - planeSize.y) * (anchor.y - 0.5f) - baseOffset.y;
        if (!settings.keepMarginsY)
            y += bottom_ * (1.0f - anchor.y) - top_ * anchor.y;
    } else {
        CountWrap(c.y, mapPixelSize.y, repeatY, wrapCountY, previousCameraY);
        // Arranged so that the picture's top meets the map's top. Map 640, view 240, plane 480,
        // ratio 0.5, no wraps or offset: at the highest camera, 200, the first term is 0 and the
        // second gives 200 - 160 + 320 - 120 = 240 pixels, which is 480 - 240. Below that, one
        // pixel of camera moves the start by ratioY pixels.
        float v =
            (1.0f - settings.ratioY) * ((mapPixelSize.y * 0.5f - c.y - layoutSize.y * 0.5f) / partSize.y) +
            (static_cast<float>(wrapCountY) * mapPixelSize.y + c.y + (planeSize.y - mapPixelSize.y) +
             baseOffset.y + mapPixelSize.y * 0.5f - layoutSize.y * 0.5f) /
                partSize.y;
        y = repeatY == 0 ? ClampStart(v, vMax, vMin, partSize.y) : 0.0f;
        for (const auto& m : vWrapMaterials)
            if (m)
                m->SetFloat(kVStart, v);
    }

    const eng::Vector3 p = transform()->localPosition();
    transform()->set_localPosition({x, y, p.z});
    // Runs after the plane has moved, so the callback gets the camera position relative to where
    // the plane now is.
    if (materialCallback && centre) {
        const eng::Vector3 world = transform()->position();
        materialCallback(centre->GetMaterial(), {c.x - world.x, c.y - world.y});
    }
    if (frameCallback) {
        // The step may drop itself; run a copy.
        const std::function<void()> step = frameCallback;
        step();
    }
}

// Only arms the fade; FollowView advances it by one step per call, so a plane that is no longer
// followed stops fading. A duration of 0 or less shows it at once.
void MapPlane::Show(float duration) {
    UiExtensions::SetComponentActive(this, true);
    if (companion)
        companion->ShowAsBefore();
    SetColor(kOpaqueWhite);
    if (duration > 0.0f) {
        fadeDuration = duration;
        fadeElapsed = 0.0f;
        frameCallback = [this] { FadeStep(true); };
    } else {
        // A fade still running would undo the plane shown at once.
        frameCallback = nullptr;
    }
}

void MapPlane::Hide(float duration) {
    if (duration > 0.0f) {
        fadeDuration = duration;
        fadeElapsed = 0.0f;
        frameCallback = [this] { FadeStep(false); };
    } else {
        // Drops a fade-in still running, which would otherwise go on changing the colours of the
        // hidden plane.
        frameCallback = nullptr;
        HideNow();
    }
    SetColor(kOpaqueWhite);
}

void MapPlane::HideNow() {
    if (companion)
        companion->Hide();
    UiExtensions::SetComponentActive(this, false);
}

void MapPlane::FadeStep(bool in) {
    fadeElapsed += eng::Time::deltaTime();
    if (fadeElapsed < fadeDuration) {
        const float t = fadeElapsed / fadeDuration;
        SetColor({1.0f, 1.0f, 1.0f, in ? eng::Mathf::Lerp(0.0f, 1.0f, t) : eng::Mathf::Lerp(1.0f, 0.0f, t)});
        return;
    }
    // The fade ends itself by clearing the callback. A fade-out hides the plane only now, since it
    // has to stay active while its alpha falls.
    frameCallback = nullptr;
    SetColor({1.0f, 1.0f, 1.0f, in ? 1.0f : 0.0f});
    if (!in)
        HideNow();
}

void MapPlane::SetColor(const eng::Color& color) {
    ForEachPart([&](MapPlanePart& part) { part.SetColor(color); });
}

void MapPlane::SetScroll(bool enabled, float speedU, float speedV) {
    scrollEnabled = enabled;
    scrollSpeed = {speedU, speedV};
}

// Takes over the accumulated offset alone, not the speed or the on/off flag, and writes it out at
// once instead of waiting for the next UpdateScroll.
void MapPlane::CopyScrollFrom(const MapPlane& other) {
    scroll = other.scroll;
    for (const auto& m : materials) {
        if (!m)
            continue;
        m->SetFloat(kScrollU, scroll.x);
        m->SetFloat(kScrollV, scroll.y);
    }
}

void MapPlane::CopyFloatProperties(const eng::Material* from, eng::Material* to) {
    if (from == nullptr || to == nullptr)
        throw eng::NullReferenceException("map plane: copying float properties needs two materials");
    for (const char* name : CopyListProperties())
        if (from->HasProperty(name) && to->HasProperty(name))
            to->SetFloat(name, from->GetFloat(name));
}

// Fills the caller's material with the centre's layout values and texture, then gives the centre a
// copy of it. Later changes must go to the returned material, as those made to the argument do not
// reach the copy.
eng::Material* MapPlane::ReplaceMaterial(eng::Material* material) {
    if (material == nullptr || !centre)
        throw eng::NullReferenceException("map plane '" + gameObject()->name() + "': no material or centre");
    const eng::Material* current = centre->GetMaterial();
    for (const char* name : CopyListProperties())
        if (current->HasProperty(name))
            material->SetFloat(name, current->GetFloat(name));
    material->SetTexture(kMainTexture, current->GetTexture(kMainTexture));
    centre->partMesh().SetMaterial(eng::Material::CreateCopy(*material));
    return centre->renderer()->material();
}

std::vector<eng::Material*> MapPlane::GetMaterials() const {
    std::vector<eng::Material*> list;
    for (const auto& m : materials)
        list.push_back(m.get());
    // ReplaceMaterial changes the centre's material without touching the list, so the one in use
    // now is added at the end. Callers should expect possible duplicates.
    if (centre && centre->renderer())
        list.push_back(centre->renderer()->material());
    return list;
}

// Takes the name without its prefix: "X" matches the shader "MapPlane/X".
bool MapPlane::IsShader(const std::string& name) const {
    if (!centre || centre->renderer() == nullptr)
        return false;
    return centre->GetMaterial()->shader() == std::string(kShaderPrefix) + name;
}

// Writes to the centre alone until SetApplyToAllParts has been called; then all nine parts are
// written, switched-off ones included.
void MapPlane::SetColorProperty(const std::string& name, const eng::Color& value) {
    if (applyToAllParts)
        ForEachPart([&](MapPlanePart& part) { part.GetMaterial()->SetColor(name, value); });
    else if (centre)
        centre->GetMaterial()->SetColor(name, value);
}

void MapPlane::SetFloatProperty(const std::string& name, float value) {
    if (applyToAllParts)
        ForEachPart([&](MapPlanePart& part) { part.GetMaterial()->SetFloat(name, value); });
    else if (centre)
        centre->GetMaterial()->SetFloat(name, value);
}

// Goes through the nine slots rather than `parts`, so it also reaches parts that layout switched
// off for having no size.
void MapPlane::ForEachPart(const std::function<void(MapPlanePart&)>& action) const {
    for (MapPlanePart* part : NineParts())
        if (part != nullptr)
            action(*part);
}

// Judges by the centre's renderer alone and ignores fade alpha; passing false always answers
// false.
bool MapPlane::IsVisible(bool check) const {
    return check && centre && centre->renderer() != nullptr && centre->renderer()->enabled();
}

void MapPlane::SetPartsEnabled(bool apply, bool enabled) {
    if (!apply)
        return;
    ForEachPart([&](MapPlanePart& part) {
        if (part.renderer() != nullptr)
            part.renderer()->set_enabled(enabled);
    });
}

// The old companion is released before the new one is initialized, and null just removes it.
void MapPlane::SetCompanion(std::shared_ptr<MapPlaneCompanion> object) {
    if (companion)
        companion->Release();
    companion = std::move(object);
    if (companion)
        companion->Initialize();
}

// Hands back the callback it replaces so that the caller can restore it later.
MapPlane::MaterialCallback MapPlane::ExchangeMaterialCallback(MaterialCallback callback) {
    MaterialCallback previous = std::move(materialCallback);
    materialCallback = std::move(callback);
    return previous;
}

void MapPlane::OnDestroy() {
    // Parts are released while their slots can still be walked. The callbacks go as well, because
    // a fade step holds a bare pointer to this plane.
    ForEachPart([](MapPlanePart& part) { part.Release(); });
    uWrapMaterials.clear();
    vWrapMaterials.clear();
    materials.clear();
    parts.clear();
    if (companion)
        companion->Release();
    companion.reset();
    frameCallback = nullptr;
    materialCallback = nullptr;
}

}  // namespace game
