/*
 * Shows one option for a member and carries out giving it, taking it back or swapping it. Open
 * stores the member, the candidates and the option, then enters browsing, where Refresh finds the
 * current holder and Render draws from that. Decide compares holder and member and asks for the
 * apply or the confirm state through pendingState; the popup's answers do the same, and Apply
 * leads back to browsing. The holder is looked up again on each entry to browsing, so it follows
 * the change just made.
 */
#include "game/menu/party/MemberOptionDetail.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/MemberOptionDetailView.h"
#include "game/menu/party/NamedEntryListController.h"
#include "game/menu/party/OptionEntryRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
constexpr const char* kTitleHighlightParameter = "Highlight";

// May be null; callers then treat the option as having no marker, extra text or linked entry.
const CharacterListHook* DetailRules() {
    return ServiceHub::Instance().Hook<CharacterListHook>();
}

// Follows the anchor before the graphic is switched on. Without an anchor the cursor keeps its
// last target, and only its visibility changes.
void DetailShowCursorAt(MenuCursor* cursor, eng::GameObject* anchor, bool shown) {
    if (cursor == nullptr)
        return;
    if (shown && anchor != nullptr)
        cursor->Follow(anchor);
    cursor->SetGraphicActive(shown);
}
}  // namespace

void MemberOptionDetail::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void MemberOptionDetail::Initialize() {
    MemberOptionDetailView* parts = view.get();
    if (parts != nullptr)
        parts->Show();
    Init();
    // A cursor set in the prefab is kept; one is made only when there is none and the view has a
    // place for it.
    if (!pageCursor && parts != nullptr && parts->titleAnchor)
        pageCursor = MenuCursor::Create(parts->titleAnchor.get(), false);
    if (!rowCursor && parts != nullptr && parts->rowCursorParent)
        rowCursor = MenuCursor::Create(parts->rowCursorParent.get(), false);
    DetailShowCursorAt(pageCursor.get(), nullptr, false);
    DetailShowCursorAt(rowCursor.get(), nullptr, false);
    if (parts == nullptr)
        return;
    if (eng::Button* action = parts->actionButton.get()) {
        // Old listeners go first, so running this twice doesn't make one click act twice.
        action->onClick.RemoveAllListeners();
        // Looks at decideAction when clicked rather than when bound, because Refresh sets it only
        // later; until then a click does nothing.
        action->onClick.AddListener([this] {
            if (decideAction)
                decideAction();
        });
    }
    if (eng::Button* title = parts->titleButton.get()) {
        title->onClick.RemoveAllListeners();
        title->onClick.AddListener([this] { SelectTitle(); });
    }
    for (std::size_t i = 0; i < parts->rows.size(); ++i)
        if (OptionEntryRow* row = parts->rows[i].get()) {
            // Copied into the handler, so each row reports its own index and not the loop's last
            // one.
            const auto index = static_cast<std::int32_t>(i);
            row->Bind([this, index] { SelectRow(index); });
            row->gameObject()->SetActive(false);
        }
}

// The fields are filled before SetState, since entering browsing runs Refresh, which reads all
// three.
void MemberOptionDetail::Open(CharacterPtr character, std::vector<CharacterPtr> all, NamedEntry option) {
    character_ = std::move(character);
    characters = std::move(all);
    kindHolder = std::move(option);
    gameObject()->SetActive(true);
    SetState(kBrowse);
}

// Dropping the reference makes the next OpenSwapPopup create a new popup instead of reusing the
// one being destroyed.
void MemberOptionDetail::ClosePopup() {
    if (ButtonPopup* open = popup_.get())
        open->HideAndDestroy();
    popup_ = nullptr;
}

void MemberOptionDetail::Refresh() {
    ClosePopup();
    // Has to come before Render, which shows the held marker from holder_.
    holder_ = NamedEntryListController::FindHolder(characters, kindHolder.id);
    Render();
    // Compared by id, so two objects for the same character count as one. Holder 12 and member 12
    // give the take-back label (46); holder 12 and member 7, or no holder, give the give label
    // (3).
    const bool own = holder_ != nullptr && character_ != nullptr && holder_->GetId() == character_->GetId();
    if (view)
        UiExtensions::SetTextSafe(view->actionLabel.get(), FixedText::Get(own ? kTakeBackPlace : kGivePlace));
    decideAction = [this] { Decide(); };
    cancelAction = [this] { Cancel(); };
}

