// The field map controller's step-trigger lookup, local tiles, the saved ride's condition set, the player's
// tile handed to the map's own step handler, and the small forwarders to the movers and the encounters.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/render/StepValueData.h"
#include "game/field/view/ColorFlash.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/FieldStepHandler.h"
#include "game/state/field/FieldLocationState.h"

namespace game {

namespace {

// The step-count record of a map object; null for any other object.
const StepValueData* StepRecordOf(const eng::Component& object) {
    // An object without the component gives null at once, and one whose data is null or of another
    // type gives null through the cast, so callers need just one null test.
    const auto* mapObject = object.gameObject()->GetComponent<MapObjectComponent>();
    return mapObject != nullptr ? dynamic_cast<const StepValueData*>(mapObject->data.get()) : nullptr;
}

}  // namespace

// Writes count only when it returns true; on false the caller's value stays as it was, so it must
// not be read as a result then.
bool FieldMapController::IsOnStepTrigger(const eng::Component* object, std::int32_t& count) const {
    if (!eng::Alive(object))
        return false;
    const eng::Vector3 p = object->transform()->position();
    const eng::Vector3 centre = TileToWorld(WorldToTile(p));
    // The object's x and y are snapped to its tile's centre while its own z is kept. A candidate's
    // position is compared as it is, so it matches only when it stands on that centre at the same
    // depth.
    const eng::Vector3 q{centre.x, centre.y, p.z};
    for (const eng::Ref<eng::Component>& candidate : mapObjects_) {
        if (!candidate || !candidate->gameObject()->activeInHierarchy())
            continue;
        // A component that is not a Behaviour has no enabled switch, so being active in the
        // hierarchy is enough for it.
        const auto* behaviour = dynamic_cast<const eng::Behaviour*>(candidate.get());
        if (behaviour != nullptr && !behaviour->enabled())
            continue;
        const StepValueData* record = StepRecordOf(*candidate);
        if (record == nullptr || !(candidate->transform()->position() == q))
            continue;
        // A record of zero or less does not end the search, because another object on the same
        // spot may still count. With values 0 and then 3 there, count becomes 3.
        if (record->value > 0) {
            count = record->value;
            return true;
        }
    }
    return false;
}

// Changes both coordinates in place from map tiles to tiles counted from the view area's corner.
// With an area starting at (10, 4), tile (12, 9) becomes (2, 5). Without a map or its view they
// stay unchanged, and the caller is not told.
void FieldMapController::ToLocalTile(std::int32_t& x, std::int32_t& y) const {
    const FieldEntity* map = GetCurrentMap();
    if (map == nullptr || map->GetMapView() == nullptr)
        return;
    x -= map->GetMapView()->area.x;
    y -= map->GetMapView()->area.y;
}

bool FieldMapController::IsInLocationSet(std::int32_t id) {
    const auto& ride = FieldLocationState::Instance().ride;
    return ride.has_value() && std::find(ride->traits.begin(), ride->traits.end(), id) != ride->traits.end();
}

// The test is given the wrapped position, and the tile comes from that same position, so both
// agree on a looping map. An empty test counts as a refusal, since calling an empty std::function
// would throw.
void FieldMapController::NotifyPlayerTileIf(const std::function<bool(const eng::Vector3&)>& test) {
    FieldActor* player = player_.get();
    if (player == nullptr || !test)
        return;
    const eng::Vector3 p = LoopMapUtil::WrapPosition(player->transform()->position(), GetLoopRect());
    if (!test(p))
        return;
    const eng::Vector3 tile = WorldToTile(p);
    NotifyMapEffect(*player, static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y));
}

// The handler is the floor handler when SetUpFloorHandler found floor layers. Without a handler or
// step controller the result is null, so callers must check it before use.
std::shared_ptr<ColorFlash> FieldMapController::NotifyMapEffect(FieldActor& object, std::int32_t x,
                                                                std::int32_t y) {
    if (mapStepHandler == nullptr || stepController_ == nullptr)
        return nullptr;
    // The check's answer is not used: the handler applies what it found.
    mapStepHandler->Check(*stepController_, object, x, y);
    // Apply is not given the tile; x and y reach the handler through Check alone, so Check has to
    // run first.
    mapStepHandler->Apply(*stepController_, object);
    return stepController_->GetFlashPlayer().GetFlash();
}

void FieldMapController::StopMovers() {
    if (moveController_ != nullptr)
        moveController_->PauseAll();
}

void FieldMapController::SetMoverMode(std::int32_t mode) {
    if (moveController_ != nullptr)
        moveController_->NotifyFieldState(mode);
}

// The entry callback runs before the checker updates its area for the player, and it is skipped
// without a map or when unset. The checker's update does not depend on it and needs only a checker
// and a player.
void FieldMapController::UpdateEncounterArea() {
    if (const FieldEntity* map = GetCurrentMap(); map != nullptr && mapEntryProvider)
        mapEntryProvider(*map);
    if (encounterChecker_ != nullptr && player_)
        encounterChecker_->UpdateArea(*player_, true);
}

}  // namespace game
