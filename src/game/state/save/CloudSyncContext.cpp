/*
 * Moves saves between the local files and cloud storage as one container file per generation, with
 * a small separate record that names the generations. An upload packs the local records into a new
 * container, advances the record and then removes the old container; a download unpacks a
 * container into the context, and an apply writes that unpacked copy to the local files. Each flow
 * is a coroutine whose sub-routines report failure through a callback that sets a flag in the
 * flow's own frame, which the flow tests between steps. The flows share the context's members
 * across frames, so they must not overlap, and an apply needs a finished download before it.
 */
#include "game/state/save/CloudSyncContext.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/platform/DateTime.h"
#include "game/state/save/CloudContainer.h"
#include "game/state/save/CloudFileRequest.h"
#include "game/state/save/CloudGenerationInfo.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/state/save/CloudSlotEntry.h"
#include "game/state/save/CloudSystemEntry.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/save/SystemRecord.h"
#include "game/system/platform/PlatformService.h"

namespace game {

namespace {

// The seconds from 1970-01-01 00:00:00 to a date-time.
std::int64_t SecondsSince1970(const eng::DateTime& time) {
    // A tick is 100 nanoseconds, so 1970-01-02 00:00:00 lies 864,000,000,000 ticks after the start
    // and gives 86,400. The integer division drops any part of a second.
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    return (time.ticks() - eng::DateTime(1970, 1, 1).ticks()) / kTicksPerSecond;
}

// Carries encoded bytes in a string, one char per byte with no conversion, so BytesOf gives back
// exactly the same bytes.
std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Issues the requests and waits frame by frame while any is pending; failed is set when one failed.
eng::Routine AwaitRequests(std::vector<CloudFileRequest>& requests, bool& failed) {
    // Both parameters are references into the calling coroutine's frame. That works because the
    // caller stays suspended, with its locals alive, until this routine ends; do not start it
    // detached through Run.
    while (CloudFileRequest::AnyPending(requests, failed))
        co_yield nullptr;
}

// Hands the coroutine to the component that drives it. The Start methods return before the flow is
// done, so the context must outlive the routine and results arrive only through the callback.
void Run(eng::Routine routine) {
    CloudSaveSync::Instance()->StartCoroutine(std::move(routine));
}

}  // namespace

// Clears first, so a download that fails later leaves no marker and no slots, and an apply after
// it is refused instead of using an older copy.
void CloudSyncContext::StartDownload(DownloadCallback callback) {
    Clear();
    Run(DownloadRoutine(std::move(callback)));
}

void CloudSyncContext::StartUpload(CloudSyncContext* context, StatusCallback callback) {
    Run(context->UploadRoutine(std::move(callback)));
}

void CloudSyncContext::StartApply(CloudSyncContext* context, StatusCallback callback) {
    Run(context->ApplyRoutine(std::move(callback)));
}

// Entries are released before the pointers are dropped, so their data goes even if something else
// still shares an entry. The generation record is left alone, since LoadInfoRoutine replaces it at
// the start of a flow.
void CloudSyncContext::Clear() {
    for (auto& [name, entry] : downloadedSlots)
        entry->Release();
    downloadedSlots.clear();
    if (downloadedSystem)
        downloadedSystem->Release();
    downloadedSystem.reset();
    downloadMarker.reset();
}

std::vector<std::string> CloudSyncContext::GetContainerNames() {
    return {kContainerName};
}

// Generation "g1" gives the single name "g1_savedata". DownloadRoutine splits the name at its
// first underscore, so a generation name must not contain one itself.
std::vector<std::string> CloudSyncContext::GetFileNames(const std::string& generation) {
    std::vector<std::string> names;
    for (const std::string& container : GetContainerNames())
        names.push_back(fmt::format("{}_{}", generation, container));
    return names;
}

std::string CloudSyncContext::GetSlotFileName(std::int32_t slot) {
    return fmt::format("{}{}{}", SaveManager::kSlotFilePrefix, slot, SaveManager::kFileSuffix);
}

// The keys come from GetSlotFileName, as do the entry names TakeContainer sets, which is what lets
// ApplyRoutine turn a downloaded name back into its slot number.
std::map<std::string, std::int32_t> CloudSyncContext::GetSlotFileNames() {
    std::map<std::string, std::int32_t> names;
    for (std::int32_t slot = 1; slot <= CloudContainer::kSlots; ++slot)
        names.emplace(GetSlotFileName(slot), slot);
    return names;
}

// The prefix may stand anywhere in the name, not just at its start.
bool CloudSyncContext::IsSlotFileName(const std::string& name) {
    return name.find(SaveManager::kSlotFilePrefix) != std::string::npos;
}

std::string CloudSyncContext::GetSystemFileName() {
    return fmt::format("{}{}", SystemDataStore::kFileName, SaveManager::kFileSuffix);
}

// Skipped records leave their slot text empty, and TakeContainer reads empty text back as an empty
// slot. An apply then deletes the matching local save, so leaving a record out here has an effect
// on the other side.
void CloudSyncContext::BuildContainer(const std::string& generation, const std::vector<SaveSlotRecord>& slots,
                                      const SaveSlotRecord* slot21, const SaveSlotRecord* slot22,
                                      SystemRecord* system,
                                      std::map<std::string, std::vector<std::uint8_t>>& bytesByName,
                                      std::map<std::string, std::int64_t>& timeByName) {
    CloudContainer container;
    for (const SaveSlotRecord& record : slots) {
        if (record.isValid)
            container.SetSlotText(record.slotId, TextOf(SaveManager::EncodeRecord(record)));
    }
    // The two special records are kept outside the slot list, so they are added by their own slot
    // ids; either pointer may be null.
    for (const SaveSlotRecord* special : {slot21, slot22}) {
        if (special != nullptr && special->isValid)
            container.SetSlotText(special->slotId, TextOf(SaveManager::EncodeRecord(*special)));
    }
    if (system != nullptr)
        container.systemText = TextOf(SystemDataStore::ToCloudBytes(*system));
    // There is one container name, so the first file name is the only one. A second container
    // would need its own bytes and key here.
    const std::string key = GetFileNames(generation).front();
    bytesByName[key] = CloudContainer::ToBytes(container);
    timeByName[key] = SecondsSince1970(eng::DateTime::Now());
}

// Replaces generationInfo with a new object on every path, also after a failed read, so callers
// can dereference it without a null test. An empty callback is allowed here, unlike in
// WriteInfoRoutine.
eng::Routine CloudSyncContext::LoadInfoRoutine(StatusCallback callback) {
    std::vector<CloudFileRequest> requests{CloudFileRequest::Read(kInfoFileName)};
    bool failed = false;
    co_yield AwaitRequests(requests, failed);
    // A record the storage does not hold reads as no bytes; a read the platform fails ends the flow.
    if (failed && callback)
        callback(kFailed);
    auto info = std::make_shared<CloudGenerationInfo>();
    if (!failed && !requests.front().Bytes().empty()) {
        try {
            *info = CloudGenerationInfo(requests.front().Bytes());
        } catch (const std::exception& error) {
            // Only the names of generations to clean up are lost; the next upload writes a new record.
            eng::Debug::LogWarning(
                fmt::format("The cloud generation record does not read: {}", error.what()));
            info->Reset();
        }
    }
    generationInfo = std::move(info);
}

// Takes the record by value, so the coroutine works on its own copy while it waits. The callback
// must be set, because it is called untested on failure.
eng::Routine CloudSyncContext::WriteInfoRoutine(CloudGenerationInfo record, StatusCallback callback) {
    std::vector<CloudFileRequest> requests{
        CloudFileRequest::Write(kInfoFileName, CloudGenerationInfo::ToBytes(record))};
    bool failed = false;
    co_yield AwaitRequests(requests, failed);
    if (failed)
        callback(kFailed);
}

// Looks only at the cloud setting and the names and moves no data; the requests are issued by the
// caller afterwards. An empty list passes when the cloud is enabled.
eng::Routine CloudSyncContext::TransferRoutine(std::vector<std::string> fileNames, StatusCallback callback) {
    bool usable = PlatformService::Instance()->IsCloudEnabled();
    for (const std::string& name : fileNames)
        usable = usable && name.find('_') != std::string::npos;
    if (!usable)
        callback(kFailed);
    // This keyword makes the function a coroutine although it has nothing to wait for. Without it
    // the body would be an ordinary function that returns no routine.
    co_return;
}

// An empty generation name means there is nothing to delete and counts as success, so callers can
// pass a name from the record without testing it.
eng::Routine CloudSyncContext::DeleteFilesRoutine(std::string generation, StatusCallback callback) {
    if (generation.empty())
        co_return;
    const std::vector<std::string> names = GetFileNames(generation);
    bool failed = false;
    co_yield TransferRoutine(names, [&failed](std::int32_t) { failed = true; });
    if (failed) {
        callback(kFailed);
        co_return;
    }
    std::vector<CloudFileRequest> requests;
    for (const std::string& name : names)
        requests.push_back(CloudFileRequest::Delete(name));
    co_yield AwaitRequests(requests, failed);
    if (failed)
        callback(kFailed);
}

// Works in phases: store a record with a new next name, write the container under that name, shift
// the record, delete the previous container, clear its name. The order matters, because the old
// container goes only after the new one and the shifted record are written.
eng::Routine CloudSyncContext::UploadRoutine(StatusCallback callback) {
    bool failed = false;
    // The lambda refers to a local of this coroutine's frame, which stays alive while a
    // sub-routine runs. The status is ignored since sub-routines report nothing but failure.
    const StatusCallback fail = [&failed](std::int32_t) { failed = true; };
    const auto finish = [&callback](std::int32_t status) {
        if (callback)
            callback(status);
    };

    co_yield LoadInfoRoutine(fail);
    generationInfo->NewNextName();
    co_yield WriteInfoRoutine(*generationInfo, fail);
    if (failed) {
        finish(kFailed);
        co_return;
    }

    SaveManager& saves = SaveManager::Instance();
    // The record is copied and the container built without a wait in between, so the upload holds
    // one moment of the game even though the writes take several frames.
    SystemRecord system = SystemDataStore::Instance().GetRecord();
    std::map<std::string, std::vector<std::uint8_t>> bytesByName;
    std::map<std::string, std::int64_t> timeByName;
    BuildContainer(generationInfo->nextName, saves.GetSlots(), &saves.GetSpecialRecordA(),
                   &saves.GetSpecialRecordB(), &system, bytesByName, timeByName);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : bytesByName)
        names.push_back(name);
    co_yield TransferRoutine(names, fail);
    if (failed) {
        finish(kFailed);
        co_return;
    }