void MemberOptionDetail::ClearRowHighlights() {
    if (!view)
        return;
    for (const eng::Ref<OptionEntryRow>& row : view->rows)
        if (row)
            row->SetHighlighted(false);
}

// Redraws everything for the option itself, so any row selection is lost and the title becomes the
// selected part again.
void MemberOptionDetail::Render() {
    MemberOptionDetailView* parts = view.get();
    ClearRowHighlights();
    const CharacterListHook* rules = DetailRules();
    if (parts != nullptr) {
        UiExtensions::SetObjectActive(parts->heldMarker.get(), holder_ != nullptr);
        UiExtensions::SetObjectActive(
            parts->usableMarker.get(),
            rules != nullptr && rules->IsCharacterShown(character_.get(), kindHolder.id));
    }
    DetailShowCursorAt(rowCursor.get(), nullptr, false);
    DetailShowCursorAt(pageCursor.get(), parts != nullptr ? parts->titleAnchor.get() : nullptr, true);
    SetTitleHighlighted(true);
    if (parts == nullptr)
        return;
    UiExtensions::SetTextSafe(parts->nameLabel.get(), kindHolder.nameText);
    UiExtensions::SetTextSafe(parts->description.get(), kindHolder.descriptionText);
    // Without a member the list is empty, which hides every row below.
    const std::vector<EntryWithValue> list =
        character_ != nullptr ? BuildEntryList(*character_, kindHolder) : std::vector<EntryWithValue>{};
    for (std::size_t i = 0; i < parts->rows.size(); ++i) {
        OptionEntryRow* row = parts->rows[i].get();
        if (row == nullptr)
            continue;
        // With five rows and three entries, rows 0 to 2 are filled and rows 3 and 4 hidden. Hiding
        // also keeps SelectRow from accepting them, as it tests activeSelf.
        row->gameObject()->SetActive(i < list.size());
        if (i < list.size())
            row->SetData(character_.get(), list[i]);
    }
    // The option's extra text, when the rules name one.
    const std::string key = rules != nullptr ? rules->CharacterText(kindHolder.id) : std::string();
    // Caption and value are switched together, so an option without extra text leaves no caption
    // standing alone.
    if (parts->captionC)
        UiExtensions::SetObjectActive(parts->captionC->gameObject(), !key.empty());
    if (parts->valueB) {
        UiExtensions::SetObjectActive(parts->valueB->gameObject(), !key.empty());
        if (!key.empty())
            parts->valueB->set_text(FixedText::OfKey(key));
    }
    ShowLinkedCost();
}

// A null record hides caption and number. Otherwise the record's value is passed through
// GetDisplayValue with the member, so the number can depend on who is being edited.
void MemberOptionDetail::ShowCost(const MasterRecord* record) {
    MemberOptionDetailView* parts = view.get();
    if (parts == nullptr)
        return;
    parts->SetCostVisible(record != nullptr);
    if (record != nullptr)
        UiExtensions::SetTextSafe(parts->costNumber.get(),
                                  std::to_string(VariantImplSelector::GetDisplayValue(
                                      character_.get(), RecordValueSelector::GetValue(record))));
}

void MemberOptionDetail::ShowLinkedCost() {
    const CharacterListHook* rules = DetailRules();
    // Id 0 stands for no linked entry. It ends in a null record, as does a missing MasterData, and
    // ShowCost then hides the cost.
    const std::int32_t id = rules != nullptr ? rules->LinkedEntryId(kindHolder.id) : 0;
    ShowCost(id != 0 && MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(id) : nullptr);
}

