#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/title/ResultPageView.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class GainRowsPanel;
class KeyGuideEntry;
class OwnedCharacter;
class PointsPanel;
struct MemberChange;

namespace title {
class StatChangeRow;
}

// The header of a member's detail page: the name, the caption, and the title part with the member's rule
// text.
class LevelUpHeaderView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> captionText;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::GameObject> titlePart;

    void Reset();
    // Reset, then the name, the caption and the value text shown.
    void Show();
    void SetValueText(const std::string& text);

    std::string TypeName() const override { return "LevelUpHeaderView"; }
};

// One member's before-and-after page: the name and a row per parameter kind.
class LevelUpDetailPanel : public eng::MonoBehaviour {
public:
    // The kind whose row shows only when the member's MP shows.
    static constexpr std::int32_t kMpKind = 3;

    eng::Ref<LevelUpHeaderView> header;
    std::vector<eng::Ref<title::StatChangeRow>> rows;

    void SetEntry(const MemberChange* entry);
    // The header, then one row a frame.
    eng::Routine Reveal();

    std::string TypeName() const override { return "LevelUpDetailPanel"; }
};

// The page view of the battle result window: the gain page (the points and a counting row per member), a
// detail page per changed member, and the growth summary (the points alone). Decide advances, but not in
// the first 0.23 s of a page; Decide while rows still count skips the counting and restarts that wait. Each
// show calls its done callback once. States: 0 idle, 1 gain page, 2 detail pages, 3 growth summary. Main
// thread only.
class ResultWindow : public title::ResultPageView {
public:
    static constexpr float kInputGate = 0.23f;

    eng::Ref<KeyGuideEntry> guideEntry;
    eng::Ref<PointsPanel> pointsPanel;
    eng::Ref<GainRowsPanel> gainRowsPanel;
    eng::Ref<LevelUpDetailPanel> detailPanel;

    // The set-up: the states, each panel laid out once, then idle.
    eng::Routine Open();
    eng::Routine Initialise() override { return Open(); }
    // The per-frame step, called by the battle result window.
    void Tick() override;

    void ShowGainPage(Result result, bool moreFollows, std::function<void()> onDone);
    void ShowLevelUpPages(Result result, bool moreFollows, std::function<void()> onDone);
    void ShowSummary(Result result, bool moreFollows, std::function<void()> onDone) override {
        ShowGainPage(std::move(result), moreFollows, std::move(onDone));
    }
    void ShowChanges(Result result, bool moreFollows, std::function<void()> onDone) override {
        ShowLevelUpPages(std::move(result), moreFollows, std::move(onDone));
    }
    void ShowGrowthSummary(Result result, bool moreFollows, std::function<void()> onDone) override;

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t detailIndex() const { return detailIndex_; }
    const std::vector<const MemberChange*>& detailEntries() const { return detailEntries_; }

    std::string TypeName() const override { return "ResultWindow"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void Begin(Result result, bool moreFollows, std::function<void()> onDone, std::int32_t state);
    void ShowGuide(bool another);
    bool PassedGate();
    static bool DecidePressed();
    void Finish();

    void EnterIdle();
    void EnterGainPage();
    void UpdateGainPage();
    void EnterLevelUpPages();
    void UpdateLevelUpPages();
    void EnterGrowthSummary();
    void UpdateGrowthSummary();

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = 0;
    float inputTimer_ = 0.0f;
    Result result_;
    std::function<void()> onDone_;
    std::vector<const MemberChange*> detailEntries_;
    std::int32_t detailIndex_ = 0;
    bool moreFollows_ = false;
    // The current show has called its done callback.
    bool pageFinished_ = false;
};

}  // namespace game
