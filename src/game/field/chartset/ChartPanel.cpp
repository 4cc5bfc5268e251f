/*
 * Connects the button guide to the chart: it sets the guide up once the chart's assets are loaded,
 * shows and hides it with the scene set's state, and turns its clicks into calls on the chart
 * viewer. Initialize queues the wait and SetupPanel on the owner, and SetupPanel reports the scene
 * ready. From then on the state callbacks push the paging and selection flags into the view, while
 * the view calls back through the entry methods.
 */
#include "game/field/chartset/ChartPanel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/field/chartset/ChartPanelView.h"
#include "game/field/chartset/ChartViewer.h"
#include "game/field/chartset/ChartViewerControl.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {
// Checks the cache once per step and ends without waiting when the fixed loads are already done.
eng::Routine ChartPanelCacheWait() {
    const ChartAssetCache& cache = ChartAssetCache::Instance();
    while (!cache.AreFixedLoadsDone())
        co_yield nullptr;
}

void ChartPanelPlay(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}
}  // namespace

ChartPanel::ChartPanel() = default;

// Defined here because destroying the unique_ptr needs the complete ChartPanelView type, which the
// header only declares.
ChartPanel::~ChartPanel() = default;

void ChartPanel::Initialize() {
    view_ = std::make_unique<ChartPanelView>(panelObject.get());
    if (!canvas)
        throw eng::NullReferenceException("ChartPanel: the panel has no canvas");
    canvas->set_worldCamera(SceneRootHooks::UiCamera());
    // Sequential, so SetupPanel does not run before the cache wait has ended.
    auto startup = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    startup->Add(CoroutineTask::Create(ChartPanelCacheWait()));
    // The panel may be gone by the time the task runs; the reference detects that and the task
    // then answers true, as if done.
    startup->Add(
        ActionTask::Create([self = eng::Ref<ChartPanel>(this)] { return !self || self->SetupPanel(); }));
    if (SceneSetHost* owner = GetOwnerAs<SceneSetHost>())
        owner->EnqueueTask(RunnerTask::Create(startup));
}

bool ChartPanel::SetupPanel() {
    const eng::Ref<ChartPanel> self(this);
    ChartPanelView::Callbacks callbacks;
    // The callbacks hold a checked reference instead of a bare this, so a click after the panel is
    // gone does nothing.
    callbacks.leave = [self] {
        if (self)
            self->OnLeaveEntry();
    };
    callbacks.select = [self] {
        if (self)
            self->OnSelectEntry();
    };
    callbacks.third = [self] {
        if (self)
            self->OnThirdEntry();
    };
    // Release may have dropped the view while the setup was still queued.
    if (view_ != nullptr)
        view_->Setup(&ChartAssetCache::Instance(), std::move(callbacks));
    // Hidden before the scene is reported ready, so the guide first appears on entry of its state.
    UiExtensions::SetObjectActive(panelObject.get(), false);
    MarkReady();
    return true;
}

void ChartPanel::Release() {
    ResetRefs();
    panelObject = nullptr;
    if (view_ != nullptr) {
        view_->Release();
        view_ = nullptr;
    }
    viewer_ = nullptr;
}

bool ChartPanel::MarkReady() {
    SceneSetHost* owner = GetOwnerAs<SceneSetHost>();
    return owner != nullptr && owner->MarkSceneReady(GetSceneName());
}

void ChartPanel::OnStateEnter(int state) {
    if (state != kOwnState)
        return;
    // The viewer is looked up once and kept. If the viewer root is of another type the cast gives
    // null: the guide then shows without paging or selection, and the next entry looks again.
    if (!viewer_) {
        const auto set = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerB>();
        if (set == nullptr)
            throw eng::NullReferenceException("ChartPanel: the current scene set is not scene set B");
        viewer_ = dynamic_cast<ChartViewer*>(set->GetViewerRoot());
    }
    // Comes before Show, whose rebuild then already includes the right page entry.
    RefreshPaging();
    UiExtensions::SetObjectActive(panelObject.get(), true);
    if (view_ != nullptr)
        view_->Show();
}

void ChartPanel::OnStateUpdate(int state) {
    if (state == kOwnState)
        RefreshSelectable();
}

void ChartPanel::OnStateExit(int state) {
    if (state == kOwnState)
        HidePanel();
}

void ChartPanel::ShowPanel() {
    UiExtensions::SetObjectActive(panelObject.get(), true);
    if (view_ != nullptr)
        view_->Show();
}

void ChartPanel::HidePanel() {
    if (panelObject && panelObject->activeSelf())
        UiExtensions::SetObjectActive(panelObject.get(), false);
}

void ChartPanel::RefreshPaging() {
    const ChartViewerControl* control = viewer_.get();
    if (view_ != nullptr)
        view_->SetPageFlag(control != nullptr && control->CanCycle());
}

void ChartPanel::RefreshSelectable() {
    const ChartViewerControl* control = viewer_.get();
    if (view_ != nullptr)
        view_->SetSelectFlag(control != nullptr && control->IsHoveredSelectable());
}

void ChartPanel::OnLeaveEntry() {
    ChartPanelPlay(CommonSe::Cancel);
    if (ChartViewerControl* control = viewer_.get())
        control->RequestLeave();
}

void ChartPanel::OnSelectEntry() {
    ChartViewerControl* control = viewer_.get();
    // Asked again at the click, because the hovered point may have changed since the last update
    // refreshed the entry. A refused click makes no sound.
    if (control == nullptr || !control->IsHoveredSelectable())
        return;
    ChartPanelPlay(CommonSe::Confirm);
    control->ConfirmHovered();
}

void ChartPanel::OnThirdEntry() {
    ChartPanelPlay(CommonSe::Confirm);
    if (ChartViewerControl* control = viewer_.get())
        control->JumpToNextDestination();
}

}  // namespace game
