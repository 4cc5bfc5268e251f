/*
 * Runs the opening of a map object that gives an item or money. Start wraps PickupRoutine in a
 * task; the routine checks the actor, its data and its record, then steps the shared treasure
 * opening through PickupTreasure, an adapter that calls back into the trigger for the message
 * sequences. Those sequences are queued on the scene host and end by returning the field to
 * walking. The routine, the adapter and the sequences' last steps hold the trigger as a plain
 * pointer, so it must outlive them all.
 */
#include "game/field/view/ItemPickupTrigger.h"

#include <fmt/format.h>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/MapObjectActionRoutines.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {

// The constructor is the caller, so master data has to be loaded before a trigger is made; the
// keys are not looked up again later.
std::string MessageKeyFor(const char* alias) {
    if (!MasterData::HasInstance())
        return {};
    const auto* rows = MasterData::Instance()->GetAll<Table72Record>();
    if (rows == nullptr)
        return {};
    for (const Table72Record& row : *rows) {
        if (row.GetString(0) == alias)
            return row.GetString(1);
    }
    return {};
}

// Callers must handle null: the routine gives up and walks again, while the limit check answers
// false.
const ContentRecord* PickupRecord(const FieldObjectData& data) {
    const ContentRecord* record = RecordLookup::Find<ContentRecord>(data.pickupRecordId);
    if (record == nullptr)
        eng::Debug::LogError(fmt::format(
            "ItemPickupTrigger: the pickup of object {} names record {}, which master data does not have",
            data.id, data.pickupRecordId));
    return record;
}

eng::Vector3 PositionOf(FieldActor* actor) {
    return actor != nullptr ? actor->transform()->position() : eng::Vector3{};
}

// A pickup's announcement: the field's message of the key placed by the object's height on the screen.
TaskPtr MessageTask(const std::string& key, const eng::Vector3& position, bool closeFlag) {
    return CoroutineTask::Create(FieldEventHost::MessageRoutine(key, position, closeFlag));
}

// The pickup as a treasure's opening: the object's data is the treasure (no handler event), its sound the
// game's open effect. A gain past a cap is not given, so the object stays closed and the limit message
// follows the object's message.
class PickupTreasure : public TreasureOpenHost {
public:
    PickupTreasure(ItemPickupTrigger* trigger, FieldActor* actor, std::shared_ptr<FieldObjectData> data,
                   bool skipStateChange)
        : trigger_(trigger), actor_(actor), data_(std::move(data)), skipStateChange_(skipStateChange) {
        // Read through data_, because the constructor's parameter is empty after the move.
        settings_.itemId = data_->pickupRecordId;
        settings_.itemCount = data_->pickupAmount;
        settings_.flagId = data_->mapFlagId;
    }

    const TreasureSettings* GetTreasure() override { return &settings_; }
    // None without a sound manager.
    std::int32_t GetOpenSoundId() override {
        return SoundManager::HasInstance() ? ItemPickupTrigger::kOpenSoundId : 0;
    }
    // A pickup's actor stays as it is: it shows it is open through its message.
    void MarkUsed() override {}
    TaskPtr StartOpenedMessage() override { return trigger_->BuildOpenSequence(actor_.get()); }
    bool HasEventHost() override { return false; }
    TaskPtr CreateHandlerTask() override { return nullptr; }
    void RunOnEventHost(TaskPtr /*task*/) override {}
    bool AddItem(std::int32_t itemId, std::int32_t count) override {
        // The result is remembered because StartGotItemMessage needs it to choose the messages;
        // AddItem therefore has to run first. Before that the flag is false, which would announce
        // a normal gain.
        exceeds_ = ItemPickupTrigger::WouldExceedLimit(*data_);
        // A gain past a cap is not given and the object stays closed: nothing the party could have had is
        // lost.
        if (!exceeds_)
            PartyRules::AddItemById(itemId, count);
        return !exceeds_;
    }
    TaskPtr StartGotItemMessage(bool /*secondFlag*/) override {
        return trigger_->BuildMessageSequence(actor_.get(), *data_, skipStateChange_, exceeds_);
    }

private:
    ItemPickupTrigger* trigger_;
    eng::Ref<FieldActor> actor_;
    std::shared_ptr<FieldObjectData> data_;
    bool skipStateChange_;
    bool exceeds_ = false;
    TreasureSettings settings_;
};

// The actor is a Ref taken by value, so it lives in the coroutine's frame and its loss can be
// noticed when the body reads it.
eng::Routine PickupRoutine(ItemPickupTrigger* trigger, eng::Ref<FieldActor> actor, bool skipStateChange) {
    FieldActor* target = actor.get();
    std::shared_ptr<FieldObjectData> data = target != nullptr ? target->GetEntityData() : nullptr;
    if (data == nullptr) {
        eng::Debug::LogError("ItemPickupTrigger: the pickup's actor is gone or has no object data");
        trigger->ReturnToWalk();
        co_return;
    }
    // The record matters only while the flag is off, since an opened object just shows its
    // message. The flag is tested first, so an opened object with an unknown record logs no error
    // here.
    if (!MapFlagUtil::IsFlagOn(ItemPickupTrigger::kFlagKind, data->mapFlagId) &&
        PickupRecord(*data) == nullptr) {
        trigger->ReturnToWalk();
        co_return;
    }
    // The opening works on this adapter by reference, so the adapter is a local declared before
    // the routine and is destroyed after it. The data pointer is moved in and must not be read
    // below.
    PickupTreasure treasure(trigger, target, std::move(data), skipStateChange);
    eng::Routine open = MapObjectActionRoutines::TreasureOpen(treasure, true, false);
    // Steps the inner routine by hand, yielding null once for each of its steps; whatever value it
    // yields itself is not passed on.
    while (open.MoveNext())
        co_yield nullptr;
}

}  // namespace

