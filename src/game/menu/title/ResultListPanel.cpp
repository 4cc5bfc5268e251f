/*
 * Runs the scrolling list of the battle result. A Show call has ResultRowFills rebuild the rows
 * from the result and then starts browsing, state 1, in which each update refreshes the arrows and
 * reads the keys and the wheel. Initialise registers the states, so it has to run before a Show
 * call or Tick. Growth and grade lines share one vector and gained rows have their own; ClearRows
 * empties both.
 */
#include "game/menu/title/ResultListPanel.h"

#include <string>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/title/GuardedStateStep.h"
#include "game/menu/title/ResultListRows.h"
#include "game/menu/title/ResultRowFills.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/ScrollViewBase.h"

namespace game::title {

namespace {

// With no input manager the answer is false, and Instance() is not called.
bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

// Null when the view or its scroll list is missing, so callers test the result before they scroll.
eng::ScrollRect* ScrollRectOf(const ResultListView* view) {
    if (view == nullptr || !view->scrollList)
        return nullptr;
    return view->scrollList->scrollRect.get();
}

}  // namespace

void ResultListView::SetVisible(bool visible) {
    UiExtensions::SetObjectActive(gameObject(), visible);
}

// Show calls belong after this coroutine has finished: the lines after the yield put the state
// back to 0, which would end a browse begun in between.
eng::Routine ResultListPanel::Initialise() {
    states_.AddState(0, [this] { HideKeyGuide(); });
    states_.AddState(
        1, [this] { EnterBrowse(); }, [this] { UpdateBrowse(); });
    if (view && view->keyGuideEntry) {
        // The guide gets its message here, once, and then its component is switched off.
        // RefreshArrows later only toggles the component and does not build the message again.
        KeyGuideEntry* guide = view->keyGuideEntry.get();
        guide->Hide(true);
        guide->Show(MessageRequest(MessageKeys::At(MessageKeys::ResultScrollGuide), 0,
                                   {&InputAction::Up, &InputAction::Down}),
                    false);
        UiExtensions::SetComponentActive(guide, false);
    }
    co_yield nullptr;
    states_.ChangeState(0);
    requestedState_ = 0;
}

void ResultListPanel::Tick() {
    GuardedStateStep(startTimer_, kStartGuard, states_, requestedState_);
}

void ResultListPanel::Browse() {
    // Refreshed directly, so the arrows do not depend on whether ChangeState runs the enter
    // handler when state 1 is already current.
    RefreshArrows();
    states_.ChangeState(1);
    // Kept equal to the state just entered, so that an older request, such as the 0 left by
    // Initialise, does not stay pending.
    requestedState_ = 1;
}

void ResultListPanel::ShowGainedEntries(const BattleRewardResult& result) {
    // The fill comes first because the log below reads the text that the new rows show.
    FillGainedEntries(result.changes);
    for (const eng::Ref<GainedEntryRow>& row : gainedRows_)
        if (row && row->view) {
            // A gained id that names no entry of kind 4 or 7 leaves its row cleared.
            const std::string& text = row->view->GetShownText();
            Log::Instance().Write(LogLevel::General,
                                  text.empty() ? std::string("Result: the list shows a cleared row")
                                               : fmt::format("Result: the list shows \"{}\"", text));
        }
    Browse();
}

// Growth lines and grade lines both live in growthRows_, so showing one kind destroys the other.
// Gained rows stay until the next gained fill or ClearRows.
void ResultListPanel::ShowGrowth(const BattleRewardResult& result) {
    FillGrowth(result.changes);
    Browse();
}

void ResultListPanel::ShowGradeRows(const BattleRewardResult& result) {
    FillGradeRows(result.changes);
    Browse();
}

void ResultListPanel::ClearRows() {
    DestroyGrowthRows();
    DestroyGainedRows();
}

void ResultListPanel::HideKeyGuide() {
    if (view)
        UiExtensions::SetComponentActive(view->keyGuideEntry.get(), false);
}

// --- rows ------------------------------------------------------------------------------------------------

GainedEntryRow* ResultListPanel::CreateGainedRow() {
    return ResultRowFills::MakeRow(gainedRowMaker, view ? view->content.get() : nullptr, kRowGroup,
                                   kGainedRowKey, "ResultListPanel");
}

GrowthTextRow* ResultListPanel::CreateGrowthRow() {
    return ResultRowFills::MakeRow(growthRowMaker, view ? view->content.get() : nullptr, kRowGroup,
                                   kGrowthRowKey, "ResultListPanel");
}

// These rows are not put into gainedRows_, so ClearRows does not destroy them and the caller has
// to keep track of them. A null from the maker keeps its slot; n of zero or less gives an empty
// vector.
std::vector<GainedEntryRow*> ResultListPanel::CreateGainedRows(std::int32_t n) {
    std::vector<GainedEntryRow*> made;
    for (std::int32_t i = 0; i < n; ++i)
        made.push_back(CreateGainedRow());
    return made;
}

// Appends to the lines already there; the next growth or grade fill destroys them with the rest.
void ResultListPanel::AddGrowthRows(std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i)
        growthRows_.emplace_back(CreateGrowthRow());
}

