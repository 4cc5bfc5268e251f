// The field map controller's party and actor graphics: which member leads, which field graphic a member
// shows, and the graphics of the player, the party actors, the vehicles, the extra and the keyed actors.

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/render/FieldMapMarker.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/render/TransportTable.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/ConditionLookTable.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// A formation entry counts as filled only when its int B is 1 or more, so a null entry and a zero
// entry both read as an empty slot. RefreshExtraActorGraphics matches the same value against the
// ids of the owned characters.
bool IsPresent(const UserDataManager::EntryPtr& entry) {
    return entry != nullptr && entry->GetIntB() >= 1;
}

// Matches column 1 of the character's condition records. A character without a status holds no
// condition, and null records are skipped.
bool HoldsCondition(const OwnedCharacter& character, std::int32_t conditionId) {
    const PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        return false;
    const auto& conditions = status->Conditions();
    return std::any_of(conditions.begin(), conditions.end(), [conditionId](const ConditionRecord* record) {
        return record != nullptr && record->GetInt(1) == conditionId;
    });
}

// Text 0 of a row, lower-cased: a graphic's key.
std::string LowerAscii(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Returns the saved leader slot while a character stands there, else the first filled slot, else
// -1. Although const, it writes back to the location state: with 2 saved, slots 0 and 2 empty and
// slot 1 filled, it returns 1 and saves 1. With -1 saved it also returns 1, but the save stays at
// -1.
std::int32_t FieldMapController::GetLeaderSlot() const {
    UserDataManager& data = UserDataManager::Instance();
    const auto count = static_cast<std::int32_t>(data.Formation().size());
    FieldLocationState& location = FieldLocationState::Instance();
    const std::int32_t saved = location.location.leaderSlot;
    if (saved >= 0 && data.GetPartyCharacterAt(saved) != nullptr)
        return saved;
    std::int32_t result = -1;
    for (std::int32_t slot = 0; slot < count; ++slot)
        if (data.GetPartyCharacterAt(slot) != nullptr) {
            result = slot;
            break;
        }
    // A saved choice that no longer stands is replaced; no choice stays no choice.
    if (saved >= 0 && result != saved)
        location.SetLeaderSlot(result);
    return result;
}

// Goes from slot to character, from the character's id and progress to a Table76 row (columns 1
// and 2), and from that row's column 5 to the Table68 row. It never returns null: an empty slot or
// a graphic without a row throws, so callers must pass a slot that is filled.
const MasterRecord* FieldMapController::GetGraphicRowForSlot(std::int32_t slot) const {
    const auto character = UserDataManager::Instance().GetPartyCharacterAt(slot);
    if (character == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapController: no party member stands at slot {} to show", slot));
    const std::int32_t number = character->GetCharacterId();
    const std::int32_t progress = character->GetProgressId();
    std::int32_t graphicId = 0;
    if (MasterData::HasInstance())
        if (const auto* rows = MasterData::Instance()->GetAll<Table76Record>())
            for (const Table76Record& row : *rows)
                if (row.GetInt(1) == number && row.GetInt(2) == progress) {
                    // The first matching row wins. When none matches, the id stays 0 and the
                    // lookup below is made with 0.
                    graphicId = row.GetInt(5);
                    break;
                }
    const MasterRecord* graphic =
        MasterData::HasInstance() ? MasterData::Instance()->Get<Table68Record>(graphicId) : nullptr;
    if (graphic == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapController: the field graphic {} of slot {} has no row", graphicId, slot));
    return graphic;
}

// Null means only that the party has no leader. A leader whose graphic row cannot be found raises
// the exception of GetGraphicRowForSlot instead.
const MasterRecord* FieldMapController::GetLeaderGraphicRow() const {
    const std::int32_t slot = GetLeaderSlot();
    return slot == -1 ? nullptr : GetGraphicRowForSlot(slot);
}

// Looks up the graphic row as well as the slot, so a leader that cannot be drawn throws here and
// is not handed out.
std::shared_ptr<OwnedCharacter> FieldMapController::GetLeaderCharacter() const {
    const std::int32_t slot = GetLeaderSlot();
    if (slot == -1 || GetLeaderGraphicRow() == nullptr)
        return nullptr;
    return UserDataManager::Instance().GetPartyCharacterAt(slot);
}

// Finds the slot of the n-th filled entry, counting from 0 in the run context's slot order, or in
// plain slot order when there is none. With order 2, 0, 1, slot 0 empty and n = 1, slot 2 is
// counted first, slot 0 is passed over and slot 1 is returned. The result is -1 when fewer than n
// + 1 slots are filled.
std::int32_t FieldMapController::GetNthPresentSlot(std::int32_t n) const {
    const auto& entries = UserDataManager::Instance().Formation();
    std::vector<std::int32_t> order;
    if (const RunContext* context = SharedContext::GetCurrent(); context != nullptr)
        order = context->partySlotOrder;
    if (order.empty())
        for (std::size_t slot = 0; slot < entries.size(); ++slot)
            order.push_back(static_cast<std::int32_t>(slot));
    std::int32_t seen = 0;
    for (const std::int32_t slot : order) {
        // The order list comes from the context and not from the formation, so each slot is
        // checked against the entry count before it is used as an index.
        const bool present =
            slot >= 0 && slot < static_cast<std::int32_t>(entries.size()) && IsPresent(entries[slot]);
        // The counter moves only for filled slots, because the right side is not evaluated when
        // present is false.
        if (present && seen++ == n)
            return slot;
    }
    return -1;
}

// Gives null until there is a builder. The builder gets the name both as written and lower-cased;
// a row without string columns passes two empty strings.
std::shared_ptr<const FieldGraphic> FieldMapController::GetGraphicOf(const MasterRecord& row) const {
    if (builder_ == nullptr)
        return nullptr;
    const std::string name = row.StringColumnCount() > 0 ? row.GetString(0) : std::string();
    return builder_->GetGraphic(row, name, LowerAscii(name));
}

// The force flag reaches the party actors alone, where it decides whether empty slots that already
// show something are reset.
void FieldMapController::RefreshGraphics(bool force) {
    RefreshPlayerGraphic(false);
    RefreshPartyActorGraphics(force);
    // Has to follow RefreshPlayerGraphic, which plays the leader's plain graphic and would
    // otherwise cover the look chosen by the leader's conditions.
    RefreshPlayerGraphicOverride();
    RefreshVehicleGraphic();
    RefreshMarkers();
    RefreshExtraActorGraphics();
}

// Also false when there is no area state, which sends RefreshPlayerGraphic(false) into its riding
// branch, where the player's graphic is not played.
bool FieldMapController::IsAreaKindOne() const {
    return areaState_ != nullptr && areaState_->IsWalking();
}

bool FieldMapController::HasCurrentArea() const {
    return areaState_ != nullptr && areaState_->GetCurrentEntry() != nullptr;
}

std::int32_t FieldMapController::GetCurrentAreaGraphicId() const {
    const TransportEntry* entry = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    return entry != nullptr ? entry->graphicId : 0;
}

// The area state shows the leader through its walking form.
void FieldMapController::SetAreaLeaderGraphic(const std::shared_ptr<const FieldGraphic>& graphic) {
    if (areaState_ == nullptr)
        return;
    // The player is left out when it is itself the walking actor, since the callers decide
    // separately whether the player's own graphic may change.
    if (FieldActor* walking = areaState_->GetWalkingActor(); walking != nullptr && walking != player_.get())
        walking->ApplyGraphic(graphic);
}

// With keepActor true the leader's graphic goes onto the player in whatever area it is; with false
// that happens only while walking. The area state's walking form is updated in both cases, so it
// is right when the ride ends.
void FieldMapController::RefreshPlayerGraphic(bool keepActor) {
    const std::int32_t slot = GetLeaderSlot();
    if (slot == -1)
        return;
    const MasterRecord* row = GetGraphicRowForSlot(slot);
    if (row == nullptr)
        return;
    const std::shared_ptr<const FieldGraphic> graphic = GetGraphicOf(*row);
    SetAreaLeaderGraphic(graphic);
    FieldActor* player = player_.get();
    // While riding, a busy visual only stores the graphic as pending and leaves the scroll alone.
    // An idle one has the scroll set from the ride's graphic id, provided there is a current area.
    if (!keepActor && !IsAreaKindOne()) {
        // Riding: the player keeps the ride's graphic; the leader's waits when the visual is busy.
        if (player != nullptr && player->IsVisualBusy())
            player->SetPendingGraphic(graphic);
        else if (HasCurrentArea())
            SetScrollForGraphic(GetCurrentAreaGraphicId());
        return;
    }
    if (player != nullptr) {
        player->ResetMotion();
        player->PlayGraphic(graphic);
    }
    // Column 0 of the graphic row is its id. The scroll is set even when there is no player actor.
    SetScrollForGraphic(row->GetInt(0));
}

// Lays the graphic of a condition look over the one RefreshPlayerGraphic has set. The look is an
// actor from the table that only lends its graphic; the player actor itself stays. Without a
// matching look nothing changes.
void FieldMapController::RefreshPlayerGraphicOverride() {
    const std::int32_t slot = GetLeaderSlot();
    if (slot == -1 || GetGraphicRowForSlot(slot) == nullptr)
        return;
    const auto character = UserDataManager::Instance().GetPartyCharacterAt(slot);
    if (character == nullptr || character->GetParameters() == nullptr || conditionLooks_ == nullptr)
        return;
    FieldActor* look = conditionLooks_->GetLook(*character);
    if (look == nullptr)
        return;
    SetAreaLeaderGraphic(look->GetGraphic());
    // On a ride only the walking form takes the look. Without a current area the player still
    // takes it, unlike in RefreshPlayerGraphic, which then leaves the player's graphic as it is.
    if (HasCurrentArea() && !IsAreaKindOne())
        return;
    if (FieldActor* player = player_.get())
        player->ApplyGraphic(look->GetGraphic());
}

void FieldMapController::PrepareCameraMarker() {
    if (areaState_ == nullptr)
        return;
    // The callback holds a plain pointer to this controller, so the area state must not call it
    // once the controller is gone. It is set before GetEntryGraphic is asked for the marker's
    // graphic below.
    areaState_->SetGraphicLookup(
        [this](std::int32_t characterKey) { return FindCharacterGraphic(characterKey); });
    const std::int32_t areaId = FindPerspectiveAreaId();
    PerspectiveFieldCamera* camera = perspectiveCamera_.get();
    if (camera == nullptr || areaState_->Find(areaId) == nullptr)
        return;
    camera->PlayMarkerGraphic(areaState_->GetEntryGraphic(areaId));
}

// Takes the first entry in table order whose kind is one of the perspective kinds. 0 stands for
// none, and PrepareCameraMarker then looks up 0 like any other id.
std::int32_t FieldMapController::FindPerspectiveAreaId() const {
    const TransportTable* table = areaState_ != nullptr ? areaState_->GetTable() : nullptr;
    if (table == nullptr)
        return 0;
    for (const TransportEntry* entry : table->Entries())
        if (entry != nullptr && FieldConstants::Contains(FieldConstants::PerspectiveKinds(), entry->kind))
            return entry->id;
    return 0;
}

std::shared_ptr<const FieldGraphic> FieldMapController::FindCharacterGraphic(
    std::int32_t characterKey) const {
    // The rows are keyed as the keyed actors are (RefreshKeyedActorGraphics).
    if (!MasterData::HasInstance())
        return nullptr;
    // The key is translated before the search, so in view mode 2 the row found may be that of the
    // alternative id and not of the key passed in.
    const std::int32_t key = ResolveGraphicId(characterKey);
    if (const auto* rows = MasterData::Instance()->GetAll<CharacterRecord>())
        for (const CharacterRecord& row : *rows)
            if (row.GetInt(0) == key)
                return GetGraphicOf(row);
    return nullptr;
}

// Only view mode 2 asks the hook for a replacement. A missing hook or a hook without an
// alternative leaves the id as it is, so callers can pass ids through here in any mode.
std::int32_t FieldMapController::ResolveGraphicId(std::int32_t id) const {
    if (viewMode_ != 2)
        return id;
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    const std::optional<std::int32_t> alternative =
        hook != nullptr ? hook->GetAlternativeGraphicId(id) : std::nullopt;
    return alternative.value_or(id);
}

// Null means that the area state does not know the object. An entry that comes back may be
// unchanged, so the result does not tell whether a new graphic was set.
TransportEntry* FieldMapController::SetObjectGraphicForAction(std::int32_t action, std::int32_t objectId) {
    TransportEntry* entry = areaState_ != nullptr ? areaState_->Find(objectId) : nullptr;
    if (entry == nullptr)
        return nullptr;
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    // The hook first turns the action into a flag, then the object id and the flag into a graphic
    // id. Without a hook the id is 0, which counts as no change.
    const std::int32_t graphicId =
        hook != nullptr ? hook->GetObjectGraphicId(objectId, hook->GetActionGraphicFlag(action)) : 0;
    const MasterRecord* row = graphicId > 0 && MasterData::HasInstance()
                                  ? MasterData::Instance()->Get<Table68Record>(graphicId)
                                  : nullptr;
    if (row == nullptr)
        return entry;
    // The entry keeps the new id because GetCurrentAreaGraphicId reads it later for the scroll
    // position; changing the actor alone would leave the scroll on the old graphic.
    entry->graphicId = graphicId;
    if (FieldActor* actor = entry->actor.get())
        actor->ApplyGraphic(GetGraphicOf(*row));
    return entry;
}

// Rebuilds the list from scratch out of the map objects, so mapObjects_ must be filled before.
// ShowObjectGroup appends the markers of its group itself and does not call this.
void FieldMapController::CollectMapMarkers() {
    mapMarkers_.clear();
    for (const eng::Ref<eng::Component>& object : mapObjects_)
        if (object)
            if (auto* marker = object->gameObject()->GetComponent<FieldMapMarker>())
                mapMarkers_.emplace_back(marker);
}

// Markers where either value is 0 are not touched and keep the state they have.
void FieldMapController::RefreshMarkers() {
    // A marker with a condition and a kind value is off only while the leader's marker list names it and the
    // ride's id list (when there is one) holds its kind. No character data holds a marker list yet, so every
    // such marker is on.
    for (const eng::Ref<FieldMapMarker>& marker : mapMarkers_)
        if (marker != nullptr && marker->conditionValue != 0 && marker->kindValue != 0)
            marker->gameObject()->SetActive(true);
}

// Pairs slot i with party actor i. With four actors and three entries of which entry 1 is empty,
// actors 0 and 2 get their member's graphic, actor 1 gets the default only if it shows nothing or
// force is set, and actor 3 always gets the default.
void FieldMapController::RefreshPartyActorGraphics(bool force) {
    const MasterRecord* defaultRow =
        MasterData::HasInstance() ? MasterData::Instance()->Get<Table68Record>(kDefaultGraphicRow) : nullptr;
    // Stays null without a default row or a builder, and is then applied as null.
    const std::shared_ptr<const FieldGraphic> fallback =
        defaultRow != nullptr ? GetGraphicOf(*defaultRow) : nullptr;
    const UserDataManager::EntryList entries = UserDataManager::Instance().GetPartyEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FieldActor* actor = i < partyActors_.size() ? partyActors_[i].get() : nullptr;
        if (IsPresent(entries[i])) {
            // The row is looked up before the actor is tested, so a filled slot without a graphic
            // row throws even if no actor stands for it.
            const MasterRecord* row = GetGraphicRowForSlot(static_cast<std::int32_t>(i));
            if (row != nullptr && actor != nullptr)
                actor->ApplyGraphic(GetGraphicOf(*row));
        } else if (actor != nullptr && (actor->GetGraphic() == nullptr || force)) {
            actor->ApplyGraphic(fallback);
        }
    }
    for (std::size_t i = entries.size(); i < partyActors_.size(); ++i)
        if (FieldActor* actor = partyActors_[i].get())
            actor->ApplyGraphic(fallback);
}

// The ride variant is used directly as a Table68 id. Without a ride or a row for it, both vehicle
// actors keep what they show.
void FieldMapController::RefreshVehicleGraphic() {
    FieldLocationState& location = FieldLocationState::Instance();
    if (!location.ride.has_value())
        return;
    const std::int32_t id = location.ride->rideVariant;
    const MasterRecord* row =
        MasterData::HasInstance() ? MasterData::Instance()->Get<Table68Record>(id) : nullptr;
    if (row == nullptr)
        return;
    std::shared_ptr<const FieldGraphic> graphic = GetGraphicOf(*row);
    // Must run before the look is chosen: it adds and removes the ride traits that TryGetLook
    // picks by.
    UpdateVehicleConditions(id);
    FieldActor* look = nullptr;
    if (conditionLooks_ != nullptr && conditionLooks_->TryGetLook(location.ride->traits, look) &&
        look != nullptr)
        graphic = look->GetGraphic();
    for (FieldActor* actor : {vehicle_.get(), ridingVehicle_.get()})
        if (actor != nullptr) {
            actor->ResetMotion();
            actor->PlayGraphic(graphic);
        }
}

// Carries two party conditions over to the ride as traits. A trait is added when all members hold
// the condition and removed when none does; in between it stays. In a party of three, one holder
// neither adds a missing trait nor removes one already there.
void FieldMapController::UpdateVehicleConditions(std::int32_t vehicleGraphicId) {
    if (const RunContext* context = SharedContext::GetCurrent()) {
        const auto& rules = context->vehicleRules;
        const auto rule = std::find_if(rules.begin(), rules.end(), [vehicleGraphicId](const auto& entry) {
            return entry.vehicleId == vehicleGraphicId;
        });
        // A rule with its flag off freezes the traits of that vehicle. A vehicle without a rule,
        // or a run without a context, goes on.
        if (rule != rules.end() && !rule->flag)
            return;
    }
    FieldLocationState& location = FieldLocationState::Instance();
    if (!location.ride.has_value())
        return;
    const auto members = UserDataManager::Instance().GetPartyCharacters();
    std::vector<std::int32_t>& traits = location.ride->traits;
    for (const std::int32_t condition : {kVehicleConditionA, kVehicleConditionB}) {
        const auto count = std::count_if(members.begin(), members.end(), [condition](const auto& member) {
            return member != nullptr && HoldsCondition(*member, condition);
        });
        // Searched anew for each condition, since the calls below may change the ride's traits
        // between the two rounds.
        const bool held = std::find(traits.begin(), traits.end(), condition) != traits.end();
        if (held && count == 0)
            location.RemoveRideTrait(condition);
        else if (!held && count == static_cast<std::ptrdiff_t>(members.size()))
            location.AddRideTrait(condition);
    }
}

// Follows each extra party from its leader slot to the entry, the owned character with that id and
// the character's CharacterRecord row. When a step finds nothing, that extra actor is skipped and
// keeps its graphic.
void FieldMapController::RefreshExtraActorGraphics() {
    UserDataManager& data = UserDataManager::Instance();
    const auto& leaders = FieldLocationState::Instance().location.setLeaderSlots;
    for (std::int32_t i = 0; i < kExtraActorCount; ++i) {
        const UserDataManager::EntryList entries = data.GetPartyEntriesOf(i);
        if (entries.empty())
            continue;
        // A party without a saved leader uses slot 0: with one saved slot, party 1 already falls
        // back to 0.
        const std::int32_t k =
            static_cast<std::size_t>(i) < leaders.size() ? leaders[static_cast<std::size_t>(i)] : 0;
        // No other member steps in for a missing leader here, unlike in GetLeaderSlot.
        if (k < 0 || k >= static_cast<std::int32_t>(entries.size()) || entries[k] == nullptr)
            continue;
        const std::int32_t number = entries[k]->GetIntB();
        const auto characters = data.GetCharacters(true);
        const auto character = std::find_if(
            characters.begin(), characters.end(),
            [number](const auto& owned) { return owned != nullptr && owned->GetId() == number; });
        if (character == characters.end() || !MasterData::HasInstance())
            continue;
        const CharacterRecord* row =
            MasterData::Instance()->Get<CharacterRecord>((*character)->GetCharacterId());
        FieldActor* actor = GetExtraActor(i);
        if (row == nullptr || actor == nullptr)
            continue;
        actor->ResetMotion();
        actor->PlayGraphic(GetGraphicOf(*row));
    }
}

void FieldMapController::RefreshKeyedActors() {
    RefreshKeyedActorGraphics();
    PrepareCameraMarker();
}

// Column 0 of each character row is the key into actorsByKey_. Rows without an actor still have
// their graphic requested and their asset name marked as used.
void FieldMapController::RefreshKeyedActorGraphics() {
    if (MasterData::HasInstance())
        if (const auto* rows = MasterData::Instance()->GetAll<CharacterRecord>())
            for (const CharacterRecord& row : *rows) {
                const std::shared_ptr<const FieldGraphic> graphic = GetGraphicOf(row);
                if (builder_ != nullptr)
                    builder_->AddUsedAssetName(row.GetString(0));
                const auto actor = actorsByKey_.find(row.GetInt(0));
                if (actor != actorsByKey_.end() && actor->second)
                    actor->second->PlayGraphic(graphic);
            }
    // Forced, so actors of empty slots go back to the default graphic even if they already show
    // one.
    RefreshPartyActorGraphics(true);
}

// Turns a graphic id into the wrapped scroll position. If graphic 12 has a Table50 row and view
// mode 2 gives 15 as its alternative, the offset listed for 15 is used. An id without a row
// becomes 0 before it is resolved, and an id without an offset entry scrolls by zero.
void FieldMapController::SetScrollForGraphic(std::int32_t graphicId) {
    // The area row of a graphic is the row of that id; its offset entry is found by the same id.
    std::int32_t id = 0;
    if (MasterData::HasInstance() && MasterData::Instance()->Get<Table50Record>(graphicId) != nullptr)
        id = graphicId;
    id = ResolveGraphicId(id);
    eng::Vector2 offset{0.0f, 0.0f};
    if (const RunContext* context = SharedContext::GetCurrent()) {
        const auto& offsets = context->graphicOffsets;
        const auto entry = std::find_if(offsets.begin(), offsets.end(),
                                        [id](const auto& candidate) { return candidate.graphicId == id; });
        if (entry != offsets.end())
            offset = {entry->x, entry->y};
    }
    scrollPosition_ = LoopMapUtil::WrappedPosition(GetLoopRect(), offset);
}

}  // namespace game
