#include "game/menu/party/GainRowsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/GameConstants.h"
#include "game/menu/title/ResultTexts.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

using title::PlaceText;
using title::ResetText;
using title::SetShown;
using title::ShowText;

// --- captions and row views ------------------------------------------------------------------------------

void GainCaptionView::Reset() {
    ResetText(captionA.get(), UiColorTable::kCaption);
    ResetText(captionB.get(), UiColorTable::kCaption);
}

void GainCaptionView::Show() {
    Reset();
    ShowCaptionB();
    ShowCaptionA();
}

void GainCaptionView::ShowCaptionA() {
    ShowText(captionA.get(), PlaceText(MessageKeys::ResultGainCaptionA), UiColorTable::kCaption);
}

void GainCaptionView::ShowCaptionB() {
    ShowText(captionB.get(), PlaceText(MessageKeys::ResultGainCaptionB), UiColorTable::kCaption);
}

void GainRowView::Reset() {
    for (eng::Text* label : {nameText.get(), remainingText.get(), gainText.get()})
        ResetText(label, UiColorTable::kNormalText);
    SetShown(reachedMarker.get(), false);
    UiExtensions::SetTextSafe(reachedMarker.get(), PlaceText(MessageKeys::ResultReached));
    UiExtensions::SetColorSafe(reachedMarker.get(), UiColorTable::GetColor(UiColorTable::kHighlight));
}

void GainRowView::Show() {
    Reset();
    for (eng::Text* label : {nameText.get(), remainingText.get(), gainText.get()})
        SetShown(label, true);
}

// --- one row ---------------------------------------------------------------------------------------------

void GainRow::SetEntry(const MemberChange* entry) {
    entry_ = entry;
    GainRowView* parts = view.get();
    if (entry == nullptr) {
        if (parts != nullptr)
            parts->Reset();
        gain_ = remaining_ = 0;
        atMaximum_ = false;
        return;
    }
    if (parts != nullptr)
        parts->Show();
    OwnedCharacter* before = entry->before.get();
    const OwnedCharacter* after = entry->after.get();
    gain_ = before != nullptr && after != nullptr ? after->GetCappedValue() - before->GetCappedValue() : 0;
    remaining_ = before != nullptr ? before->RefreshCappedValue() : 0;
    atMaximum_ = before != nullptr && before->GetCappedValue() >= GameConstants::GetInt(kCapConstantKey);
    if (parts == nullptr)
        return;
    UiExtensions::SetTextSafe(parts->nameText.get(), after != nullptr ? after->GetName() : std::string());
    UiExtensions::SetTextSafe(parts->remainingText.get(),
                              atMaximum_ ? PlaceText(MessageKeys::ResultAtCap) : std::to_string(remaining_));
    UiExtensions::SetColorSafe(parts->remainingText.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetTextSafe(parts->gainText.get(), "0");
}

void GainRow::ShowRemaining(std::int32_t value) {
    GainRowView* parts = view.get();
    if (parts == nullptr)
        return;
    if (value <= 0) {
        SetShown(parts->remainingText.get(), false);
        SetShown(parts->reachedMarker.get(), true);
        return;
    }
    ShowText(parts->remainingText.get(), std::to_string(value), UiColorTable::kNormalText);
    SetShown(parts->reachedMarker.get(), false);
}

void GainRow::ShowFinal() {
    if (entry_ == nullptr)
        return;
    GainRowView* parts = view.get();
    if (parts == nullptr)
        return;
    UiExtensions::SetTextSafe(parts->gainText.get(), "0");
    if (atMaximum_)
        return;
    if (entry_->anyChange) {
        SetShown(parts->remainingText.get(), false);
        SetShown(parts->reachedMarker.get(), true);
        return;
    }
    ShowText(parts->remainingText.get(), std::to_string(remaining_ - gain_), UiColorTable::kNormalText);
    SetShown(parts->reachedMarker.get(), false);
}

eng::Routine GainRow::CountDown(std::function<void()> done) {
    if (entry_ != nullptr && gain_ != 0) {
        std::int32_t working = gain_;
        std::int32_t left = remaining_;
        const std::int32_t step = StepFor(gain_);
        std::int32_t counter = 0;
        if (view)
            UiExtensions::SetTextSafe(view->gainText.get(), std::to_string(working));
        co_yield eng::WaitForSeconds{kCountDelay};
        while (working > 0) {
            --working;
            --left;
            if (!atMaximum_)
                ShowRemaining(left);
            if (view)
                UiExtensions::SetTextSafe(view->gainText.get(), std::to_string(working));
            if (++counter % step == 0)
                co_yield nullptr;
        }
    }
    if (done)
        done();
}

// --- the panel -------------------------------------------------------------------------------------------

void GainRowsPanel::SetEntries(const BattleRewardResult* result) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GainRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        const bool has = result != nullptr && i < result->changes.size();
        row->SetEntry(has ? &result->changes[i] : nullptr);
    }
    finished_ = 0;
    counters_.clear();
}