void MemberOptionDetail::SelectRow(std::int32_t index) {
    MemberOptionDetailView* parts = view.get();
    // The sign is tested before the cast, which would turn -1 into a huge unsigned index.
    if (parts == nullptr || index < 0 || static_cast<std::size_t>(index) >= parts->rows.size())
        return;
    OptionEntryRow* row = parts->rows[static_cast<std::size_t>(index)].get();
    if (row == nullptr || !row->gameObject()->activeSelf())
        return;
    // Row and title share one selection: the row's highlight and cursor go on while the title's go
    // off. SelectTitle does the reverse.
    ClearRowHighlights();
    row->SetHighlighted(true);
    SetTitleHighlighted(false);
    DetailShowCursorAt(pageCursor.get(), nullptr, false);
    DetailShowCursorAt(rowCursor.get(), row->Anchor(), true);
    const IdPairRecord* entry = row->data().entry.get();
    UiExtensions::SetTextSafe(parts->description.get(),
                              entry != nullptr ? FixedText::OfKey(entry->GetSecondDescriptionKey()) : "");
    ShowCost(entry != nullptr ? entry->GetFirst() : nullptr);
    // A row always shows its cost caption, also for an entry without a value record.
    parts->SetCostVisible(true);
}

// Goes back to the option's own description and cost without a full Render, so the rows keep their
// data.
void MemberOptionDetail::SelectTitle() {
    ClearRowHighlights();
    SetTitleHighlighted(true);
    DetailShowCursorAt(rowCursor.get(), nullptr, false);
    DetailShowCursorAt(pageCursor.get(), view ? view->titleAnchor.get() : nullptr, true);
    if (view)
        UiExtensions::SetTextSafe(view->description.get(), kindHolder.descriptionText);
    ShowLinkedCost();
}

void MemberOptionDetail::SetTitleHighlighted(bool on) {
    // Stored even when there is no view, so titleHighlighted() still tells what was asked for.
    titleHighlighted_ = on;
    if (view)
        AnimatorUtil::SetBoolSafe(view->titleAnimator.get(), kTitleHighlightParameter, on);
}

void MemberOptionDetail::Decide() {
    PlaySe(2);
    // No holder, or the member as holder, goes to kApply; a different holder goes to kConfirmSwap.
    // With a holder but no member the question is asked as well.
    const bool ownOrNone =
        holder_ == nullptr || (character_ != nullptr && holder_->GetId() == character_->GetId());
    pendingState = ownOrNone ? kApply : kConfirmSwap;
}

// Leaves the state alone; closing the page is up to onClosed.
void MemberOptionDetail::Cancel() {
    PlaySe(902);
    if (onClosed)
        onClosed();
}

void MemberOptionDetail::OpenSwapPopup() {
    // A popup that is still open is reused and only filled again.
    if (!popup_) {
        if (!PrefabFactory::HasInstance())
            throw eng::NullReferenceException("MemberOptionDetail: no prefab factory to make the popup");
        popup_ = PrefabFactory::Instance()->Create<ButtonPopup>();
        if (!popup_)
            throw eng::NullReferenceException("MemberOptionDetail: the button popup prefab is not loaded");
    }
    const std::string question = PrepareSwapQuestion(holder_.get(), character_.get());
    ButtonPopup* made = popup_.get();
    made->SetCaption(holder_ != nullptr ? holder_->GetName() : std::string());
    made->ShowMessage(question);
    made->SetExtraActive(false);
    made->SetFirstButtonActive(true);
    made->SetSecondButtonActive(true);
    made->SetFirstButton(FixedText::Get(kSwapYesPlace), [this] { ConfirmSwap(); });
    made->SetSecondButton(FixedText::Get(kSwapNoPlace), [this] { RejectSwap(); });
    made->ShowAndLock();
}

void MemberOptionDetail::ConfirmSwap() {
    PlaySe(2);
    ClosePopup();
    // The option is taken from the old holder first. With holder_ then cleared, Apply passes no
    // holder, just as for an option that nobody held.
    if (holder_ != nullptr)
        ResetCharacter(*holder_);
    holder_ = nullptr;
    pendingState = kApply;
}

void MemberOptionDetail::RejectSwap() {
    PlaySe(902);
    ClosePopup();
    // Nothing was changed, so entering browsing simply finds the same holder again.
    pendingState = kBrowse;
}

void MemberOptionDetail::Apply() {
    // The holder passed on is null for a free or just released option, and the member itself when
    // taking back. The result replaces character_, so later code must not keep the old pointer.
    character_ = ApplyChange(character_, holder_.get());
    // Told before browsing is entered again, so the owner can react before Refresh redraws the
    // page.
    if (onChanged)
        onChanged();
    pendingState = kBrowse;
}

}  // namespace game
