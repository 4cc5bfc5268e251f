/*
 * Runs the battle result pages as a state machine: 0 idle, 1 the gain page, 2 the level-up pages,
 * 3 the growth summary. Open registers the states, so it has to come before the Show calls, which
 * go through Begin to store the result and callback and enter a state. Tick then steps the page,
 * where Decide, once past a short input gate, moves on or finishes. Finish hands control back to
 * the owner through the stored callback. The level-up pages point into the stored result, so it
 * has to stay in place while they are shown.
 */
#include "game/menu/party/ResultWindow.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/RecordTextRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/title/ResultTexts.h"
#include "game/menu/title/StatChangeRow.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

using title::PlaceText;
using title::ResetText;
using title::SetShown;
using title::ShowText;

namespace {

// Without a registered hook MP is shown for every member; with one, the hook decides member by
// member.
bool ShowsMp(const OwnedCharacter& character) {
    const auto* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
    return hook == nullptr || hook->ShowsMember(&character);
}

// The name a before-and-after row shows, or its parameter kind when it shows none.
std::string StatRowName(const title::StatChangeRow& row) {
    const eng::Text* label = row.view ? row.view->nameLabel.get() : nullptr;
    return label != nullptr && !label->text().empty() ? label->text()
                                                      : fmt::format("kind {}", row.GetParameterType());
}

}  // namespace

// --- the detail page -------------------------------------------------------------------------------------

void LevelUpHeaderView::Reset() {
    ResetText(nameText.get(), UiColorTable::kNormalText);
    ResetText(captionText.get(), UiColorTable::kCaption);
    UiExtensions::SetTextSafe(captionText.get(), PlaceText(MessageKeys::ResultDetailCaption));
    ResetText(valueText.get(), UiColorTable::kNormalText);
}

// This resets the texts first, so SetEntry has to come after it. Open keeps that order by
// revealing the panel before any page is entered.
void LevelUpHeaderView::Show() {
    Reset();
    for (eng::Text* label : {nameText.get(), captionText.get(), valueText.get()})
        SetShown(label, true);
}

void LevelUpHeaderView::SetValueText(const std::string& text) {
    UiExtensions::SetTextSafe(valueText.get(), text);
}

// Fills the page from the member's copies before and after the battle. With a null entry the name
// is emptied, the MP row and the rule text are hidden, and the other rows keep their earlier
// values.
void LevelUpDetailPanel::SetEntry(const MemberChange* entry) {
    const OwnedCharacter* before = entry != nullptr ? entry->before.get() : nullptr;
    const OwnedCharacter* after = entry != nullptr ? entry->after.get() : nullptr;
    if (header)
        UiExtensions::SetTextSafe(header->nameText.get(),
                                  after != nullptr ? after->GetName() : std::string());
    std::string raised;
    for (const eng::Ref<title::StatChangeRow>& ref : rows) {
        title::StatChangeRow* row = ref.get();
        // Kind 0 means the row has no parameter, so it is left untouched.
        if (row == nullptr || row->GetParameterType() == 0)
            continue;
        // Only the MP row can be hidden: it needs a copy from before the battle and the consent of
        // ShowsMp.
        const bool shown = row->GetParameterType() != kMpKind || (before != nullptr && ShowsMp(*before));
        if (before != nullptr && after != nullptr) {
            // The parameter's own value: kinds 2 and 3 are the maxima the level raised, not the current HP
            // and MP a battle left.
            const auto kind = static_cast<ParameterKind>(row->GetParameterType());
            const std::int32_t was = ParamRules::GetValue(before, kind, true);
            const std::int32_t now = ParamRules::GetValue(after, kind, true);
            row->SetValues(was, now);
            // This text is for the log alone. A row named HP going from 120 to 135 adds "HP 120 ->
            // 135", and a later change is joined with a comma. A hidden MP row still gets its
            // values but is left out here.
            if (shown && now != was)
                raised +=
                    fmt::format("{}{} {} -> {}", raised.empty() ? "" : ", ", StatRowName(*row), was, now);
        }
        // Set in both directions, because the same rows serve each member in turn: a row hidden
        // for one has to come back for the next.
        if (row->GetParameterType() == kMpKind)
            UiExtensions::SetObjectActive(row->gameObject(), shown);
    }
    if (after != nullptr)
        Log::Instance().Write(LogLevel::General, fmt::format("Result: {}'s page shows {}", after->GetName(),
                                                             raised.empty() ? "no value changed" : raised));
    // The rule text of the member's kind: the hub's text rule names its key; no kind, or no key, hides it.
    if (header) {
        const std::int32_t kind = before != nullptr ? before->GetKindId() : 0;
        const std::string key =
            kind != 0 ? ServiceHub::Instance().GetSideHook<RecordTextRule>().GetTextKey(kind) : std::string();
        UiExtensions::SetObjectActive(header->titlePart.get(), !key.empty());
        // Without a message table the key itself is shown in place of its text.
        if (!key.empty())
            header->SetValueText(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true)
                                                             : key);
    }
}

