/*
 * Runs the pages of a battle result as a state machine in which a change is first requested and
 * later carried out. Open and the page callbacks only write requestedState_; Tick compares it with
 * the current state and makes the switch, so a page is not swapped out inside its own callback.
 * The enter functions choose which of the three panels are visible and fill them from result_,
 * which the window shares with its owner until Close. Initialise has to finish before Open,
 * because its last step sets the request back to idle.
 */
#include "game/menu/title/BattleResultWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"
#include "game/menu/title/ObtainedItemsPanel.h"
#include "game/menu/title/ResultListPanel.h"
#include "game/menu/title/ResultPageView.h"
#include "game/state/owned/BattleRewardResult.h"

namespace game::title {

namespace {

template <class Test>
bool AnyMember(const std::shared_ptr<const BattleRewardResult>& result, Test test) {
    // A null result and an empty change list both give false, so the callers need no null check of
    // their own.
    return result != nullptr && std::any_of(result->changes.begin(), result->changes.end(), test);
}

}  // namespace

eng::Routine BattleResultWindow::Initialise() {
    // Idle and closed have only an enter step: nothing is ticked while the window rests in them.
    // The two summaries share their functions and differ only in the growth flag.
    states_.AddState(kIdle, [this] { EnterIdle(); });
    states_.AddState(
        kSummary, [this] { EnterSummary(false); }, [this] { UpdatePage(); }, [] {});
    states_.AddState(
        kGrowthSummary, [this] { EnterSummary(true); }, [this] { UpdatePage(); }, [] {});
    states_.AddState(
        kChanges, [this] { EnterChanges(); }, [this] { UpdatePage(); }, [] {});
    states_.AddState(
        kItems, [this] { EnterItems(); }, [this] { UpdateItems(); }, [] {});
    states_.AddState(
        kList, [this] { EnterList(); }, [this] { UpdateList(); }, [] {});
    states_.AddState(kClosed, [this] { EnterClosed(); });
    pageTimer_ = 0.0f;
    // Each panel's own setup is awaited before the next begins, and an unset panel is skipped. The
    // machine goes idle after all of them, so EnterIdle hides panels that are already set up.
    if (pageView)
        co_yield pageView->Initialise();
    if (itemsPanel)
        co_yield itemsPanel->Initialise();
    if (listPanel)
        co_yield listPanel->Initialise();
    rect_ = gameObject()->GetComponent<eng::RectTransform>();
    states_.ChangeState(kIdle);
    requestedState_ = kIdle;
}

void BattleResultWindow::Open(Result result, bool rightSide) {
    result_ = std::move(result);
    SetSide(rightSide);
    // A null result falls to the plain summary. Tick compares state keys, so opening again while
    // the same summary is still current would not enter it anew; Close has to come between two
    // openings.
    requestedState_ = result_ != nullptr && result_->layoutFlag != 0 ? kGrowthSummary : kSummary;
}

void BattleResultWindow::SetSide(bool rightSide) {
    eng::RectTransform* rect = rect_.get();
    // rect_ is found at the end of Initialise; before that a side request is dropped.
    if (rect == nullptr)
        return;
    UiExtensions::SetAnchorPreset(rect, rightSide ? kRightPreset : kLeftPreset, 0, verticalOffset);
    // The pivot sits on the same side as the anchor, so the window's outer edge lies on the
    // screen-side anchor and the window extends inwards.
    UiExtensions::SetPivot(rect, rightSide ? 1.0f : 0.0f, 0.5f);
}

void BattleResultWindow::Tick() {
    // With frames of 0.1 s the timer goes 0.1, 0.2, 0.3, and the fourth call is the first to get
    // past the guard. The page states reset the timer on entry, while idle and closed leave it
    // alone, so a window closed after its guard ran out can open on the next Tick.
    if (pageTimer_ <= kPageGuard) {
        pageTimer_ += eng::Time::deltaTime();
        return;
    }
    // Updating before comparing lets a page that finishes in this update hand over to the next one
    // in the same Tick.
    states_.Update();
    if (states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

void BattleResultWindow::Close() {
    result_ = nullptr;
    requestedState_ = kIdle;
    // Idle at once: a closed window would otherwise still read as closed when the next battle opens it,
    // until its page guard ran out, and that battle would leave its result unseen.
    if (states_.HasCurrentState())
        states_.ChangeState(kIdle);
    if (listPanel)
        listPanel->ClearRows();
}

// --- page callbacks --------------------------------------------------------------------------------------

void BattleResultWindow::OnSummaryDone() {
    // Changes come before items, and empty pages are skipped: with no changed member and two items
    // the next page is the items, and with neither the window closes.
    requestedState_ = AnyMemberChanged() ? kChanges : HasItems() ? kItems : kClosed;
}

void BattleResultWindow::OnChangesDone() {
    requestedState_ = HasItems() ? kItems : kClosed;
}

void BattleResultWindow::OnItemsDone() {
    requestedState_ = kClosed;
}

// --- member tests ----------------------------------------------------------------------------------------

bool BattleResultWindow::AnyMemberChanged() const {
    return AnyMember(result_, [](const MemberChange& m) { return m.anyChange; });
}

bool BattleResultWindow::AnyMemberGainedEntries() const {
    return AnyMember(result_, [](const MemberChange& m) {
        // An emptied pair counts here too, even when both lists of new entries are empty.
        return !m.newPairs.empty() || !m.newIds.empty() || m.pairEmptied;
    });
}

bool BattleResultWindow::AnyMemberGrew() const {
    return AnyMember(result_, [](const MemberChange& m) { return m.pairValueRaised || m.HasRaisedFlags(); });
}

bool BattleResultWindow::AnyMemberGradeRaised() const {
    return AnyMember(result_, [](const MemberChange& m) { return m.levelValueRaised; });
}

bool BattleResultWindow::HasItems() const {
    return result_ != nullptr && !result_->items.empty();
}

// --- states ----------------------------------------------------------------------------------------------

void BattleResultWindow::SetPageViewShown(bool shown) {
    UiExtensions::SetObjectActive(pageView ? pageView->gameObject() : nullptr, shown);
}

void BattleResultWindow::SetItemsShown(bool shown) {
    UiExtensions::SetObjectActive(itemsPanel ? itemsPanel->gameObject() : nullptr, shown);
}

void BattleResultWindow::SetListShown(bool shown) {
    UiExtensions::SetObjectActive(listPanel ? listPanel->gameObject() : nullptr, shown);
}

void BattleResultWindow::EnterIdle() {
    SetPageViewShown(false);
    SetItemsShown(false);
    SetListShown(false);
}

void BattleResultWindow::EnterSummary(bool growth) {
    pageTimer_ = 0.0f;
    SetPageViewShown(true);
    // The list is hidden first and shown again below only when there are rows for it, so rows from
    // an earlier state do not stay in view.
    SetListShown(false);
    SetItemsShown(false);
    const bool moreFollows = AnyMemberChanged() || HasItems() || AnyMemberGainedEntries();
    if (pageView) {
        if (growth)
            pageView->ShowGrowthSummary(result_, moreFollows, [this] { OnSummaryDone(); });
        else
            pageView->ShowSummary(result_, moreFollows, [this] { OnSummaryDone(); });
    }
    if (listPanel == nullptr || result_ == nullptr)
        return;
    if (!growth) {
        // These two tests are independent: when both hold, both calls run, gained entries first
        // and grade rows second.
        if (AnyMemberGainedEntries()) {
            SetListShown(true);
            listPanel->ShowGainedEntries(*result_);
        }
        if (AnyMemberGradeRaised()) {
            SetListShown(true);
            listPanel->ShowGradeRows(*result_);
        }
    } else if (AnyMemberGrew()) {
        SetListShown(true);
        listPanel->ShowGrowth(*result_);
    }
}

void BattleResultWindow::UpdatePage() {
    if (pageView)
        pageView->Tick();
    if (listPanel)
        listPanel->Tick();
}

void BattleResultWindow::EnterChanges() {
    pageTimer_ = 0.0f;
    // The list is left as the summary set it, so it can stay visible beneath the change pages, and
    // UpdatePage keeps ticking it.
    SetPageViewShown(true);
    SetItemsShown(false);
    if (pageView)
        pageView->ShowChanges(result_, HasItems(), [this] { OnChangesDone(); });
}

void BattleResultWindow::EnterItems() {
    pageTimer_ = 0.0f;
    SetPageViewShown(false);
    SetItemsShown(true);
    SetListShown(false);
    if (itemsPanel)
        itemsPanel->Show(result_ != nullptr ? result_->items : std::vector<const MasterRecord*>{}, false,
                         [this] { OnItemsDone(); });
}

void BattleResultWindow::UpdateItems() {
    if (itemsPanel)
        itemsPanel->Tick();
}

void BattleResultWindow::EnterList() {
    pageTimer_ = 0.0f;
    // No callback is handed over here, so this state lasts until another one is requested from
    // outside or the window is closed.
    SetListShown(true);
    if (listPanel && result_ != nullptr)
        listPanel->ShowGainedEntries(*result_);
}

void BattleResultWindow::UpdateList() {
    if (listPanel)
        listPanel->Tick();
}

void BattleResultWindow::EnterClosed() {
    // The page view and the items panel keep their visibility here; they are hidden by EnterIdle,
    // which Close triggers.
    SetListShown(false);
}

}  // namespace game::title
