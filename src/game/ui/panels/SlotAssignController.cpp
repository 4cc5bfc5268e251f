/*
 * Lets a choice from a list of candidates be assigned to the current row, and keeps the view, the
 * row's cursor and the assignment table in step. Candidates and their row views are parallel
 * lists, so one position addresses both. Decide turns a chosen candidate into a position, checks
 * that its view is usable and passes it to Assign, which updates the row, the mark, the name and
 * the table. The chosen values are then gathered from the active rows and handed to a callback.
 */
#include "game/ui/panels/SlotAssignController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/CostEntryRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// An empty key is stopped before the lookup, so a candidate without a key shows blank text.
std::string SlotAssignControllerMessage(const std::string& key) {
    if (key.empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, true);
}
}  // namespace

// --- the view
// ----------------------------------------------------------------------------------------------------

void SlotAssignView::Build(eng::GameObject* root) {
    auto* parts = root->AddComponent<SlotAssignView>();
    // Makes a named child under the root; the false passed to SetParent keeps its local placement
    // instead of its world one.
    const auto child = [root](const char* name) {
        eng::GameObject* object = eng::GameObject::CreateUI(name);
        object->transform()->SetParent(root->transform(), false);
        return object;
    };
    parts->firstFrame = child("FirstFrame");
    parts->nameLabel = child("Name")->AddComponent<eng::Text>();
    parts->secondFrame = child("SecondFrame");
    parts->firstMark = child("FirstMark")->AddComponent<eng::Animator>();
    parts->secondMark = child("SecondMark");
    parts->captionLabel = child("Caption")->AddComponent<eng::Text>();
}

void SlotAssignView::Clear() {
    UiExtensions::SetObjectActive(firstFrame.get(), false);
    UiExtensions::SetObjectActive(secondFrame.get(), false);
    UiExtensions::SetComponentActive(nameLabel.get(), false);
    UiExtensions::SetComponentActive(firstMark.get(), false);
    UiExtensions::SetObjectActive(secondMark.get(), false);
    UiExtensions::SetTextSafe(nameLabel.get(), "");
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(captionLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

// Brings back the frames and both labels after the clear, but not the two marks, which stay
// hidden. The caption then holds the message for an empty entry list.
void SlotAssignView::ClearAndShow() {
    Clear();
    UiExtensions::SetObjectActive(firstFrame.get(), true);
    UiExtensions::SetComponentActive(nameLabel.get(), true);
    UiExtensions::SetObjectActive(secondFrame.get(), true);
    UiExtensions::SetComponentActive(captionLabel.get(), true);
    UiExtensions::SetTextSafe(captionLabel.get(),
                              SlotAssignControllerMessage(MessageKeys::At(MessageKeys::EntryListEmpty)));
}

// Switches only the second frame and the name; the first frame, the marks and the caption keep
// their state.
void SlotAssignView::SetShown(bool shown) {
    UiExtensions::SetObjectActive(secondFrame.get(), shown);
    UiExtensions::SetComponentActive(nameLabel.get(), shown);
}

void SlotAssignView::Show() {
    SetShown(true);
}

// --- the controller
// ------------------------------------------------------------------------------------------------

std::int32_t SlotAssignController::CandidateId(const Candidate& candidate) {
    // A null candidate has id 0, so code comparing ids must rule out null first or it could match
    // a real id of 0.
    return candidate != nullptr ? candidate->GetIntA() : 0;
}

std::string SlotAssignController::CandidateKey(const Candidate& candidate) {
    return candidate != nullptr ? candidate->GetSecondDescriptionKey() : std::string();
}

void SlotAssignController::Play(std::int32_t soundId) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(soundId);
}

// Ends without a wait of its own, which leaves OpenRoutine nothing to wait for here.
eng::Routine SlotAssignController::GetOpenWait() {
    co_return;
}

bool SlotAssignController::CanSelect(CostEntryRow* candidateView) const {
    // A position without a view counts as not selectable, so ViewAt's null can be passed straight
    // in.
    return candidateView != nullptr && candidateView->usable;
}

CostEntryRow* SlotAssignController::ViewAt(std::int32_t position) const {
    // Takes any position, including the -1 of a missing choice, and answers null for those outside
    // the list.
    if (position < 0 || static_cast<std::size_t>(position) >= candidateViews.size())
        return nullptr;
    return candidateViews[static_cast<std::size_t>(position)].get();
}

SlotAssignController::Candidate SlotAssignController::CandidateAt(std::int32_t position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= candidates.size())
        return nullptr;
    return candidates[static_cast<std::size_t>(position)];
}

