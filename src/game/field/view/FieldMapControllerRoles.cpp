// The roles the field map controller plays for its neighbours: the actors behind the scripts' object ids,
// the map queries and map context of the field event host and the step users, and the event manager's
// script provider, object provider and map transfer handler.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/render/RenderTexture.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/LazyTextPart.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/view/ConditionLookTable.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

constexpr std::int32_t kLeaderId = 0;
// This id and the riding vehicle's lie inside the party range below, so FindActor has to deal with
// them before or apart from that range.
constexpr std::int32_t kPlayerId = -1010;
constexpr std::int32_t kRidingVehicleId = -1020;
constexpr std::int32_t kLastExtraActorId = -1032;
// Party ids count downwards: -1001 is present index 0, -1002 is index 1, and -1029 is index 28.
constexpr std::int32_t kFirstPartyId = -1001;
constexpr std::int32_t kLastPartyId = -1029;

// The formation's slots in the shared slot order (slot order without one), only those holding a member.
std::vector<std::int32_t> PresentSlots() {
    const std::vector<std::int32_t> occupied = UserDataManager::Instance().GetOccupiedSlots();
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr || context->partySlotOrder.empty())
        return occupied;
    std::vector<std::int32_t> present;
    // The shared order decides the sequence and the occupied slots decide membership. With the
    // order 2, 0, 1 and slot 0 empty, the result is 2, 1.
    for (const std::int32_t slot : context->partySlotOrder)
        if (std::find(occupied.begin(), occupied.end(), slot) != occupied.end())
            present.push_back(slot);
    return present;
}

// The party's character with the instance id, as the user data holds it (changes stay); null without one.
OwnedCharacter* FindPartyMember(std::int32_t memberId) {
    // The pointer belongs to the user data, so use it at once rather than storing it.
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetId() == memberId)
            return character.get();
    return nullptr;
}

}  // namespace

// Hands out plain pointers to this controller, so UnregisterRoles has to run before the controller
// goes away. The host and the event manager are independent, and either may be absent.
void FieldMapController::RegisterRoles() {
    if (host_ != nullptr) {
        host_->SetMapQueries(this);
        host_->SetMapContext(this);
        host_->SetEncounterAreaSource(this);
        host_->SetInteractionGuard(this);
        host_->CreateMoveSequencer();
        host_->SetMoveValue([this] { OnScriptedMoveEnded(); });
    }
    if (IFieldEventManager* manager = FieldEventSeams::Current().manager) {
        manager->SetScriptProvider(this);
        manager->SetObjectProvider(this);
        manager->SetMapTransferHandler(this);
        manager->SetLoaderHost(this);
    }
}

// A host role is cleared only while it still points to this controller. If another controller has
// registered in the meantime, its roles stay intact.
void FieldMapController::UnregisterRoles() {
    if (host_ != nullptr) {
        if (host_->GetMapQueries() == this)
            host_->SetMapQueries(nullptr);
        if (host_->GetMapContext() == this)
            host_->SetMapContext(nullptr);
        if (host_->GetEncounterAreaSource() == this)
            host_->SetEncounterAreaSource(nullptr);
        if (host_->GetInteractionGuard() == this)
            host_->SetInteractionGuard(nullptr);
    }
    if (IFieldEventManager* manager = FieldEventSeams::Current().manager) {
        manager->ClearScriptProvider(this);
        manager->ClearObjectProvider(this);
        manager->ClearMapTransferHandler(this);
        manager->ClearLoaderHost(this);
    }
}

// --- script ids ---

FieldActor* FieldMapController::GetExtraActor(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(extraActors_.size()))
        return nullptr;
    return extraActors_[static_cast<std::size_t>(index)].get();
}

// Goes from a present index to a slot and then to the actor stored under that slot. If the present
// slots are 2, 1, index 0 gives the actor of slot 2. An index or slot out of range gives null.
FieldActor* FieldMapController::GetPartyActor(std::int32_t presentIndex) const {
    const std::vector<std::int32_t> slots = PresentSlots();
    if (presentIndex < 0 || presentIndex >= static_cast<std::int32_t>(slots.size()))
        return nullptr;
    const std::int32_t slot = slots[static_cast<std::size_t>(presentIndex)];
    if (slot < 0 || slot >= static_cast<std::int32_t>(partyActors_.size()))
        return nullptr;
    return partyActors_[static_cast<std::size_t>(slot)].get();
}

