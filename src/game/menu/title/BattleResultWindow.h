#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/IResultWindow.h"

namespace eng {
class RectTransform;
}

namespace game {
struct BattleRewardResult;
}

namespace game::title {

class ObtainedItemsPanel;
class ResultListPanel;
class ResultPageView;

// The window that reports what a won battle brought: the page view's summary (or, with the result's layout
// flag, its growth summary), a page per changed member, then the obtained items, with the growth list under
// the page view. Each page calls back when the player has read it and the callback requests the next page;
// nothing happens in the first 0.23 s of a page, not even a pending change. States: 0 idle, 1 summary, 6
// growth summary, 3 changes, 4 items, 5 list, 7 closed. Main thread only.
class BattleResultWindow : public eng::MonoBehaviour, public IResultWindow {
public:
    using Result = std::shared_ptr<const BattleRewardResult>;

    static constexpr float kPageGuard = 0.23f;
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kSummary = 1;
    static constexpr std::int32_t kChanges = 3;
    static constexpr std::int32_t kItems = 4;
    static constexpr std::int32_t kList = 5;
    static constexpr std::int32_t kGrowthSummary = 6;
    static constexpr std::int32_t kClosed = 7;
    // The anchor presets of the two sides: the middle of the left and of the right edge.
    static constexpr int kLeftPreset = 3;
    static constexpr int kRightPreset = 5;

    eng::Ref<ResultPageView> pageView;
    std::int32_t verticalOffset = 0;
    eng::Ref<ObtainedItemsPanel> itemsPanel;
    eng::Ref<ResultListPanel> listPanel;

    eng::Routine Initialise() override;
    void Open(Result result, bool rightSide) override;
    void SetSide(bool rightSide);
    void RequestState(std::int32_t state) { requestedState_ = state; }
    // The per-frame step (its host calls it; the engine does not).
    void Tick() override;
    bool IsClosed() const override { return states_.CurrentKey() == kClosed; }
    // Forgets the result, empties the list and goes idle for the next showing.
    void Close() override;

    void OnSummaryDone();
    void OnChangesDone();
    void OnItemsDone();

    bool AnyMemberChanged() const;
    bool AnyMemberGainedEntries() const;
    bool AnyMemberGrew() const;
    bool AnyMemberGradeRaised() const;
    bool HasItems() const;

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t requestedState() const { return requestedState_; }
    const Result& result() const { return result_; }

    std::string TypeName() const override { return "BattleResultWindow"; }

private:
    void EnterIdle();
    void EnterSummary(bool growth);
    void UpdatePage();
    void EnterChanges();
    void EnterItems();
    void UpdateItems();
    void EnterList();
    void UpdateList();
    void EnterClosed();
    void SetPageViewShown(bool shown);
    void SetItemsShown(bool shown);
    void SetListShown(bool shown);

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = 0;
    float pageTimer_ = 0.0f;
    Result result_;
    eng::Ref<eng::RectTransform> rect_;
};

}  // namespace game::title
