#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/ModeController.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

class DestinationScreen;
class MasterRecord;
class ParameterSet;
struct ChartNode;
struct ChartSitePoint;

// The destination screen of scene set B's state 3, opened from the chart with a site. Before it reports ready
// it chooses one row of the destination table per destination group (the group's first row, replaced by
// every later row whose flag is set in the system data's flag list) and loads each one's picture (registry
// group text 0, name text 1), handing the rows to the chart asset cache; an empty table counts as loaded and
// a picture the registry lacks is an error naming it that is not waited for. Entered anew it loads the site's
// node pictures and fades in; back from the record viewer it fades in again without reloading. Choosing a
// node opens the record viewer (state 4, mode 3); back and the alternative pick go to the chart (state 2),
// each after a 0.4 s fade. Main thread only.
class DestinationModeController final : public ModeController, public SceneSetRootB {
public:
    static constexpr int kOwnState = 3;
    static constexpr float kLeaveFadeSeconds = 0.4f;
    static constexpr float kRevealSeconds = 0.5f;

    // The site to list, for SceneSetHost::ChangeSetState (3, ...).
    static std::shared_ptr<ParameterSet> CreateParameters(ChartSitePoint* site);
    // The node the screen selects when it is shown again.
    static std::shared_ptr<ParameterSet> CreateFocusParameters(ChartNode* node);
    // The destination rows by group: each group's first row, replaced by every later row whose flag number
    // (int 2) is inside the flag list and set there.
    static std::map<std::int32_t, const MasterRecord*> ChooseDestinations();

    DestinationModeController();
    ~DestinationModeController() override;

    // Scene settings.
    eng::Ref<eng::GameObject> screenObject;
    eng::Ref<eng::Component> screenComponent;

    void OnChoose(ChartNode* node);
    void OnBack();
    void OnAlternative(ChartNode* node);
    void Show();
    void Hide();
    void Exit();

    DestinationScreen* Screen() const { return screen_.get(); }
    ChartNode* Selection() const { return selection_; }

    std::string TypeName() const override { return "DestinationModeController"; }

protected:
    void CreateView() override;
    void AddStates(StateMachine<int>& states) override;
    TaskPtr CreateLoadingTask() override;
    bool SetUp() override;
    void EnterOwnState() override;
    void ExitOwnState() override;
    void ReleaseView() override;

private:
    eng::Routine LoadDestinations();
    eng::Routine LoadScreenEntries();
    void Leave(int setState, std::shared_ptr<ParameterSet> parameters);

    std::unique_ptr<DestinationScreen> screen_;
    ChartNode* selection_ = nullptr;
    bool freshOpen_ = true;
};

}  // namespace game
