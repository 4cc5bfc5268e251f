#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game {

class OwnedCharacter;

// One save slot as held in memory and as stored in its file. The file needs only the stored fields; the
// summary (isValid, the location keys, playTime, party) is rebuilt by BuildSummary whenever a record is
// read or saved. The field names are keys of the save format.
struct SaveSlotRecord {
    bool isLoaded = false;
    bool isValid = false;
    std::string locationKeyA;
    std::string locationKeyB;
    std::int32_t slotId = 0;
    // Base64 of a 320x180 PNG.
    std::string thumbnail;
    std::string userData;
    std::string settingsData;
    std::string scriptVariables;
    std::string fieldLocation;
    // SaveTimeStamp form.
    std::string timeStamp;
    double playTime = 0.0;
    std::int32_t saveFlag = 0;
    std::int32_t progressFlag = 0;
    // The party in formation order (null where a member did not restore); summary only, never written.
    std::vector<std::shared_ptr<OwnedCharacter>> party;
    // What of the slot does not read, for a slot whose file is there but cannot be loaded; empty for a slot
    // that reads and for one that holds no save. Summary only, never written.
    std::string readError;

    static SaveSlotRecord Empty(std::int32_t slot) {
        SaveSlotRecord record;
        record.slotId = slot;
        return record;
    }

    bool IsSaveFlagSet() const { return saveFlag == 1; }
    // A save is there, but it cannot be loaded: the slot list shows it as unreadable, not as empty.
    bool IsUnreadable() const { return !readError.empty(); }
    bool IsProgressFlagSet() const { return progressFlag == 1; }
    double GetPlayTime() const { return playTime; }
    void SetPlayTime(double value) { playTime = value; }
    void SetSaveFlag(bool value) { saveFlag = value ? 1 : 0; }
    void SetProgressFlag(bool value) { progressFlag = value ? 1 : 0; }

    // Rebuilds the summary from the stored texts, reading all of them as a load would (the user data with
    // every list and character, the settings, the script variables and, when its owner is installed, the
    // field location), without touching the game. A part that does not read, or a saved character without a
    // character record, leaves the record not valid with readError saying what; the caller reports it.
    void BuildSummary();

    std::string ToJson() const;
    // None for an empty text; text that is not a record throws the mapping's ArgumentException.
    static std::optional<SaveSlotRecord> FromJson(std::string_view text);
};

FIELDS(SaveSlotRecord, slotId, thumbnail, userData, settingsData, scriptVariables, fieldLocation, timeStamp,
       saveFlag, progressFlag);

}  // namespace game
