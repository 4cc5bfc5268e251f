/*
 * Converts a point of a unit's sprite into a local position of the menu host's screen rectangle
 * and moves an interface element there. The three placements share one path: CanPlace decides
 * whether there is anything to do, ReadUnit fetches the view and the sprite size, LayerToHostPoint
 * converts the chosen point and MoveTo writes the position. CanPlace has to come first, because
 * the later steps use the host without checking for it. The popup conversion shares the same point
 * conversion but makes its own checks for missing managers.
 */
#include "game/battle/windows/WorldToUiPlacement.h"

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SpriteBounds.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

constexpr std::int32_t kInterfaceCameraEntry = 2;
constexpr std::int32_t kWorldCameraEntry = 4;

float ElementWidth(const eng::Component* element) {
    const auto* rect = dynamic_cast<const eng::RectTransform*>(element->transform());
    return rect != nullptr ? rect->sizeDelta().x : 0.0f;
}

// What the three placements read of the unit; a unit without its view or sprite renderer is a caller error.
struct PlacedUnit {
    const BattleUnitView* view = nullptr;
    eng::Vector3 size{};
};

// Throws in cases where FindSpriteView returns null. A renderer without a sprite still passes,
// with a zero size, so points chosen from the size fall back onto the unit's own position.
PlacedUnit ReadUnit(const BattleUnit& target) {
    const auto* view = dynamic_cast<const BattleUnitView*>(FindActorView(target.GetView().get()));
    if (view == nullptr)
        throw eng::NullReferenceException("WorldToUiPlacement: the unit has no battle view");
    if (!view->body)
        throw eng::NullReferenceException("WorldToUiPlacement: the unit's view has no sprite renderer");
    const eng::Sprite* sprite = view->body->GetSprite();
    return PlacedUnit{view, sprite != nullptr ? eng::SpriteBounds(*sprite).size : eng::Vector3{}};
}

// Steps shared by the placements: false (nothing to place) without a host or an element; a missing unit
// hides the element.
bool CanPlace(eng::Component* element, const BattleUnit* target) {
    // Without a host the element is left as it is, even for a missing unit; hiding it happens only
    // while a host exists.
    if (!MenuWindowHost::HasInstance() || !eng::Alive(element))
        return false;
    if (target == nullptr) {
        UiExtensions::SetComponentActive(element, false);
        return false;
    }
    return true;
}

void MoveTo(eng::Component* element, float x, float y) {
    // Uses the host unchecked, so CanPlace must have passed first. The z written is fixed at 0,
    // whatever depth the converted point had.
    const float offsetY = MenuWindowHost::Instance()->GetWindowOffset().y;
    element->transform()->set_localPosition({x, y + offsetY, 0.0f});
}

eng::Vector3 DisplayPoint(const PlacedUnit& unit) {
    return unit.view->transform()->position() + unit.view->GetTotalOffset();
}

bool IsRaised(const BattleUnit& target) {
    return BattleUtility::UnitHasConditionMatching(&target, WorldToUiPlacement::kRaisedConditionId);
}

}  // namespace

eng::Vector3 WorldToUiPlacement::LayerToScreenSpace(const eng::Vector3& point) {
    ScreenManager& screen = ScreenManager::Instance();
    const eng::Vector2 s = screen.GetEffectiveScreenSize();
    const eng::Vector2 l = screen.GetLayerSize(kBattleLayer);
    // The scale follows the height alone and serves both axes, so proportions are kept. With a
    // screen of 1280 x 720 and a layer of 640 x 360 it is 2, and the point (10, 20) becomes (20 +
    // 640 - 320, 40 + 360 - 180) = (340, 220). A layer of no height gives scale 0 instead of a
    // division by zero.
    const float scale = l.y != 0.0f ? s.y / l.y : 0.0f;
    return {point.x * scale + s.x * 0.5f - l.x * 0.5f, point.y * scale + s.y * 0.5f - l.y * 0.5f,
            point.z * scale};
}

eng::Vector2 WorldToUiPlacement::LayerToHostPoint(const eng::Vector3& point) {
    return LayerToRectPoint(point, MenuWindowHost::Instance()->screenRect.get());
}

eng::Vector2 WorldToUiPlacement::LayerToRectPoint(const eng::Vector3& point, const eng::RectTransform* rect) {
    const CameraManager& cameras = *CameraManager::Instance();
    const eng::Camera* interfaceCamera = cameras.GetCamera(kInterfaceCameraEntry).get();
    const eng::Camera* worldCamera = cameras.GetCamera(kWorldCameraEntry).get();
    const eng::Vector2 screen =
        eng::RectTransformUtility::WorldToScreenPoint(worldCamera, LayerToScreenSpace(point));
    eng::Vector2 local{};
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, interfaceCamera, local);
    return local;
}

