/*
 * Runs a page for one option as a state machine in which input moves a cursor between the header
 * line and the entry rows. Setup wires the clicks and makes the cursor, so it comes before Open,
 * which stores the member, the member list and the option and enters browsing. OnDecide and the
 * popup's answers leave the next state in pendingState instead of switching at once. Apply makes
 * the change and asks for browsing again, where Refresh looks up the holder and refills the rows.
 * The cursor methods share cursorIndex_: -1 is the header, 0 and up a row.
 */
#include "game/menu/party/KindAssignScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterRecordRule.h"
#include "game/data/hooks/ExtraEntryRule.h"
#include "game/data/hooks/RecordTextRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/NamedEntryListController.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
bool KindAssignScreenPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool KindAssignScreenHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
// Falls back to the message key itself while there is no message table.
std::string Text(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : MessageKeys::At(place);
}
}  // namespace

void KindAssignScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void KindAssignScreen::ResetView() {
    // Every label emptied in its colour (the captions given their texts) and shown; the cost stays hidden
    // until an option or entry has one.
    const auto reset = [](const eng::Ref<eng::Text>& label, std::int32_t colour, std::int32_t place) {
        UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(colour));
        // A negative place means the label has no fixed text and stays empty until data arrives.
        if (place >= 0)
            UiExtensions::SetTextSafe(label.get(), Text(place));
        UiExtensions::SetComponentActive(label.get(), true);
    };
    reset(header, UiColorTable::kHighlight, -1);
    reset(captionA, UiColorTable::kCaption, kCaptionAPlace);
    reset(captionB, UiColorTable::kCaption, kCaptionBPlace);
    reset(valueCaption, UiColorTable::kCaption, kValueCaptionPlace);
    reset(valueText, UiColorTable::kNormalText, -1);
    reset(description, UiColorTable::kNormalText, -1);
    reset(costCaption, UiColorTable::kCaption, MessageKeys::EntryListValue);
    reset(costText, UiColorTable::kNormalText, -1);
    // ShowCost switches the labels' game objects, while the lambda above switched the text
    // components; with the components already on, a later ShowCost needs just the objects to make
    // the cost appear.
    ShowCost(nullptr);
}

void KindAssignScreen::Setup() {
    ResetView();
    Init();
    UiExtensions::SetObjectActive(holderMark.get(), false);
    UiExtensions::SetObjectActive(ruleMark.get(), false);
    // A cursor set in the prefab is kept. With neither a cursor nor an anchor the page works
    // without one, which is why each later use checks for null.
    if (!cursor && headerAnchor)
        cursor = MenuCursor::Create(headerAnchor.get(), false);
    if (MenuCursor* made = cursor.get())
        made->SetGraphicActive(false);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (KindEntryRow* row = rows[i].get()) {
            row->Reset();
            if (row->button) {
                const auto index = static_cast<std::int32_t>(i);
                // Old listeners go first so that a second Setup doesn't make one click count
                // twice. The index is captured by value, because the loop variable is gone by the
                // time of a click.
                row->button->onClick.RemoveAllListeners();
                row->button->onClick.AddListener([this, index] { OnRowClicked(index); });
            }
        }
    if (headerButton) {
        headerButton->onClick.RemoveAllListeners();
        headerButton->onClick.AddListener([this] { OnHeaderClicked(); });
    }
}

// The data is stored before SetState(1), because entering browsing runs Refresh, which reads all
// three fields. The cursor index is also reset first: Refresh reselects a row for an index of 0 or
// more, so a row left from the previous option would be picked again.
void KindAssignScreen::Open(CharacterPtr character, std::vector<CharacterPtr> all, NamedEntry option) {
    character_ = std::move(character);
    characters = std::move(all);
    kindHolder = std::move(option);
    gameObject()->SetActive(true);
    cursorIndex_ = -1;
    if (MenuCursor* made = cursor.get()) {
        made->SetGraphicActive(true);
        made->SetIndex(-1);
    }
    SetState(1);
}

// Does nothing when no popup is open. The reference is cleared after the popup is destroyed, so
// that the next ShowConfirm makes a new one.
void KindAssignScreen::ClosePopup() {
    if (ChoicePopup* open = popup_.get())
        open->HideAndDestroy();
    popup_ = nullptr;
}

void KindAssignScreen::Refresh() {
    ClosePopup();
    // Looked up on each entry to browsing, because Apply or a confirmed swap may have changed who
    // holds the option.
    holder_ = NamedEntryListController::FindHolder(characters, kindHolder.id);
    FillRows();
    UiExtensions::SetObjectActive(holderMark.get(), holder_ != nullptr);
    UiExtensions::SetObjectActive(
        ruleMark.get(),
        ServiceHub::Instance().GetSideHook<CharacterRecordRule>().IsUsable(character_.get(), kindHolder.id));
    // FillRows has just drawn the page as if the header were selected, without touching
    // cursorIndex_. A row chosen before the popup or the change is therefore selected again here,
    // and with -1 the header look stands.
    if (cursorIndex_ >= 0)
        SelectRow(cursorIndex_);
}