// The id has to belong to an owned character and also appear in the formation. The first slot
// holding it decides, and a slot without an actor entry gives null.
FieldActor* FieldMapController::GetPartyActorOfCharacter(std::int32_t characterId) const {
    if (FindPartyMember(characterId) == nullptr)
        return nullptr;
    const auto& formation = UserDataManager::Instance().Formation();
    for (std::size_t slot = 0; slot < formation.size(); ++slot)
        if (formation[slot] != nullptr && formation[slot]->GetCharacterId() == characterId)
            return slot < partyActors_.size() ? partyActors_[slot].get() : nullptr;
    return nullptr;
}

// Empty slots stay in the result as null entries, unlike in PresentSlots, so positions here are
// not present indexes. A slot number outside the formation also becomes null, which keeps the
// length equal to that of the shared order.
std::vector<std::shared_ptr<FormationEntry>> FieldMapController::GetPartyInSlotOrder() const {
    const auto& formation = UserDataManager::Instance().Formation();
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr || context->partySlotOrder.empty())
        return {formation.begin(), formation.end()};
    std::vector<std::shared_ptr<FormationEntry>> ordered;
    for (const std::int32_t slot : context->partySlotOrder)
        ordered.push_back(slot >= 0 && slot < static_cast<std::int32_t>(formation.size())
                              ? formation[static_cast<std::size_t>(slot)]
                              : nullptr);
    return ordered;
}

// The result counts filled slots in the shared order and is therefore what GetPartyActor expects,
// not a slot number. It is -1 when the character is not in the formation.
std::int32_t FieldMapController::GetPresentIndexOfCharacter(std::int32_t characterId) const {
    const auto& formation = UserDataManager::Instance().Formation();
    const std::vector<std::int32_t> slots = PresentSlots();
    for (std::size_t n = 0; n < slots.size(); ++n) {
        const auto slot = static_cast<std::size_t>(slots[n]);
        if (slot < formation.size() && formation[slot] != nullptr &&
            formation[slot]->GetCharacterId() == characterId)
            return static_cast<std::int32_t>(n);
    }
    return -1;
}

std::int32_t FieldMapController::ResolveScriptId(std::int32_t id) const {
    // Other ids pass through untouched; just the player's id depends on the current leader and the
    // running event.
    if (id != kPlayerId)
        return id;
    // The leader's look: the keyed actor that shows the leader in its condition's look, else the id the
    // running event gives the leader.
    const std::int32_t slot = GetLeaderSlot();
    const auto leader = slot >= 0 ? UserDataManager::Instance().GetPartyCharacterAt(slot) : nullptr;
    const std::int32_t entity =
        leader != nullptr && conditionLooks_ != nullptr ? conditionLooks_->GetEntityId(*leader) : -1;
    // Entity ids are positive, while FindActor expects keyed actors as negative ids, so entity 45
    // is returned as -45.
    if (entity > 0)
        return -entity;
    const IFieldEventManager* manager = FieldEventSeams::Current().manager;
    // The manager may answer with the player's id again, and without a manager the id comes back
    // as it was. FindActor handles both by falling back to the leader slot.
    return manager != nullptr ? manager->GetLeaderObjectId() : id;
}

