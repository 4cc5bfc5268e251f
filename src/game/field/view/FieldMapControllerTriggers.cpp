// The field map controller around a step: the triggers a step or facing reaches, diagonal contacts, the
// announced destination, the step lock of a step event, settling an actor on its tile and the looks of an
// actor's height layer and tile.

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/AreaAnimationMap.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/movement/FieldMoveBehaviour.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/MapViewLayer.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

// A stepping actor counts as standing where its step ends, so contacts are judged by the tile
// being taken and not by a position between two tiles.
eng::Vector3 StepSpotOf(const FieldActor& actor) {
    return actor.IsStepping() ? actor.GetStepTo() : actor.transform()->position();
}

// The live map character a registered member stands for; null for other members.
FieldNpcActor* MapActorOf(const eng::Ref<GroupMember>& member) {
    if (!member)
        return nullptr;
    auto* actor = member->gameObject()->GetComponent<FieldNpcActor>();
    return eng::Alive(actor) ? actor : nullptr;
}

// The target texture of a paired camera; none for a missing camera, and (unless taken anyway) a disabled one.
eng::Texture* PairedTexture(std::int32_t index, bool variant, bool evenDisabled) {
    // Null here means "no texture" to the callers, which hand it on to SetLayerTextures as it is.
    if (!CameraManager::HasInstance() || !CameraManager::Instance())
        return nullptr;
    const eng::Camera* camera = CameraManager::Instance()->GetPairedCamera(index, variant).get();
    if (camera == nullptr || (!evenDisabled && !camera->enabled()))
        return nullptr;
    return camera->targetTexture();
}

}  // namespace

// Looks up the encounter value of a tile and gives 0 when the current map has no encounter grid.
// The tile is wrapped on both axes by the map size, whether or not the map loops.
std::int32_t FieldMapController::GetZoneAt(const eng::Vector3& tile) const {
    const FieldEntity* map = GetCurrentMap();
    const auto* encounters =
        map != nullptr ? dynamic_cast<const EncounterMap*>(map->tileGrid.get()) : nullptr;
    // This return also covers a missing map, for which GetMapSize would throw.
    if (encounters == nullptr)
        return 0;
    const eng::Vector2Int size = GetMapSize();
    // The cast cuts toward zero before the wrap, so the rest works on whole tiles.
    auto x = static_cast<std::int32_t>(tile.x);
    auto y = static_cast<std::int32_t>(tile.y);
    // On a map 20 wide, x = -3 becomes 17 and x = 43 becomes 3. The loop lifts negatives first
    // because % keeps the sign in C++, and the size test keeps a zero width from looping forever
    // or dividing by zero.
    if (size.x > 0) {
        while (x < 0)
            x += size.x;
        x %= size.x;
    }
    if (size.y > 0) {
        while (y < 0)
            y += size.y;
        y %= size.y;
    }
    return encounters->GetCellValue({static_cast<float>(x), static_cast<float>(y)});
}

// With no table or no current entry the area id is 1, so the area rules get a usable id on foot as
// well.
std::int32_t FieldMapController::GetCurrentAreaIdOrOne() const {
    const TransportEntry* entry = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    return entry != nullptr ? entry->id : 1;
}

std::int32_t FieldMapController::GetCurrentAreaKindOrOne() const {
    const TransportEntry* entry = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    return entry != nullptr ? entry->kind : 1;
}

