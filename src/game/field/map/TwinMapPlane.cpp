/*
 * Runs a second set of nine parts beside the set inherited from MapPlane, so that both share one
 * layout while each can be shown or hidden separately. The nine references have to be filled, for
 * instance by CreateSecondParts, before Setup, which refuses to start with a gap. After that,
 * layout, switching and destruction go through the base class first and then repeat the work for
 * the second set. Both sets are sized from the same inherited settings and visible size.
 */
#include "game/field/map/TwinMapPlane.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

// names and slots are matched by index, so an entry moved in one list has to move in the other.
// Each call creates nine new objects and points the plane's references at them.
void TwinMapPlane::CreateSecondParts(TwinMapPlane& plane) {
    static const std::array<const char*, 9> names{"SecondCentre",   "SecondTop",        "SecondLeft",
                                                  "SecondRight",    "SecondBottom",     "SecondTopLeft",
                                                  "SecondTopRight", "SecondBottomLeft", "SecondBottomRight"};
    std::array<eng::Ref<MapPlanePart>*, 9> slots{
        &plane.secondCentre,   &plane.secondTop,        &plane.secondLeft,
        &plane.secondRight,    &plane.secondBottom,     &plane.secondTopLeft,
        &plane.secondTopRight, &plane.secondBottomLeft, &plane.secondBottomRight};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        eng::GameObject* object = eng::GameObject::Create(names[i]);
        object->transform()->SetParent(plane.transform(), false);
        *slots[i] = object->AddComponent<MapPlanePart>();
    }
}

std::array<MapPlanePart*, 9> TwinMapPlane::SecondParts() const {
    return {secondCentre.get(),   secondTop.get(),        secondLeft.get(),
            secondRight.get(),    secondBottom.get(),     secondTopLeft.get(),
            secondTopRight.get(), secondBottomLeft.get(), secondBottomRight.get()};
}

void TwinMapPlane::Setup(eng::Texture2D* picture, const MapPlaneLayer& map, std::int32_t variantValue,
                         std::int32_t layer, eng::Vector2 givenSize, std::int32_t partA, std::int32_t partB,
                         const eng::Material* firstSetMaterial, const eng::Material* secondSetMaterial) {
    // All nine parts are checked before any is set up, so a missing one throws with neither set
    // touched.
    const std::array<MapPlanePart*, 9> second = SecondParts();
    for (MapPlanePart* part : second)
        if (part == nullptr)
            throw eng::NullReferenceException("map plane '" + gameObject()->name() +
                                              "' is missing a part of its second set");
    const float tint = map.settings.tint ? 1.0f : 0.0f;
    for (MapPlanePart* part : second)
        part->SetupTinted(partA, partB, secondSetMaterial, tint);
    MapPlane::Setup(picture, map, variantValue, layer, givenSize, partA, partB, firstSetMaterial);
}

void TwinMapPlane::LayoutParts(eng::Vector2 screen) {
    // The base layout goes first, so the settings and visibleSize read below are the ones it
    // leaves behind.
    MapPlane::LayoutParts(screen);
    const auto t = static_cast<float>(settings.top);
    const auto b = static_cast<float>(settings.bottom);
    const auto l = static_cast<float>(settings.left);
    const auto r = static_cast<float>(settings.right);
    const std::int32_t cw = settings.centreWidth;
    const std::int32_t ch = settings.centreHeight;
    LayoutPart(secondCentre.get(), cw, ch, visibleSize, {0.0f, 0.0f});
    // Edges follow visibleSize along one axis and the border thickness along the other, while
    // corners take the thickness on both, such as l by t at the top left. The last pair names the
    // side, with 1 for right and top.
    LayoutPart(secondTop.get(), cw, kNoClip, {visibleSize.x, t}, {0.0f, 1.0f});
    LayoutPart(secondLeft.get(), kNoClip, ch, {l, visibleSize.y}, {-1.0f, 0.0f});
    LayoutPart(secondRight.get(), kNoClip, ch, {r, visibleSize.y}, {1.0f, 0.0f});
    LayoutPart(secondBottom.get(), cw, kNoClip, {visibleSize.x, b}, {0.0f, -1.0f});
    LayoutPart(secondTopLeft.get(), kNoClip, kNoClip, {l, t}, {-1.0f, 1.0f});
    LayoutPart(secondTopRight.get(), kNoClip, kNoClip, {r, t}, {1.0f, 1.0f});
    LayoutPart(secondBottomLeft.get(), kNoClip, kNoClip, {l, b}, {-1.0f, -1.0f});
    LayoutPart(secondBottomRight.get(), kNoClip, kNoClip, {r, b}, {1.0f, -1.0f});
}

void TwinMapPlane::SetPartsEnabled(bool firstSet, bool enabled) {
    MapPlane::SetPartsEnabled(firstSet, enabled);
    // The base call above receives both values of firstSet; the second set is touched for false
    // alone, skipping parts without a renderer.
    if (firstSet)
        return;
    for (MapPlanePart* part : SecondParts())
        if (part != nullptr && part->renderer() != nullptr)
            part->renderer()->set_enabled(enabled);
}

bool TwinMapPlane::IsVisible(bool firstSet) const {
    if (firstSet)
        return MapPlane::IsVisible(true);
    // The centre part stands for the whole set, since SetPartsEnabled switches the nine together;
    // a missing centre or renderer counts as hidden.
    return secondCentre && secondCentre->renderer() != nullptr && secondCentre->renderer()->enabled();
}

void TwinMapPlane::OnDestroy() {
    MapPlane::OnDestroy();
    // Parts are released while the references still reach them; clearing the slots first would
    // leave SecondParts with nothing to release.
    for (MapPlanePart* part : SecondParts())
        if (part != nullptr)
            part->Release();
    for (eng::Ref<MapPlanePart>* slot :
         {&secondCentre, &secondTop, &secondLeft, &secondRight, &secondBottom, &secondTopLeft,
          &secondTopRight, &secondBottomLeft, &secondBottomRight})
        *slot = nullptr;
}

}  // namespace game