eng::Routine SlotAssignController::OpenRoutine() {
    // The order matters to the two hooks: BeforeOpen runs while the view still has its old
    // content, AfterOpen once it is cleared and shown. State 0 is entered only after the open
    // wait.
    BeforeOpen();
    if (view)
        view->ClearAndShow();
    AfterOpen();
    co_yield GetOpenWait();
    states_.ChangeState(0);
}

void SlotAssignController::Decide(const Candidate& chosen) {
    if (chosen == nullptr)
        return;
    MenuCursor* row = currentRow >= 0 && static_cast<std::size_t>(currentRow) < rows.size()
                          ? rows[static_cast<std::size_t>(currentRow)].get()
                          : nullptr;
    // Read before Assign moves the row's index; afterwards the old choice would be gone. Without a
    // row it is -1, which no candidate position equals.
    const std::int32_t previous = row != nullptr ? row->Index() : -1;
    std::int32_t position = 0;
    // Matches by id and not by pointer, and the first match wins: with ids 5, 7, 7 a chosen 7
    // gives position 1. Null entries are skipped because their id reads as 0.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i] != nullptr && CandidateId(candidates[i]) == CandidateId(chosen)) {
            position = static_cast<std::int32_t>(i);
            break;
        }
    // An unusable candidate gets the cursor sound instead of the confirm sound, and the row, mark
    // and table stay as they were.
    if (!CanSelect(ViewAt(position))) {
        Play(CommonSe::Cursor);
        return;
    }
    Play(CommonSe::Confirm);
    Assign(row, position, false);
    // Choosing the same candidate again leaves the row's index unchanged, so the values are
    // gathered here explicitly.
    if (previous == position)
        RefreshChosenValues();
}

void SlotAssignController::Assign(MenuCursor* row, std::int32_t position, bool flag) {
    if (row == nullptr)
        return;
    // The index is set before the row is refreshed, so the refresh already finds the new choice in
    // it.
    row->SetIndex(position);
    RefreshRow(row, true, flag);
    HighlightCandidate(position, true);
    if (view)
        UiExtensions::SetTextSafe(view->nameLabel.get(),
                                  SlotAssignControllerMessage(CandidateKey(CandidateAt(position))));
    // Stores the position in the candidate list, not the candidate's id, so the entry is valid
    // only for the same list in the same order. An earlier choice under this key is overwritten.
    if (assignments != nullptr && slotRecord != nullptr)
        (*assignments)[slotRecord->GetInt00()] = position;
}

void SlotAssignController::RefreshChosenValues() {
    chosenValues.clear();
    // Inactive rows are left out, so an entry's place is not its row number: with the second of
    // three rows inactive, the third row's value comes second. An active row without a candidate
    // still adds a null.
    for (const eng::Ref<MenuCursor>& row : rows)
        if (row && row->isActiveAndEnabled()) {
            const Candidate candidate = CandidateAt(row->Index());
            chosenValues.push_back(candidate != nullptr ? candidate->GetFirst() : nullptr);
        }
    if (valuesChanged)
        valuesChanged(chosenValues);
}

void SlotAssignController::HighlightCandidate(std::int32_t position, bool on) {
    // Clears the mark on every candidate first, so at most one is left marked. With on false, or a
    // position outside the list, none is.
    for (const eng::Ref<CostEntryRow>& candidateView : candidateViews)
        if (candidateView)
            candidateView->SetMark(false);
    if (CostEntryRow* candidateView = ViewAt(position))
        candidateView->SetMark(on);
}

void SlotAssignController::ShowCandidateName(std::int32_t position) {
    // Changes the shown name only, leaving the row's index and the assignments alone; a position
    // without a candidate blanks the name.
    const std::string key = CandidateKey(CandidateAt(position));
    if (view)
        UiExtensions::SetTextSafe(view->nameLabel.get(), SlotAssignControllerMessage(key));
}

// Skips leading nulls: null, null, record gives 2. The result is also 0 when there is no candidate
// at all, so 0 alone doesn't prove that one exists.
std::int32_t SlotAssignController::FirstCandidateIndex() const {
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i] != nullptr)
            return static_cast<std::int32_t>(i);
    return 0;
}

}  // namespace game