// Draws the option with the header highlighted and hands the entries to the rows in order. The
// character may be null, which gives an empty list and switches the rows off.
void KindAssignScreen::FillRows() {
    ClearHighlights();
    UiExtensions::SetColorSafe(header.get(), UiColorTable::GetColor(UiColorTable::kHighlight));
    FollowCursor(headerAnchor.get());
    UiExtensions::SetTextSafe(header.get(), kindHolder.nameText);
    UiExtensions::SetTextSafe(description.get(), kindHolder.descriptionText);
    const std::vector<EntryWithValue> list =
        character_ != nullptr ? BuildEntryList(*character_, kindHolder) : std::vector<EntryWithValue>{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        KindEntryRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        // Rows are switched on from the front: with 4 rows and 2 entries, rows 0 and 1 are filled
        // and rows 2 and 3 go off. ActiveRowCount then gives 2, which the cursor methods take as
        // the limit for an index.
        row->gameObject()->SetActive(i < list.size());
        if (i < list.size())
            row->SetData(character_.get(), list[i]);
    }
    // The option's value text, when the hub's rule names one.
    const std::string key = ServiceHub::Instance().GetSideHook<RecordTextRule>().GetTextKey(kindHolder.id);
    if (valueCaption)
        UiExtensions::SetObjectActive(valueCaption->gameObject(), !key.empty());
    if (valueText) {
        UiExtensions::SetObjectActive(valueText->gameObject(), !key.empty());
        if (!key.empty())
            valueText->set_text(FixedText::OfKey(key));
    }
    ShowOptionCost();
}

void KindAssignScreen::ClearHighlights() {
    for (const eng::Ref<KindEntryRow>& row : rows)
        if (row)
            row->SetHighlighted(false);
}

void KindAssignScreen::FollowCursor(eng::GameObject* anchor) {
    if (MenuCursor* made = cursor.get(); made != nullptr && anchor != nullptr)
        made->Follow(anchor);
}

// A null record hides the caption and the number. Otherwise the record's value goes through
// GetDisplayValue together with the member, so character_ has to be set before a cost is shown.
void KindAssignScreen::ShowCost(const MasterRecord* record) {
    const bool shown = record != nullptr;
    if (costCaption)
        UiExtensions::SetObjectActive(costCaption->gameObject(), shown);
    if (costText) {
        UiExtensions::SetObjectActive(costText->gameObject(), shown);
        if (shown)
            costText->set_text(std::to_string(VariantImplSelector::GetDisplayValue(
                character_.get(), RecordValueSelector::GetValue(record))));
    }
}

// An extra entry id of 0 means the option has none; that case and missing master data both end in
// a null record and a hidden cost.
void KindAssignScreen::ShowOptionCost() {
    const std::int32_t id =
        ServiceHub::Instance().GetSideHook<ExtraEntryRule>().GetExtraEntryId(kindHolder.id);
    ShowCost(id != 0 && MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(id) : nullptr);
}

std::int32_t KindAssignScreen::ActiveRowCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<KindEntryRow>& row : rows)
        if (row && row->gameObject()->activeSelf())
            ++count;
    return count;
}