    std::vector<CloudFileRequest> writes;
    for (const auto& [name, bytes] : bytesByName)
        writes.push_back(CloudFileRequest::Write(name, bytes));
    // Leaving on failure here means Shift is not reached, so a container that was not fully
    // written does not become the current generation.
    co_yield AwaitRequests(writes, failed);
    if (failed) {
        finish(kFailed);
        co_return;
    }

    // The record is read again, so Shift works on what storage holds, including the next name
    // written at the start of this flow.
    co_yield LoadInfoRoutine(fail);
    generationInfo->Shift();
    co_yield WriteInfoRoutine(*generationInfo, fail);
    if (failed) {
        finish(kFailed);
        co_return;
    }

    // The name is taken after Shift, when it stands for the generation just replaced. A failure
    // from here on still reports 3, although the new container and the shifted record are already
    // written.
    const std::string old = generationInfo->previousName;
    co_yield TransferRoutine(names, fail);
    if (!failed)
        co_yield DeleteFilesRoutine(old, fail);
    if (failed) {
        finish(kFailed);
        co_return;
    }

    co_yield LoadInfoRoutine(fail);
    generationInfo->ClearPrevious();
    co_yield WriteInfoRoutine(*generationInfo, fail);
    finish(failed ? kFailed : kSucceeded);
}