ItemPickupTrigger::ItemPickupTrigger(FieldSceneOwner* sceneHost, FieldEventHost* eventRunner,
                                     FieldMapQueries* mapQueries)
    : FieldTrigger(sceneHost, eventRunner, mapQueries),
      openMessageKey_(MessageKeyFor(kOpenMessageAlias)),
      limitMessageKey_(MessageKeyFor(kLimitMessageAlias)) {
    kind_ = "pickup";
}

void ItemPickupTrigger::Start(FieldActor* actor, bool skipStateChange, bool flagB) {
    task_ = CreateRoutine(actor, skipStateChange, flagB);
}

TaskPtr ItemPickupTrigger::CreateRoutine(FieldActor* actor, bool skipStateChange, bool) {
    return CoroutineTask::Create(PickupRoutine(this, eng::Ref<FieldActor>(actor), skipStateChange));
}

// The event state is entered at once, while the sequence is being built; only the message and the
// return to walking are queued steps. Without an event host the sequence holds just the last step.
// The task is also returned, so the caller can follow its progress.
TaskPtr ItemPickupTrigger::BuildOpenSequence(FieldActor* actor) {
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    if (eventRunner_ != nullptr) {
        eventRunner_->EnterEventState();
        runner->Add(MessageTask(openMessageKey_, PositionOf(actor), true));
    }
    runner->Add(ActionTask::Create([this] { return ReturnToWalk(); }));
    TaskPtr task = RunnerTask::Create(runner);
    if (sceneHost_ != nullptr)
        sceneHost_->EnqueueTask(task);
    return task;
}

TaskPtr ItemPickupTrigger::BuildMessageSequence(FieldActor* actor, const FieldObjectData& data,
                                                bool skipStateChange, bool exceeds) {
    // A missing record or message table only skips the variables; the messages are still queued.
    const ContentRecord* record = RecordLookup::Find<ContentRecord>(data.pickupRecordId);
    if (record != nullptr && MessageTable::HasInstance()) {
        MessageTable& messages = *MessageTable::Instance();
        const std::string text = messages.Get(record->GetNameKey());
        // The variables are filled before the message tasks are made. For example, kind 4 writes
        // the name to both name variables, and kind 5 with an amount of 500 writes "500" and no
        // name. Other kinds outside 1 to 3 set nothing.
        switch (record->GetContentKind()) {
            case 1:
            case 2:
            case 3:
                messages.SetVariable(kItemNameVariable, text);
                break;
            case kDoubleNameKind:
                messages.SetVariable(kItemNameVariable, text);
                messages.SetVariable(kSecondItemNameVariable, text);
                break;
            case kMoneyKind:
                messages.SetVariable(kAmountVariable, std::to_string(data.pickupAmount));
                break;
            default:
                break;
        }
    }
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    const eng::Vector3 position = PositionOf(actor);
    if (eventRunner_ != nullptr) {
        // Skipping affects only the entry into the event state; the return to walking at the end
        // is queued either way.
        if (!skipStateChange)
            eventRunner_->EnterEventState();
        // Only the last message carries a true close flag: this one for a normal gain, or the
        // limit message when the gain is refused.
        runner->Add(MessageTask(data.scriptName, position, !exceeds));
        if (exceeds)
            runner->Add(MessageTask(limitMessageKey_, position, true));
    }
    runner->Add(ActionTask::Create([this] { return ReturnToWalk(); }));
    TaskPtr task = RunnerTask::Create(runner);
    if (sceneHost_ != nullptr)
        sceneHost_->EnqueueTask(task);
    return task;
}

bool ItemPickupTrigger::WouldExceedLimit(const FieldObjectData& data) {
    const ContentRecord* record = PickupRecord(data);
    if (record == nullptr)
        return false;
    if (record->GetContentKind() == kMoneyKind) {
        // Added in 64 bits, so a total beyond the 32-bit range still compares correctly with the
        // cap.
        const std::int64_t after =
            static_cast<std::int64_t>(UserDataManager::Instance().GetMoney()) + data.pickupAmount;
        return ConfigManager::GetMasterConstantA() < after;
    }
    std::int64_t owned = 0;
    for (const auto& item : UserDataManager::Instance().GetItemsA()) {
        // The first entry with the record's id supplies the count, and null entries are passed
        // over.
        if (item != nullptr && item->GetId() == data.pickupRecordId) {
            owned = item->GetCount();
            break;
        }
    }
    // Reaching the cap exactly is allowed. With a cap of 99 and 98 owned, an amount of 1 gives 99
    // < 99, so it is handed out; an amount of 2 gives 99 < 100, so it is refused.
    return ConfigManager::GetMasterConstantB() < owned + data.pickupAmount;
}

bool ItemPickupTrigger::ReturnToWalk() {
    // Without an event host there is no state to change, so the answer is true and the sequence's
    // last step still succeeds.
    return eventRunner_ == nullptr || eventRunner_->ReturnToWalk();
}

}  // namespace game
