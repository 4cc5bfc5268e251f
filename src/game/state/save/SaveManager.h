#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Task.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/state/save/SaveSlotRecord.h"

namespace game {

class UserSettings;

// The save slots: twenty numbered slots (1 to 20) and two special slots (21 and 22), each one stored file,
// with a slot index file recording which are in use, all in the save directory. Builds a slot from the live
// game state, writes it, reads every slot at start-up, finds the newest slot to continue from, restores a
// game and deletes slots. One lazily created instance; main thread only.
class SaveManager {
public:
    static constexpr std::int32_t kListSlots = 20;
    static constexpr std::int32_t kSpecialSlotA = 21;
    static constexpr std::int32_t kSpecialSlotB = 22;
    static constexpr std::int32_t kThumbnailWidth = 320;
    static constexpr std::int32_t kThumbnailHeight = 180;
    static constexpr const char* kSlotFilePrefix = "slot";
    static constexpr const char* kIndexFileName = "slotindex";
    // Shared with the system data file.
    static constexpr const char* kFileSuffix = ".ksav";

    static SaveManager& Instance();
    SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // The persistent folder, a fixed sub-path, the build variant's folder, the platform user id (0 while the
    // platform is not running) and a final separator.
    static std::string GetSaveDirectory();
    static std::string GetVariantFolderName(std::int32_t variantId);

    // Builds the slot from the live game state and writes it, the index and the system data: 1 saved, 500 not
    // enough free space (nothing touched), -1 write error (also for a save folder that cannot be made). A
    // system data write that fails makes the save fail with its result, though the slot itself is written.
    // Only a written slot is marked used, becomes the recent slot and replaces the record in memory. A slot
    // outside 1 to 22, or a numbered slot before LoadAll filled the list, is an ArgumentOutOfRangeException.
    int SaveToSlot(std::int32_t slot, const std::function<void(bool)>& callback, bool saveFlag);

    // Reads the two special slots, slots 1 to 20 and the index, one read per step.
    eng::Routine LoadAll();
    // Whether a LoadAll has run to its end (the list and the index are in memory; saves keep them current).
    bool HasReadAll() const { return readAll_; }
    // Reads one slot; the callback gets the record, or none for a missing or empty file. A file that is there
    // but does not read gives a record that is not valid and says why (SaveSlotRecord::readError).
    eng::Routine LoadSlot(std::int32_t slot, std::function<void(std::optional<SaveSlotRecord>)> callback);
    // Reads the index; the callback gets the dictionary, or none for a missing or empty file.
    eng::Routine LoadIndex(std::function<void(std::optional<std::map<std::int32_t, bool>>)> callback);
    // Starts the read of one slot; complete with the text decoded to a record (summary built) by TakeSlot.
    eng::Task<std::string> ReadSlotAsync(std::int32_t slot) const;
    eng::Task<std::string> ReadIndexAsync() const;
    // Reads the slot and restores the game from it over frames; the callback with true when done, with false
    // when the slot did not read. Every part of the slot (the user data with each list and character, the
    // settings, the script variables, the field location) is read before anything of the running game
    // changes, so a slot that does not read leaves the game as it was, with an error line naming the slot,
    // its file and what did not read, and the slot list shows it as unreadable from then on.
    eng::Routine LoadGame(std::int32_t slot, std::function<void(bool)> callback);
    // Restores the game at once from a record in memory, all of it or nothing as LoadGame does; false when
    // nothing was restored (none logs a warning). The restored settings are applied at the end: the volumes,
    // the option switches, pause and the display level.
    bool ApplySlot(const SaveSlotRecord* record);
    // The running game as a slot record in memory, nothing written and no thumbnail: what a caller keeps
    // aside to put the game back after a load it cannot go on with. None, with a warning, when a part does
    // not build.
    std::optional<SaveSlotRecord> CaptureRunningGame(bool saveFlag) const;
    // Puts a record kept by CaptureRunningGame back at once: the user data, the settings, the script
    // variables and the field location, nothing else (no map load, no sound, no panels, no slot marked).
    // False, with an error line, when it does not read.
    bool RestoreRunningGame(const SaveSlotRecord& record);
    // The settings a save carries, into the running game: the three volumes onto their sound categories (0;
    // 1; 4, 5 and 3) at once, switches 2 and 3 and 7 and the saved setting value of the configuration, and
    // the pause switch (8). The main scene applies them too when it starts.
    static void ApplySettings(const UserSettings& settings);
    // Continues from the newest slot: false, changing nothing, when there is no valid slot to continue from
    // or it does not read.
    bool ContinueLatest();

    // The newest valid slot by time stamp (list order first on a tie); see the .cpp for the fall-backs.
    std::optional<SaveSlotRecord> GetLatestSlot(bool excludeSpecialA, bool excludeSpecialB) const;
    bool HasAnySave() const;
    // Deletes the file (overwriting it with an empty record when that fails) and clears the index entry in
    // memory only.
    void DeleteSlot(std::int32_t slot);
    // Writes a record (from the cloud copy) to the file of its own slot id and marks that slot used.
    int WriteSlotRecord(std::int32_t slot, const SaveSlotRecord& record);
    int WriteIndex();

    static std::vector<std::uint8_t> EncodeRecord(const SaveSlotRecord& record);
    static std::optional<SaveSlotRecord> DecodeRecord(const std::vector<std::uint8_t>& bytes);
    void CaptureThumbnail(SaveSlotRecord& record, bool blank) const;
    // The Base64 text of a fully transparent 320x180 PNG.
    static std::string BlankThumbnail();

    void SetSpecialRecordA(const SaveSlotRecord* record);
    void SetSpecialRecordB(const SaveSlotRecord* record);
    void SetIndex(const std::map<std::int32_t, bool>* index);

    const std::vector<SaveSlotRecord>& GetSlots() const { return slots_; }
    const SaveSlotRecord& GetSpecialRecordA() const { return specialRecordA_; }
    const SaveSlotRecord& GetSpecialRecordB() const { return specialRecordB_; }
    const std::map<std::int32_t, bool>& GetIndex() const { return index_; }
    std::int32_t GetRecentSlot() const { return recentSlot_; }
    // The running engine's save hooks (SaveGameHooks::Current()).
    SaveGameHooks& Hooks() { return SaveGameHooks::Current(); }

private:
    static std::string SlotName(std::int32_t slot);
    static std::string SlotPath(std::int32_t slot);
    static int WriteText(const std::string& name, const std::string& text);
    // None for an empty text; a text that is no record gives an unreadable record of the slot.
    static std::optional<SaveSlotRecord> TakeSlot(std::int32_t slot, const std::string& text);
    void KeepRecord(const SaveSlotRecord& record);
    // Merges the bank-A flags into the system data and writes it: the write's result.
    static int SaveSystemData(const std::vector<bool>& flags);
    // Whether a load may read the record at all (there is one, and a user-data restore to read it with).
    bool CanRead(std::int32_t slot, const SaveSlotRecord* record) const;
    static void ReportUnreadable(std::int32_t slot, const std::string& problem, const char* consequence);
    // The kept record of the slot shows as unreadable.
    void MarkUnreadable(std::int32_t slot, const std::string& problem);
    // A load refused because the slot does not read: reported and marked.
    void Refuse(std::int32_t slot, const std::string& problem);

    std::map<std::int32_t, bool> index_;
    std::int32_t recentSlot_ = 0;
    std::vector<SaveSlotRecord> slots_;
    bool readAll_ = false;
    SaveSlotRecord specialRecordA_;
    SaveSlotRecord specialRecordB_;
};

}  // namespace game
