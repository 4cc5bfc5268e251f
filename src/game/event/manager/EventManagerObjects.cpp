// The event manager's object scripts and the party actors around an event.
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/log/Log.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/script/ScriptException.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// An object script of the first party member followed by this command is not run while the run's first
// setting is on and option 1 is clear: the player is hidden instead.
constexpr std::string_view kLeaderFollowCommand = "FollowLeader";

// Without a current run the answer is false, so LoadObjectScript then treats the setting as off.
bool RunFirstFlagSet() {
    const RunContext* run = SharedContext::GetCurrent();
    return run != nullptr && run->fadeRoute;
}

}  // namespace

// An empty Ref tells the caller that there is no provider or that the provider has no such object.
// Show is called only once the object is found.
eng::Ref<eng::Object> EventManager::ObjectBinder::BindAndShow(std::int32_t objectId) {
    IEventObjectProvider* provider = owner_.objectProvider_;
    if (provider == nullptr)
        return {};
    eng::GameObject* object = provider->GetObject(objectId);
    if (object == nullptr)
        return {};
    provider->Show(objectId, 0.0f);
    return eng::Ref<eng::Object>(object);
}

// Does nothing without a provider, so callers in this file need no check of their own.
void EventManager::HideNow(std::int32_t id) {
    if (objectProvider_ != nullptr)
        objectProvider_->Hide(id, 0.0f);
}

// Takes over only part of the player's position, but the layer and draw order in both cases. With
// the object at (3, 4, 5) and the player at (10, 20, 30), keepOwnXY gives (3, 4, 30), which
// changes depth alone; otherwise the result is (10, 20, 5), which moves the object to the player
// at its own depth. Without a provider or player the object stays untouched.
void EventManager::PlaceAtPlayer(eng::GameObject& object, bool keepOwnXY) {
    eng::GameObject* player = objectProvider_ != nullptr ? objectProvider_->GetPlayerObject() : nullptr;
    if (player == nullptr)
        return;
    const eng::Vector3 own = object.transform()->position();
    const eng::Vector3 at = player->transform()->position();
    object.transform()->set_position(keepOwnXY ? eng::Vector3{own.x, own.y, at.z}
                                               : eng::Vector3{at.x, at.y, own.z});
    CopyDrawOrder(object, *player);
}

void EventManager::CopyDrawOrder(eng::GameObject& target, const eng::GameObject& source) {
    target.set_layer(source.layer());
    // The refresh comes after the layer is set, so the provider sees the new layer. Without a
    // provider the layer is still copied.
    if (objectProvider_ != nullptr)
        objectProvider_->RefreshDrawOrder(target);
}

void EventManager::SyncPositions(eng::GameObject* actor) {
    if (objectProvider_ == nullptr)
        return;
    if (actor == nullptr)
        actor = objectProvider_->GetPlayerObject();
    eng::GameObject* first = objectProvider_->GetObject(0);
    if (actor == nullptr || first == nullptr)
        return;
    // Unlike PlaceAtPlayer this copies the whole position, depth included, and asks for no draw
    // order refresh.
    first->set_layer(actor->layer());
    first->transform()->set_position(actor->transform()->position());
}

