#include "game/field/view/MapLinkAction.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/log/Log.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/render/AltitudeSequence.h"
#include "game/field/render/MapLinkData.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldTrigger.h"
#include "game/field/view/HostBusyHold.h"
#include "game/field/view/MapObjectActionRoutines.h"
#include "game/system/input/UiFader.h"
#include "game/system/tasks/CoroutineTask.h"

namespace game {

namespace {

// The link as its action's owner and trigger: no actors, no object list, no linked object; always ready
// (state 3), the mode only kept.
class LinkActionParts : public MapActionHost, public MapTrigger {
public:
    FieldActor* GetSourceActor() override { return nullptr; }
    FieldActor* GetTargetActor() override { return nullptr; }
    void OnActionDone(bool /*done*/) override {}
    const MapActionObjectEntry* GetObjectEntry(std::int32_t /*index*/) override { return nullptr; }
    // The link's linked object while it is there and shown (a hidden one, such as a bar whose open flag is
    // set, no longer holds the door); null for none.
    eng::GameObject* GetLinkedObject() override {
        return linked != nullptr && linked->activeInHierarchy() ? linked.get() : nullptr;
    }

    std::int32_t GetState() const override { return 3; }
    void SetMode(std::int32_t mode, eng::Object* /*argument*/) override { mode_ = mode; }

    std::int32_t GetMode() const { return mode_; }

    eng::Ref<eng::GameObject> linked;

private:
    std::int32_t mode_ = 3;
};

// What a link action's routine plays with: the always-ready parts, a transition of its own (no actor) and
// the context pointing at both. Stays where it was made (the context holds its members' addresses).
struct LinkActionStage {
    LinkActionStage() {
        transition.Initialize(nullptr);
        context.host = &parts;
        context.trigger = &parts;
        context.transition = &transition;
    }
    LinkActionStage(const LinkActionStage&) = delete;
    LinkActionStage& operator=(const LinkActionStage&) = delete;