// Decodes everything into locals first and touches the context and the result only once all of it
// has been read. One bad slot therefore rejects the whole container and leaves both unchanged.
bool CloudSyncContext::TakeContainer(const std::vector<std::uint8_t>& bytes,
                                     std::map<std::string, SaveSlotRecord>& result) {
    std::map<std::string, std::shared_ptr<CloudSlotEntry>> slots;
    auto system = std::make_shared<CloudSystemEntry>();
    try {
        // No bytes mean the storage holds no such file; that is treated as a container with every
        // slot empty, not as an error.
        const CloudContainer container = bytes.empty() ? CloudContainer() : CloudContainer::FromBytes(bytes);
        for (std::int32_t slot = 1; slot <= CloudContainer::kSlots; ++slot) {
            auto entry = std::make_shared<CloudSlotEntry>();
            entry->name = GetSlotFileName(slot);
            const std::string& text = container.GetSlotText(slot);
            if (text.empty()) {
                entry->record = SaveSlotRecord::Empty(slot);
            } else {
                entry->bytes = BytesOf(text);
                auto record = SaveManager::DecodeRecord(*entry->bytes);
                if (!record)
                    throw eng::FormatException(fmt::format("slot {} does not read", slot));
                entry->record = std::move(*record);
            }
            slots[entry->name] = entry;
        }
        system->name = GetSystemFileName();
        if (container.systemText.empty()) {
            // A new record gets the same step that follows a read, since no decoder runs for it.
            system->record.AfterRead();
        } else {
            system->bytes = BytesOf(container.systemText);
            auto record = SystemDataStore::FromCloudBytes(*system->bytes);
            if (!record)
                throw eng::FormatException("the system data is empty");
            system->record = std::move(*record);
        }
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(
            fmt::format("The cloud copy does not read, nothing of it is kept: {}", error.what()));
        return false;
    }
    // The result must be filled before the move below, which leaves the local map without its
    // entries.
    for (const auto& [name, entry] : slots)
        result[name] = entry->record;
    downloadedSlots = std::move(slots);
    downloadedSystem = std::move(system);
    // Only the presence of this pointer is tested, by ApplyRoutine; the string itself carries
    // nothing.
    downloadMarker = std::make_shared<std::string>();
    return true;
}

