/*
 * Turns a save record, or the running game, into the texts, picture and marks of one row, and
 * keeps the small state that must outlast a single fill. Setup comes first: it gives the view its
 * default look and hooks up the click; a fill method then writes over that look, and the setters
 * adjust single parts. The record kept by FillFromRecord is what a click reports and what
 * ApplyTextColor judges by. Drawing goes through the view, and a row without one skips it but
 * still stores its captions, flags and record.
 */
#include "game/menu/items/SaveSlotRow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/common/TimeFormat.h"
#include "game/data/hooks/LevelDisplayRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/storage/TextureUtil.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
bool SaveSlotRowIsSpecial(std::int32_t slot) {
    return slot == SaveManager::kSpecialSlotA || slot == SaveManager::kSpecialSlotB;
}
}  // namespace

// The action and the decided flag are set before the view is looked at, so a row without a view
// still answers OnClicked.
void SaveSlotRow::Setup(ClickAction action) {
    onClick_ = std::move(action);
    decided_ = false;
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    // The default look has to come first: it switches the level label and text on, and the
    // ShowLevel call below then decides their final visibility by the build variant.
    parts->ShowDefault();
    for (const auto& display : parts->conditionDisplays)
        if (display)
            display->Hide();
    parts->ShowLevel(ConfigManager::GetVariantId() != kNoLevelVariant);
    if (parts->button) {
        // Old listeners go first, so a row set up again raises its action once per click instead
        // of once per Setup.
        parts->button->onClick.RemoveAllListeners();
        parts->button->onClick.AddListener([this] { OnClicked(); });
    }
}

void SaveSlotRow::OnClicked() {
    if (onClick_) {
        // The action is copied before the call because the handler may call Setup on this row
        // again, which replaces onClick_ while the old function would still be running.
        const ClickAction action = onClick_;
        action(record_ ? *record_ : SaveSlotRecord());
    }
}

// Writes over the look that Setup left and does not clear it first. The empty-slot message that
// the default look shows also stays up until SetNoData, or one of the damaged setters, is called
// with false.
void SaveSlotRow::FillFromRecord(const SaveSlotRecord& record) {
    record_ = record;
    // This points the shared character-name variables at the saved names. They stay that way after
    // the fill, so whoever fills rows has to bind them to the running game again, as the list's
    // RefreshRows does.
    SaveSlotTexts::SetNameVariables(record);
    SetPlayTime(TimeFormat::SplitSeconds(record.GetPlayTime()));
    SetLocationText(SaveSlotTexts::BuildLocationText(record));
    SetThumbnail(record.thumbnail);
    // Without a leader in the saved party, the level, the name and the condition displays are not
    // touched and keep what the row had before. With one, build variant 2 hides the level without
    // asking the rule; in other variants the rule decides by the leader's character id.
    if (const OwnedCharacter* leader = SaveSlotTexts::FindLeader(record.party)) {
        // A saved leader's level shows as the level-display rule says (the current game's always does).
        if (view)
            view->ShowLevel(
                ConfigManager::GetVariantId() != kNoLevelVariant &&
                ServiceHub::Instance().GetSideHook<LevelDisplayRule>().ShowsLevel(leader->GetCharacterId()));
        SetLevelText(std::to_string(leader->GetCappedValue()));
        SetLeaderName(leader->GetName());
        ShowParty(record.party);
    }
    if (SaveSlotRowView* parts = view.get()) {
        UiExtensions::SetObjectActive(parts->progressMark.get(), record.IsProgressFlagSet());
        // Must follow SetThumbnail, whose choice it overrides: a record with the save flag set
        // hides its picture even when it decoded, and without a texture the image stays hidden.
        parts->SetThumbnailVisible(!record.IsSaveFlagSet() && parts->thumbnailTexture() != nullptr);
    }
    SetDateText(record.timeStamp);
}

