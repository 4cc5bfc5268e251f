#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class ChartPanelView;
class ChartViewer;

// The button guide over the chart (scene set B's state 2, beside the chart viewer): shown on every entry of
// the state with the page entry when the chart can page (taken once per entry), its select entry kept in
// step with whether the hovered point can be chosen (every frame), hidden when the set leaves the state. Its
// entries leave (the cancel sound, then the chart's leave), select (only while the hovered point can be
// chosen: the decide sound and the chart's confirm) and jump to the next destination (the decide sound and
// the chart's forward page jump). It reaches the chart only through ChartViewerControl, found on the first
// entry of the state. Main thread only.
class ChartPanel final : public SceneRootBase, public SceneSetRootB {
public:
    static constexpr int kOwnState = 2;

    // Scene settings.
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::GameObject> panelObject;

    ChartPanel();
    ~ChartPanel() override;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { Release(); }

    // NullReferenceException without a canvas, before anything is queued.
    void Initialize();
    bool SetupPanel();
    void Release();
    bool MarkReady();

    void OnStateEnter(int state) override;
    void OnStateUpdate(int state) override;
    void OnStateExit(int state) override;

    void ShowPanel();
    void HidePanel();
    void RefreshPaging();
    void RefreshSelectable();

    // The guide's entries.
    void OnLeaveEntry();
    void OnSelectEntry();
    void OnThirdEntry();

    ChartPanelView* View() const { return view_.get(); }
    ChartViewer* Viewer() const { return viewer_.get(); }

    std::string TypeName() const override { return "ChartPanel"; }

private:
    std::unique_ptr<ChartPanelView> view_;
    eng::Ref<ChartViewer> viewer_;
};

}  // namespace game