// Removes the containers of the previous and next generations named in the record, then reads the
// chosen one. The record is changed in memory only: this flow does not write it, and an upload
// loads it anew from storage.
eng::Routine CloudSyncContext::DownloadRoutine(DownloadCallback callback) {
    bool failed = false;
    const StatusCallback fail = [&failed](std::int32_t) { failed = true; };
    std::map<std::string, SaveSlotRecord> result;
    // Records are passed on only with success; on failure the callback gets an empty map, so it
    // cannot use a partial result.
    const auto finish = [&callback, &result](std::int32_t status) {
        if (callback)
            callback(status, status == kSucceeded ? result : std::map<std::string, SaveSlotRecord>());
    };

    // Preparation: the flow starts on the next frame, after whatever step asked for it.
    co_yield nullptr;
    co_yield LoadInfoRoutine(fail);
    co_yield DeleteFilesRoutine(generationInfo->previousName, fail);
    if (failed) {
        finish(kFailed);
        co_return;
    }
    generationInfo->previousName = CloudGenerationInfo::kDefaultName;
    co_yield DeleteFilesRoutine(generationInfo->nextName, fail);
    if (failed) {
        finish(kFailed);
        co_return;
    }

    const std::string generation =
        generationInfo->currentName.empty() ? generationInfo->nextName : generationInfo->currentName;
    generationInfo->NewNextName();
    const std::vector<std::string> names = GetFileNames(generation);
    co_yield TransferRoutine(names, fail);
    if (failed) {
        finish(kFailed);
        co_return;
    }

    std::vector<CloudFileRequest> reads;
    for (const std::string& name : names)
        reads.push_back(CloudFileRequest::Read(name));
    co_yield AwaitRequests(reads, failed);
    if (failed) {
        finish(kFailed);
        co_return;
    }

    for (const CloudFileRequest& read : reads) {
        const std::string& name = read.FileName();
        const std::size_t split = name.find('_');
        const std::size_t end = name.find('_', split + 1);
        // Takes the part between the first and second underscore. For "g1_savedata" split is 2 and
        // there is no second underscore, so the rest from index 3 is taken, "savedata". For
        // "g1_savedata_x" end is 11 and the length is 11 - 2 - 1 = 8, the same text.
        // TransferRoutine has already made sure that an underscore exists.
        const std::string second = name.substr(split + 1, end == std::string::npos ? end : end - split - 1);
        if (second == kContainerName && !TakeContainer(read.Bytes(), result)) {
            finish(kFailed);
            co_return;
        }
    }
    finish(kSucceeded);
}

