/*
 * Fills a scrolling list with the items offered for one equipment slot of a member and fits the
 * picked one. Initialize makes the cursor, so it has to run before the rest. ShowFor rebuilds the
 * candidates and places the cursor; after that Tick reads the input, and a row tap takes the same
 * paths through RowClicked, ending in MoveCursor or Decide. MoveCursor brings the row into view,
 * then updates the caption, the preview and the highlight. The candidates are a snapshot of ids
 * and texts, so the owned item is looked up again before it is previewed or fitted.
 */
#include "game/menu/options/EquipCandidateList.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/controllers/MenuController.h"
#include "game/menu/options/EquipScreenRules.h"
#include "game/menu/options/StatCompareList.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/DataQuery.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::options {

namespace {

constexpr const char* kPrefabGroup = "ui_menu_window";
constexpr std::int32_t kMoveSound = 2;
constexpr std::int32_t kRefuseSound = 4;
constexpr std::int32_t kSlotNotePlace = 407;
// The scroll position counts as an end this close to it.
constexpr float kEndTolerance = 0.0001f;

void SetObject(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

// Ids and texts are copied and no pointer to the item is kept; FindOwned gets back to the item by
// kind and id.
EquipCandidate EquipCandidate::FromItem(const OwnedItem& item, bool special) {
    EquipCandidate candidate;
    candidate.masterId = item.GetId();
    candidate.masterKind = item.GetKind();
    candidate.name = item.GetDisplayName();
    candidate.description = item.GetDescription();
    candidate.statsText = PartyRules::BuildEntryDescription(item);
    candidate.special = special;
    return candidate;
}

// --- rows
// ---------------------------------------------------------------------------------------------------

void CandidateRowView::Bind(const EquipCandidate& candidate) {
    UiExtensions::SetTextSafe(name.get(), TextMarkup::StripTags(candidate.name));
    // Rows are reused for other candidates, so colour and marker are written for both states.
    // Writing them only for the selected one would leave a stale highlight on a row that now shows
    // another entry.
    UiExtensions::SetColorSafe(
        name.get(),
        UiColorTable::GetColor(candidate.selected ? UiColorTable::kHighlight : UiColorTable::kNormalText));
    SetObject(selectedMarker, candidate.selected);
}

void CandidateTextRow::SetText(const std::string& text) {
    UiExtensions::SetComponentActive(label.get(), !text.empty());
    UiExtensions::SetTextSafe(label.get(), TextMarkup::StripTags(text));
}

// Unlike SetText with an empty string, which hides the label, this leaves an empty label active.
void CandidateTextRow::ShowEmpty() {
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetComponentActive(label.get(), true);
}

void CandidateTextRow::ClearAndHide() {
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetTextSafe(label.get(), "");
}

// --- the list
// -----------------------------------------------------------------------------------------------

void EquipCandidateList::Initialize(ItemCaptionLabel* caption, Preview preview, bool flag,
                                    std::int32_t openValue) {
    caption_ = caption;
    openValue_ = openValue;
    onPreview_ = std::move(preview);
    flag_ = flag;
    UiExtensions::SetColorSafe(nameText.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetColorSafe(classText.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetColorSafe(slotCaption.get(), UiColorTable::GetColor(UiColorTable::kCaption));
    UiExtensions::SetColorSafe(noteText.get(), UiColorTable::GetColor(UiColorTable::kCaption));
    // The class text shows only where the variant shows classes.
    UiExtensions::SetComponentActive(classText.get(), EquipScreenRules::Current().showsClassText());
    if (conditionDisplay)
        conditionDisplay->SetActive(false);
    // Without a cursorParent the cursor hangs on this list's own object.
    cursor_ = MenuCursor::Create(cursorParent ? cursorParent.get() : gameObject(), false);
    if (cursorSwitch && cursor_) {
        cursorSwitch->Bind(cursor_->gameObject());
        // The callback holds a Ref and tests it on each call, so a call that comes after the list
        // is gone does nothing.
        cursorSwitch->visibilityAction = [self = eng::Ref<EquipCandidateList>(this)](bool shown) {
            if (self)
                self->SetCursorVisible(shown);
        };
    }
}

// The cursor itself chooses between the two anchors through useAlternateAnchor. It is activated
// here because UpdateCursorVisibility may have hidden it while its row was out of the window.
void EquipCandidateList::FollowAnchor(eng::GameObject* anchorA, eng::GameObject* anchorB,
                                      MenuCursor* cursor) {
    if (cursor == nullptr)
        return;
    cursor->gameObject()->SetActive(true);
    cursor->Follow(cursor->useAlternateAnchor ? anchorB : anchorA);
}

// Without a cursor the index is 0, which is also what an empty list has, so callers still have to
// compare it with the number of candidates.
std::int32_t EquipCandidateList::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void EquipCandidateList::SetCursorVisible(bool visible) {
    if (cursor_)
        cursor_->gameObject()->SetActive(visible);
}

// ShowFor makes new text rows each time, so the old objects are destroyed here; clearing the
// vector alone would leave them under the parent.
void EquipCandidateList::ClearTextRows() {
    for (const auto& row : textRows_)
        if (row)
            eng::Object::Destroy(row->gameObject());
    textRows_.clear();
}

// The empty item is added before the filters below, so neither the fitted id nor the entry count
// can remove it. The item already in the slot is left out, since picking it would change nothing;
// fittedId is 0 when the slot holds none.
std::vector<EquipCandidate> EquipCandidateList::BuildCandidates(const OwnedCharacter& character,
                                                                std::int32_t fittedId) const {
    const std::vector<std::shared_ptr<OwnedItem>> items = UserDataManager::Instance().GetItemsA();
    std::vector<EquipCandidate> list;
    const std::int32_t classKind = character.GetClassKind();
    // The slot's empty item leads the list when the party has one; without it the list starts with the
    // real candidates.
    if (const auto empty = DataQuery::Select3(items, slotKind_, classKind, classKind == 3))
        list.push_back(EquipCandidate::FromItem(*empty, true));
    for (const auto& item : DataQuery::FindByKind(items, slotKind_, character)) {
        if (item == nullptr || item->GetId() == fittedId)
            continue;
        // An item whose id list has as many entries as its count is left out: 2 entries with a
        // count of 2 drop it, 1 entry with a count of 2 keeps it.
        if (item->CountIdListEntries() == item->GetCount())
            continue;
        list.push_back(EquipCandidate::FromItem(*item, false));
    }
    return list;
}

void EquipCandidateList::ShowFor(std::int32_t memberIndex, std::int32_t slotKind) {
    memberIndex_ = memberIndex;
    slotKind_ = slotKind;
    const std::shared_ptr<OwnedCharacter> character = ResolveMember(memberIndex_);
    // The old candidates and text rows go before the member is checked, so a missing member ends
    // with an empty list bound. The name, the caption and the cursor index are not touched in that
    // case.
    candidates_.clear();
    ClearTextRows();
    if (character == nullptr) {
        BindRows();
        return;
    }
    const EquipScreenRules& rules = EquipScreenRules::Current();
    const std::shared_ptr<OwnedItem> fitted = ItemInSlot(*character, slotKind);
    UiExtensions::SetTextSafe(nameText.get(), character->GetName());
    UiExtensions::SetTextSafe(classText.get(), rules.classText(*character));
    UiExtensions::SetTextSafe(currentItemLabel.get(),
                              fitted != nullptr ? TextMarkup::StripTags(fitted->GetDisplayName()) : "");
    if (conditionDisplay)
        conditionDisplay->SetActive(true);
    // The text rows name what the member wears in the other slots; the slot being edited is
    // already covered by currentItemLabel.
    for (const auto& [kind, item] : character->Equipment()) {
        if (kind == slotKind || item == nullptr)
            continue;
        CandidateTextRow* row = makeTextRow ? makeTextRow(textRowParent.get())
                                            : CopyNamedPrefabPart<CandidateTextRow>(kPrefabGroup, kTextRowKey,
                                                                                    textRowParent.get());
        if (row == nullptr)
            continue;
        row->ClearAndHide();
        row->gameObject()->SetActive(true);
        row->SetText(item->GetDisplayName());
        textRows_.emplace_back(row);
    }
    candidates_ = BuildCandidates(*character, fitted != nullptr ? fitted->GetId() : 0);
    BindRows();
    if (RecyclingListView* view = listView.get())
        view->SmoothScrollToTop();
    const bool hasSpecial = !candidates_.empty() && candidates_.front().special;
    // The cursor starts on the first real candidate when there is one: the empty item followed by
    // 3 others gives index 1, the empty item alone gives 0. A list without the empty item starts
    // at 0 as well.
    if (cursor_)
        cursor_->SetIndex(hasSpecial && candidates_.size() >= 2 ? 1 : 0);
    // Needs the new candidates and the index set just before; it shows the caption and preview for
    // that entry and binds the rows again with its highlight.
    MoveCursor();
    UiExtensions::SetTextSafe(slotCaption.get(), SlotKindCaption(slotKind));
    // Emptied first, so the note of a slot shown earlier does not stay when the condition below
    // fails.
    UiExtensions::SetTextSafe(noteText.get(), "");
    // The note appears for slot kinds 1 and 2 only. Class kind 1 gets it in slot 1, class kind 2
    // in slot 2, and class kind 3 in both.
    const std::int32_t classKind = character->GetClassKind();
    if (rules.showsClassKindNoteInList() && (slotKind == 1 || slotKind == 2) &&
        (classKind == slotKind || classKind == 3)) {
        UiExtensions::SetComponentActive(currentItemLabel.get(), true);
        UiExtensions::SetComponentActive(noteText.get(), true);
        UiExtensions::SetTextSafe(noteText.get(), PlaceText(kSlotNotePlace));
    }
    UpdateScrollArrows();
    if (rules.rosterMode()) {
        // Both colours are written because the same two texts are reused for the next member, who
        // may be on the other side of the formation check.
        const bool inFormation = UserDataManager::Instance().IsInFormation(character->GetId());
        const auto colour =
            UiColorTable::GetColor(inFormation ? UiColorTable::kNormalText : UiColorTable::kOutsideFormation);
        UiExtensions::SetColorSafe(nameText.get(), colour);
        UiExtensions::SetColorSafe(classText.get(), colour);
    }
}

// Called on every bind but fills the pool only while it is empty. A row that is null or has no
// RectTransform ends the loop and leaves a shorter pool; if that was the very first row, the next
// bind tries again.
void EquipCandidateList::EnsureRows() {
    RecyclingListView* view = listView.get();
    if (view == nullptr || !view->rows.empty())
        return;
    eng::GameObject* parent = view->content ? view->content->gameObject() : view->gameObject();
    for (std::int32_t i = 0; i < view->poolSize; ++i) {
        CandidateRowView* row =
            makeRow ? makeRow(parent) : CopyNamedPrefabPart<CandidateRowView>(kPrefabGroup, kRowKey, parent);
        auto* rect = row != nullptr ? dynamic_cast<eng::RectTransform*>(row->transform()) : nullptr;
        if (rect == nullptr)
            break;
        view->rows.emplace_back(rect);
    }
}

// Has to be called after any change to candidates_ or to a selected flag, since the rows show what
// the last bind gave them. Without a view or rows it does nothing, and the candidates stay usable
// for the cursor.
void EquipCandidateList::BindRows() {
    EnsureRows();
    RecyclingListView* view = listView.get();
    if (view == nullptr || view->rows.empty())
        return;
    ListViewBinder::Bind<EquipCandidate>(
        view, candidates_,
        [self = eng::Ref<EquipCandidateList>(this)](const EquipCandidate& candidate, eng::GameObject* row) {
            if (self)
                self->FillRow(candidate, row);
        });
}

void EquipCandidateList::FillRow(const EquipCandidate& candidate, eng::GameObject* row) {
    auto* view = row != nullptr ? row->GetComponent<CandidateRowView>() : nullptr;
    if (view == nullptr)
        return;
    view->Bind(candidate);
    // The click carries the master id instead of an index, because the row object can show another
    // candidate after scrolling; RowClicked turns the id back into an index.
    view->clickPart.SetIntValue(candidate.masterId);
    view->clickPart.onClick = [self = eng::Ref<EquipCandidateList>(this)](std::int32_t id) {
        if (self)
            self->RowClicked(id);
    };
    // This runs once for each bound row, and the pending flag in RefreshAtEndOfFrame folds those
    // requests into one.
    RefreshAtEndOfFrame();
}

CandidateRowView* EquipCandidateList::RowViewAt(std::int32_t index) const {
    eng::GameObject* row = listView ? listView->GetRowById(index) : nullptr;
    return row != nullptr ? row->GetComponent<CandidateRowView>() : nullptr;
}

// The cursor follows a row object, so the row has to be placed before an anchor can be taken from
// it. If scrolling still gives no row, the cursor keeps its place and the refresh at the end of
// the frame hides it.
void EquipCandidateList::FollowRow(std::int32_t index) {
    RecyclingListView* view = listView.get();
    if (view == nullptr)
        return;
    eng::GameObject* row = view->GetRowById(index);
    if (row != nullptr) {
        MenuController::KeepRowVisible(view, index, row, 0);
    } else {
        // Not placed yet: scroll it to the top of the window, which places it.
        view->ScrollToIndex(index, 0);
        row = view->GetRowById(index);
    }
    if (row != nullptr && cursor_) {
        const CandidateRowView* rowView = row->GetComponent<CandidateRowView>();
        // The row itself stands in for an anchor that is not set.
        eng::GameObject* anchorA = rowView != nullptr && rowView->anchor ? rowView->anchor.get() : row;
        eng::GameObject* anchorB =
            rowView != nullptr && rowView->alternateAnchor ? rowView->alternateAnchor.get() : row;
        FollowAnchor(anchorA, anchorB, cursor_.get());
    }
    RefreshAtEndOfFrame();
}

// Joins the requests of a frame into one refresh. It waits for the end of the frame so that the
// arrows and the cursor are judged after the frame's scrolling and binding. On an inactive
// component the request is dropped, as no coroutine can run there.
void EquipCandidateList::RefreshAtEndOfFrame() {
    if (endOfFramePending_ || !isActiveAndEnabled())
        return;
    endOfFramePending_ = true;
    // The Ref is passed as a parameter, not captured: a coroutine keeps its parameters in its own
    // frame, while the captures of this temporary lambda would be gone once the statement ends. It
    // is tested after the wait because the list may have been destroyed meanwhile.
    StartCoroutine([](eng::Ref<EquipCandidateList> self) -> eng::Routine {
        co_yield eng::WaitForEndOfFrame{};
        if (!self)
            co_return;
        self->endOfFramePending_ = false;
        self->UpdateScrollArrows();
        self->UpdateCursorVisibility();
    }(eng::Ref<EquipCandidateList>(this)));
}

// Kind and id must both match. Null means the item has left the inventory since the list was
// built: MoveCursor then skips the preview and Decide refuses the pick.
std::shared_ptr<OwnedItem> EquipCandidateList::FindOwned(const EquipCandidate& candidate) const {
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetKind() == candidate.masterKind && item->GetId() == candidate.masterId)
            return item;
    return nullptr;
}

void EquipCandidateList::MoveCursor() {
    if (!cursor_)
        return;
    const auto count = static_cast<std::int32_t>(candidates_.size());
    // The index may come from a longer list: index 5 with 3 candidates becomes 2, and with none it
    // becomes 0.
    if (cursor_->Index() >= count)
        cursor_->SetIndex(std::max(count - 1, 0));
    const std::int32_t index = CursorIndex();
    FollowRow(index);
    ShowCaptionFor(index, showExtraText_);
    // Reached with an empty list, where index 0 equals the count: the caption has been updated for
    // no entry, and there is nothing to preview, highlight or report.
    if (index >= count) {
        UpdateScrollArrows();
        return;
    }
    EquipCandidate& candidate = candidates_[static_cast<std::size_t>(index)];
    if (const auto owned = FindOwned(candidate); owned != nullptr && onPreview_) {
        std::int32_t member = memberIndex_;
        if (const auto character = ResolveMember(member))
            onPreview_(*character, *owned, slotKind_);
    }
    // Clearing the flags before setting one keeps a single entry highlighted; the bind that
    // follows brings the change onto the rows.
    for (auto& entry : candidates_)
        entry.selected = false;
    candidate.selected = true;
    BindRows();
    UpdateScrollArrows();
    // Comes last, so the handler finds the list up to date. It receives a reference into
    // candidates_, which is valid only until the list is rebuilt.
    if (onRowFocused)
        onRowFocused(candidate);
}

// An index outside the list is allowed and passes empty texts with present false.
void EquipCandidateList::ShowCaptionFor(std::int32_t index, bool useStatsText) {
    const bool present = index >= 0 && index < static_cast<std::int32_t>(candidates_.size());
    const EquipCandidate* candidate = present ? &candidates_[static_cast<std::size_t>(index)] : nullptr;
    ShowItemCaption(caption_, present, present ? candidate->statsText : std::string(),
                    present ? candidate->description : std::string(), useStatsText);
}

void EquipCandidateList::Tick() {
    // A new press on a movement input restarts the repeat timer and passes an interval of 0, so
    // the first step does not wait as the repeats do. The restart also matters to OnRepeat, which
    // takes a shrink of 0 as the first step of a press.
    const bool pressed = PressedAt(5) || PressedAt(6) || PressedAt(13) || PressedAt(14);
    if (pressed)
        repeatTimer_.Reset();
    repeatTimer_.Tick([this] { OnRepeat(); }, pressed ? 0.0f : RepeatTimer::kStartInterval,
                      RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    // Decide is tested first, so when inputs 1 and 4 are pressed in the same frame the caption
    // stays as it is.
    if (PressedAt(1)) {
        Decide();
    } else if (PressedAt(4)) {
        const std::int32_t index = CursorIndex();
        if (index < static_cast<std::int32_t>(candidates_.size())) {
            const EquipCandidate& candidate = candidates_[static_cast<std::size_t>(index)];
            // Switching makes sense only when both texts exist. The choice is kept in
            // showExtraText_, and MoveCursor applies it to the rows visited later.
            if (HasText(candidate.statsText) && HasText(candidate.description)) {
                showExtraText_ = !showExtraText_;
                ShowCaptionFor(index, showExtraText_);
                PlayEquipSe(kMoveSound);
            }
        }
    }
    if (RecyclingListView* view = listView.get()) {
        // The wheel scrolls the content without moving the cursor index, so the arrows and the
        // cursor's visibility are checked again each frame.
        WheelScroller::ScrollByWheelVertical(view->scrollRect.get(), 0.0f);
        RefreshAtEndOfFrame();
    }
}

void EquipCandidateList::OnRepeat() {
    if (!cursor_)
        return;
    const auto count = static_cast<std::int32_t>(candidates_.size());
    // An empty list does not move; only the first step of a press wraps.
    if (count == 0) {
        repeatTimer_.Reset();
        return;
    }
    // With 10 entries, a fresh press of input 5 at index 0 may wrap to 9, while a held one stops
    // at 0. This keeps a long hold from running round the list.
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    // The order settles inputs held together: 5 wins over 6, and single steps win over the page
    // steps of 13 and 14.
    if (HeldAt(5))
        cursor_->Prev(nullptr, count, wrap);
    else if (HeldAt(6))
        cursor_->Next(nullptr, count, wrap);
    else if (HeldAt(13) || HeldAt(14)) {
        if (HeldAt(13))
            cursor_->PageUp(nullptr, count, kPageRows, true, false);
        else
            cursor_->PageDown(nullptr, count, kPageRows, true, false);
        // A page step scrolls its target to the top first; MoveCursor below then finds the row and
        // attaches the cursor to it.
        if (RecyclingListView* view = listView.get())
            view->ScrollToIndex(cursor_->Index(), 0);
    } else {
        // No movement input is held any more, so the timer goes back to its start and neither a
        // move nor a sound follows.
        repeatTimer_.Reset();
        return;
    }
    MoveCursor();
    PlayEquipSe(kMoveSound);
}

// The checks come first, and a failed one plays the refusal sound and returns before the callback,
// the highlight or the equipment is touched.
void EquipCandidateList::Decide() {
    const std::int32_t index = CursorIndex();
    if (index < 0 || index >= static_cast<std::int32_t>(candidates_.size())) {
        PlayEquipSe(kRefuseSound);
        return;
    }
    const EquipCandidate candidate = candidates_[static_cast<std::size_t>(index)];
    const std::shared_ptr<OwnedCharacter> character = ResolveMember(memberIndex_);
    if (character == nullptr) {
        PlayEquipSe(kRefuseSound);
        return;
    }
    const std::shared_ptr<OwnedItem> fitted = ItemInSlot(*character, slotKind_);
    // A member without the two-weapon trait whose hands hold one weapon beside the empty item keeps that
    // hand empty: no weapon goes into it.
    if (!character->GetCachedStatic() && character->CheckHandEquipmentRule() && fitted != nullptr &&
        fitted->GetSubKind() == 2 && candidate.masterKind == 2) {
        PlayEquipSe(kRefuseSound);
        return;
    }
    // The item may be gone since the list was built: fitting nothing would empty the slot, so the pick is
    // refused and the slot keeps its item.
    const std::shared_ptr<OwnedItem> owned = FindOwned(candidate);
    if (owned == nullptr) {
        PlayEquipSe(kRefuseSound);
        return;
    }
    PlayEquipSe(kMoveSound);
    // The handler is copied to a local, so it stays alive even if it replaces onItemFitted while
    // running. It is called before EquipById, when the slot still holds the old item, and gets 0
    // as the old id for an empty slot.
    if (const auto fittedCallback = onItemFitted)
        fittedCallback(fitted != nullptr ? fitted->GetId() : 0, candidate.masterId);
    for (auto& entry : candidates_)
        entry.selected = false;
    candidates_[static_cast<std::size_t>(index)].selected = true;
    BindRows();
    const EquipScreenRules& rules = EquipScreenRules::Current();
    const auto attack = static_cast<std::int32_t>(ParameterKind::Attack);
    // Has to be measured before EquipById changes the member; the value is used for the log line
    // at the end.
    const std::int32_t attackBefore =
        StatCompareList::Evaluate(*character, attack, StatCompareList::CompareFlag());
    CharacterEquipment::EquipById(character->GetId(), slotKind_, owned, false,
                                  rules.isRestricted(rules.classId(*character)));
    // The stored member, as the equipping left it (the resolved one may be a copy).
    const OwnedCharacter* equipped = CharacterLookup::Find(character->GetId());
    // If the stored member is not found, the resolved one is measured instead, so the log line is
    // written either way.
    const std::int32_t attackAfter = StatCompareList::Evaluate(equipped != nullptr ? *equipped : *character,
                                                               attack, StatCompareList::CompareFlag());
    // The replaced item is named only when the slot held one with a non-zero item id.
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Equip: {} puts on {} in slot {}{}; attack {} -> {}", character->GetName(),
                    owned->GetPlainName(), slotKind_,
                    fitted != nullptr && fitted->GetItemId() != 0 ? " in place of " + fitted->GetPlainName()
                                                                  : std::string(),
                    attackBefore, attackAfter));
}

// The first tap on a row moves the cursor there and the second decides: with the cursor on 0,
// tapping row 3 selects it, and tapping it again fits it. An id that is no longer among the
// candidates is ignored.
void EquipCandidateList::RowClicked(std::int32_t masterId) {
    const auto found =
        std::find_if(candidates_.begin(), candidates_.end(),
                     [masterId](const EquipCandidate& entry) { return entry.masterId == masterId; });
    if (found == candidates_.end() || !cursor_)
        return;
    const auto index = static_cast<std::int32_t>(found - candidates_.begin());
    if (index == CursorIndex()) {
        Decide();
        return;
    }
    PlayEquipSe(kMoveSound);
    cursor_->SetIndex(index);
    MoveCursor();
}

void EquipCandidateList::UpdateScrollArrows() {
    RecyclingListView* view = listView.get();
    // Content that fits the window cannot scroll, so both arrows are hidden and the position is
    // not read.
    if (view == nullptr || !view->scrollRect || !view->IsContentLargerThanViewport()) {
        HideScrollArrows();
        return;
    }
    // 1 is the top of the list, 0 its bottom.
    const float position = view->scrollRect->verticalNormalizedPosition();
    // The tolerance absorbs rounding at the ends: 0.99995 counts as the top and hides the up
    // arrow, while 0.5 shows both arrows.
    UiViewUtil::ShowKeyedArrow(upArrow.get(), position < 1.0f - kEndTolerance, 0);
    UiViewUtil::ShowKeyedArrow(downArrow.get(), position > kEndTolerance, 1);
}

void EquipCandidateList::HideScrollArrows() {
    SetObject(upArrow, false);
    SetObject(downArrow, false);
}

// The cursor shows only while its row is placed. Its index is kept when the wheel scrolls the row
// away, so the next step continues from there and FollowRow brings the cursor back.
void EquipCandidateList::UpdateCursorVisibility() {
    SetCursorVisible(listView && listView->GetRowById(CursorIndex()) != nullptr);
}

}  // namespace game::options