// Control is handed back after each row, missing ones included, so five list entries spread the
// reveal over five steps.
eng::Routine LevelUpDetailPanel::Reveal() {
    if (header)
        header->Show();
    for (const eng::Ref<title::StatChangeRow>& row : rows) {
        if (row)
            row->Show();
        co_yield nullptr;
    }
}

// --- the window ------------------------------------------------------------------------------------------

eng::Routine ResultWindow::Open() {
    // The handlers capture this window, so it must stay at its address while the states can run.
    // Each entry handler sets all three panels on or off itself, which is why the exit handlers of
    // states 1 to 3 are empty.
    states_.AddState(0, [this] { EnterIdle(); });
    states_.AddState(
        1, [this] { EnterGainPage(); }, [this] { UpdateGainPage(); }, [] {});
    states_.AddState(
        2, [this] { EnterLevelUpPages(); }, [this] { UpdateLevelUpPages(); }, [] {});
    states_.AddState(
        3, [this] { EnterGrowthSummary(); }, [this] { UpdateGrowthSummary(); }, [] {});
    if (pointsPanel)
        co_yield pointsPanel->Reveal();
    if (gainRowsPanel)
        co_yield gainRowsPanel->Reveal();
    if (detailPanel)
        co_yield detailPanel->Reveal();
    if (guideEntry)
        guideEntry->Hide(true);
    // Idle is entered last because it hides the panels the reveals have just worked on. The
    // requested state is set to match, so that the next Tick stays in idle.
    states_.ChangeState(0);
    requestedState_ = 0;
}

// The step runs before the comparison, so a state requested during the step is entered within the
// same tick.
void ResultWindow::Tick() {
    states_.Update();
    if (requestedState_ != states_.CurrentKey())
        states_.ChangeState(requestedState_);
}

// Everything the entry handlers read is stored before the state changes: they use the result at
// once, and the level-up entry may even finish the page, which needs the new callback and a
// cleared finished flag. The requested state follows the entered one, or Tick would switch away
// again.
void ResultWindow::Begin(Result result, bool moreFollows, std::function<void()> onDone, std::int32_t state) {
    onDone_ = std::move(onDone);
    pageFinished_ = false;
    result_ = std::move(result);
    ShowGuide(moreFollows);
    states_.ChangeState(state);
    requestedState_ = state;
}

void ResultWindow::ShowGainPage(Result result, bool moreFollows, std::function<void()> onDone) {
    Begin(std::move(result), moreFollows, std::move(onDone), 1);
}

void ResultWindow::ShowLevelUpPages(Result result, bool moreFollows, std::function<void()> onDone) {
    // Stored before Begin, since the level-up entry reads it to choose the guide and each page
    // turn reads it again. The gain page's guide does not change, so ShowGainPage only passes the
    // flag on.
    moreFollows_ = moreFollows;
    Begin(std::move(result), moreFollows, std::move(onDone), 2);
}

void ResultWindow::ShowGrowthSummary(Result result, bool moreFollows, std::function<void()> onDone) {
    moreFollows_ = moreFollows;
    Begin(std::move(result), moreFollows, std::move(onDone), 3);
}

void ResultWindow::ShowGuide(bool another) {
    if (!guideEntry)
        return;
    const std::int32_t place = another ? MessageKeys::GuideNextPage : MessageKeys::GuideLastPage;
    guideEntry->Show(MessageRequest(MessageKeys::At(place), 0, {&InputAction::Decide}), false);
    UiExtensions::SetComponentActive(guideEntry.get(), true);
}

// Counts frame time until it exceeds the gate. The frame that crosses it still returns false, so
// input counts from the next call. With a gate of 0.5 and frames of 0.25, say, the timer goes to
// 0.25, 0.5 and 0.75 on three refused calls, and the fourth passes.
bool ResultWindow::PassedGate() {
    if (inputTimer_ <= kInputGate) {
        inputTimer_ += eng::Time::deltaTime();
        return false;
    }
    return true;
}

bool ResultWindow::DecidePressed() {
    if (!InputManager::HasInstance())
        return false;
    InputManager* input = InputManager::Instance().get();
    // Holding Decide counts as well as a new press, so a held button keeps turning pages at the
    // pace the gate allows.
    return input->IsHeld(InputAction::Decide) || input->IsInput(InputAction::Decide, 2, true);
}

void ResultWindow::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// The page's owner hears of it once: a Decide still held on the next frame finds no callback.
void ResultWindow::Finish() {
    pageFinished_ = true;
    // The callback is moved out and the member cleared before the call, because the owner may
    // start the next page from inside it. Begin then stores a new callback and clears the finished
    // flag, and clearing the member afterwards would lose that callback.
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    if (done)
        done();
}

