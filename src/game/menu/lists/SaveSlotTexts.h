#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class DateTime;
class Text;
}  // namespace eng

namespace game {

class OwnedCharacter;
struct SaveSlotRecord;
namespace owned {
class ConditionDisplay;
}

// The texts a save slot row shows, shared by the rows of both field menu families (the play time is
// TimeFormat's): the location caption, the date and time of saving, and the saved names bound into the
// message variables. A slot's texts come from a file a player can edit: none of these throws for a text that
// does not read. Main thread only.
class SaveSlotTexts {
public:
    static constexpr const char* kLoadFailedKey = "load.result.failed";

    // The date and time pieces of a moment with the date pattern of the message tables: the pattern's
    // ideographic spaces become the splitter text's first character, the text is split there and empty
    // pieces dropped.
    static std::pair<std::string, std::string> FormatDate(const eng::DateTime& time);
    // A save time stamp (either form the save manager reads) as its date and time pieces; the empty text is
    // now; a text that does not read gives two empty pieces.
    static std::pair<std::string, std::string> ReadDate(const std::string& timeStamp);
    // The location caption of a slot: template 392 with both keys, 394 when the first is empty, 393 when only
    // the second is.
    static std::string BuildLocationText(const SaveSlotRecord& record);
    // Every saved member's name into the message variable its character-name row names, so the slot's texts
    // read as they did when it was saved. Nothing without master data, message tables or party.
    static void SetNameVariables(const SaveSlotRecord& record);
    // A capture of the screen as Base64 PNG (the save's thumbnail capture); empty when there is no screen
    // manager, the blank thumbnail when the screen cannot be captured.
    static std::string CaptureThumbnail();
    // The slot's leader: the first member along the run's party slot order, then in list order; null when
    // the party has none.
    static const OwnedCharacter* FindLeader(const std::vector<std::shared_ptr<OwnedCharacter>>& party);
    // The save pages' line for a save into a slot: the slot, whether it was saved (result 1) and the folder.
    static void LogSaveResult(std::int32_t slot, int result);
    // The load pages' notice that a save did not load (key kLoadFailedKey): shown with its text, or hidden
    // and emptied. Nothing without a notice.
    static void ShowLoadFailedNotice(eng::Text* notice, bool shown);
    // One condition marker row per party position: shown with the member there, hidden where none is.
    static void ShowParty(const std::vector<eng::Ref<owned::ConditionDisplay>>& displays,
                          const std::vector<std::shared_ptr<OwnedCharacter>>& party);
};

}  // namespace game
