/*
 * Works out where battle effects are placed and how effect objects are mirrored. Sprite anchors
 * start as an offset computed from the sprite's bounds; the world lookup picks the target or
 * source object by mode and adds that offset to its position. Camera anchors come from the camera
 * manager instead. The mirroring helpers choose their method by the object's layout code. Nothing
 * is stored here between calls, but mirroring changes the object passed in.
 */
#include "game/battle/effects/BattleEffectLookup.h"

#include <array>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/EffectPropertyNames.h"
#include "game/core/MirrorGroup.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace game {
namespace {

const BattleSpriteRenderer& RendererOf(const eng::GameObject* object, const char* role) {
    if (object == nullptr)
        throw eng::NullReferenceException(std::string("BattleEffectLookup::GetWorldAnchor: no ") + role +
                                          " object");
    const auto* renderer = object->GetComponentInChildren<BattleSpriteRenderer>(true);
    if (renderer == nullptr)
        throw eng::NullReferenceException("BattleEffectLookup::GetWorldAnchor: \"" + object->name() +
                                          "\" has no battle sprite");
    return *renderer;
}

// RendererOf must run first, since it throws on a null object before the transform is read. The
// base is the object's own position, even when the renderer sits on a child.
eng::Vector3 AnchorOn(const eng::GameObject* object, const char* role, std::int32_t code, bool mirrored) {
    const BattleSpriteRenderer& renderer = RendererOf(object, role);
    return object->transform()->position() + BattleEffectLookup::GetAnchorOffset(renderer, code, mirrored);
}

}  // namespace

// Offsets take the object's position as the middle of the sprite's bottom edge. Codes 1 to 3 run
// from top to bottom at positive x, 4 and 5 are the top and middle of the centre line, and 7 to 9
// run down at negative x. For a 40 by 60 sprite, code 1 gives (20, 60), or (-20, 60) mirrored.
eng::Vector3 BattleEffectLookup::GetAnchorOffset(const BattleSpriteRenderer& renderer, std::int32_t code,
                                                 bool mirrored) {
    const eng::Vector3 size = renderer.GetSpriteBounds().size;
    const float w = size.x;
    const float h = size.y;
    eng::Vector3 offset;
    switch (code) {
        case 1:
            offset = {w / 2.0f, h, 0.0f};
            break;
        case 2:
            offset = {w / 2.0f, h / 2.0f, 0.0f};
            break;
        case 3:
            offset = {w / 2.0f, 0.0f, 0.0f};
            break;
        case 4:
            offset = {0.0f, h, 0.0f};
            break;
        case 5:
            offset = {0.0f, h / 2.0f, 0.0f};
            break;
        case 7:
            offset = {-w / 2.0f, h, 0.0f};
            break;
        case 8:
            offset = {-w / 2.0f, h / 2.0f, 0.0f};
            break;
        case 9:
            offset = {-w / 2.0f, 0.0f, 0.0f};
            break;
        // The custom anchors are measured from half the sprite's height, not from its bottom edge.
        case 10:
            offset = {renderer.customAnchorA.x, h / 2.0f + renderer.customAnchorA.y, 0.0f};
            break;
        case 11:
            offset = {renderer.customAnchorB.x, h / 2.0f + renderer.customAnchorB.y, 0.0f};
            break;
        // Code 6, the bottom centre, needs no offset and shares the zero result with unknown
        // codes.
        default:
            break;
    }
    // Flipping after the switch lets one negation serve the custom anchors as well as the edge
    // ones.
    if (mirrored)
        offset.x = -offset.x;
    // Lowers the anchors as if the sprite were 8 units shorter: the top by 8, the middle by half
    // of that, the bottom not at all. With a height of 68, code 5 gives 34 - 4 = 30, the middle of
    // a height of 60.
    if (renderer.raised) {
        if (code == 1 || code == 4 || code == 7)
            offset.y -= 8.0f;
        else if (code == 2 || code == 5 || code == 8)
            offset.y -= 4.0f;
    }
    return offset;
}

// Gives the offset alone, without the object's position, and falls back to zero when there is no
// battle sprite, where GetWorldAnchor throws.
eng::Vector3 BattleEffectLookup::GetAnchorPoint(const eng::Component& component, std::int32_t code,
                                                bool mirrored) {
    const auto* renderer = component.gameObject()->GetComponentInChildren<BattleSpriteRenderer>(true);
    return renderer != nullptr ? GetAnchorOffset(*renderer, code, mirrored) : eng::Vector3::zero();
}

