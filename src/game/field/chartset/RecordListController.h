#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/ModeController.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

class ParameterSet;
class RecordListView;
struct ChartNode;

// The record list of scene set B's state 1: before it reports ready it groups the grouped table (`table06`:
// int 1 the group, text 0 and text 1 the asset's name and group) and loads the first row's asset of each
// group (an empty table counts as loaded), handing those rows to the chart asset cache; when the state is
// entered it lists the chart's group representatives with the node it was given selected and brings the
// title music in. A pick with a number opens the chart (state 2), a pick for viewing the record viewer
// (state 4), each after a 0.4 s fade; back leaves the set (state 7) at once. Main thread only.
class RecordListController final : public ModeController, public SceneSetRootB {
public:
    static constexpr int kOwnState = 1;
    static constexpr std::int32_t kMusicId = 69;
    static constexpr float kLeaveFadeSeconds = 0.4f;
    static constexpr float kRevealSeconds = 0.5f;
    // The screens' reference size.
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    // The node to select, for SceneSetHost::ChangeSetState (1, ...).
    static std::shared_ptr<ParameterSet> CreateParameters(ChartNode* node);

    RecordListController();
    ~RecordListController() override;

    // Scene settings.
    eng::Ref<eng::GameObject> screenRoot;
    eng::Ref<eng::Component> screenComponent;

    // The view's callbacks.
    void OnPickedForViewing(ChartNode* node);
    void OnPickedWithNumber(ChartNode* node, std::int32_t number);
    void OnBack();

    void Show();
    void Hide();

    RecordListView* View() const { return view_.get(); }
    ChartNode* PickedNode() const { return picked_; }
    std::int32_t PickedNumber() const { return pickedNumber_; }
    bool IsFirstOpen() const { return firstOpen_; }

    std::string TypeName() const override { return "RecordListController"; }

protected:
    void ResetValues() override;
    void CreateView() override;
    void AddStates(StateMachine<int>& states) override;
    TaskPtr CreateLoadingTask() override;
    bool SetUp() override;
    void EnterOwnState() override;
    void ExitOwnState() override;
    void ReleaseView() override;

private:
    void ShowList();

    std::unique_ptr<RecordListView> view_;
    ChartNode* picked_ = nullptr;
    bool firstOpen_ = true;
    std::int32_t pickedNumber_ = 0;
};

}  // namespace game