void EventManager::LoadObjectScript(std::int32_t slotNumber, std::int32_t objectId, std::int32_t start) {
    // This test comes before the slot checks, so a skipped section loads nothing and does not fail
    // on a busy slot. The bounds are tested first because the command is read at start + 1: with
    // start 9 the program needs at least 11 instructions.
    if (RunFirstFlagSet() && !options_[1] && objectId == kFirstPartyObjectId && currentProgram_ &&
        start >= 0 && static_cast<std::size_t>(start) + 1 < currentProgram_->size() &&
        (*currentProgram_)[static_cast<std::size_t>(start) + 1].Command == kLeaderFollowCommand) {
        HideNow(kPlayerObjectId);
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Object script of slot {} is not run: the player is hidden", slotNumber));
        return;
    }
    if (slotNumber < 0 || slotNumber >= kObjectContextCount)
        throw ScriptException(fmt::format("There is no object script slot {}", slotNumber));
    ObjectScriptContext& context = *objectContexts_[static_cast<std::size_t>(slotNumber)];
    // The slot must be idle; a loaded or running script is not replaced here but reported to the
    // caller.
    if (!context.IsIdle())
        throw ScriptException(fmt::format("Object script slot {} is busy", slotNumber));
    if (!currentProgram_)
        throw ScriptException(
            fmt::format("Object script slot {}: no event is running to take the script from", slotNumber));
    if (start < 0 || static_cast<std::size_t>(start) >= currentProgram_->size())
        throw ScriptException(
            fmt::format("Object script slot {}: the event has no instruction {}", slotNumber, start));
    // The section closes at the first end command at or after start. With start 40 and end
    // commands at 47 and 60, end is 47. An end command at start itself gives a section of one
    // instruction.
    std::int32_t end = -1;
    for (std::size_t i = static_cast<std::size_t>(start); i < currentProgram_->size(); ++i) {
        if (BaseScriptCommands::IsEndCommand((*currentProgram_)[i].Command)) {
            end = static_cast<std::int32_t>(i);
            break;
        }
    }
    if (end < 0)
        throw ScriptException(fmt::format(
            "Object script slot {}: the section from instruction {} has no end command", slotNumber, start));
    // A failure while the party actors are placed leaves the slot free again.
    try {
        context.Load(currentProgram_, start, start, end);
        context.SetSlotNumber(slotNumber);
        context.SetObjectId(objectId);

        std::int32_t id = objectId;
        // The player's id may resolve to another actor. That actor is moved to the player's x and
        // y and the first party object is hidden. The resolved id then goes through the checks
        // below, so it can still take a party position.
        if (id == kPlayerObjectId && objectProvider_ != nullptr) {
            id = objectProvider_->ResolveObjectId(id);
            context.SetObjectId(id);
            if (id != kFirstPartyObjectId) {
                if (eng::GameObject* actor = objectProvider_->GetObject(id))
                    PlaceAtPlayer(*actor, false);
                HideNow(kFirstPartyObjectId);
            }
        }
        // Covers ids -1002 to -1005. The leader's id and -1001 trade places: with leader -1003, a
        // script for -1003 asks for -1001 here, while a script for -1001 gets the leader's id in
        // the next branch. The context keeps whichever id Acquire answers.
        if (id <= kFirstPartyObjectId - 1 && id >= kFirstPartyObjectId - 4) {
            if (id == leaderObjectId_)
                id = kFirstPartyObjectId;
            context.SetObjectId(partySlots_.Acquire(id, false));
        } else if (id == kFirstPartyObjectId) {
            // GetLeaderObjectId answers the player's id while option 2 is on, else the id found
            // when the party was handed over.
            context.SetObjectId(GetLeaderObjectId());
            HideNow(kPlayerObjectId);
        } else if (id >= -1000 && id <= -1 && objectProvider_ != nullptr) {
            // The id is negated for the lookup, so -7 asks for 7. The answer -1 means no party
            // object, and the actor is just moved to the player. Otherwise the party object's
            // position is taken, but the context keeps -7 as its object id.
            const std::int32_t partyId = objectProvider_->GetPartyObjectId(-id);
            if (partyId == -1) {
                if (eng::GameObject* actor = objectProvider_->GetObject(id))
                    PlaceAtPlayer(*actor, false);
            } else {
                partySlots_.Acquire(partyId, true);
                if (partyId == leaderObjectId_)
                    HideNow(kPlayerObjectId);
            }
        }
    } catch (const ScriptException&) {
        context.ResetRuntime();
        throw;
    } catch (const eng::Exception& e) {
        // Engine errors are turned into script errors that name the slot, so callers have one kind
        // to handle.
        context.ResetRuntime();
        throw ScriptException(fmt::format("Object script slot {}: {}", slotNumber, e.what()));
    }
}

void EventManager::StartLoadedObjectScripts() {
    bool any = false;
    for (const auto& context : objectContexts_) {
        if (!context->IsLoaded())
            continue;
        context->Resume();
        any = true;
    }
    // The positions are freed before the warning is thrown, so the next batch of loads starts with
    // none taken even when nothing was started.
    partySlots_.Clear();
    if (!any)
        throw ScriptWarningException("No object script was loaded to start");
}

void EventManager::PlaceObjectScripts(const std::vector<std::int32_t>& objectIds) {
    // Surplus ids are ignored, and contexts beyond the end of a short list stay as they are.
    const std::size_t count = std::min(objectIds.size(), objectContexts_.size());
    for (std::size_t i = 0; i < count; ++i) {
        ObjectScriptContext& context = *objectContexts_[i];
        if (!context.IsLoaded())
            continue;
        const std::int32_t id = objectIds[i];
        if (id == 0) {
            context.Clear(false);
            continue;
        }
        context.SetObjectId(id);
        if (objectProvider_ == nullptr)
            continue;
        // Scripts bind only actors that are on the field: one that is not stops the binding script.
        eng::GameObject* actor = objectProvider_->GetObject(id);
        // The throw ends the loop: contexts before this one are already placed, later ones are
        // unchanged.
        if (actor == nullptr)
            throw ScriptException(
                fmt::format("Object script slot {}: no actor on the field has the id {}", i + 1, id));
        PlaceAtPlayer(*actor, true);
    }
}

