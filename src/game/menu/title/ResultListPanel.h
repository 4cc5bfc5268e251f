#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {
class KeyGuideEntry;
class OwnedCharacter;
class IdPairRecord;
class ScrollViewBase;
struct MemberChange;
struct BattleRewardResult;
}  // namespace game

namespace game::title {

class GainedEntryRow;
class GrowthTextRow;

// The result list's parts: the content the rows are made under, the two arrows, the scroll list and the
// scroll guide.
class ResultListView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Animator> moreAboveArrow;
    eng::Ref<eng::Animator> moreBelowArrow;
    eng::Ref<ScrollViewBase> scrollList;
    eng::Ref<KeyGuideEntry> keyGuideEntry;

    void SetVisible(bool visible);

    std::string TypeName() const override { return "ResultListView"; }
};

// The scrolling list under the battle result's page view: gained-entry rows, then growth lines, made afresh
// on every fill. Up and Down scroll it (with key repeat) and so does the mouse wheel; arrows show where more
// rows lie, and the scroll guide shows only when the rows do not fit. States: 0 idle, 1 browsing. Input
// waits 0.23 s after the panel first updates. Main thread only.
class ResultListPanel : public eng::MonoBehaviour {
public:
    using Result = std::shared_ptr<const BattleRewardResult>;
    using GainedRowMaker = std::function<GainedEntryRow*(eng::GameObject* parent)>;
    using GrowthRowMaker = std::function<GrowthTextRow*(eng::GameObject* parent)>;

    // The asset-name group and keys of the two row prefabs, and the trigger both arrows get on a refresh.
    static constexpr const char* kRowGroup = "ui_battle_window";
    static constexpr const char* kGainedRowKey = "ResultLearnedRow";
    static constexpr const char* kGrowthRowKey = "ResultRow";
    static constexpr const char* kArrowTrigger = "Refresh";
    static constexpr float kStartGuard = 0.23f;
    static constexpr float kScrollStep = 0.2f;
    // Content pixels one notch of the mouse wheel moves.
    static constexpr float kWheelPixels = 20.0f;

    eng::Ref<ResultListView> view;
    // Row makers; by default copies of the named prefabs.
    GainedRowMaker gainedRowMaker;
    GrowthRowMaker growthRowMaker;

    eng::Routine Initialise();
    // The per-frame step, called by the result window.
    void Tick();

    void ShowGainedEntries(const BattleRewardResult& result);
    void ShowGrowth(const BattleRewardResult& result);
    void ShowGradeRows(const BattleRewardResult& result);
    void ClearRows();
    void HideKeyGuide();
    void RequestState(std::int32_t state) { requestedState_ = state; }
    std::vector<GainedEntryRow*> CreateGainedRows(std::int32_t n);
    void AddGrowthRows(std::int32_t n);
    // Growth line i gets entry i of the member; answers the number of entries.
    std::int32_t SetEntryTexts(const OwnedCharacter& member,
                               const std::vector<std::shared_ptr<IdPairRecord>>& entries);
    // Adds the step to the vertical position when it is not already at that end.
    void Scroll(float step);
    void RefreshArrows();

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    const std::vector<eng::Ref<GainedEntryRow>>& gainedRows() const { return gainedRows_; }
    const std::vector<eng::Ref<GrowthTextRow>>& growthRows() const { return growthRows_; }

    std::string TypeName() const override { return "ResultListPanel"; }

private:
    GainedEntryRow* CreateGainedRow();
    GrowthTextRow* CreateGrowthRow();
    void DestroyGainedRows();
    void DestroyGrowthRows();
    void FillGainedEntries(const std::vector<MemberChange>& members);
    void FillGrowth(const std::vector<MemberChange>& members);
    void FillGradeRows(const std::vector<MemberChange>& members);
    void Browse();
    void EnterBrowse();
    void UpdateBrowse();
    void OnRepeat();
    // Whether grade lines are listed: the variant rules' ShowsResultLevelRows.
    static bool ShowsGradeRow();

    std::vector<eng::Ref<GainedEntryRow>> gainedRows_;
    std::vector<eng::Ref<GrowthTextRow>> growthRows_;
    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = 0;
    float startTimer_ = 0.0f;
    RepeatTimer repeatTimer_;
};

}  // namespace game::title