void SaveSlotRow::FillFromCurrentState(const UserDataManager& userData) {
    // With the record gone, a click reports an empty record and ApplyTextColor no longer sees a
    // special slot from an earlier fill.
    record_.reset();
    Party party;
    // The party is read by position, one entry for each condition display: four displays ask for
    // positions 0 to 3. Without a view the count is 0, so no leader is found.
    const std::size_t count = view ? view->conditionDisplays.size() : 0;
    for (std::size_t slot = 0; slot < count; ++slot)
        party.push_back(userData.GetPartyCharacterAt(static_cast<std::int32_t>(slot)));
    SetPlayTime(TimeFormat::SplitSeconds(userData.GetPlayTime()));
    SetLocationText(userData.BuildLocationCaption());
    SetThumbnail(SaveSlotTexts::CaptureThumbnail());
    if (const OwnedCharacter* leader = SaveSlotTexts::FindLeader(party)) {
        SetLevelText(std::to_string(leader->GetCappedValue()));
        SetLeaderName(leader->GetName());
        ShowParty(party);
    }
    if (SaveSlotRowView* parts = view.get())
        UiExtensions::SetObjectActive(parts->progressMark.get(), userData.IsProgressFlagSet());
    SetDateText("");
}

void SaveSlotRow::SetCaption(const std::string& text) {
    // Stored even without a view, because GetTitle joins caption_ and number_: a caption "Slot "
    // and the number 7 give "Slot 7".
    caption_ = text;
    if (view)
        UiExtensions::SetTextSafe(view->captionText.get(), text);
}

void SaveSlotRow::SetNumber(std::int32_t number) {
    SetNumberText(std::to_string(number));
}

void SaveSlotRow::SetNumberText(const std::string& text) {
    number_ = text;
    if (view)
        UiExtensions::SetTextSafe(view->numberText.get(), number_);
}

// Changes visibility only. The stored number still counts in GetTitle, so a slot without a number
// needs SetNumberText with an empty text as well.
void SaveSlotRow::SetNumberVisible(bool visible) {
    if (view)
        view->SetNumberVisible(visible);
}

// Colours the caption and number but not the message; a later ApplyTextColor replaces this colour.
void SaveSlotRow::SetCaptionColor(std::uint32_t packed) {
    if (!view)
        return;
    const eng::Color colour = UiColorTable::Unpack(packed);
    UiExtensions::SetColorSafe(view->captionText.get(), colour);
    UiExtensions::SetColorSafe(view->numberText.get(), colour);
}

void SaveSlotRow::SetLocationText(const std::string& text) {
    if (view)
        view->SetLocationText(text);
}

void SaveSlotRow::SetLeaderName(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->leaderNameText.get(), text);
}

void SaveSlotRow::SetLevelText(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->levelText.get(), text);
}

void SaveSlotRow::SetExtraText(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->extraText.get(), text);
}

void SaveSlotRow::ApplyTextColor(bool greyed) {
    if (!view)
        return;
    // A special slot wins over greyed. The slot is known only from the stored record, so call this
    // after FillFromRecord; before any fill, or after FillFromCurrentState, greyed alone decides.
    const std::int32_t entry = record_ && SaveSlotRowIsSpecial(record_->slotId) ? UiColorTable::kCaption
                               : greyed                                         ? UiColorTable::kDimmed
                                                                                : UiColorTable::kNormalText;
    const eng::Color colour = UiColorTable::GetColor(entry);
    for (eng::Text* text : {view->captionText.get(), view->numberText.get(), view->messageText.get()})
        UiExtensions::SetColorSafe(text, colour);
}

void SaveSlotRow::SetSlotBadges(const SaveSlotRecord& record) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    // Anything but the second special slot counts as the first here: for slot 5 badge21 is
    // switched on, but the container is switched off.
    const bool second = record.slotId == SaveManager::kSpecialSlotB;
    parts->SetBadgeContainerVisible(SaveSlotRowIsSpecial(record.slotId));
    UiExtensions::SetObjectActive(parts->badge21.get(), !second);
    UiExtensions::SetObjectActive(parts->badge22.get(), second);
}