// Tests what lies one step ahead of the actor, in order: a transport to board, event objects under
// the probe point, then characters on the target tile. The position comes from the actor, but
// direction and facing come from the player, so player_ must be set.
void FieldMapController::CheckStepTriggers(FieldActor& actor) {
    FieldActor& player = *player_;
    const eng::Rect rect = GetLoopRect();
    const eng::Vector3 p = actor.transform()->position();
    const eng::Vector2 m = player.GetRecentDirection();
    const eng::Vector3 f = player.GetFacing();
    // Two points are used. With p at (32, 48) and both direction and facing (1, 0), next is (48,
    // 48), a full tile on, while probe is (40, 48), on the edge between the tiles.
    const eng::Vector3 next = AdjustHeight({p.x + m.x * 16.0f, p.y + m.y * 16.0f, p.z});
    const eng::Vector3 target = LoopMapUtil::WrapPosition(next, rect);
    const eng::Vector2 probe{p.x + f.x * 16.0f * 0.5f, p.y + f.y * 16.0f * 0.5f};

    if (IsMapFlagSet() && areaState_ != nullptr) {
        const std::int32_t zoneAhead = GetZoneAt(WorldToTile(target));
        const std::int32_t zoneHere = GetZoneAt(WorldToTile(LoopMapUtil::WrapPosition(p, rect)));
        const FieldEntity* map = GetCurrentMap();
        // The area event of a step is the transport the party steps onto.
        const std::int32_t event =
            areaState_->FindBoardable(&actor, target, zoneHere, zoneAhead, map != nullptr ? map->GetId() : 0);
        if (event > 0) {
            // Boarding takes the unwrapped next position and ends the check: no event object is
            // started and no character is bumped by the same step.
            BoardTransport(event, actor, next);
            return;
        }
    }
    ServiceHub::Instance().GetSideHook<AreaRules>().OnStepTest(GetCurrentAreaIdOrOne());

    // A trigger may register or drop members: walk a copy.
    const std::vector<eng::Ref<GroupMember>> members = ObjectGroupRegistry::Instance().GetAll();
    for (const eng::Ref<GroupMember>& member : members) {
        if (!member)
            continue;
        if (auto* event = member->gameObject()->GetComponent<FieldEventObject>()) {
            if (!eng::Alive(event) || event->disabled)
                continue;
            const eng::Vector3 at = event->transform()->position();
            // The heights must match exactly, so an event on another height does not react to an
            // actor passing over or under it.
            if (at.z != p.z)
                continue;
            const eng::Vector2 half = event->GetTriggerSize() * 0.5f;
            // The edges count as inside. An event at x = 48 with a trigger width of 16 spans 40 to
            // 56, so a probe at 40, half a tile from its neighbour, already hits it.
            const bool inside = probe.x >= at.x - half.x && probe.x <= at.x + half.x &&
                                probe.y >= at.y - half.y && probe.y <= at.y + half.y;
            if (inside && event->AcceptsDirection({f.x, f.y}) && host_ != nullptr)
                host_->StartObjectSequence(event, event->GetEventName(), actor.gameObject());
            // A member with a live, enabled event at this height is handled as an event alone and
            // is not tried as a character to bump.
            continue;
        }
        FieldNpcActor* other = MapActorOf(member);
        if (other == nullptr || !(StepSpotOf(*other) == target) || moveController_ == nullptr)
            continue;
        if (FieldMoveBehaviour* entry = moveController_->FindBehaviour(other))
            entry->OnBumpedBy(actor, p);
    }
}

// For a move across a corner, looks at the two cells beside the path and at the diagonal cell
// itself. The player is tested first, and touching it ends the check before other characters are
// asked.
void FieldMapController::CheckDiagonalContact(FieldActor& actor, const eng::Vector2& move) {
    const eng::Vector3 p = actor.transform()->position();
    // Each axis contributes a full tile or nothing: a move of (0.7, -0.7) gives dx = 16 and dy =
    // -16. The zero test keeps a straight move from gaining an offset on the other axis.
    const float dx = move.x != 0.0f ? 16.0f * eng::Mathf::Sign(move.x) : 0.0f;
    const float dy = move.y != 0.0f ? 16.0f * eng::Mathf::Sign(move.y) : 0.0f;
    const eng::Vector3 horizontal{p.x + dx, p.y, p.z};
    const eng::Vector3 vertical{p.x, p.y + dy, p.z};
    const eng::Vector3 diagonal =
        LoopMapUtil::WrapPosition(AdjustHeight({p.x + dx, p.y + dy, p.z}), GetLoopRect());

    FieldActor& player = *player_;
    // Where the player's step began, not where it goes.
    const eng::Vector3 q = player.IsStepping() ? player.GetStepFrom() : player.transform()->position();
    // The comparison with the player uses the side cells alone; the diagonal cell is compared for
    // the other characters below.
    if (q == horizontal || q == vertical) {
        actor.ContactPlayer(player);
        return;
    }
    const std::vector<eng::Ref<GroupMember>> members = ObjectGroupRegistry::Instance().GetAll();
    for (const eng::Ref<GroupMember>& member : members) {
        FieldNpcActor* other = MapActorOf(member);
        if (other == nullptr || moveController_ == nullptr)
            continue;
        const eng::Vector3 spot = StepSpotOf(*other);
        if (!(spot == horizontal || spot == vertical || spot == diagonal))
            continue;
        FieldMoveBehaviour* entry = moveController_->FindBehaviour(other);
        // The search stops at the first behaviour that answers the bump with true. A false answer
        // lets the remaining members have their turn.
        if (entry != nullptr && entry->OnBumpedBy(actor, diagonal))
            return;
    }
}

