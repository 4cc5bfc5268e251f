/*
 * Turns one save record into the texts of a compact row. SetRecord passes the time stamp, the play
 * time and the party leader to SetDate, SetPlayTime and SetLeader, while the caption comes
 * separately through SetCaption. Each of these four setters returns without doing anything when
 * the row has no view. Rows are refilled, so texts written through ShowText are switched on again
 * after an earlier Clear or hide.
 */
#include "game/menu/save/SlotSummaryRow.h"

#include <optional>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/common/TimeFormat.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/menu/save/CloudScreenParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/save/SaveTimeStamp.h"
#include "game/system/config/ConfigManager.h"

namespace game::save {

namespace {

constexpr std::int32_t kNoLevelVariant = 2;

void ClearText(eng::Text* text) {
    UiExtensions::SetTextSafe(text, "");
}

void HideAndClear(eng::Text* text) {
    UiExtensions::SetComponentActive(text, false);
    ClearText(text);
}

// The value goes in before the component is switched on, so a hidden text does not reappear with
// its old content.
void ShowText(eng::Text* text, const std::string& value) {
    UiExtensions::SetTextSafe(text, value);
    UiExtensions::SetComponentActive(text, true);
}

}  // namespace

void SlotSummaryRowView::Clear() {
    ClearText(levelLabel.get());
    HideAndClear(playTimeLabel.get());
    for (eng::Text* text : {caption.get(), number.get(), leaderName.get(), levelValue.get()})
        ClearText(text);
    for (eng::Text* text : {hours.get(), minutesLabel.get(), minutes.get()})
        HideAndClear(text);
    UiExtensions::SetObjectActive(dataGroup.get(), false);
}

void SlotSummaryRow::Clear() {
    if (view)
        view->Clear();
}

// Date and play time are written even for an empty party; the leader texts are left untouched when
// there is no party or FindLeader returns null.
void SlotSummaryRow::SetRecord(const SaveSlotRecord& record) {
    SetDate(record.timeStamp);
    SetPlayTime(TimeFormat::SplitSeconds(record.GetPlayTime()));
    if (record.party.empty())
        return;
    const OwnedCharacter* leader = SaveSlotTexts::FindLeader(record.party);
    if (leader == nullptr)
        return;
    SetLeader(leader->GetName(), std::to_string(leader->GetCappedValue()));
}

void SlotSummaryRow::SetCaption(const std::string& caption, int number) {
    SlotSummaryRowView* parts = view.get();
    if (parts == nullptr)
        return;
    ShowText(parts->caption.get(), caption);
    // Zero and negative numbers hide the field, so the list can pass -1 for a slot without a
    // number. The old text stays in the hidden field until the next positive number or Clear
    // replaces it.
    if (number > 0)
        ShowText(parts->number.get(), std::to_string(number));
    else
        UiExtensions::SetComponentActive(parts->number.get(), false);
}

void SlotSummaryRow::SetDate(const std::string& timeStamp) {
    SlotSummaryRowView* parts = view.get();
    if (parts == nullptr)
        return;
    // A stamp from a file that does not read shows as it is, with no time of day.
    const std::optional<eng::DateTime> time = SaveTimeStamp::Parse(timeStamp);
    const std::pair<std::string, std::string> pieces =
        time ? SaveSlotTexts::FormatDate(*time) : std::pair<std::string, std::string>(timeStamp, "");
    ShowText(parts->dateText.get(), pieces.first);
    ShowText(parts->timeText.get(), pieces.second);
}

void SlotSummaryRow::SetPlayTime(const std::string& text) {
    SlotSummaryRowView* parts = view.get();
    if (parts == nullptr)
        return;
    const std::size_t colon = text.find(':');
    // For "12:34" the colon is at 2, giving hours "12" and minutes "34". Without a colon, npos
    // makes this take the whole text.
    const std::string hours = text.substr(0, colon);
    // The npos test is needed because npos + 1 wraps to 0, and substr(0) would repeat the whole
    // text as minutes.
    const std::string minutes = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    ShowText(parts->playTimeLabel.get(), CloudScreenParts::Text(MessageKeys::SlotPlayTimeCaption));
    ShowText(parts->hours.get(), hours);
    ShowText(parts->minutesLabel.get(), CloudScreenParts::Text(MessageKeys::ColonMark));
    ShowText(parts->minutes.get(), minutes);
}

void SlotSummaryRow::SetLeader(const std::string& name, const std::string& valueText) {
    SlotSummaryRowView* parts = view.get();
    if (parts == nullptr)
        return;
    ShowText(parts->leaderName.get(), name);
    // This variant shows the leader's name alone; the level texts are not updated while their
    // group is hidden.
    if (ConfigManager::GetVariantId() == kNoLevelVariant) {
        UiExtensions::SetObjectActive(parts->levelGroup.get(), false);
        return;
    }
    // Switched on explicitly because Clear does not touch this group.
    UiExtensions::SetObjectActive(parts->levelGroup.get(), true);
    UiExtensions::SetTextSafe(parts->levelLabel.get(), CloudScreenParts::Text(MessageKeys::SlotValueCaption));
    UiExtensions::SetTextSafe(parts->levelValue.get(), valueText);
}

void SlotSummaryRow::TintWhite() {
    Tint(CloudScreenParts::kWhite);
}

void SlotSummaryRow::TintYellow() {
    Tint(CloudScreenParts::kYellow);
}

void SlotSummaryRow::Tint(const eng::Color& colour) {
    SlotSummaryRowView* parts = view.get();
    if (parts == nullptr)
        return;
    for (eng::Text* text : {parts->caption.get(), parts->number.get(), parts->dateText.get(),
                            parts->timeText.get(), parts->leaderName.get(), parts->levelValue.get(),
                            parts->hours.get(), parts->minutesLabel.get(), parts->minutes.get()})
        UiExtensions::SetColorSafe(text, colour);
}

}  // namespace game::save