void SaveSlotRow::SetNoData(bool noData) {
    noData_ = noData;
    if (SaveSlotRowView* parts = view.get()) {
        parts->SetMessageVisible(noData);
        UiExtensions::SetComponentActive(parts->firstDateText.get(), !noData);
        UiExtensions::SetComponentActive(parts->secondDateText.get(), !noData);
    }
}

// The text is written whatever the flag says; the flag only decides whether the message panel or
// the two dates show.
void SaveSlotRow::SetMessage(bool flag, std::int32_t place) {
    if (view)
        UiViewUtil::SetTextByKeyFormatted(view->messageText.get(), MessageKeys::At(place));
    SetNoData(flag);
}

void SaveSlotRow::ShowDamaged(bool flag) {
    SetMessage(flag, MessageKeys::SlotDamaged);
}

void SaveSlotRow::ShowDamagedSlot22(bool flag) {
    SetMessage(flag, MessageKeys::SlotDamagedSpecial);
}

// The flag is remembered besides going to the animator, so that OnEnable can send it again.
void SaveSlotRow::SetSelected(bool on) {
    selected_ = on;
    if (view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kSelected, on);
}

void SaveSlotRow::SetDecided(bool on) {
    decided_ = on;
    if (view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kDecided, on);
}

// Sends the remembered marks to the animator again when the row is enabled. Only marks that are on
// are sent; one that is off sends nothing.
void SaveSlotRow::OnEnable() {
    if (!view)
        return;
    if (selected_)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kSelected, true);
    if (decided_)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kDecided, true);
}

void SaveSlotRow::SetPortraitFramesVisible(bool visible) {
    if (view)
        view->SetPortraitFramesVisible(visible);
}

void SaveSlotRow::SetInteractable(bool on) {
    if (view && view->button)
        view->button->set_interactable(on);
}

// Covers both ways in: the button's interactable state and the view's separate input handler,
// which SetInteractable leaves alone.
void SaveSlotRow::SetInputEnabled(bool on) {
    SetInteractable(on);
    if (view)
        view->SetInputEnabled(on);
}

// Lighter than Setup: the click action, the stored record, both marks and the condition displays
// stay as they are.
void SaveSlotRow::ResetView() {
    if (view)
        view->ShowDefault();
}

void SaveSlotRow::SetThumbnail(const std::string& base64Text) {
    SaveSlotRowView* parts = view.get();
    if (parts == nullptr)
        return;
    if (base64Text.empty()) {
        // No picture: nothing of a slot shown before stays behind.
        parts->SetThumbnail(nullptr);
        parts->SetThumbnailVisible(false);
        return;
    }
    // The decoder checks the signature, the header and the size and answers null with one warning for
    // anything it does not read: such a thumbnail is hidden and the row shows its other texts.
    eng::Texture2D* texture = TextureUtil::FromBase64Png(base64Text);
    // A null texture is passed on too, so a picture that fails to decode also replaces the one
    // from an earlier fill.
    parts->SetThumbnail(texture);
    parts->SetThumbnailVisible(texture != nullptr);
}

void SaveSlotRow::SetPlayTime(const std::string& text) {
    if (view)
        view->SetPlayTime(text);
}

void SaveSlotRow::SetDateText(const std::string& text) {
    if (!view)
        return;
    const auto [date, time] = SaveSlotTexts::ReadDate(text);
    UiExtensions::SetTextSafe(view->firstDateText.get(), date);
    UiExtensions::SetTextSafe(view->secondDateText.get(), time);
}

void SaveSlotRow::ShowParty(const Party& party) {
    if (view)
        SaveSlotTexts::ShowParty(view->conditionDisplays, party);
}

// Null when the row has no view or the view names no anchor, so callers have to check.
eng::GameObject* SaveSlotRow::GetCursorAnchor() const {
    return view ? view->cursorAnchor.get() : nullptr;
}

}  // namespace game