// Tells the area rules and the tile markers where the player's current step ends, then runs the
// encounter check for the given object as if it stood there. A null object gets the announcements
// without the check.
void FieldMapController::AnnounceDestination(FieldActor* object) {
    FieldActor& player = *player_;
    const eng::Vector3 destination =
        AdjustHeight(LoopMapUtil::WrapPosition(player.GetStepTo(), GetLoopRect()));
    const eng::Vector3 tile = WorldToTile(destination);
    const std::int32_t zone = GetZoneAt(tile);
    ServiceHub::Instance().GetSideHook<AreaRules>().OnDestination(GetCurrentAreaIdOrOne(), zone);
    // The layer is derived from the destination's height, after AdjustHeight, so the markers
    // follow the level the player arrives on.
    tileMarkers_->EnterArea(static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y),
                            SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(destination.z)));
    if (object == nullptr)
        return;
    // The encounter check sees the object where the player is going, for the moment.
    const eng::Vector3 own = object->transform()->position();
    object->transform()->set_position(destination);
    if (stepController_ != nullptr)
        stepController_->CheckEncounter(*object);
    object->transform()->set_position(own);
}

// Locks stepping, tells the area rules the zone under the player, and with a host present unlocks
// again through EndStepLock before returning. Without a host the lock stays until EndStepLock is
// called from elsewhere.
void FieldMapController::BeginStepLock(bool flag) {
    stepLocked_ = true;
    if (FieldActor* player = player_.get()) {
        const eng::Vector3 here =
            AdjustHeight(LoopMapUtil::WrapPosition(player->transform()->position(), GetLoopRect()));
        ServiceHub::Instance().GetSideHook<AreaRules>().OnStepLocked(GetCurrentAreaIdOrOne(),
                                                                     GetZoneAt(WorldToTile(here)));
    }
    if (host_ == nullptr)
        return;
    // The scene host's step event is described by its name alone: it ends at once with the flag.
    EndStepLock(flag);
}

// Closes a step and picks one of three follow-ups: a waiting result callback gets the flag;
// otherwise a false flag reports onStepEnded(true); otherwise onStepEnded(false) is asked, and
// afterStepAction runs if there is no listener or it answers false. Markers and HUD are then
// brought up to date.
void FieldMapController::EndStepLock(bool flag) {
    if (stepResultCallback) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // installs a new one does not have it wiped here.
        const std::function<void(bool)> callback = std::move(stepResultCallback);
        stepResultCallback = nullptr;
        callback(flag);
        if (onStepEnded)
            onStepEnded(true);
    } else if (!flag) {
        if (onStepEnded)
            onStepEnded(true);
    } else if (!onStepEnded || !onStepEnded(false)) {
        if (afterStepAction)
            afterStepAction();
    }
    // Dropped in every branch, run or not, so an action meant for this step cannot fire at the end
    // of a later one.
    afterStepAction = nullptr;

    if (FieldActor* player = player_.get()) {
        const eng::Vector3 tile = WorldToTile(player->transform()->position());
        if (tileMarkers_ != nullptr)
            tileMarkers_->LeaveOtherAreas(static_cast<std::int32_t>(tile.x),
                                          static_cast<std::int32_t>(tile.y), player->gameObject()->layer());
    }
    // The HUD follows the area the step ended in.
    if (MapGraphics::HasInstance() && MapGraphics::Instance() != nullptr)
        MapGraphics::Instance()->RefreshAfterStep(GetCurrentAreaIdOrOne());
    // Released last: the callbacks, the marker update and the HUD refresh all run while the step
    // still counts as locked.
    stepLocked_ = false;
}

