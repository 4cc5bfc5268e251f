#include "game/field/view/MapMoverAction.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/log/Log.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/HostBusyHold.h"
#include "game/field/view/MapObjectActionRoutines.h"
#include "game/system/tasks/CoroutineTask.h"

namespace game {

namespace {

// World units a tile.
constexpr float kMoverTileSize = 16.0f;

// The mover as its routine's owner and field: the two actors, the one-entry object list and the linked
// object; the field's event questions answered by the host.
class MoverParts : public MapActionHost, public MapActionField {
public:
    MoverParts(FieldEventHost& host, FieldActor* source, std::shared_ptr<const FieldObjectData> data,
               FieldActor* target, eng::GameObject* linked, std::int32_t entryKind)
        : host_(host), source_(source), target_(target), linked_(linked), data_(std::move(data)) {
        entry_.delay = data_->durationFrames / 60.0f;
        entry_.object = source != nullptr ? source->gameObject() : nullptr;
        entry_.kind = entryKind != 0 ? entryKind : data_->kind;
    }

    // MapActionHost
    FieldActor* GetSourceActor() override { return source_.get(); }
    FieldActor* GetTargetActor() override { return target_.get(); }
    void OnActionDone(bool /*done*/) override {}
    const MapActionObjectEntry* GetObjectEntry(std::int32_t index) override {
        return index == 0 ? &entry_ : nullptr;
    }
    // A linked object that is hidden no longer takes over.
    eng::GameObject* GetLinkedObject() override {
        return linked_ != nullptr && linked_->activeInHierarchy() ? linked_.get() : nullptr;
    }
    // While the routine moves an actor, its steps go where the routine sends them (a jump lands on the tile
    // the player stands on): its collisions are off, and back as they were afterwards.
    void SetControlEnabled(FieldActor& actor, bool enabled) override {
        if (!enabled) {
            if (!moved_.has_value())
                moved_ = actor.GetCollisionEnabled();
            actor.SetCollisionEnabled(false);
        } else if (moved_.has_value()) {
            actor.SetCollisionEnabled(*moved_);
            moved_.reset();
        }
    }

    // MapActionField: the entry's event is the object's script event, fired on the host; an event runs
    // while the field is in its event state. The rest is not the mover's.
    void PrepareObjectEvent() override {}
    void SetEventFlag(bool /*value*/) override {}
    bool IsBusy() const override { return false; }
    void OnEventScriptStarted(std::optional<std::int32_t> /*value*/) override {}
    void StartObjectEvent(std::int32_t index, std::int32_t /*value*/, std::optional<std::int32_t> /*first*/,
                          std::optional<std::int32_t> /*second*/) override {
        if (index != 0)
            return;
        Fire(data_->scriptName, fmt::format("its event {}", data_->scriptName));
    }
    void UpdateObject(std::int32_t /*objectId*/) override {}
    bool IsEventRunning() const override {
        const FieldSceneOwner* scene = host_.GetSceneHost();
        return scene != nullptr && scene->GetMainSceneStateTyped() == FieldEventHost::kStateEvent;
    }
    void SetFieldActive(bool /*active*/) override {}
    // The map's objects follow the event themselves (the field applies the open flags when it ends).
    void RefreshObjects() override {}
    std::optional<std::int32_t> GetConditionValue() const override { return std::nullopt; }

    // The linked object's event B in place of the object's own: its field event record names the script.
    void RunLinkedEvent(const MapActionEventData& data, std::int32_t eventId) {
        const auto* record = RecordLookup::Find<Table3Record>(eventId);
        if (record == nullptr) {
            eng::Debug::LogError(
                fmt::format("MapMoverAction: the mover {}'s linked object {} names the field "
                            "event {}, which has no record",
                            data_->id, data.id, eventId));
            return;
        }
        Fire(record->GetString0(), fmt::format("the event {} ({}) of its linked object {}", eventId,
                                               record->GetString0(), data.id));
    }

    std::int32_t Id() const { return data_->id; }
    std::int32_t Kind() const { return data_->kind; }

private:
    void Fire(const std::string& name, const std::string& what) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("MapMoverAction: the mover {} starts {}", data_->id, what));
        if (name.empty() || !host_.FireEvent(name))
            eng::Debug::LogError(
                fmt::format("MapMoverAction: the mover {}'s event \"{}\" did not start", data_->id, name));
    }