eng::Routine CloudSyncContext::ApplyRoutine(StatusCallback callback) {
    const auto finish = [&callback](std::int32_t status) {
        if (callback)
            callback(status);
    };
    // One valid slot is enough to go on. Without any, the loop below would only delete.
    bool anyValid = false;
    for (const auto& [name, entry] : downloadedSlots)
        anyValid = anyValid || entry->record.isValid;
    if (downloadedSlots.empty() || !downloadMarker || !anyValid) {
        if (!downloadedSlots.empty() && !anyValid)
            eng::Debug::LogWarning("The cloud copy holds no save; applying it would delete every local save");
        finish(kFailed);
        co_return;
    }

    SaveManager& saves = SaveManager::Instance();
    const std::map<std::string, std::int32_t> slotNames = GetSlotFileNames();
    std::int32_t status = kSucceeded;
    // The loop yields once per slot while holding an iterator, so downloadedSlots must not be
    // cleared or refilled until the flow ends. Slots come in the order of their names as text, so
    // 10 comes before 2.
    for (const auto& [name, entry] : downloadedSlots) {
        const auto slot = slotNames.find(name);
        if (slot == slotNames.end()) {
            status = kFailed;
            break;
        }
        if (!entry->record.isValid) {
            // Finds the local record for this slot, in the two special records or else in the
            // list, so that DeleteSlot is called only for a slot that really holds a save.
            const SaveSlotRecord* local = nullptr;
            if (slot->second == SaveManager::kSpecialSlotA)
                local = &saves.GetSpecialRecordA();
            else if (slot->second == SaveManager::kSpecialSlotB)
                local = &saves.GetSpecialRecordB();
            for (const SaveSlotRecord& record : saves.GetSlots()) {
                if (local == nullptr && record.slotId == slot->second)
                    local = &record;
            }
            if (local != nullptr && local->isValid)
                saves.DeleteSlot(slot->second);
        } else if (saves.WriteSlotRecord(slot->second, entry->record) != 1) {
            // Stops at the first slot that fails. Slots handled before it keep their new content,
            // as nothing is rolled back.
            status = kFailed;
            break;
        }
        co_yield nullptr;
    }
    // The index is written once, after all slots, and is skipped after a failure, as is the system
    // data. Both writers here return 1 for success.
    if (status == kSucceeded && saves.WriteIndex() != 1)
        status = kFailed;
    if (status == kSucceeded &&
        (!downloadedSystem || !SystemDataStore::Instance().SaveRecord(downloadedSystem->record)))
        status = kFailed;
    // Also after a failure: what is in memory is read back from the files as they now are.
    co_yield saves.LoadAll();
    // The callback comes last, so its receiver already sees the reloaded saves and system data.
    SystemDataStore::Instance().Load();
    finish(status);
}

}  // namespace game