// The header colour and the row highlights are cleared before the index is checked. A rejected
// index leaves cursorIndex_, the cursor, the description and the cost as they were.
void KindAssignScreen::SelectRow(std::int32_t index) {
    UiExtensions::SetColorSafe(header.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    ClearHighlights();
    if (index < 0 || index >= ActiveRowCount() || static_cast<std::size_t>(index) >= rows.size())
        return;
    KindEntryRow* row = rows[static_cast<std::size_t>(index)].get();
    if (row == nullptr)
        return;
    cursorIndex_ = index;
    if (MenuCursor* made = cursor.get())
        made->SetIndex(index);
    row->SetHighlighted(true);
    FollowCursor(row->cursorAnchor.get());
    // The element is the one FillRows last gave this row, so the description and cost match what
    // the row shows.
    const IdPairRecord* entry = row->element().entry.get();
    UiExtensions::SetTextSafe(description.get(),
                              entry != nullptr ? FixedText::OfKey(entry->GetSecondDescriptionKey()) : "");
    ShowCost(entry != nullptr ? entry->GetFirst() : nullptr);
}

void KindAssignScreen::SelectHeader() {
    cursorIndex_ = -1;
    if (MenuCursor* made = cursor.get())
        made->SetIndex(-1);
    ClearHighlights();
    UiExtensions::SetColorSafe(header.get(), UiColorTable::GetColor(UiColorTable::kHighlight));
    FollowCursor(headerAnchor.get());
    UiExtensions::SetTextSafe(description.get(), kindHolder.descriptionText);
    ShowOptionCost();
}

void KindAssignScreen::OnRowClicked(std::int32_t index) {
    PlaySe(2);
    SelectRow(index);
}

// The first click on the header moves the cursor there, and a click while it is there decides.
// OnDecide plays its own sound, so this path returns before the sound below.
void KindAssignScreen::OnHeaderClicked() {
    if (cursorIndex_ == -1) {
        OnDecide();
        return;
    }
    SelectHeader();
    PlaySe(2);
}

// Moves one step for the held key. With 3 rows, Up goes from the header to row 2, then to 1 and 0.
// From row 0 it reaches the header only while the timer's shrink is 0; otherwise it stays on row
// 0, so the move stops at the end of the list.
void KindAssignScreen::OnRepeat() {
    const std::int32_t n = ActiveRowCount();
    const bool fresh = repeat_.shrink() == 0.0f;
    if (KindAssignScreenHeld(InputAction::Up)) {
        if (cursorIndex_ == 0 && fresh)
            SelectHeader();
        else if (cursorIndex_ == -1)
            n > 0 ? SelectRow(n - 1) : SelectHeader();
        else
            SelectRow(std::max(cursorIndex_ - 1, 0));
    } else if (KindAssignScreenHeld(InputAction::Down)) {
        // The mirror of Up: with 3 rows, row 2 leads to the header while shrink is 0 and otherwise
        // stays at min(3, 2) = 2. The header leads to row 0.
        if (cursorIndex_ >= n - 1 && fresh)
            SelectHeader();
        else if (cursorIndex_ == -1)
            SelectRow(0);
        else
            SelectRow(std::min(cursorIndex_ + 1, n - 1));
    } else {
        // Neither key is held, so no sound is played.
        return;
    }
    PlaySe(2);
}

// The timer gets the fresh presses and decides when OnRepeat runs; OnRepeat then reads the held
// keys. Decide wins when it comes in the same frame as Cancel.
void KindAssignScreen::UpdateFirst() {
    const bool pressedNow =
        KindAssignScreenPressed(InputAction::Up) || KindAssignScreenPressed(InputAction::Down);
    repeat_.TickMenu(pressedNow, [this] { OnRepeat(); });
    if (KindAssignScreenPressed(InputAction::Decide))
        OnDecide();
    else if (KindAssignScreenPressed(InputAction::Cancel)) {
        // Cancel sets no state here; closing the page is left to the onClosed handler.
        PlaySe(902);
        if (onClosed)
            onClosed();
    }
}

// Decides for the option as a whole, whichever row the cursor is on.
void KindAssignScreen::OnDecide() {
    PlaySe(2);
    // Members are compared by id, so two objects for the same member count as one. No holder or
    // the member itself leads to state 3, another holder to the question in state 2.
    const bool ownOrNone =
        holder_ == nullptr || (character_ != nullptr && holder_->GetId() == character_->GetId());
    pendingState = ownOrNone ? 3 : 2;
}

// Throws when the factory or the prefab is missing, since the question can't be put without a
// popup. A popup that is still there is reused, with its texts and handlers set again.
void KindAssignScreen::ShowConfirm() {
    if (!popup_) {
        if (!PrefabFactory::HasInstance())
            throw eng::NullReferenceException("KindAssignScreen: no prefab factory to make the popup");
        popup_ = PrefabFactory::Instance()->Create<ChoicePopup>();
        if (!popup_)
            throw eng::NullReferenceException("KindAssignScreen: the choice popup prefab is not loaded");
    }
    const std::string holderName = holder_ != nullptr ? holder_->GetName() : std::string();
    const std::string question = PrepareSwapQuestion(holder_.get(), character_.get());
    ChoicePopup* made = popup_.get();
    made->SetCaption(holderName);
    made->SetMessage(question);
    made->SetFirstOption(Text(kYesPlace), [this] { OnConfirmYes(); });
    made->SetSecondOption(Text(kNoPlace), [this] { OnConfirmNo(); });
    made->SetFirstOptionVisible(true);
    made->SetSecondOptionVisible(true);
    made->SetCursor(0);
    made->Open();
}

void KindAssignScreen::UpdateSecond() {
    // An answer may close the popup from inside this call, so nothing uses it afterwards.
    if (ChoicePopup* open = popup_.get())
        open->Update(false);
}

// The old holder is reset before holder_ is cleared, as it can't be reached through holder_ later.
// With holder_ null, Apply passes no holder to ApplyChange, just as for an option nobody holds.
void KindAssignScreen::OnConfirmYes() {
    PlaySe(2);
    ClosePopup();
    if (holder_ != nullptr)
        ResetCharacter(*holder_);
    holder_ = nullptr;
    pendingState = 3;
}

void KindAssignScreen::OnConfirmNo() {
    PlaySe(902);
    ClosePopup();
    pendingState = 1;
}

// The page goes on with the character that ApplyChange returns. onChanged runs after that, so its
// handler sees the new character(), while holder() still gives the value from before until Refresh
// looks it up again.
void KindAssignScreen::Apply() {
    character_ = ApplyChange(character_, holder_.get());
    if (onChanged)
        onChanged();
    pendingState = 1;
}

}  // namespace game
