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
//
// The file is never replaced silently. Each write first puts the file's last good contents into a second
// stored file of the same form beside it (the previous copy), through the same safe write; a file that does
// not read is replaced by its previous copy, and one that cannot be used at all is moved aside, not written
// over. Every such step leaves an error line naming the files.
class SystemDataStore {
public:
    static constexpr std::int32_t kCounterLimit = 9999;
    static constexpr const char* kFileName = "system";
    // The logical name of the previous copy.
    static constexpr const char* kPreviousFileName = "system.previous";
    // Shared with the save slots.
    static constexpr const char* kFileSuffix = ".ksav";

    // Told of counter gains by SetValueAndSave: (kind, amount, parameter, raise only). The achievement
    // tracker installs itself here.
    using ProgressListener = std::function<void(std::int32_t, std::int32_t, std::int32_t, bool)>;

    static SystemDataStore& Instance();

    // Reads the file and replaces the record; waits for the read on the calling thread. A missing or empty
    // file (with no previous copy) gives a new record with 1,024 false flags. A file that is there but does
    // not read (an I/O error, damaged bytes, no record) gives way to the previous copy when that reads, and
    // is moved aside to "<file>.damaged"; when neither reads, both damaged files are moved aside and the
    // store starts afresh. A damaged file that cannot be moved aside stops every later write (-1), so it is
    // never written over.
    void Load();
    // Writes the held record: 1, 500 or -1 as the codec answers; a failure is logged. The previous copy is
    // written first; when that fails the file is left as it was and its result is answered.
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

    // The paths of the file and of its previous copy.
    static std::string FilePath();
    static std::string PreviousFilePath();

private:
    int Write(SystemRecord& record);
    // Moves a damaged file aside: its new path, or none (with an error line) after which writes stop.
    std::optional<std::string> KeepDamaged(const std::string& path);

    SystemRecord record_;
    ProgressListener progress_;
    // The JSON the file held when last read or written, if it read: what the next write keeps as the
    // previous copy. Empty while the file is not known to hold a good record.
    std::string goodText_;
    // The damaged file that could not be moved aside; while set, nothing is written over it.
    std::string stuckDamaged_;
};

}  // namespace game