std::int32_t ResultListPanel::SetEntryTexts(const OwnedCharacter& member,
                                            const std::vector<std::shared_ptr<IdPairRecord>>& entries) {
    // An entry without a line is skipped, and a null entry leaves its line as it was. The answer
    // still counts them all: five entries over three lines set at most three texts and return 5.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (i < growthRows_.size() && growthRows_[i] && entries[i] != nullptr)
            growthRows_[i]->SetGainedEntry(member, *entries[i]);
    return static_cast<std::int32_t>(entries.size());
}

void ResultListPanel::DestroyGainedRows() {
    ResultRowFills::DestroyAll(gainedRows_);
}

void ResultListPanel::DestroyGrowthRows() {
    ResultRowFills::DestroyAll(growthRows_);
}

void ResultListPanel::FillGainedEntries(const std::vector<MemberChange>& members) {
    ResultRowFills::FillGainedEntries(members, gainedRows_, [this] { return CreateGainedRow(); });
}

void ResultListPanel::FillGrowth(const std::vector<MemberChange>& members) {
    ResultRowFills::FillGrowth(
        members, growthRows_, [this] { return CreateGrowthRow(); }, ShowsGradeRow());
}

void ResultListPanel::FillGradeRows(const std::vector<MemberChange>& members) {
    ResultRowFills::FillGradeRows(
        members, growthRows_, [this] { return CreateGrowthRow(); }, ShowsGradeRow());
}

bool ResultListPanel::ShowsGradeRow() {
    return ServiceHub::Instance().GetVariantRules().ShowsResultLevelRows();
}

// --- browsing --------------------------------------------------------------------------------------------

void ResultListPanel::RefreshArrows() {
    ResultListView* parts = view.get();
    if (parts == nullptr)
        return;
    eng::Animator* above = parts->moreAboveArrow.get();
    eng::Animator* below = parts->moreBelowArrow.get();
    const eng::ScrollRect* scroll = ScrollRectOf(parts);
    const bool larger = parts->scrollList && parts->scrollList->IsContentLargerThanViewport();
    // Arrows and guide need content taller than the viewport, an active panel and a scroll rect to
    // read the position from; if one is lacking, all three are switched off.
    if (larger && isActiveAndEnabled() && scroll != nullptr) {
        // The position runs from 1 at the top to 0 at the bottom. At 1 only the lower arrow shows,
        // at 0.4 both do, and at 0 only the upper one, which keeps the value set on the next line.
        const float p = scroll->verticalNormalizedPosition();
        UiExtensions::SetComponentActive(above, true);
        UiExtensions::SetComponentActive(below, p > 0.0f);
        if (p > 0.0f)
            UiExtensions::SetComponentActive(above, p < 1.0f);
        UiExtensions::SetComponentActive(parts->keyGuideEntry.get(), true);
    } else {
        UiExtensions::SetComponentActive(above, false);
        UiExtensions::SetComponentActive(below, false);
        UiExtensions::SetComponentActive(parts->keyGuideEntry.get(), false);
    }
    for (eng::Animator* arrow : {above, below})
        if (eng::Alive(arrow))
            arrow->SetTrigger(kArrowTrigger);
}

void ResultListPanel::EnterBrowse() {
    RefreshArrows();
}

void ResultListPanel::UpdateBrowse() {
    RefreshArrows();
    bool pressed = false;
    // Left, Right and the page actions only restart the repeat timer; OnRepeat scrolls for Up and
    // Down alone.
    for (const InputAction* action : {&InputAction::Up, &InputAction::Down, &InputAction::Left,
                                      &InputAction::Right, &InputAction::PageUp, &InputAction::PageDown})
        pressed = pressed || Pressed(*action);
    if (pressed)
        repeatTimer_.Reset();
    // A fresh press passes a zero interval in place of the start interval, so the first step does
    // not wait as the repeats do.
    repeatTimer_.Tick([this] { OnRepeat(); }, pressed ? 0.0f : RepeatTimer::kStartInterval,
                      RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    const float wheel = eng::Input::mouseScrollDelta().y;
    // The wheel moves by pixels, so a notch covers the same distance in a short or a long list: a
    // delta of 1 gives a y of -20. The key step is instead a share of the whole scroll range.
    if (wheel != 0.0f)
        if (eng::ScrollRect* scroll = ScrollRectOf(view.get()))
            scroll->ScrollBy({0.0f, -wheel * kWheelPixels});
}

void ResultListPanel::OnRepeat() {
    // Up is tested first and wins when both are held. It adds to the position because the top is
    // 1.
    if (Held(InputAction::Up))
        Scroll(kScrollStep);
    else if (Held(InputAction::Down))
        Scroll(-kScrollStep);
}

void ResultListPanel::Scroll(float step) {
    eng::ScrollRect* scroll = ScrollRectOf(view.get());
    if (scroll == nullptr || step == 0.0f)
        return;
    const float p = scroll->verticalNormalizedPosition();
    // Only the position before the step is tested: from 0.9 a step of 0.2 hands 1.1 to the setter,
    // and at 1 or above a further upward step does nothing. RefreshArrows therefore compares with
    // ranges and not with exact ends.
    if ((step > 0.0f && p < 1.0f) || (step < 0.0f && p > 0.0f))
        scroll->set_verticalNormalizedPosition(p + step);
}

}  // namespace game::title
