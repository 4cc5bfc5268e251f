/*
 * Fills the parts of one save slot row from a slot record or from the running game. SetRecord and
 * SetCurrentGame split their source into texts, picture and party and pass these through the small
 * setters, which write to the view and skip that when there is none. Record, caption, number and
 * blank state stay in the row itself. Reset belongs before a fill, because a record without a
 * party leaves the leader labels and markers as they were. A fill does not switch the data parts
 * on: Reset ends in the empty look, and SetEmpty(false) with SetDataVisible(true) leads out of it.
 */
#include "game/menu/owned/SaveSlotRow.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/common/TimeFormat.h"
#include "game/data/hooks/LevelDisplayRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/storage/TextureUtil.h"

namespace game::owned {

namespace {
// The build variant that shows no leader value.
constexpr std::int32_t kNoValueVariant = 2;

// Gives the empty text while no message table exists, so a status change still goes through, only
// without words.
std::string SaveSlotRowMessage(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
void SaveSlotRowColour(eng::Text* label, std::int32_t entry) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(entry));
}
bool SaveSlotRowIsSpecial(std::int32_t slot) {
    return slot == SaveManager::kSpecialSlotA || slot == SaveManager::kSpecialSlotB;
}
}  // namespace

void SaveSlotRow::Click() {
    if (clickTarget.onClick) {
        // The handler runs from a copy, so it may replace or clear onClick while it is running
        // without destroying the function being executed.
        const auto action = clickTarget.onClick;
        action(clickTarget.index);
    }
}

// Clears only what the view shows: record_, caption_, number_ and blank_ keep their values until
// their own setters run.
void SaveSlotRow::Reset() {
    if (SaveSlotRowView* parts = view.get()) {
        parts->Reset();
        ShowMembers({});
        // Has to follow the view's Reset, which switches the value caption on for every variant.
        parts->ShowValueCaption(ConfigManager::GetVariantId() != kNoValueVariant);
    }
}

void SaveSlotRow::SetRecord(const SaveSlotRecord& record) {
    record_ = record;
    // The name variables come before BuildLocationText below, because the location text reads
    // them; in the other order it would be built with whatever names were set before.
    SetNameVariables(record);
    SetPlayTime(TimeFormat::SplitSeconds(record.GetPlayTime()));
    SetLocation(BuildLocationText(record));
    SetThumbnail(record.thumbnail);
    if (!record.party.empty())
        ShowLeader(record.party, true);
    if (SaveSlotRowView* parts = view.get()) {
        UiExtensions::SetObjectActive(parts->completionMark.get(), record.IsProgressFlagSet());
        // Must stay after SetThumbnail, which makes a decoded picture visible again.
        if (record.IsSaveFlagSet())
            parts->SetThumbnailVisible(false);
    }
    SetDate(record.timeStamp);
}

// Leaves record_ alone, so record() and the colours chosen in SetHighlight still refer to the last
// SetRecord.
void SaveSlotRow::SetCurrentGame(const UserDataManager& userData) {
    Members members;
    // The view decides how many party positions are asked for: with four marker rows these are
    // positions 0 to 3, and without a view none.
    const std::size_t count = view ? view->memberDisplays.size() : 0;
    for (std::size_t slot = 0; slot < count; ++slot)
        members.push_back(userData.GetPartyCharacterAt(static_cast<std::int32_t>(slot)));
    SetPlayTime(TimeFormat::SplitSeconds(userData.GetPlayTime()));
    SetLocation(userData.BuildLocationCaption());
    SetThumbnail(SaveSlotTexts::CaptureThumbnail());
    ShowLeader(members, false);
    if (SaveSlotRowView* parts = view.get())
        UiExtensions::SetObjectActive(parts->completionMark.get(), userData.IsProgressFlagSet());
    SetDate("");
}

// Shared by the empty and the two damaged states, which use one flag and one label, so the last
// call wins: SetEmpty(true) followed by SetDamaged(false) leaves the row not blank, with the empty
// part hidden and the date shown. The data parts are not touched here. The flag is stored before
// the view check so that isBlank() holds without a view.
void SaveSlotRow::SetStatus(bool flag, std::int32_t place) {
    blank_ = flag;
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    UiExtensions::SetTextSafe(parts->statusLabel.get(), SaveSlotRowMessage(place));
    parts->SetEmptyVisible(flag);
    parts->ShowDate(!flag);
}

void SaveSlotRow::SetEmpty(bool flag) {
    SetStatus(flag, MessageKeys::SlotEmpty);
}

void SaveSlotRow::SetDamaged(bool flag) {
    SetStatus(flag, MessageKeys::SlotDamaged);
}

void SaveSlotRow::SetDamagedSpecial(bool flag) {
    SetStatus(flag, MessageKeys::SlotDamagedSpecial);
}

void SaveSlotRow::SetDataVisible(bool flag) {
    if (view)
        view->SetDataVisible(flag);
}

void SaveSlotRow::SetCaption(const std::string& text) {
    // Kept apart from the label because GetTitle joins it with number_, even when the number is
    // hidden.
    caption_ = text;
    if (view)
        UiExtensions::SetTextSafe(view->captionLabel.get(), text);
}

void SaveSlotRow::SetNumber(const std::string& text) {
    number_ = text;
    if (view)
        UiExtensions::SetTextSafe(view->numberLabel.get(), text);
}

void SaveSlotRow::SetNumberVisible(bool flag) {
    if (!view)
        return;
    UiExtensions::SetComponentActive(view->numberLabel.get(), flag);
    UiExtensions::SetObjectActive(view->numberFrame.get(), flag);
}