    LinkActionParts parts;
    AltitudeSequence transition;
    MapActionContext context;
};

eng::Routine CreateLinkActionRoutine(const std::string& action, const MapActionContext& context) {
    if (action == MapLinkAction::kDoor)
        return MapObjectActionRoutines::DoorEnter(context);
    if (action == MapLinkAction::kStairs)
        return MapObjectActionRoutines::Stairs(context);
    return MapObjectActionRoutines::FadeWarp(context);
}

// A known action plays when the fader is there and the host does not skip fades.
bool IsKnownAndPlayable(const std::string& action, const FieldEventHost& host) {
    if (!MapLinkAction::IsKnown(action)) {
        eng::Debug::LogWarning(
            fmt::format("MapLinkAction: a map link has no action \"{}\"; the map changes at once", action));
        return false;
    }
    return UiFader::HasInstance() && !host.AreFadesSkipped();
}

// The event a door's linked object runs in place of the map change: the field event record of the id names
// its script, fired on the host. A record that is missing is one error line; the door stays shut.
void RunLinkedEvent(FieldEventHost& host, const MapLinkData& link, const MapActionEventData& data,
                    std::int32_t eventId) {
    const auto* record = RecordLookup::Find<Table3Record>(eventId);
    if (record == nullptr) {
        eng::Debug::LogError(
            fmt::format("MapLinkAction: the {}'s linked object {} names the field event {}, "
                        "which has no record; the {} stays shut",
                        link.action, data.id, eventId, link.action));
        return;
    }
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("MapLinkAction: the {} to map {} is held by object {}: its event {} ({}) "
                    "runs instead of the map change",
                    link.action, link.targetMapId, data.id, eventId, record->GetString0()));
    if (!host.FireEvent(record->GetString0()))
        eng::Debug::LogError(
            fmt::format("MapLinkAction: the event {} of the {}'s linked object {} did not start",
                        record->GetString0(), link.action, data.id));
}

// A door whose linked object's event is due: its leave routine (the door's end motion, no map change), whose
// event check hands over to the object's event. Should the event no longer be due when the routine ends,
// the door leads on as a plain one: the map changes.
eng::Routine LockedDoorRoutine(FieldEventHost* host, std::shared_ptr<const MapLinkData> link,
                               eng::Ref<eng::GameObject> linked) {
    HostBusyHold busy{host, host->IsBusy()};
    LinkActionStage stage;
    stage.parts.linked = std::move(linked);
    bool ranEvent = false;
    stage.context.finish = [host, &link, &ranEvent](const MapActionEventData& data, std::int32_t eventId) {
        ranEvent = true;
        RunLinkedEvent(*host, *link, data, eventId);
    };
    // Without the fader, or with fades skipped, the event check comes at once.
    if (!UiFader::HasInstance() || host->AreFadesSkipped()) {
        MapObjectActionRoutines::RunDueEvent(stage.context);
    } else {
        busy.Hold();
        try {
            eng::Routine routine = MapObjectActionRoutines::DoorLeave(stage.context);
            for (;;) {
                stage.transition.Update();
                if (!routine.MoveNext())
                    break;
                co_yield nullptr;
            }
        } catch (const eng::Exception& error) {
            eng::Debug::LogError(fmt::format("MapLinkAction: the {} to map {} failed to stay shut ({})",
                                             link->action, link->targetMapId, error.what()));
        }
        stage.transition.Clear();
        busy.Release();
    }
    if (ranEvent)
        co_return;
    try {
        FieldTrigger::ChangeMapAction(*host, *link);
    } catch (const eng::Exception& error) {
        eng::Debug::LogError(fmt::format("MapLinkAction: the {} cannot change to map {} ({})", link->action,
                                         link->targetMapId, error.what()));
    }
}

eng::Routine LinkRoutine(FieldEventHost* host, std::shared_ptr<const MapLinkData> link) {
    bool changed = false;
    bool refused = false;
    HostBusyHold busy{host, host->IsBusy()};
    // The map change, once. A link whose map cannot be asked for (no record of it) changes nothing: one
    // error line naming the link's map.
    const auto change = [&changed, &refused, host, &link, &busy] {
        if (changed)
            return;
        changed = true;
        busy.Release();
        if (UiFader::HasInstance() && UiFader::Instance()->IsAtTarget() &&
            !UiFader::Instance()->IsTransparent())
            Log::Instance().Write(
                LogLevel::General,
                fmt::format("MapLinkAction: the {} to map {} has covered the screen; the map changes",
                            link->action, link->targetMapId));
        try {
            FieldTrigger::ChangeMapAction(*host, *link);
        } catch (const eng::Exception& error) {
            refused = true;
            eng::Debug::LogError(fmt::format("MapLinkAction: the {} cannot change to map {} ({})",
                                             link->action, link->targetMapId, error.what()));
        }
    };
    const bool play = IsKnownAndPlayable(link->action, *host);
    if (!play) {
        change();
        co_return;
    }
    LinkActionStage stage;
    AltitudeSequence& transition = stage.transition;
    MapActionContext& context = stage.context;
    context.completion = [&change](std::int32_t /*value*/) { change(); };
    busy.Hold();
    Log::Instance().Write(LogLevel::General, fmt::format("MapLinkAction: the {} to map {} plays",
                                                         link->action, link->targetMapId));
    try {
        eng::Routine routine = CreateLinkActionRoutine(link->action, context);
        for (;;) {
            transition.Update();
            if (!routine.MoveNext() || changed)
                break;
            co_yield nullptr;
        }
    } catch (const eng::Exception& error) {
        eng::Debug::LogError(fmt::format("MapLinkAction: the {} to map {} failed ({}); the map changes",
                                         link->action, link->targetMapId, error.what()));
    }
    transition.Clear();
    change();
    UiFader& fader = *UiFader::Instance();
    if (refused) {
        // No map comes to uncover the screen: the action's own cover is taken away again.
        fader.SetColorAndFadeAlpha(MapObjectActionRoutines::kFadeSeconds, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
    } else {
        // The warp's completion changed the map inside the step that went on to uncover the screen: the
        // cover comes back in the same frame, so the old map never shows again before the load.
        fader.SetColorAndFade(0.0f, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
}

// The field as a fade link's routine sees it: switching the field off holds the player's input (the host
// busy) until the busy flag is given back; nothing else is asked of it.
class LinkActionField : public MapActionField {
public:
    explicit LinkActionField(HostBusyHold& busy) : busy_(busy) {}
    void PrepareObjectEvent() override {}
    void SetEventFlag(bool /*value*/) override {}
    bool IsBusy() const override { return false; }
    void OnEventScriptStarted(std::optional<std::int32_t> /*value*/) override {}
    void StartObjectEvent(std::int32_t /*index*/, std::int32_t /*value*/,
                          std::optional<std::int32_t> /*first*/,
                          std::optional<std::int32_t> /*second*/) override {}
    void UpdateObject(std::int32_t /*objectId*/) override {}
    bool IsEventRunning() const override { return false; }
    void SetFieldActive(bool active) override {
        if (!active)
            busy_.Hold();
    }
    void RefreshObjects() override {}
    std::optional<std::int32_t> GetConditionValue() const override { return std::nullopt; }

private:
    HostBusyHold& busy_;
};

// A fade link's move: the player put on the link's tile of the same map, its walk dropped. A tile off the
// map or blocked, or a field without a player, is one error line naming it and the player stays.
void MoveToFadeTile(FieldEventHost& host, const MapLinkData& link) {
    FieldMapContext* context = host.GetMapContext();
    FieldActor* player = context != nullptr ? context->GetPlayer() : nullptr;
    FieldMapQueries* queries = host.GetMapQueries();
    if (player == nullptr || queries == nullptr) {
        eng::Debug::LogError(fmt::format("MapLinkAction: the fade link {} has no player to move", link.id));
        return;
    }
    eng::Vector3 world =
        queries->CellToWorld({static_cast<float>(link.targetTile.x), static_cast<float>(link.targetTile.y)});
    world.z = player->transform()->position().z;
    // The field's tile test counts a tile off the map as blocked.
    const auto* services = dynamic_cast<const FieldMapServices*>(queries);
    if (services != nullptr && services->IsTileBlocked(world)) {
        eng::Debug::LogError(
            fmt::format("MapLinkAction: the fade link {} leads to tile ({}, {}), which is off the "
                        "map or blocked; the player stays",
                        link.id, link.targetTile.x, link.targetTile.y));
        return;
    }
    player->ClearPath(true);
    player->transform()->set_position(world);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("MapLinkAction: the fade moves the player to tile ({}, {})",
                                      link.targetTile.x, link.targetTile.y));
}

// A fade link: the field switched off, the screen faded to black, the player moved on the same map at full
// black (the routine's completion with 0), the screen faded in again. Without the fader or with fades
// skipped the player moves at once. A routine that fails is one error line; the player is moved all the
// same and the screen is never left covered.
eng::Routine FadeLinkRoutine(FieldEventHost* host, std::shared_ptr<const MapLinkData> link) {
    HostBusyHold busy{host, host->IsBusy()};
    bool moved = false;
    const auto move = [&moved, host, &link] {
        if (moved)
            return;
        moved = true;
        MoveToFadeTile(*host, *link);
    };
    if (!UiFader::HasInstance() || host->AreFadesSkipped()) {
        move();
        co_return;
    }
    LinkActionStage stage;
    LinkActionField field(busy);
    stage.context.field = &field;
    stage.context.completion = [&move](std::int32_t /*value*/) { move(); };
    Log::Instance().Write(LogLevel::General, fmt::format("MapLinkAction: the fade to tile ({}, {}) plays",
                                                         link->targetTile.x, link->targetTile.y));
    try {
        eng::Routine routine = MapObjectActionRoutines::FadeOutIn(stage.context);
        for (;;) {
            stage.transition.Update();
            if (!routine.MoveNext())
                break;
            co_yield nullptr;
        }
    } catch (const eng::Exception& error) {
        eng::Debug::LogError(fmt::format("MapLinkAction: the fade to tile ({}, {}) failed ({})",
                                         link->targetTile.x, link->targetTile.y, error.what()));
    }
    stage.transition.Clear();
    move();
    busy.Release();
    UiFader& fader = *UiFader::Instance();
    if (!fader.IsTransparent() && !fader.IsFading())
        fader.SetColorAndFadeAlpha(MapObjectActionRoutines::kFadeSeconds, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

eng::Routine NoArrival() {
    co_return;
}

// The door's arriving side: its exit routine, the transition updated before each step. The screen is never
// left covered: a routine that ends early or fails has its cover taken away.
eng::Routine ArrivalRoutine(std::string action, std::int32_t mapId) {
    LinkActionStage stage;
    AltitudeSequence& transition = stage.transition;
    MapActionContext& context = stage.context;
    Log::Instance().Write(LogLevel::General,
                          fmt::format("MapLinkAction: the {} opens onto map {}", action, mapId));
    try {
        eng::Routine routine = MapObjectActionRoutines::DoorExit(context);
        for (;;) {
            transition.Update();
            if (!routine.MoveNext())
                break;
            co_yield nullptr;
        }
    } catch (const eng::Exception& error) {
        eng::Debug::LogError(
            fmt::format("MapLinkAction: the {} onto map {} failed ({})", action, mapId, error.what()));
    }
    transition.Clear();
    if (!UiFader::HasInstance())
        co_return;
    UiFader& fader = *UiFader::Instance();
    if (!fader.IsTransparent() && !fader.IsFading())
        fader.SetColorAndFadeAlpha(MapObjectActionRoutines::kFadeSeconds, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace

bool MapLinkAction::HasArrival(const std::string& action) {
    return action == kDoor;
}

TaskPtr MapLinkAction::CreateArrivalTask(const std::string& action, std::int32_t mapId, bool fadesSkipped) {
    if (!HasArrival(action) || !UiFader::HasInstance() || fadesSkipped)
        return CoroutineTask::Create(NoArrival());
    return CoroutineTask::Create(ArrivalRoutine(action, mapId));
}

bool MapLinkAction::IsKnown(const std::string& action) {
    return action == kDoor || action == kStairs || action == kWarp || action == kFade;
}

TaskPtr MapLinkAction::CreateTask(FieldEventHost& host, std::shared_ptr<const MapLinkData> link,
                                  eng::GameObject* linked) {
    if (link == nullptr)
        throw eng::ArgumentException("MapLinkAction: no map link");
    if (link->action == kDoor && linked != nullptr) {
        LinkActionParts parts;
        parts.linked = linked;
        MapActionContext context;
        context.host = &parts;
        if (MapObjectActionRoutines::FindDueEvent(context) != nullptr)
            return CoroutineTask::Create(
                LockedDoorRoutine(&host, std::move(link), eng::Ref<eng::GameObject>(linked)));
    }
    if (link->action == kFade)
        return CoroutineTask::Create(FadeLinkRoutine(&host, std::move(link)));
    return CoroutineTask::Create(LinkRoutine(&host, std::move(link)));
}

}  // namespace game