// Stops a moving actor and puts it on the centre of the tile it is over. An actor that is not
// moving is left exactly as it is, even off centre.
void FieldMapController::SettleActor(FieldActor& actor) {
    if (!actor.IsMoving())
        return;
    actor.ClearPath(true);
    const float ownZ = actor.transform()->position().z;
    const eng::Vector3 tile =
        WorldToTile(LoopMapUtil::WrapPosition(actor.transform()->position(), GetLoopRect()));
    eng::Vector3 centre = TileToWorld(tile);
    // The centre keeps the actor's own height unless a height object stands there.
    centre.z = ownZ;
    centre = AdjustHeight(centre);
    actor.transform()->set_position(centre);
    // The exact comparison works because centre.z was set to ownZ and AdjustHeight is the one call
    // that can change it since. Equal means no height object here, so layer and textures stay.
    if (centre.z == ownZ)
        return;
    const std::int32_t layer = SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(centre.z));
    actor.gameObject()->set_layer(layer);
    // The game object takes the layer itself while the actor takes an index 9 lower: layer 11
    // gives index 2.
    ApplyActorLayer(layer - 9, &actor);
}

// Applies materials to any component, the layer index to a live FieldActor, and the paired camera
// textures to a live FieldCharacter. Each cast that fails just skips its part, so callers may pass
// any map object.
void FieldMapController::ApplyActorLayer(std::int32_t layerIndex, eng::Component* object) {
    if (object == nullptr)
        return;
    // The hub's layer provider is named by the layer change alone (no rule of it is given): none is told.
    ApplyLayerMaterials(object);
    if (auto* actor = dynamic_cast<FieldActor*>(object); actor != nullptr && eng::Alive(actor))
        actor->SetLayerIndex(layerIndex);
    auto* character = dynamic_cast<FieldCharacter*>(object);
    if (character == nullptr || !eng::Alive(character))
        return;
    const bool variant = viewMode_ != 0;
    // Disabled cameras count here, so a character changing layer gets its textures even while a
    // paired camera is switched off.
    character->SetLayerTextures(PairedTexture(0, variant, true), PairedTexture(1, variant, true));
}

// Unlike ApplyActorLayer, this passes null for a disabled camera. The view switches call it for
// each map object after setting viewMode_, which selects the camera variant.
void FieldMapController::ApplyLayerTextures(eng::Component* object) {
    auto* character = dynamic_cast<FieldCharacter*>(object);
    if (character == nullptr || !eng::Alive(character))
        return;
    const bool variant = viewMode_ != 0;
    character->SetLayerTextures(PairedTexture(0, variant, false), PairedTexture(1, variant, false));
}

void FieldMapController::ApplyLayerMaterials(eng::Component* object) {
    if (object == nullptr)
        return;
    // The settings come from the flat view in every view mode. The cast also yields null for an
    // empty reference, and then the materials stay unchanged.
    if (auto* flat = dynamic_cast<FlatMapView*>(flatMapView_.get()))
        MapLayerMaterials::ApplyToObject(object, flat->GetLayerSettings());
}

// Chooses a character's tone from the zone under it. The rule is asked with the area kind, not the
// area id the step hooks use, so riding a different kind can change the tone on the same tile.
void FieldMapController::ApplyTileShading(eng::Component* object) {
    auto* character = dynamic_cast<FieldCharacter*>(object);
    if (character == nullptr || !eng::Alive(character))
        return;
    const eng::Vector3 tile =
        WorldToTile(LoopMapUtil::WrapPosition(character->transform()->position(), GetLoopRect()));
    const std::int32_t zone = GetZoneAt(tile);
    if (ServiceHub::Instance().GetSideHook<AreaRules>().IsShadedZone(GetCurrentAreaKindOrOne(), zone))
        character->ApplyReducedTone();
    else
        character->ApplyFullTone();
}

}  // namespace game