// Selection wins over dimming: (true, true) gives the highlight. The status label is recoloured
// only in the unselected case and otherwise keeps its colour.
void SaveSlotRow::SetColors(bool dim, bool selected) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    if (selected) {
        SaveSlotRowColour(parts->captionLabel.get(), UiColorTable::kHighlight);
        SaveSlotRowColour(parts->numberLabel.get(), UiColorTable::kHighlight);
        return;
    }
    const std::int32_t entry = dim ? UiColorTable::kDimmed : UiColorTable::kNormalText;
    for (eng::Text* label : {parts->captionLabel.get(), parts->numberLabel.get(), parts->statusLabel.get()})
        SaveSlotRowColour(label, entry);
}

void SaveSlotRow::SetHighlight(bool selected, std::int32_t mode) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    std::int32_t entry = UiColorTable::kNormalText;
    if (selected) {
        // In the load list a blank row keeps its dimmed look under the cursor.
        if (mode != 0 && blank_)
            return;
        entry = UiColorTable::kHighlight;
    } else if (mode == 1) {
        // Reached only for an unselected row in mode 1. The special test comes first, so a blank
        // special slot gets the caption colour and not the dimmed one. In the other modes an
        // unselected row is in the normal colour, blank or not.
        entry = SaveSlotRowIsSpecial(record_.slotId) ? UiColorTable::kCaption
                : blank_                             ? UiColorTable::kDimmed
                                                     : UiColorTable::kNormalText;
    }
    SaveSlotRowColour(parts->captionLabel.get(), entry);
    SaveSlotRowColour(parts->numberLabel.get(), entry);
}

// Works from the record passed in, not from record_. An ordinary slot gets the standard mark
// alone, kSpecialSlotA the badge and the standard mark, kSpecialSlotB the badge and the second
// mark.
void SaveSlotRow::SetSlotMarks(const SaveSlotRecord& record) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    const std::int32_t slot = record.slotId;
    parts->SetSpecialBadgeVisible(SaveSlotRowIsSpecial(slot));
    UiExtensions::SetObjectActive(parts->standardMark.get(), slot != SaveManager::kSpecialSlotB);
    UiExtensions::SetObjectActive(parts->secondSlotMark.get(), slot == SaveManager::kSpecialSlotB);
}

void SaveSlotRow::SetThumbnail(const std::string& base64Text) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    if (base64Text.empty()) {
        // Only hides the image; the view goes on holding the previous texture until another one is
        // set or the view is destroyed.
        parts->SetThumbnailVisible(false);
        return;
    }
    // A save file can be edited: the decoder checks the picture and its size and answers null with one
    // warning for anything it does not read; such a thumbnail is simply not shown.
    eng::Texture2D* texture = TextureUtil::FromBase64Png(base64Text);
    // A null result is handed over too, so that the previous slot's picture is given up and not
    // kept behind a hidden image. From here on the view owns the texture.
    parts->SetThumbnailTexture(texture);
    parts->SetThumbnailVisible(texture != nullptr);
}

void SaveSlotRow::SetPlayTime(const std::string& text) {
    if (view)
        view->SetPlayTime(text);
}

void SaveSlotRow::SetDate(const std::string& text) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    const auto [date, time] = SaveSlotTexts::ReadDate(text);
    UiExtensions::SetTextSafe(parts->dateLabel.get(), date);
    UiExtensions::SetTextSafe(parts->timeLabel.get(), time);
}

std::pair<std::string, std::string> SaveSlotRow::FormatDate(const eng::DateTime& time) {
    return SaveSlotTexts::FormatDate(time);
}

void SaveSlotRow::SetLocation(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->locationLabel.get(), text);
}

void SaveSlotRow::SetLeaderName(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->leaderNameLabel.get(), text);
}

void SaveSlotRow::SetLeaderValue(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->valueLabel.get(), text);
}

void SaveSlotRow::SetExtraText(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->extraLabel.get(), text);
}

// Without a leader the value and name labels keep their text, while the party markers are updated
// in either case.
void SaveSlotRow::ShowLeader(const Members& members, bool setValueVisibility) {
    if (const OwnedCharacter* leader = SaveSlotTexts::FindLeader(members)) {
        // A saved leader's value shows as the character rule says, whatever the build variant hid at Reset;
        // the running game's leader keeps the visibility the row has.
        if (setValueVisibility && view)
            view->ShowValueCaption(
                ServiceHub::Instance().GetSideHook<LevelDisplayRule>().ShowsLevel(leader->GetCharacterId()));
        SetLeaderValue(std::to_string(leader->GetCappedValue()));
        SetLeaderName(leader->GetName());
    }
    ShowMembers(members);
}

// An empty list, as Reset passes it, hides the marker rows.
void SaveSlotRow::ShowMembers(const Members& members) {
    if (view)
        SaveSlotTexts::ShowParty(view->memberDisplays, members);
}

void SaveSlotRow::SetNameVariables(const SaveSlotRecord& record) {
    SaveSlotTexts::SetNameVariables(record);
}

std::string SaveSlotRow::BuildLocationText(const SaveSlotRecord& record) {
    return SaveSlotTexts::BuildLocationText(record);
}

// Null without a view, as for the two getters below, so callers have to check the result.
eng::GameObject* SaveSlotRow::GetCursorAnchor() const {
    return view ? view->cursorAnchor.get() : nullptr;
}

eng::GameObject* SaveSlotRow::GetActiveCursorAnchor() const {
    return view ? view->activeCursorAnchor.get() : nullptr;
}

eng::GameObject* SaveSlotRow::GetFrameObject() const {
    return view ? view->frameObject.get() : nullptr;
}

}  // namespace game::owned