// The order of the tests matters because the id ranges overlap: the single ids come first, then
// the extra actors, the party range, the character and key range, and last the placed objects.
// Null means that no actor was found.
FieldActor* FieldMapController::FindActor(std::int32_t id) const {
    if (id == kLeaderId)
        return dynamic_cast<FieldActor*>(leaderObject_.get());
    if (id == kPlayerId) {
        // Resolved once: an answer that is the leader's look again is the leader slot's party actor.
        const std::int32_t resolved = ResolveScriptId(id);
        // The recursion is one level deep at most, since the id passed on is no longer the
        // player's.
        if (resolved != kPlayerId)
            return FindActor(resolved);
        const std::int32_t slot = GetLeaderSlot();
        return slot >= 0 && slot < static_cast<std::int32_t>(partyActors_.size())
                   ? partyActors_[static_cast<std::size_t>(slot)].get()
                   : nullptr;
    }
    // The vehicle is given only while the location state holds a ride. Otherwise this id falls
    // through to the search of the map objects at the end.
    if (id == kRidingVehicleId && FieldLocationState::Instance().ride.has_value())
        return ridingVehicle_.get();
    // Extra ids also count downwards, so the first one gives index 0 and the next lower one index
    // 1. GetExtraActor checks the index against the list.
    if (id <= kFirstExtraActorId && id >= kLastExtraActorId)
        return GetExtraActor(kFirstExtraActorId - id);
    if (id < kLastExtraActorId) {
        eng::Debug::Log(fmt::format("FieldMapController: no actor has the script id {}", id));
        return nullptr;
    }
    // -1020 without a ride is looked up like a placed id, inside the party range though it is.
    if (id <= kFirstPartyId && id >= kLastPartyId && id != kRidingVehicleId)
        return GetPartyActor(kFirstPartyId - id);
    if (id >= -1000 && id <= -1) {
        // A character in the formation takes precedence over a keyed actor with the same number.
        // For -7, character 7 at present index 2 gives the party actor of index 2; if character 7
        // is absent, the actor stored under key 7 is used.
        const std::int32_t present = GetPresentIndexOfCharacter(-id);
        if (present >= 0)
            return GetPartyActor(present);
        const auto found = actorsByKey_.find(-id);
        return found != actorsByKey_.end() ? found->second.get() : nullptr;
    }
    // A positive id (and -1020 without a ride): the first map object placed with that id.
    for (const eng::Ref<eng::Component>& object : mapObjects_) {
        if (!object)
            continue;
        const auto* mapObject = object->gameObject()->GetComponent<MapObjectComponent>();
        if (mapObject != nullptr && mapObject->data != nullptr && mapObject->data->id == id)
            return object->gameObject()->GetComponent<FieldActor>();
    }
    return nullptr;
}

// No value means that the map, the entry or its asset is missing. An asset with empty text still
// gives a value, so callers can tell the two apart.
std::optional<std::string> FieldMapController::GetMapText(const std::string& name) const {
    const FieldEntity* map = GetCurrentMap();
    const LazyTextPart* entry = map != nullptr ? map->FindViewEntry(name) : nullptr;
    const eng::TextAsset* asset = entry != nullptr ? entry->GetAsset() : nullptr;
    if (asset == nullptr)
        return std::nullopt;
    return asset->text();
}

// --- map queries ---

eng::Vector2 FieldMapController::WorldToCell(const eng::Vector3& world) const {
    const eng::Vector3 tile = WorldToTile(world);
    return eng::Vector2{tile.x, tile.y};
}

eng::Vector3 FieldMapController::CellToWorld(const eng::Vector2& cell) const {
    return TileToWorld(eng::Vector3{cell.x, cell.y, 0.0f});
}

// Compares whole cells in x and y and ignores height. The first active map object on the player's
// cell with a positive event id wins. When the answer is false, the id argument is left as it was.
bool FieldMapController::TryGetEventIdAtPlayer(std::int32_t& id) {
    const FieldActor* player = player_.get();
    if (player == nullptr)
        return false;
    const eng::Vector2 at = WorldToCell(player->gameObject()->transform()->position());
    for (const eng::Ref<eng::Component>& object : mapObjects_) {
        if (!object || !object->gameObject()->activeSelf())
            continue;
        const auto* mapObject = object->gameObject()->GetComponent<MapObjectComponent>();
        if (mapObject == nullptr || mapObject->data == nullptr || mapObject->data->eventIdA <= 0)
            continue;
        const eng::Vector2 cell = WorldToCell(object->gameObject()->transform()->position());
        if (cell.x == at.x && cell.y == at.y) {
            id = mapObject->data->eventIdA;
            return true;
        }
    }
    return false;
}

std::optional<std::string> FieldMapController::GetScriptText(const std::string& eventName) {
    return GetMapText(eventName);
}

