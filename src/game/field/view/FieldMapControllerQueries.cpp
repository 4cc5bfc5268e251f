// The field map controller's questions about tiles and who stands on them: heights, the object ahead, free
// targets, area objects and the second camera's view of a position.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/view/FieldMapController.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

// The live field actor a registered member stands for; null for other members.
FieldActor* ActorOf(const eng::Ref<GroupMember>& member) {
    if (!member)
        return nullptr;
    auto* actor = member->gameObject()->GetComponent<FieldActor>();
    return eng::Alive(actor) ? actor : nullptr;
}

// Where the actor is going while it steps, else where it stands.
eng::Vector3 SpotOf(const FieldActor& actor) {
    return actor.IsStepping() ? actor.GetStepTo() : actor.transform()->position();
}

}  // namespace

// Replaces z with the base order of a live height object standing at the same x and y. The first
// match ends the search, and without one the position comes back unchanged.
eng::Vector3 FieldMapController::AdjustHeight(eng::Vector3 position) const {
    const std::vector<eng::Ref<GroupMember>>& members = ObjectGroupRegistry::Instance().GetAll();
    // The occupancy index yields positions in the registry's member list, so both must describe
    // the same members in the same order.
    for (std::uint32_t i : occupancy_.Near(ActorOccupancyIndex::Place::kPosition, position)) {
        const auto* height = dynamic_cast<const HeightObject*>(members[i].get());
        if (height == nullptr || !eng::Alive(height))
            continue;
        const eng::Vector3 at = height->transform()->position();
        if (at.x == position.x && at.y == position.y) {
            position.z = height->GetBaseOrder();
            break;
        }
    }
    return position;
}

FieldActor* FieldMapController::FindObjectInFront(const FieldActor& actor) const {
    const eng::Vector3 facing = actor.GetFacing();
    const eng::Vector3 at = actor.transform()->position();
    // One tile is 16 world units: an actor at (32, 48) facing (1, 0) looks at (48, 48). The
    // comparison below includes z, so the height of the tile ahead has to be settled first.
    const eng::Vector3 ahead = AdjustHeight({at.x + facing.x * 16.0f, at.y + facing.y * 16.0f, at.z});
    const std::vector<eng::Ref<GroupMember>>& members = ObjectGroupRegistry::Instance().GetAll();
    for (std::uint32_t i : occupancy_.Near(ActorOccupancyIndex::Place::kPosition, ahead)) {
        FieldActor* other = ActorOf(members[i]);
        // Members without a live actor give null here, and the cast of null stays null, so they
        // drop out along with actors that are not FieldNpcActor.
        if (dynamic_cast<FieldNpcActor*>(other) != nullptr && other->transform()->position() == ahead)
            return other;
    }
    return nullptr;
}

// The target is also an output: it keeps the adjusted height even when the answer is false. Other
// actors are then compared with that adjusted position.
bool FieldMapController::IsFreeFor(const FieldActor& actor, eng::Vector3& target) const {
    target = AdjustHeight(target);
    const eng::Vector3 from = actor.transform()->position();
    // This is the plain world offset to the target, not a unit vector, so a step of one tile to
    // the right gives (16, 0).
    const eng::Vector2 direction{target.x - from.x, target.y - from.y};
    const std::vector<eng::Ref<GroupMember>>& members = ObjectGroupRegistry::Instance().GetAll();
    for (std::uint32_t i : occupancy_.Near(ActorOccupancyIndex::Place::kStepSpot, target)) {
        const FieldActor* other = ActorOf(members[i]);
        // The asking actor must not block itself, and actors switched off directly or through a
        // parent do not block.
        if (other == nullptr || other == &actor || !other->gameObject()->activeInHierarchy())
            continue;
        if (other->LetsPass(actor, direction))
            continue;
        // A stepping actor blocks the tile it is heading for and not the one it is leaving, so two
        // actors cannot choose the same goal while a follower may enter the vacated tile.
        if (other->IsStepping() ? other->GetStepTo() == target : other->transform()->position() == target)
            return false;
    }
    return true;
}