// Only the object the mode selects is read, so the other may be null; a mode outside 2 to 5 gives
// zero and needs neither.
eng::Vector3 BattleEffectLookup::GetWorldAnchor(std::int32_t mode, std::int32_t code,
                                                const eng::GameObject* targetObject,
                                                const eng::GameObject* sourceObject, bool mirrored) {
    if (mode == 2 || mode == 3)
        return AnchorOn(targetObject, "target", code, mirrored);
    if (mode == 4 || mode == 5)
        return AnchorOn(sourceObject, "source", code, mirrored);
    return eng::Vector3::zero();
}

eng::Vector3 BattleEffectLookup::GetCameraAnchor(std::int32_t code) {
    if (code < 0 || code > 4)
        throw eng::ArgumentOutOfRangeException("BattleEffectLookup::GetCameraAnchor: no camera for code " +
                                               std::to_string(code));
    CameraManager* manager = CameraManager::Instance().get();
    if (manager == nullptr)
        throw eng::NullReferenceException("BattleEffectLookup::GetCameraAnchor: no camera manager");
    // Codes 0 to 3 ask for cameras 6 to 9, so code 2 asks for 8; code 4 has its own getter.
    const eng::Ref<eng::Camera>& camera = code == 4 ? manager->GetCamera04() : manager->GetCamera(6 + code);
    if (camera == nullptr)
        throw eng::NullReferenceException("BattleEffectLookup::GetCameraAnchor: camera of code " +
                                          std::to_string(code) + " is missing");
    const eng::Vector3 position = camera->transform()->position();
    // Drops the camera's depth so that the anchor lies on the z = 0 plane.
    return {position.x, position.y, 0.0f};
}

std::int32_t BattleEffectLookup::GetLayoutCode(const eng::GameObject& object) {
    return EffectObjectInfo::GetLayoutCode(object);
}

std::int32_t BattleEffectLookup::ParseLayoutCode(const eng::GameObject& object) {
    return EffectObjectInfo::ParseLayoutCode(object);
}

std::int32_t BattleEffectLookup::GetSideCode(const eng::GameObject& object) {
    return EffectObjectInfo::GetSideCode(object);
}

std::int32_t BattleEffectLookup::ParseSideCode(const eng::GameObject& object) {
    return EffectObjectInfo::ParseSideCode(object);
}

// An object without the info component counts as not flagged.
bool BattleEffectLookup::IsInfoFlagSet(const eng::GameObject& object) {
    const auto* info = object.GetComponent<EffectObjectInfo>();
    return info != nullptr && info->removedWithoutFacing;
}

// Negates the current value, so a second requested call undoes the first; call it once per object.
// Layout code 4 flips the object in place through its x scale, while other codes move it to the
// opposite side of its parent's origin, for example from local x 30 to -30.
void BattleEffectLookup::MirrorObject(eng::GameObject& object, bool request) {
    if (!request)
        return;
    eng::Transform* transform = object.transform();
    if (GetLayoutCode(object) == 4) {
        eng::Vector3 scale = transform->localScale();
        scale.x = -scale.x;
        transform->set_localScale(scale);
    } else {
        eng::Vector3 position = transform->localPosition();
        position.x = -position.x;
        transform->set_localPosition(position);
    }
}

std::int32_t BattleEffectLookup::ApplyLayoutScale(const eng::GameObject& object, MirrorGroup* group,
                                                  bool mirrored) {
    const std::int32_t code = GetLayoutCode(object);
    // Only these codes need a mirror group; for others it may be null. The flag is passed on even
    // when false.
    if (code >= 0 && code <= 3) {
        if (group == nullptr)
            throw eng::NullReferenceException("BattleEffectLookup::ApplyLayoutScale: \"" + object.name() +
                                              "\" has no mirror group");
        MirrorGroup::SetMirrored(*group, mirrored);
    }
    return code;
}

// The angle in degrees, about z, of the direction from b to a, so the argument order matters: a =
// (1, 1) and b = (0, 0) give 45, swapped they give -135.
eng::Vector3 BattleEffectLookup::GetFacingAngle(const eng::Vector3& a, const eng::Vector3& b) {
    return {0.0f, 0.0f, std::atan2(a.y - b.y, a.x - b.x) * 57.29578f};
}

std::string BattleEffectLookup::Find(std::int32_t id) {
    return EffectPropertyNames::Find(id);
}

}  // namespace game