// True means that the callback is kept and will run from the player's listener. False means that
// it was not stored, so the caller has to act on its own.
bool FieldMapController::DeferUntilStepEnd(std::function<void()> callback) {
    FieldActor* player = player_.get();
    if (player == nullptr || !player->IsStepping() || !callback)
        return false;
    // There is room for one request: a second one made before the listener fires replaces the
    // first, and the listener already in place serves it.
    deferredRequest_ = std::move(callback);
    if (deferListener_ == nullptr) {
        // The shared pointer is kept in a member because RunDeferredRequest needs the same pointer
        // to remove the listener.
        deferListener_ =
            std::make_shared<FieldActor::Listener>([this](FieldActor& actor) { RunDeferredRequest(actor); });
        player->AddListener(deferListener_);
    }
    return true;
}

void FieldMapController::RunDeferredRequest(FieldActor& player) {
    // The listener and the stored request are cleared before the callback runs. The callback may
    // therefore defer something new, which would be wiped out if the clearing came afterwards.
    player.RemoveListener(deferListener_);
    deferListener_ = nullptr;
    // Moving into a local keeps the callable alive while it runs, and the member is set to null
    // afterwards because a moved-from function has no specified content.
    const std::function<void()> request = std::move(deferredRequest_);
    deferredRequest_ = nullptr;
    if (request)
        request();
}

eng::Texture* FieldMapController::CaptureTransitionTexture(float factor, bool /*entryFlag*/,
                                                           const CaptureAdjuster& adjuster) {
    // The whole map at its own scale, unless the transition adjusts the capture.
    std::int32_t cullingMask = -1;
    float scale = 1.0f;
    // The adjuster can change the mask and the scale before the capture. Without one, the mask
    // stays at -1, which has all bits set, and the scale stays at 1.
    if (adjuster)
        adjuster(factor, cullingMask, cullingMask, scale);
    eng::Texture* texture = nullptr;
    // Only a null reference is absorbed here, and the result is then null, so callers must accept
    // a missing texture. Other exceptions pass through.
    try {
        texture = CaptureMap(scale, cullingMask, 0, false);
    } catch (const eng::NullReferenceException& error) {
        // The transition plays without the map's picture.
        eng::Debug::LogWarning(fmt::format("The transition has no picture of the map: {}", error.what()));
    }
    return texture;
}

// --- map context ---

eng::Component* FieldMapController::GetObject(std::int32_t id) const {
    return FindActor(id);
}

eng::GameObject* FieldMapController::GetSceneObject(std::int32_t number) const {
    FieldActor* actor = FindActor(number);
    return actor != nullptr ? actor->gameObject() : nullptr;
}

// Searches the area objects by their own data ids, without the special id ranges of FindActor. The
// first object with the id decides, even if it has no actor and the result is null.
FieldActor* FieldMapController::GetAreaObject(std::int32_t id) const {
    for (const eng::Ref<eng::Component>& object : areaObjects_) {
        if (!object)
            continue;
        const auto* mapObject = object->gameObject()->GetComponent<MapObjectComponent>();
        if (mapObject != nullptr && mapObject->data != nullptr && mapObject->data->id == id)
            return object->gameObject()->GetComponent<FieldActor>();
    }
    return nullptr;
}

void FieldMapController::ApplyMemberRecord(std::int32_t memberId, std::int32_t recordId) {
    // The record is a condition row by its id; the member gets that row's condition.
    const ConditionRecord* condition = RecordLookup::Find<ConditionRecord>(recordId);
    // A missing condition is logged, while a member who is unknown or has no status is passed over
    // silently below.
    if (condition == nullptr) {
        eng::Debug::LogWarningFormat("FieldMapController: no condition record {} to give member {}", recordId,
                                     memberId);
        return;
    }
    if (OwnedCharacter* member = FindPartyMember(memberId))
        if (PartyMemberStatus* status = member->GetParameters())
            BattleUtility::AddConditionByKey(status, condition->GetConditionId(), true);
}

void FieldMapController::ApplyMemberLoss(std::int32_t memberId, std::int32_t amount, bool mayKnockOut) {
    OwnedCharacter* member = FindPartyMember(memberId);
    PartyMemberStatus* status = member != nullptr ? member->GetParameters() : nullptr;
    // A member already at 0 is left out, which also keeps the lower limit of 1 below from bringing
    // one back.
    if (status == nullptr || amount <= 0 || status->GetCurrentHp() <= 0)
        return;
    // Without leave to knock out, a loss stops at 1.
    status->SetCurrentHp(std::max(status->GetCurrentHp() - amount, mayKnockOut ? 0 : 1));
}

