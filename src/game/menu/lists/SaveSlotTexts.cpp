/*
 * Turns saved slot data into what a save page displays: date and time, location caption, leader,
 * party markers and notices. Everything is static and keeps no state of its own, but the location
 * caption and the member names are written into variables of the shared message table. Those
 * variables hold one slot's data at a time, so a slot's texts should be fetched before the next
 * slot's variables are set. Absent tables or members lead to empty texts or skipped steps.
 */
#include "game/menu/lists/SaveSlotTexts.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/DateTime.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/view/FieldThumbnail.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/save/SaveTimeStamp.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
std::string SaveSlotTextsMessage(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
std::string Two(int value) {
    // Pads to two digits, so 7 becomes "07". The size limit makes snprintf cut a longer number
    // short instead of writing past the buffer.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}
// The pattern's yyyy, MM, dd, HH, mm and ss; any other character stands as it is.
std::string ApplyPattern(const std::string& pattern, const eng::DateTime& time) {
    std::string out;
    // There is no step in the loop header because each branch moves on by the length of what it
    // consumed. For 5 March 2024 the pattern "yyyy/MM/dd" gives "2024/03/05".
    for (std::size_t i = 0; i < pattern.size();) {
        // Near the end of the pattern compare sees fewer characters than the token has and reports
        // a mismatch, so a lone trailing "M" is copied as it is. Case matters: "MM" is the month
        // and "mm" the minute.
        const auto starts = [&](const char* token) {
            return pattern.compare(i, std::strlen(token), token) == 0;
        };
        if (starts("yyyy")) {
            out += std::to_string(time.year());
            i += 4;
        } else if (starts("MM")) {
            out += Two(time.month());
            i += 2;
        } else if (starts("dd")) {
            out += Two(time.day());
            i += 2;
        } else if (starts("HH")) {
            out += Two(time.hour());
            i += 2;
        } else if (starts("mm")) {
            out += Two(time.minute());
            i += 2;
        } else if (starts("ss")) {
            out += Two(time.second());
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}
}  // namespace

std::pair<std::string, std::string> SaveSlotTexts::FormatDate(const eng::DateTime& time) {
    std::string text = ApplyPattern(SaveSlotTextsMessage(MessageKeys::SlotDatePattern), time);
    // The pattern parts date and time with an ideographic space; the splitter text names the character they
    // are split at.
    const std::string splitterText = SaveSlotTextsMessage(MessageKeys::SlotDateSplitter);
    const char splitter = splitterText.empty() ? ' ' : splitterText.front();
    static const std::string kIdeographicSpace = "\xE3\x80\x80";
    // The three UTF-8 bytes of the space shrink to one character, so the search goes on one
    // position later, just past the splitter. With an empty splitter text, a date and a time
    // parted by this space end up parted by a plain space.
    for (std::size_t at = text.find(kIdeographicSpace); at != std::string::npos;
         at = text.find(kIdeographicSpace, at + 1))
        text.replace(at, kIdeographicSpace.size(), 1, splitter);
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : text) {
        if (c == splitter) {
            // Empty pieces are skipped so that two splitters in a row, or one at the start, do not
            // push the time out of second place.
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no splitter after it and must be added here, or the time would be
    // missing.
    if (!piece.empty())
        pieces.push_back(piece);
    // Pieces after the second are dropped, and a missing one is returned as an empty text.
    return {pieces.size() > 0 ? pieces[0] : std::string(), pieces.size() > 1 ? pieces[1] : std::string()};
}

std::pair<std::string, std::string> SaveSlotTexts::ReadDate(const std::string& timeStamp) {
    const std::optional<eng::DateTime> time = timeStamp.empty()
                                                  ? std::optional<eng::DateTime>(eng::DateTime::Now())
                                                  : SaveTimeStamp::Parse(timeStamp);
    return time ? FormatDate(*time) : std::pair<std::string, std::string>();
}

std::string SaveSlotTexts::BuildLocationText(const SaveSlotRecord& record) {
    if (!MessageTable::HasInstance())
        return {};
    std::int32_t place = MessageKeys::SlotLocationBoth;
    // The first key decides: when it is empty the template without a location is used, even if the
    // second key is set.
    if (record.locationKeyA.empty())
        place = MessageKeys::SlotLocationNone;
    else if (record.locationKeyB.empty())
        place = MessageKeys::SlotLocationArea;
    MessageTable& messages = *MessageTable::Instance();
    // Both variables are set even when a key is empty, which clears what an earlier slot left in
    // them. This comes before the template is fetched, so that it can use the new values.
    messages.SetVariable(
        UserDataManager::kCaptionAreaVariable,
        record.locationKeyA.empty() ? std::string() : messages.Get(record.locationKeyA, true));
    messages.SetVariable(
        UserDataManager::kCaptionPlaceVariable,
        record.locationKeyB.empty() ? std::string() : messages.Get(record.locationKeyB, true));
    return messages.GetText(MessageKeys::At(place));
}

void SaveSlotTexts::SetNameVariables(const SaveSlotRecord& record) {
    if (!MasterData::HasInstance() || !MessageTable::HasInstance() || record.party.empty())
        return;
    const auto* variables = MasterData::Instance()->GetTable<Table81Record>() != nullptr
                                ? MasterData::Instance()->GetAll<Table81Record>()
                                : nullptr;
    if (variables == nullptr)
        return;
    for (const auto& member : record.party) {
        if (member == nullptr)
            continue;
        const std::int32_t id = member->GetCharacterId();
        // A member whose id has no row is passed over and the others still get their names. If two
        // members lead to the same variable, the later one in the party wins.
        if (const Table81Record* row =
                variables->FindFirst([id](const Table81Record& r) { return r.GetInt01() == id; }))
            MessageTable::Instance()->SetVariable(row->GetString0(), member->GetName());
    }
}

std::string SaveSlotTexts::CaptureThumbnail() {
    if (!ScreenManager::HasInstance())
        return {};
    // The save's own capture: the picture is let go once encoded, and a screen that cannot be captured gives
    // the blank thumbnail with a warning.
    return FieldThumbnail::Capture();
}

const OwnedCharacter* SaveSlotTexts::FindLeader(const std::vector<std::shared_ptr<OwnedCharacter>>& party) {
    if (const RunContext* context = SharedContext::GetCurrent())
        for (const std::int32_t index : context->partySlotOrder)
            if (index >= 0 && static_cast<std::size_t>(index) < party.size() &&
                party[static_cast<std::size_t>(index)] != nullptr)
                return party[static_cast<std::size_t>(index)].get();
    // Reached without a run or when its order names no member present. The returned pointer
    // belongs to the party list and is valid only while that list keeps the member.
    for (const auto& member : party)
        if (member != nullptr)
            return member.get();
    return nullptr;
}

void SaveSlotTexts::ShowParty(const std::vector<eng::Ref<owned::ConditionDisplay>>& displays,
                              const std::vector<std::shared_ptr<OwnedCharacter>>& party) {
    // The displays set the count: with four displays and two members the last two are hidden,
    // while members beyond the last display are not shown.
    for (std::size_t i = 0; i < displays.size(); ++i) {
        owned::ConditionDisplay* display = displays[i].get();
        if (display == nullptr)
            continue;
        const bool shown = i < party.size() && party[i] != nullptr;
        UiExtensions::SetComponentActive(display, shown);
        if (shown)
            display->Show(*party[i], false, false);
        else
            display->Hide();
    }
}

void SaveSlotTexts::LogSaveResult(std::int32_t slot, int result) {
    // Only result 1 counts as saved; the raw number is logged too, so that other results can be
    // told apart.
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Save: slot {} {} (result {}) in the save folder '{}'", slot,
                    result == 1 ? "saved" : "not saved", result, SaveManager::GetSaveDirectory()));
}

void SaveSlotTexts::ShowLoadFailedNotice(eng::Text* notice, bool shown) {
    if (notice == nullptr)
        return;
    // A hidden notice is emptied as well, so no old message remains in it. When shown without a
    // message table, it is active but has no text.
    UiExtensions::SetTextSafe(notice, shown && MessageTable::HasInstance()
                                          ? MessageTable::Instance()->Get(kLoadFailedKey, true)
                                          : std::string());
    UiExtensions::SetComponentActive(notice, shown);
}

}  // namespace game