// The tile must be in the same wrapped tile space as the area objects, whose positions are wrapped
// into the rectangle before the comparison.
bool FieldMapController::IsOnAreaObject(const eng::Vector2& tile, const eng::Rect& rect) const {
    for (const eng::Ref<eng::Component>& object : areaObjects_) {
        if (!object)
            continue;
        const auto* mapObject = object->gameObject()->GetComponent<MapObjectComponent>();
        if (mapObject == nullptr || mapObject->data == nullptr)
            continue;
        const eng::Vector3 topLeft =
            WorldToTile(LoopMapUtil::WrapPosition(object->transform()->position(), rect));
        // Partial tiles are cut off: a size of 40 by 32 covers 2 by 2 cells. An object narrower or
        // lower than 16 units covers none and is skipped.
        const auto w = static_cast<std::int32_t>(mapObject->data->size.x / 16.0f);
        const auto h = static_cast<std::int32_t>(mapObject->data->size.y / 16.0f);
        if (w < 1 || h < 1)
            continue;
        // The covered cells, row by row from the top-left tile.
        for (std::int32_t i = 0; i < w * h; ++i)
            if (tile.x == static_cast<float>(i % w) + topLeft.x &&
                tile.y == static_cast<float>(i / w) + topLeft.y)
                return true;
    }
    return false;
}

bool FieldMapController::IsObjectAt(const FieldActor& actor, const eng::Vector3& position) {
    return SpotOf(actor) == position;
}

// Takes the screen point through the layer position and the first camera to a tile, then compares
// x and y with the player's tile. The player must be set.
bool FieldMapController::IsScreenPointOnPlayerTile(const eng::Vector2& screenPoint) const {
    const eng::Vector2 layer = ScreenManager::Instance().ToLayerPosition(screenPoint, 1);
    const eng::Camera& camera = *CameraManager::Instance()->GetCamera00();
    const eng::Vector3 a = WorldToTile(camera.ScreenToWorldPoint({layer.x, layer.y, 0.0f}));
    const eng::Vector3 at = player_->transform()->position();
    // The player may have walked past the edge of a looping map, so its position is brought back
    // into the loop rectangle before it becomes a tile.
    const eng::Vector2 p = LoopMapUtil::WrappedPosition(GetLoopRect(), {at.x, at.y});
    const eng::Vector3 b = WorldToTile({p.x, p.y, 0.0f});
    return a.x == b.x && a.y == b.y;
}

// Keeps a position's offset from the first camera and applies it to the second. With cameras at x
// 100 and 400, a position at x 120 becomes 420. The player, the map and the cameras must exist.
eng::Vector3 FieldMapController::ToSecondViewPosition(const eng::Vector3& position) const {
    const CameraManager& cameras = *CameraManager::Instance();
    const eng::Camera& first = *cameras.GetCamera00();
    const eng::Camera& second = viewMode_ != 0 ? *cameras.GetCamera11() : *cameras.GetCamera12();
    const eng::Vector2Int size = GetMapSize();
    const auto width = static_cast<float>(size.x * 16);
    const auto height = static_cast<float>(size.y * 16);
    bool loopX = false;
    bool loopY = false;
    GetCurrentMap()->GetFlip(loopX, loopY);
    const eng::Vector3 at = player_->transform()->position();
    const float sx = eng::Mathf::Sign(at.x);
    const float sy = eng::Mathf::Sign(at.y);
    // Half the visible extent plus a margin of two tiles. With an orthographic size of 120, the
    // half height is 152.
    const float halfWidth = FieldViewUtil::GetAspectRatio() * first.orthographicSize + 32.0f;
    const float halfHeight = first.orthographicSize + 32.0f;
    const eng::Vector3 c0 = first.transform()->position();
    const eng::Vector3 c2 = second.transform()->position();
    eng::Vector3 result{position.x + c2.x - c0.x, position.y + c2.y - c0.y, position.z};
    // On a looping map wider than the view, a position over one map width from the view's edge on
    // the side given by the sign of the player's x belongs to the next lap. With width 640, half
    // width 245, camera x 600, position x 100 and a positive sign, the distance is 745, so 640 is
    // added.
    if (loopX && width > 2.0f * halfWidth && width < std::fabs(halfWidth * sx + c0.x - position.x))
        result.x += sx * width;
    if (loopY && height > 2.0f * halfHeight && height < std::fabs(halfHeight * sy + c0.y - position.y))
        result.y += sy * height;
    return result;
}

// The flag given to the object depends on where the player's step ends, not on where the object
// itself stands.
bool FieldMapController::MarkAreaObjectUnderDestination(FieldActor& object) {
    const eng::Rect rect = GetLoopRect();
    // Wrapping comes before the height lookup, because height objects are matched by exact x and y
    // and a destination beyond the map's edge would find none.
    const eng::Vector3 destination = AdjustHeight(LoopMapUtil::WrapPosition(player_->GetStepTo(), rect));
    const eng::Vector3 tile = WorldToTile(destination);
    const bool onAreaObject = IsOnAreaObject({tile.x, tile.y}, rect);
    object.SetOnAreaObject(onAreaObject);
    return onAreaObject;
}

}  // namespace game