void GainRowsPanel::StartCounting() {
    for (const eng::Ref<GainRow>& ref : rows) {
        GainRow* row = ref.get();
        if (row == nullptr || !row->isActiveAndEnabled())
            continue;
        counters_.push_back(StartCoroutine(row->CountDown([this] { OnRowDone(); })));
    }
}

void GainRowsPanel::SkipCounting() {
    finished_ = static_cast<std::int32_t>(counters_.size());
    if (isActiveAndEnabled())
        for (const eng::Coroutine& counter : counters_)
            if (counter)
                StopCoroutine(counter);
    for (const eng::Ref<GainRow>& row : rows)
        if (row)
            row->ShowFinal();
}

eng::Routine GainRowsPanel::Reveal() {
    if (captionView)
        captionView->Show();
    for (const eng::Ref<GainRow>& row : rows) {
        if (row && row->view)
            row->view->Show();
        co_yield nullptr;
    }
}

// --- the points panel ------------------------------------------------------------------------------------

void PointsPanel::SetValues(const BattleRewardResult* result) {
    const auto point = [result](std::size_t i) {
        return result != nullptr ? std::to_string(result->points[i]) : std::string("0");
    };
    UiExtensions::SetTextSafe(value1.get(), point(0));
    UiExtensions::SetTextSafe(value2.get(), point(1));
    UiExtensions::SetTextSafe(value3.get(), point(2));
    if (!UserDataManager::Instance().IntListB().empty())
        ShowLine3();
    else
        HideLine3();
}

eng::Routine PointsPanel::Reveal() {
    Show();
    co_yield nullptr;
}

void PointsPanel::Show() {
    Reset();
    ShowLine1();
    ShowLine2();
}

void PointsPanel::Reset() {
    for (eng::Text* caption : {caption1.get(), caption2.get(), caption3.get()})
        ResetText(caption, UiColorTable::kCaption);
    for (eng::Text* value : {value1.get(), value2.get(), value3.get()})
        ResetText(value, UiColorTable::kNormalText);
}

namespace {
void ShowLine(eng::Text* caption, std::int32_t place, eng::Text* value) {
    ShowText(caption, PlaceText(place), UiColorTable::kCaption);
    SetShown(value, true);
}
}  // namespace

void PointsPanel::ShowLine1() {
    ShowLine(caption1.get(), MessageKeys::ResultPointsCaption1, value1.get());
}

void PointsPanel::ShowLine2() {
    ShowLine(caption2.get(), MessageKeys::ResultPointsCaption2, value2.get());
}

void PointsPanel::ShowLine3() {
    ShowLine(caption3.get(), MessageKeys::ResultPointsCaption3, value3.get());
}

void PointsPanel::HideLine3() {
    SetShown(caption3.get(), false);
    SetShown(value3.get(), false);
}

}  // namespace game
