#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/state/save/SaveSlotRecord.h"

namespace game {

struct CloudSlotEntry;
struct CloudSystemEntry;
struct CloudGenerationInfo;
struct SystemRecord;

// What the cloud copy keeps between its steps: the slots and system data of the last download, the marker
// that a download finished, and the generation record in use. Created empty when the cloud copy starts.
// The three flows (upload, download, apply) run as coroutines on the cloud-copy component, one at a time;
// their callbacks get 2 on success and 3 on failure.
struct CloudSyncContext {
    static constexpr std::int32_t kSucceeded = 2;
    static constexpr std::int32_t kFailed = 3;
    static constexpr const char* kContainerName = "savedata";
    static constexpr const char* kInfoFileName = "cloudgeneration";

    using StatusCallback = std::function<void(std::int32_t)>;
    using DownloadCallback =
        std::function<void(std::int32_t, const std::map<std::string, SaveSlotRecord>& recordsByName)>;

    // Cloud slot-file name to downloaded slot.
    std::map<std::string, std::shared_ptr<CloudSlotEntry>> downloadedSlots;
    std::shared_ptr<CloudSystemEntry> downloadedSystem;
    // Set when a download has finished; the apply step requires it.
    std::shared_ptr<std::string> downloadMarker;
    std::shared_ptr<CloudGenerationInfo> generationInfo;

    // Reads the current generation into the context: every slot and the system data. Text that does not
    // decode ends the download with 3 and keeps nothing of it.
    void StartDownload(DownloadCallback callback);
    // Writes every valid slot and the system data as a new generation, then deletes the previous one.
    static void StartUpload(CloudSyncContext* context, StatusCallback callback);
    // Writes the downloaded records over the local slots and reloads the saves and the system data. Refused
    // with 3 before a download and for a download that holds no valid slot (it would delete every local
    // save). After a failed slot write the saves and the system data are read back from disk, so memory and
    // files agree, before the callback gets 3.
    static void StartApply(CloudSyncContext* context, StatusCallback callback);

    // The container of one generation: its bytes and its time (seconds since 1970-01-01 00:00:00 of the
    // local clock) under the generation's container file name. Null or not valid records are left empty.
    static void BuildContainer(const std::string& generation, const std::vector<SaveSlotRecord>& slots,
                               const SaveSlotRecord* slot21, const SaveSlotRecord* slot22,
                               SystemRecord* system,
                               std::map<std::string, std::vector<std::uint8_t>>& bytesByName,
                               std::map<std::string, std::int64_t>& timeByName);
    void Clear();

    static std::vector<std::string> GetContainerNames();
    // "<generation>_<container>" for every container name.
    static std::vector<std::string> GetFileNames(const std::string& generation);
    static std::string GetSlotFileName(std::int32_t slot);
    // Slots 1 to 22 by their slot-file names.
    static std::map<std::string, std::int32_t> GetSlotFileNames();
    static bool IsSlotFileName(const std::string& name);
    static std::string GetSystemFileName();

    // The sub-routines of the flows; each reports 3 to its callback when it fails, nothing else.
    eng::Routine LoadInfoRoutine(StatusCallback callback);
    eng::Routine WriteInfoRoutine(CloudGenerationInfo record, StatusCallback callback);
    // Checks that the files can be reached: cloud storage in use and every name one the download can split.
    eng::Routine TransferRoutine(std::vector<std::string> fileNames, StatusCallback callback);
    eng::Routine DeleteFilesRoutine(std::string generation, StatusCallback callback);

private:
    eng::Routine UploadRoutine(StatusCallback callback);
    eng::Routine DownloadRoutine(DownloadCallback callback);
    eng::Routine ApplyRoutine(StatusCallback callback);
    // False, with a warning, when the container does not read; the context keeps nothing of it then.
    bool TakeContainer(const std::vector<std::uint8_t>& bytes, std::map<std::string, SaveSlotRecord>& result);
};

}  // namespace game