void ResultWindow::EnterIdle() {
    UiExtensions::SetObjectActive(pointsPanel ? pointsPanel->gameObject() : nullptr, false);
    UiExtensions::SetObjectActive(gainRowsPanel ? gainRowsPanel->gameObject() : nullptr, false);
    UiExtensions::SetObjectActive(detailPanel ? detailPanel->gameObject() : nullptr, false);
    if (guideEntry)
        UiExtensions::SetComponentActive(guideEntry.get(), false);
    moreFollows_ = false;
}

void ResultWindow::EnterGainPage() {
    // The gate starts over on entry, so the Decide that ended the previous page does not act on
    // this one at once.
    inputTimer_ = 0.0f;
    UiExtensions::SetObjectActive(pointsPanel ? pointsPanel->gameObject() : nullptr, true);
    UiExtensions::SetObjectActive(gainRowsPanel ? gainRowsPanel->gameObject() : nullptr, true);
    UiExtensions::SetObjectActive(detailPanel ? detailPanel->gameObject() : nullptr, false);
    // Without a result the panels are handed null; only the log line below needs the check.
    if (pointsPanel)
        pointsPanel->SetValues(result_.get());
    if (result_ != nullptr)
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Result: the gain page shows {} experience and {} money",
                                          result_->points[0], result_->points[1]));
    if (gainRowsPanel) {
        gainRowsPanel->SetEntries(result_.get());
        gainRowsPanel->StartCounting();
    }
    if (guideEntry)
        UiExtensions::SetComponentActive(guideEntry.get(), true);
}

void ResultWindow::UpdateGainPage() {
    if (!PassedGate() || pageFinished_ || !DecidePressed())
        return;
    // While the gains are still counting, Decide only skips the count and restarts the gate; a
    // further Decide finishes the page. Without a rows panel the first one finishes it. The state
    // stays 1 after finishing, so the page remains visible until the owner shows another.
    if (gainRowsPanel == nullptr || gainRowsPanel->IsDone()) {
        Finish();
    } else {
        inputTimer_ = 0.0f;
        gainRowsPanel->SkipCounting();
    }
    PlaySe(CommonSe::Confirm);
}

void ResultWindow::EnterLevelUpPages() {
    inputTimer_ = 0.0f;
    UiExtensions::SetObjectActive(pointsPanel ? pointsPanel->gameObject() : nullptr, true);
    UiExtensions::SetObjectActive(gainRowsPanel ? gainRowsPanel->gameObject() : nullptr, false);
    UiExtensions::SetObjectActive(detailPanel ? detailPanel->gameObject() : nullptr, true);
    // The entries are pointers into the result's list of changes, so they are rebuilt on each
    // entry and hold only while that result is kept and its list is not altered.
    detailEntries_.clear();
    if (result_ != nullptr)
        for (const MemberChange& member : result_->changes)
            if (member.anyChange)
                detailEntries_.push_back(&member);
    detailIndex_ = 0;
    // When no member changed there is no page to turn, so the owner is told at once instead of
    // waiting for Decide.
    if (detailEntries_.empty())
        Finish();
    else if (detailPanel)
        detailPanel->SetEntry(detailEntries_.front());
    ShowGuide(moreFollows_ || detailEntries_.size() > 1);
}

void ResultWindow::UpdateLevelUpPages() {
    if (!PassedGate() || pageFinished_ || !DecidePressed())
        return;
    PlaySe(CommonSe::Confirm);
    ++detailIndex_;
    const std::size_t index = static_cast<std::size_t>(detailIndex_);
    if (index >= detailEntries_.size()) {
        // Idle is requested before Finish on purpose: if the callback starts another page, Begin
        // overwrites the request with that page's state. In the other order the new page would be
        // sent to idle by the same Tick.
        requestedState_ = 0;
        Finish();
        return;
    }
    inputTimer_ = 0.0f;
    if (detailPanel)
        detailPanel->SetEntry(detailEntries_[index]);
    // The guide announces another page while members remain or the owner has more to show. With
    // three members and nothing following, indexes 0 and 1 show the next-page guide, and index 2
    // gives 3 < 3, so the last-page guide appears.
    ShowGuide(moreFollows_ || index + 1 < detailEntries_.size());
}

// The growth summary is the summary page without gain rows: the points alone.
void ResultWindow::EnterGrowthSummary() {
    // The guide is not set here, as Begin has already shown it for this page.
    inputTimer_ = 0.0f;
    UiExtensions::SetObjectActive(pointsPanel ? pointsPanel->gameObject() : nullptr, true);
    UiExtensions::SetObjectActive(gainRowsPanel ? gainRowsPanel->gameObject() : nullptr, false);
    UiExtensions::SetObjectActive(detailPanel ? detailPanel->gameObject() : nullptr, false);
    if (pointsPanel)
        pointsPanel->SetValues(result_.get());
}

void ResultWindow::UpdateGrowthSummary() {
    if (!PassedGate() || pageFinished_ || !DecidePressed())
        return;
    PlaySe(CommonSe::Confirm);
    // No state is requested, so the points stay on screen after finishing, until the owner shows
    // another page.
    Finish();
}

}  // namespace game