    FieldEventHost& host_;
    eng::Ref<FieldActor> source_;
    eng::Ref<FieldActor> target_;
    eng::Ref<eng::GameObject> linked_;
    std::shared_ptr<const FieldObjectData> data_;
    MapActionObjectEntry entry_;
    // The moved actor's collisions before the routine turned them off.
    std::optional<bool> moved_;
};

// Where a pushed mover goes: one tile on from its place the way the player faces; none (a line naming the
// tile) when there is no player or the tile is blocked.
std::optional<eng::Vector3> PushTarget(FieldEventHost& host, const FieldActor& moved, std::int32_t id) {
    FieldMapContext* map = host.GetMapContext();
    const FieldActor* player = map != nullptr ? map->GetPlayer() : nullptr;
    if (player == nullptr) {
        eng::Debug::LogError(fmt::format("MapMoverAction: the mover {} has no player to be pushed by", id));
        return std::nullopt;
    }
    const eng::Vector3 facing = player->GetFacing();
    eng::Vector3 target = moved.transform()->position();
    target.x += facing.x * kMoverTileSize;
    target.y += facing.y * kMoverTileSize;
    const auto* tiles = dynamic_cast<const FieldMapServices*>(host.GetMapQueries());
    if (tiles != nullptr && tiles->IsTileBlocked(target)) {
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("MapMoverAction: the mover {} is pushed against a wall and stays", id));
        return std::nullopt;
    }
    return target;
}

eng::Routine MoverRoutine(FieldEventHost* host, std::unique_ptr<MoverParts> parts, std::int32_t kind) {
    HostBusyHold busy{host, host->IsBusy()};
    busy.Hold();
    MapActionContext context;
    context.host = parts.get();
    context.field = parts.get();
    MoverParts* mover = parts.get();
    context.finish = [mover](const MapActionEventData& data, std::int32_t eventId) {
        mover->RunLinkedEvent(data, eventId);
    };
    Log::Instance().Write(LogLevel::General, fmt::format("MapMoverAction: the mover {} plays", mover->Id()));
    try {
        if (kind == MapMoverAction::kGroupMove) {
            FieldActor* moved = mover->GetSourceActor();
            if (moved == nullptr)
                throw eng::NullReferenceException("MapMoverAction: the pushed mover has no actor");
            if (const std::optional<eng::Vector3> target = PushTarget(*host, *moved, mover->Id())) {
                eng::Routine routine = MapObjectActionRoutines::GroupMove(context, *target, mover->Kind(),
                                                                          false, eng::Ref<FieldActor>(moved));
                while (routine.MoveNext())
                    co_yield nullptr;
                Log::Instance().Write(
                    LogLevel::General,
                    fmt::format("MapMoverAction: the mover {} is pushed one tile", mover->Id()));
            }
        } else if (kind == MapMoverAction::kJumpMove) {
            eng::Routine routine = MapObjectActionRoutines::JumpMove(context, 0);
            while (routine.MoveNext())
                co_yield nullptr;
            Log::Instance().Write(LogLevel::General,
                                  fmt::format("MapMoverAction: the mover {}'s jump move ends", mover->Id()));
        } else {
            eng::Routine routine = MapObjectActionRoutines::DelayedEvent(context, 0);
            while (routine.MoveNext())
                co_yield nullptr;
        }
    } catch (const eng::Exception& error) {
        eng::Debug::LogError(
            fmt::format("MapMoverAction: the mover {} failed ({})", mover->Id(), error.what()));
    }
}

}  // namespace

TaskPtr MapMoverAction::CreateTask(FieldEventHost& host, FieldActor* source,
                                   std::shared_ptr<const FieldObjectData> data, FieldActor* target,
                                   eng::GameObject* linked, std::int32_t kind, std::int32_t entryKind) {
    if (data == nullptr)
        throw eng::ArgumentNullException("MapMoverAction: a mover without its object data");
    return CoroutineTask::Create(MoverRoutine(
        &host, std::make_unique<MoverParts>(host, source, std::move(data), target, linked, entryKind), kind));
}

}  // namespace game
