#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/state/save/SystemRecord.h"

namespace game {

// The system data file beside the save slots: counters raised after battles and by scripts, a running
// total, and the script flags of bank A collected over every save. Read once at start-up (and after a
// cloud download); written through the stored-file codec. One lazily created instance; main thread only.
class SystemDataStore {
public:
    static constexpr std::int32_t kCounterLimit = 9999;
    static constexpr const char* kFileName = "system";
    // Shared with the save slots.
    static constexpr const char* kFileSuffix = ".ksav";

    // Told of counter gains by SetValueAndSave: (kind, amount, parameter, raise only). The achievement
    // tracker installs itself here.
    using ProgressListener = std::function<void(std::int32_t, std::int32_t, std::int32_t, bool)>;

    static SystemDataStore& Instance();

    // Reads the file and replaces the record; waits for the read on the calling thread. A missing, empty
    // or unreadable file gives a new record with 1,024 false flags.
    void Load();
    // Writes the held record: 1, 500 or -1 as the codec answers; a failure is logged.
    int Save();
    // Writes the given record (the held one stays); true when written.
    bool SaveRecord(SystemRecord record);

    void AddCounters(const std::map<std::int32_t, std::int32_t>& amounts);
    // Adds one amount, writes the file (a failure is logged, not answered) and reports the gain.
    void SetValueAndSave(std::int32_t id, std::int32_t amount);
    void AddToTotal(std::int32_t amount) { record_.runningTotal += amount; }
    // Sets every flag that is true in the array; never clears one. An array longer than the flag list is
    // an ArgumentOutOfRangeException.
    void MergeFlags(const std::vector<bool>& flags);
    bool HasAnyCounter() const { return !record_.counters.empty(); }
    // A new record when the text gives none.
    void SetFromJson(const std::string& text);

    // The stored-file form for the cloud copy: the UTF-8 bytes of the codec's Base64 text.
    static std::vector<std::uint8_t> ToCloudBytes(SystemRecord record);
    // None for bytes that give no record; errors of damaged bytes pass through.
    static std::optional<SystemRecord> FromCloudBytes(const std::vector<std::uint8_t>& bytes);

    const SystemRecord& GetRecord() const { return record_; }
    SystemRecord& Record() { return record_; }
    void SetProgressListener(ProgressListener listener) { progress_ = std::move(listener); }

private:
    static int Write(SystemRecord& record);

    SystemRecord record_;
    ProgressListener progress_;
};

}  // namespace game