eng::Vector2 WorldToUiPlacement::LayerToPopupCanvas(eng::Vector2 point, const eng::RectTransform* fallback) {
    // The conversion below relies on both managers, so without either one the point goes back
    // unconverted.
    if (!CameraManager::HasInstance() || !ScreenManager::HasInstance())
        return point;
    const bool host = MenuWindowHost::HasInstance();
    // A host without its screen rectangle leaves the popup's parent as the reference.
    const eng::RectTransform* hostRect = host ? MenuWindowHost::Instance()->screenRect.get() : nullptr;
    const eng::RectTransform* rect = hostRect != nullptr ? hostRect : fallback;
    eng::Vector2 local = LayerToRectPoint({point.x, point.y, 1.0f}, rect);
    // The raise depends on the host, not on the rectangle used: a host without a screen rectangle
    // still raises the point found in the fallback.
    if (host)
        local.y += MenuWindowHost::Instance()->GetWindowOffset().y;
    return local;
}

void WorldToUiPlacement::InstallPopupCanvas() {
    // Stores only the function's address; which managers exist is checked at each conversion, so
    // this may run before they do.
    BattleSeams::Current().popupCanvasPoint = &LayerToPopupCanvas;
}

const BattleUnitView* WorldToUiPlacement::FindSpriteView(const BattleUnit* unit) {
    if (unit == nullptr)
        return nullptr;
    const auto* view = dynamic_cast<const BattleUnitView*>(FindActorView(unit->GetView().get()));
    if (view == nullptr || !view->body || view->body->GetSprite() == nullptr)
        return nullptr;
    return view;
}

void WorldToUiPlacement::PlaceAboveTarget(eng::Component* element, const BattleUnit* target) {
    if (!CanPlace(element, target))
        return;
    const PlacedUnit unit = ReadUnit(*target);
    const eng::Vector3 u = DisplayPoint(unit);
    const float raise = IsRaised(*target) ? unit.size.y * 0.5f : 0.0f;
    // With the unit's point at height 5 and a sprite 2 high, the height converted is 7, or 8 for a
    // raised unit.
    const eng::Vector2 out = LayerToHostPoint({u.x, u.y + unit.size.y + raise, 1.0f});
    MoveTo(element, out.x, out.y);
}

void WorldToUiPlacement::PlaceOverTarget(eng::Component* element, const BattleUnit* target,
                                         std::int32_t type) {
    if (!CanPlace(element, target))
        return;
    const PlacedUnit unit = ReadUnit(*target);
    const eng::Vector3 u = DisplayPoint(unit);
    const float raise = IsRaised(*target) ? unit.size.y * 0.25f : 0.0f;
    // For a sprite 2 wide and 4 high at (10, 5) the point is (9.5, 6), or (9.5, 7) for a raised
    // unit.
    const eng::Vector2 out =
        LayerToHostPoint({u.x - unit.size.x * 0.25f, u.y + unit.size.y * 0.25f + raise, 1.0f});
    // The side offset is subtracted, so the negative mirrored value moves the element right and
    // the positive normal one moves it left.
    MoveTo(element, out.x - GetSideOffset(element, target, type), out.y);
    element->transform()->set_localScale({GetFacing(target, type), 1.0f, 1.0f});
}

void WorldToUiPlacement::Follow(eng::Component* element, const BattleUnit* target) {
    if (!CanPlace(element, target))
        return;
    const PlacedUnit unit = ReadUnit(*target);
    // Starts from the body renderer's own position, without the view's total offset that the other
    // two placements add.
    const eng::Vector3 base = unit.view->body->transform()->position();
    const eng::Vector2 out =
        LayerToHostPoint({base.x - unit.size.x * 0.5f, base.y + unit.size.y * 0.5f, 1.0f});
    // A party member's unit has no record of its own: no offsets.
    const MasterRecord* record = target->GetSourceRecord();
    const float columnX = record != nullptr ? static_cast<float>(record->GetInt01()) : 0.0f;
    const float columnY = record != nullptr ? static_cast<float>(record->GetInt02()) : 0.0f;
    // The columns are added after the conversion, so they count in the rectangle's local units: a
    // point at x 100, a width of 40 and a column of 5 give 85.
    MoveTo(element, out.x - ElementWidth(element) * 0.5f + columnX, out.y + columnY);
    // Clears a mirroring that PlaceOverTarget may have left on the same element.
    element->transform()->set_localScale({1.0f, 1.0f, 1.0f});
}

float WorldToUiPlacement::GetSideOffset(const eng::Component* element, const BattleUnit* target,
                                        std::int32_t type) {
    const float width = ElementWidth(element);
    // For a width of 40 this is -(80 - 10) = -70, against 20 for the normal offset.
    const float mirrored = -(2.0f * width - 0.25f * width);
    if (type == kMirroredType)
        return mirrored;
    if (type == kBySideType) {
        if (target == nullptr)
            return 0.0f;
        if (target->GetSideKind() == 1)
            return mirrored;
        return target->GetSideKind() == 0 ? 0.5f * width : 0.0f;
    }
    return 0.5f * width;
}

// Returns -1 in exactly the cases where GetSideOffset gives the mirrored offset; the two have to
// change together, or a flipped element would be moved by the wrong amount.
float WorldToUiPlacement::GetFacing(const BattleUnit* target, std::int32_t type) {
    if (type == kMirroredType)
        return -1.0f;
    if (type == kBySideType && target != nullptr && target->GetSideKind() == 1)
        return -1.0f;
    return 1.0f;
}

}  // namespace game