std::int32_t EventManager::FindLeaderObjectId() const {
    const UserDataManager::EntryList entries = UserDataManager::Instance().GetPartyEntries();
    // A slot counts as filled only when it is in range, has an entry and that entry's character id
    // is at least 1.
    auto present = [&](std::int32_t slot) {
        return slot >= 0 && static_cast<std::size_t>(slot) < entries.size() && entries[slot] != nullptr &&
               entries[slot]->GetCharacterId() >= 1;
    };
    // The saved leader slot is used if it is filled; otherwise the lowest filled slot leads.
    std::int32_t leader = FieldLocationState::Instance().location.leaderSlot;
    if (!present(leader)) {
        leader = -1;
        for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(entries.size()); ++slot) {
            if (present(slot)) {
                leader = slot;
                break;
            }
        }
    }
    if (leader < 0) {
        const std::string text = "The party has no member to lead the event";
        Log::Instance().Write(LogLevel::General, text);
        throw ScriptException(text);
    }
    // The leader's place among the present members, counted in the run's party slot order.
    const RunContext* run = SharedContext::GetCurrent();
    std::vector<std::int32_t> order = run != nullptr ? run->partySlotOrder : std::vector<std::int32_t>();
    // With no run or an empty order, slots count in their natural order 0, 1, 2 and so on.
    if (order.empty()) {
        for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(entries.size()); ++slot)
            order.push_back(slot);
    }
    std::int32_t place = 0;
    // Empty slots take no place. With order 2, 0, 1, slot 2 empty and the leader in slot 1, slot 0
    // raises place to 1 and the result is -1002. An order that lacks the leader's slot falls
    // through to the error below.
    for (const std::int32_t slot : order) {
        if (slot == leader)
            return PartySlotAllocator::ToId(place);
        if (present(slot))
            ++place;
    }
    const std::string text =
        fmt::format("The party's leader in slot {} has no place in the party slot order", leader);
    Log::Instance().Write(LogLevel::General, text);
    throw ScriptException(text);
}

// All ids are zero until the master data is loaded. Both callers skip zero, so the hand-over then
// runs without these actors.
std::array<std::int32_t, EventManager::kHandOverActorCount> EventManager::HandOverActors() const {
    std::array<std::int32_t, kHandOverActorCount> ids{};
    if (!MasterData::HasInstance() || !MasterData::Instance()->IsLoaded())
        return ids;
    for (std::int32_t i = 0; i < kHandOverActorCount; ++i)
        ids[static_cast<std::size_t>(i)] = GameConstants::GetInt(fmt::format("HandOverActor{}", i + 1));
    return ids;
}

// The leader is found first because HandOverStart reads it through GetLeaderObjectId; a party
// without members throws before any actor is moved. The end does nothing while a start callback is
// still waiting.
void EventManager::HandOverParty(bool start) {
    if (start) {
        leaderObjectId_ = FindLeaderObjectId();
        HandOverStart();
        return;
    }
    if (objectProvider_ == nullptr || eventStartCallback_)
        return;
    const std::int32_t leader = GetLeaderObjectId();
    if (leader != kPlayerObjectId)
        objectProvider_->TakePlaceOf(kPlayerObjectId, leader);
    // The player has already taken the leader's place, so the companion joins it where the event
    // left the leader.
    if (objectProvider_->GetObject(kCompanionObjectId) != nullptr)
        objectProvider_->TakePlaceOf(kCompanionObjectId, kPlayerObjectId);
    for (const std::int32_t id : HandOverActors()) {
        if (id != 0)
            objectProvider_->Hide(id, 0.0f);
    }
    // Loading object scripts may have hidden the player, so it is shown again last.
    objectProvider_->Show(kPlayerObjectId, 0.0f);
}

// Map object 0 is synced and old party positions are dropped even without a provider. The leader
// then takes the player's place, unless option 2 makes the player itself the leader.
void EventManager::HandOverStart() {
    SyncPositions(nullptr);
    partySlots_.Clear();
    if (objectProvider_ == nullptr)
        return;
    const std::int32_t leader = GetLeaderObjectId();
    if (leader != kPlayerObjectId)
        objectProvider_->TakePlaceOf(leader, kPlayerObjectId);
    if (objectProvider_->GetObject(kCompanionObjectId) != nullptr)
        objectProvider_->TakePlaceOf(kCompanionObjectId, kPlayerObjectId);
    for (const std::int32_t id : HandOverActors()) {
        if (id == 0)
            continue;
        objectProvider_->BindToPlayer(id);
        objectProvider_->Show(id, 0.0f);
    }
}

}  // namespace game
