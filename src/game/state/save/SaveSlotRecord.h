#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

    static SaveSlotRecord Empty(std::int32_t slot) {
        SaveSlotRecord record;
        record.slotId = slot;
        return record;
    }

    bool IsSaveFlagSet() const { return saveFlag == 1; }
    bool IsProgressFlagSet() const { return progressFlag == 1; }
    double GetPlayTime() const { return playTime; }
    void SetPlayTime(double value) { playTime = value; }
    void SetSaveFlag(bool value) { saveFlag = value ? 1 : 0; }
    void SetProgressFlag(bool value) { progressFlag = value ? 1 : 0; }

    // Rebuilds the summary from userData; the record stays not valid when the user data does not read or a
    // saved character has no character record (a warning says which).
    void BuildSummary();

    std::string ToJson() const;
    // None for an empty text; text that is not a record throws the mapping's ArgumentException.
    static std::optional<SaveSlotRecord> FromJson(const std::string& text);
};

FIELDS(SaveSlotRecord, slotId, thumbnail, userData, settingsData, scriptVariables, fieldLocation, timeStamp,
       saveFlag, progressFlag);

}  // namespace game
