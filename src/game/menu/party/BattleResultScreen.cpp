/*
 * Runs the result pages as a small state machine whose changes are requested first and carried out
 * later. OpenExp and OpenLevelUps store the result, the callback and the wanted state; Update
 * enters that state once the gate has passed, and the enter step fills the panels and installs the
 * action that Decide will run. That action moves the page on or, at its end, requests idle and
 * calls Finish. The one timer serves both the gate in Update and the gate on decide input.
 */
#include "game/menu/party/BattleResultScreen.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/UiExtensions.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/party/ResultWindow.h"
#include "game/menu/title/StatChangeRow.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void BattleResultScreen::Initialize() {
    states_.AddState(0, [this] { EnterIdle(); });
    // Update adds to the timer itself just while the gate is closed; past it, the update steps of
    // states 1 and 2 keep it running. Idle has none, so there the timer stays where it stopped.
    states_.AddState(
        1, [this] { EnterExp(); }, [this] { timer_ += eng::Time::deltaTime(); }, [] {});
    states_.AddState(
        2, [this] { EnterLevelUps(); }, [this] { timer_ += eng::Time::deltaTime(); }, [] {});
    if (totalsPanel)
        totalsPanel->Show();
    if (expPanel) {
        if (expPanel->captionView)
            expPanel->captionView->Show();
        for (const eng::Ref<GainRow>& row : expPanel->rows)
            if (row && row->view)
                row->view->Show();
    }
    ResetLevelUpPanel();
    states_.ChangeState(0);
    requestedState_ = 0;
}

void BattleResultScreen::ResetLevelUpPanel() {
    LevelUpDetailPanel* panel = levelUpPanel.get();
    if (panel == nullptr)
        return;
    if (panel->header)
        panel->header->Show();
    for (const eng::Ref<title::StatChangeRow>& row : panel->rows)
        if (row)
            row->Reset();
}

void BattleResultScreen::OpenExp(Result result, std::function<void()> onDone) {
    Open(std::move(result), std::move(onDone), 1);
}

void BattleResultScreen::OpenLevelUps(Result result, std::function<void()> onDone) {
    Open(std::move(result), std::move(onDone), 2);
}

void BattleResultScreen::Open(Result result, std::function<void()> onDone, std::int32_t state) {
    // A page that is already current is not entered again, since Update compares state keys and
    // not results.
    result_ = std::move(result);
    onDone_ = std::move(onDone);
    requestedState_ = state;
}

void BattleResultScreen::Decide() {
    if (decideAction_)
        decideAction_();
}

void BattleResultScreen::Update() {
    // While the gate is closed no state is updated or changed. At 0.05 s a frame, five frames
    // bring the timer from 0 to 0.25, and the sixth is the first to get past this test.
    if (timer_ <= kAdvanceGate) {
        timer_ += eng::Time::deltaTime();
        return;
    }
    states_.Update();
    if (!states_.HasCurrentState() || states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

void BattleResultScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void BattleResultScreen::ShowPanels(bool totals, bool exp, bool levelUps) {
    UiExtensions::SetObjectActive(totalsPanel ? totalsPanel->gameObject() : nullptr, totals);
    UiExtensions::SetObjectActive(expPanel ? expPanel->gameObject() : nullptr, exp);
    UiExtensions::SetObjectActive(levelUpPanel ? levelUpPanel->gameObject() : nullptr, levelUps);
}

// The owner hears of the end once; a later decide finds no callback.
void BattleResultScreen::Finish() {
    // The callback is moved out before it is called, so it may open another page: the new callback
    // stored by Open is not wiped when this one returns.
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    if (done)
        done();
}

void BattleResultScreen::EnterIdle() {
    ShowPanels(false, false, false);
    decideAction_ = nullptr;
}

void BattleResultScreen::EnterExp() {
    timer_ = 0.0f;
    ShowPanels(true, true, false);
    if (totalsPanel)
        totalsPanel->SetValues(result_.get());
    if (expPanel) {
        expPanel->SetEntries(result_.get());
        expPanel->StartCounting();
    }
    decideAction_ = [this] { AdvanceExp(); };
}

void BattleResultScreen::EnterLevelUps() {
    timer_ = 0.0f;
    ShowPanels(true, false, true);
    if (totalsPanel)
        totalsPanel->SetValues(result_.get());
    // The list points into the result's own changes, which result_ keeps alive, so it is rebuilt
    // from the current result on entry.
    levelUpEntries_.clear();
    if (result_ != nullptr)
        for (const MemberChange& member : result_->changes)
            if (member.anyChange)
                levelUpEntries_.push_back(&member);
    levelUpIndex_ = 0;
    decideAction_ = [this] { AdvanceLevelUps(); };
    // With nobody to show, the page reports its end at once, without a decide; the state stays 2
    // until another is requested.
    if (levelUpEntries_.empty()) {
        Finish();
        return;
    }
    if (levelUpPanel)
        levelUpPanel->SetEntry(levelUpEntries_.front());
}

void BattleResultScreen::AdvanceExp() {
    if (timer_ <= kAdvanceGate)
        return;
    if (expPanel == nullptr || expPanel->IsDone()) {
        // Idle is requested before Finish, because the callback may open the next page; the other
        // way round, its request would be overwritten with 0.
        requestedState_ = 0;
        Finish();
    } else {
        // A decide during the count just completes it, and the timer restarts so that ending the
        // page takes a further decide after the gate.
        timer_ = 0.0f;
        expPanel->SkipCounting();
    }
    PlaySe(CommonSe::Confirm);
}

void BattleResultScreen::AdvanceLevelUps() {
    if (timer_ <= kAdvanceGate)
        return;
    // The first entry was shown on entering, so with two entries the first decide shows index 1
    // and the second reaches 2 and ends the page.
    ++levelUpIndex_;
    const auto index = static_cast<std::size_t>(levelUpIndex_);
    if (index < levelUpEntries_.size()) {
        timer_ = 0.0f;
        if (levelUpPanel)
            levelUpPanel->SetEntry(levelUpEntries_[index]);
    } else {
        requestedState_ = 0;
        Finish();
    }
    PlaySe(CommonSe::Confirm);
}

}  // namespace game