// Adds to the current points of a member who still has some, so it cannot revive one at 0. The
// plain sum is handed to the status: 40 and 25 give 65.
void FieldMapController::ApplyMemberValue(std::int32_t memberId, std::int32_t amount) {
    OwnedCharacter* member = FindPartyMember(memberId);
    PartyMemberStatus* status = member != nullptr ? member->GetParameters() : nullptr;
    if (status == nullptr || amount <= 0 || status->GetCurrentHp() <= 0)
        return;
    status->SetCurrentHp(status->GetCurrentHp() + amount);
}

// --- the event manager's object provider ---

eng::GameObject* FieldMapController::GetObject(std::int32_t id) {
    // This non-const overload gives the game object, while the const one gives the actor as a
    // component. Which one a call gets depends on whether it goes through a const controller.
    FieldActor* actor = FindActor(id);
    return actor != nullptr ? actor->gameObject() : nullptr;
}

eng::GameObject* FieldMapController::GetPlayerObject() {
    FieldActor* player = player_.get();
    return player != nullptr ? player->gameObject() : nullptr;
}

// The reverse of the party branch in FindActor: present index 2 becomes -1003, which leads back to
// index 2. The id follows the current formation and slot order, so it should not be kept across a
// change of either.
std::int32_t FieldMapController::GetPartyObjectId(std::int32_t characterNumber) {
    const std::int32_t present = GetPresentIndexOfCharacter(characterNumber);
    return present >= 0 ? kFirstPartyId - present : -1;
}

void FieldMapController::Show(std::int32_t id, float seconds) {
    FieldActor* actor = FindActor(id);
    if (actor == nullptr)
        return;
    // The object is activated in both cases. Without a fade, the alpha is set to full so that a
    // value left by an earlier fade does not keep the actor faint.
    actor->gameObject()->SetActive(true);
    if (seconds > 0.0f)
        actor->FadeIn(seconds);
    else
        actor->ApplyAlpha(1.0f);
}

// A positive time starts a fade and leaves the active flag alone here; zero or less switches the
// object off at once.
void FieldMapController::Hide(std::int32_t id, float seconds) {
    FieldActor* actor = FindActor(id);
    if (actor == nullptr)
        return;
    if (seconds > 0.0f)
        actor->FadeOut(seconds);
    else
        actor->gameObject()->SetActive(false);
}

void FieldMapController::RefreshDrawOrder(eng::GameObject& object) {
    auto* actor = object.GetComponent<FieldActor>();
    if (actor == nullptr)
        return;
    // Placing the actor where it stands sorts it by its (new) layer again.
    const eng::Vector3 facing = actor->GetFacing();
    // The layer is read from the game object, so it has to be changed there before this call. The
    // same layer then gives both the new z and the layer passed to Place, which keeps the two in
    // step.
    const std::int32_t layer = SortingLayerUtil::ToLayerOrNone(object.layer());
    const eng::Vector3 at = actor->transform()->position();
    actor->Place(eng::Vector3{at.x, at.y, static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer))},
                 layer, DirectionUtil::ToFlags(eng::Vector2{facing.x, facing.y}));
}

void FieldMapController::TakePlaceOf(std::int32_t targetId, std::int32_t sourceId) {
    FieldActor* target = FindActor(targetId);
    FieldActor* source = FindActor(sourceId);
    // Both actors must be found, and two ids can lead to the same actor, in which case there is
    // nothing to copy.
    if (target == nullptr || source == nullptr || target == source)
        return;
    target->CopyPlacementFrom(*source);
}

void FieldMapController::BindToPlayer(std::int32_t id) {
    FieldActor* actor = FindActor(id);
    // The player is left out because it cannot be bound to itself, even when the id reaches it
    // through the party or the leader.
    if (actor == nullptr || actor == player_.get())
        return;
    // Binding the same actor again, even through a different id, leaves a single entry because
    // actors are compared rather than ids.
    if (std::find(boundToPlayer_.begin(), boundToPlayer_.end(), actor) == boundToPlayer_.end())
        boundToPlayer_.emplace_back(actor);
}

}  // namespace game
