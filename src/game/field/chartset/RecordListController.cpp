/*
 * Drives the record list with a small state machine: 1 shows the list, 2 follows once the fader is
 * transparent, 3 and 4 leave for the chart or the viewer, and 5 leaves the set. The view reports
 * picks through callbacks, which store the pick and change state; the entry action of the new
 * state then reads what was stored. CreateView has to run before SetUp, ShowList and the state
 * updates, which use the view without a check.
 */
#include "game/field/chartset/RecordListController.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/chartset/ChartViewer.h"
#include "game/field/chartset/RecordListView.h"
#include "game/field/chartset/RecordViewerController.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/state/chart/ChartBuilder.h"
#include "game/state/chart/ChartModel.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/scenes/TransitionRoutines.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

RecordListController::RecordListController() : ModeController(kOwnState) {}

RecordListController::~RecordListController() = default;

namespace {
constexpr int kListChartState = 2;
constexpr int kListViewerState = 4;
constexpr int kListLeaveState = 7;
constexpr std::int32_t kListViewMode = 1;
constexpr float kListMusicFadeSeconds = 0.4f;
constexpr eng::Color kRecordListBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Polls once a frame. If the loads are already done it ends without yielding.
eng::Routine WaitForFixedLoads() {
    const ChartAssetCache& cache = ChartAssetCache::Instance();
    while (!cache.AreFixedLoadsDone())
        co_yield nullptr;
}

}  // namespace

std::shared_ptr<ParameterSet> RecordListController::CreateParameters(ChartNode* node) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetObject(ChartSetKeys::kSelectedRecord, node);
    return parameters;
}

void RecordListController::ResetValues() {
    firstOpen_ = true;
    picked_ = nullptr;
    pickedNumber_ = 0;
}

void RecordListController::CreateView() {
    view_ = std::make_unique<RecordListView>(screenRoot.get());
}

void RecordListController::AddStates(StateMachine<int>& states) {
    states.AddState(
        1, [this] { ShowList(); },
        [this] {
            // The view is stepped in this state too, so input is taken before the reveal has
            // finished. Without a fader the machine stays in state 1 and the list works the same.
            if (UiFader::HasInstance() && UiFader::Instance()->IsTransparent())
                States().ChangeState(2);
            view_->Update();
        });
    states.AddState(2, nullptr, [this] { view_->Update(); });
    states.AddState(3, [this] {
        if (SoundManager::HasInstance())
            SoundManager::Instance()->PlayMusic(kMusicId, 0, kListMusicFadeSeconds);
        OpenNext(kListChartState, ChartViewer::CreateParameters(picked_, pickedNumber_), kLeaveFadeSeconds);
    });
    states.AddState(4, [this] {
        // View mode 1 is what makes the viewer's Back return to this list.
        OpenNext(kListViewerState,
                 RecordViewerController::CreateParameters(picked_, ChartBuilder::Shared().Representatives(),
                                                          kListViewMode),
                 kLeaveFadeSeconds);
    });
    states.AddState(5, [this] {
        if (SceneSetHost* owner = Owner())
            owner->ChangeSetState(kListLeaveState, nullptr);
    });
}

TaskPtr RecordListController::CreateLoadingTask() {
    // The two jobs do not depend on each other, so the preload need not wait for the fixed loads.
    auto loads = std::make_shared<TaskRunner>(TaskRunner::kParallel);
    loads->Add(CoroutineTask::Create(WaitForFixedLoads()));
    loads->Add(CoroutineTask::Create(TransitionRoutines::PreloadGroupedAssets(
        RecordLookup::Rows<Table6Record>(), [](std::map<std::int32_t, const MasterRecord*> rows) {
            ChartAssetCache::Instance().listRows = std::move(rows);
        })));
    return RunnerTask::Create(loads);
}

bool RecordListController::SetUp() {
    RecordListView::Callbacks callbacks;
    // The callbacks hold a Ref and test it before use, so a call arriving after the controller is
    // gone does nothing.
    const eng::Ref<RecordListController> self(this);
    callbacks.viewing = [self](ChartNode* node) {
        if (self)
            self->OnPickedForViewing(node);
    };
    callbacks.numbered = [self](ChartNode* node, std::int32_t number) {
        if (self)
            self->OnPickedWithNumber(node, number);
    };
    callbacks.back = [self] {
        if (self)
            self->OnBack();
    };
    view_->Configure(&ChartAssetCache::Instance(), std::move(callbacks));
    Hide();
    view_->SetList(ChartBuilder::Shared().Representatives());
    MarkReady();
    return true;
}

void RecordListController::ShowList() {
    // Without parameters the node is null, and the view then puts its cursor on the first entry.
    const std::shared_ptr<ParameterSet> parameters = GetOwnerParameters();
    ChartNode* node =
        parameters != nullptr ? parameters->Get<ChartNode*>(ChartSetKeys::kSelectedRecord) : nullptr;
    view_->Show(node, firstOpen_);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Record list: shown, {} entries", view_->List().size()));
    if (UiFader::HasInstance())
        UiFader::Instance()->SetColorAndFadeAlpha(kRevealSeconds, kRecordListBlack);
    // Skipped when the music is already on channel 0, so that returning from a state that kept it
    // playing does not restart it.
    if (SoundManager::HasInstance() && SoundManager::Instance()->GetMusicChannelSoundId(0) != kMusicId)
        SoundManager::Instance()->PlayMusic(kMusicId, 0);
}

void RecordListController::OnPickedForViewing(ChartNode* node) {
    // Stored before the change of state, because the entry action of state 4 reads picked_. The
    // number is left as it was; state 4 does not use it.
    picked_ = node;
    States().ChangeState(4);
}

void RecordListController::OnPickedWithNumber(ChartNode* node, std::int32_t number) {
    // Both values go to the chart's parameters in state 3, so they are set before the change.
    picked_ = node;
    pickedNumber_ = number;
    States().ChangeState(3);
}

void RecordListController::OnBack() {
    States().ChangeState(5);
}

void RecordListController::Show() {
    UiExtensions::SetComponentActive(screenComponent.get(), true);
    UiExtensions::SetObjectActive(screenRoot.get(), true);
    firstOpen_ = false;
}

void RecordListController::Hide() {
    UiExtensions::SetComponentActive(screenComponent.get(), false);
    UiExtensions::SetObjectActive(screenRoot.get(), false);
}

void RecordListController::EnterOwnState() {
    // Comes before Show, which clears firstOpen_: ShowList passes that flag to the view and has to
    // see it still set on the first opening.
    States().ChangeState(1);
    Show();
    if (ScreenManager::HasInstance())
        ScreenManager::Instance().SetDisplayMode(false, false);
}

void RecordListController::ExitOwnState() {
    Hide();
}

void RecordListController::ReleaseView() {
    screenRoot = nullptr;
    if (view_ != nullptr) {
        view_->Release();
        view_ = nullptr;
    }
    // The node is not owned here, so clearing the pointer only forgets it.
    picked_ = nullptr;
}

}  // namespace game
