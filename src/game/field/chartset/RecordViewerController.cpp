/*
 * Shows one chart node at a time with a model preview, then leaves for another state of the set.
 * In its state machine 1 is idle, 2 opens, 3 runs the view, and 4 to 7 leave for the list, the
 * chart, the destinations or the encounter preview. Opening fade, model loads and leaving are
 * tasks queued on the owning host, so without an owner they do not happen. Open and the view's
 * callbacks set selected_, from which states 4, 6 and 7 build the parameters they pass on.
 */
#include "game/field/chartset/RecordViewerController.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AssetNameRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/chartset/DestinationModeController.h"
#include "game/field/chartset/RecordListController.h"
#include "game/field/chartset/RecordViewerView.h"
#include "game/field/render/RenderTextureHelper.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/state/chart/ChartModel.h"
#include "game/state/chart/OverrideFlags.h"
#include "game/system/input/UiFader.h"
#include "game/system/modes/SceneGate.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

RecordViewerController::RecordViewerController() : ModeController(kOwnState) {}

RecordViewerController::~RecordViewerController() = default;

namespace {
// The set's states the viewer leaves to.
constexpr int kViewerListState = 1;
constexpr int kViewerChartState = 2;
constexpr int kViewerDestinationState = 3;
constexpr int kViewerPreviewState = 5;
// The mode value that keeps the mode held.
constexpr std::int32_t kViewerKeepMode = 5;

// Whether the set's gate holds the encounter preview back: its root is a gate and it is closed.
bool GateClosed() {
    // A current controller of another type, or a gate object that is not a SceneGate, counts as
    // open, so it does not hold the leave up.
    const auto set = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerB>();
    if (set == nullptr)
        return false;
    const auto* gate = dynamic_cast<const SceneGate*>(set->GetGate());
    return gate != nullptr && !gate->IsGateOpen();
}
}  // namespace

std::shared_ptr<ParameterSet> RecordViewerController::CreateParameters(ChartNode* node,
                                                                       std::vector<ChartNode*> list,
                                                                       std::int32_t mode) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetObject(ChartSetKeys::kSelectedRecord, node);
    parameters->SetObject(ChartSetKeys::kRecordList, std::move(list));
    parameters->SetInt(ChartSetKeys::kViewMode, mode);
    return parameters;
}

// --- start-up ---------------------------------------------------------------------------------------------

void RecordViewerController::ResetValues() {
    // Back to 0 so that the ShowPreview(1) in SetUp does not match the id shown and is not
    // skipped.
    shownRecordId = 0;
    pendingPreview_ = 0;
    modelInstance = nullptr;
    selected_ = nullptr;
}

void RecordViewerController::CreateView() {
    view_ = std::make_unique<RecordViewerView>(screenComponent.get());
    view_->Setup();
    if (previewRenderer) {
        previewRenderer->Initialize();
        // Parented without keeping its world pose and then given unit scale and zero position, so
        // the container coincides with the renderer's transform. SetUp hands it to the view, which
        // is why it is made here first.
        eng::GameObject* container = eng::GameObject::Create(kContainerName);
        container->transform()->SetParent(previewRenderer->transform(), false);
        container->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        container->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        container_ = container;
    }
}

void RecordViewerController::AddStates(StateMachine<int>& states) {
    // Idle state without actions; SetUp parks the machine here until the controller's own state is
    // entered.
    states.AddState(1);
    states.AddState(2, [this] { Open(); });
    // The view is stepped in this state only, so it gets no update during the opening fade or once
    // a leave has begun.
    states.AddState(
        3, [this] { view_->Refresh(); },
        [this] {
            view_->Update();
            if (previewRenderer)
                previewRenderer->Animate();
        });
    states.AddState(4, [this] {
        // The list holds group representatives, so it is given the representative rather than the
        // node shown, which it might not contain. A null one selects its first entry.
        ChartNode* representative = selected_ != nullptr ? selected_->Representative() : nullptr;
        Leave(kViewerListState, RecordListController::CreateParameters(representative), false);
    });
    states.AddState(5, [this] { Leave(kViewerChartState, nullptr, false); });
    states.AddState(6, [this] {
        ChartNode* representative = selected_ != nullptr ? selected_->Representative() : nullptr;
        Leave(kViewerDestinationState, DestinationModeController::CreateFocusParameters(representative),
              false);
    });
    // The only leave that waits for the gate. A selection without a row, or no selection, passes
    // id 0.
    states.AddState(7, [this] {
        const std::int32_t id =
            selected_ != nullptr && selected_->row != nullptr ? selected_->row->GetInt(0) : 0;
        Leave(kViewerPreviewState, BattleParameters::CreatePreview(id, 0), true);
    });
}

eng::Routine RecordViewerController::LoadRoutine() {
    const ChartAssetCache& cache = ChartAssetCache::Instance();
    while (!cache.AreFixedLoadsDone())
        co_yield nullptr;
}

bool RecordViewerController::SetUp() {
    RecordViewerView::Callbacks callbacks;
    const eng::Ref<RecordViewerController> self(this);
    callbacks.shown = [self](ChartNode* node) {
        if (self)
            self->OnNodeShown(node);
    };
    callbacks.next = [self] {
        if (self)
            self->ShowNext();
    };
    callbacks.previous = [self] {
        if (self)
            self->ShowPrevious();
    };
    callbacks.back = [self] {
        if (self)
            self->Back();
    };
    callbacks.chosen = [self](ChartNode* node) {
        if (self)
            self->OnNodeChosen(node);
    };
    // Stays zero when there is no first canvas or its transform is not a RectTransform.
    eng::Vector2 canvasSize{};
    if (!canvases.empty() && canvases.front())
        if (const auto* rect = dynamic_cast<const eng::RectTransform*>(canvases.front()->transform()))
            canvasSize = rect->sizeDelta();
    view_->Configure(&ChartAssetCache::Instance(), std::move(callbacks), canvasSize,
                     {RecordListController::kReferenceWidth, RecordListController::kReferenceHeight},
                     container_.get());
    UiExtensions::SetComponentActive(screenComponent.get(), false);
    UiExtensions::SetObjectActive(screenRoot.get(), false);
    if (previewAnchor) {
        eng::GameObject* holder = eng::GameObject::Create("PreviewHolder");
        holder->transform()->SetParent(previewAnchor->transform(), false);
        holder->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        holder->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        holder_ = holder;
    }
    ShowPreview(1);
    view_->previewScale = ComputePreviewScale();
    MarkReady();
    States().ChangeState(1);
    return true;
}

eng::Vector3 RecordViewerController::ComputePreviewScale() const {
    // Divides the renderer's bounds by the nominal preview size. Bounds as wide as kPreviewWidth
    // and half as high as kPreviewHeight give (1, 0.5, 1). Without a renderer or bounds the scale
    // is 1 on each axis.
    const std::optional<eng::Bounds> bounds =
        previewRenderer ? previewRenderer->GetRendererBounds() : std::nullopt;
    if (!bounds)
        return {1.0f, 1.0f, 1.0f};
    const eng::Vector3 size = bounds->size;
    return {size.x / kPreviewWidth, size.y / kPreviewHeight, 1.0f};
}

// --- the preview ------------------------------------------------------------------------------------------

void RecordViewerController::ShowPreview(std::int32_t id) {
    if (id == shownRecordId)
        return;
    SceneSetHost* owner = Owner();
    if (owner == nullptr)
        return;
    // The routine is handed the controller and not the id, so the wanted id is stored before the
    // task is queued.
    pendingPreview_ = id;
    owner->EnqueueTask(CoroutineTask::Create(TransitionRoutines::LoadRecordModel(*this)));
}

// Returns a reference to the stored function, so a caller can put another row source in its place;
// the registered reset brings the master data lookup back. kMasterRows is static so that the reset
// lambda can use it without a capture.
std::function<const MasterRecord*(std::int32_t)>& RecordViewerController::PreviewTable() {
    static const auto kMasterRows = [](std::int32_t id) -> const MasterRecord* {
        return MasterData::HasInstance() ? MasterData::Instance()->Get<AssetNameRecord>(id) : nullptr;
    };
    static std::function<const MasterRecord*(std::int32_t)> table = kMasterRows;
    ENG_REGISTER_STATIC_RESET([] { table = kMasterRows; });
    return table;
}

const MasterRecord* RecordViewerController::FindModelRecord(std::int32_t id) const {
    // Calling an empty function would throw, so an empty table counts as one without rows.
    return PreviewTable() ? PreviewTable()(id) : nullptr;
}

eng::Transform* RecordViewerController::ModelParent() const {
    return previewAnchor ? previewAnchor->transform() : nullptr;
}

void RecordViewerController::ShowModel(eng::GameObject* instance) {
    if (!previewRenderer)
        return;
    previewRenderer->SetModel(instance);
    previewRenderer->ResetMaterial();
}

void RecordViewerController::OnNodeShown(ChartNode* node) {
    selected_ = node;
    // Two steps lead to the preview: the row's int 1 is the key of a model record, and that
    // record's int 0 is the id to show. A row with int 1 = 12 looks up record 12; if there is
    // none, preview 1 is shown. A node without a row looks up key 0.
    const std::int32_t key = node != nullptr && node->row != nullptr ? node->row->GetInt(1) : 0;
    const MasterRecord* record = FindModelRecord(key);
    ShowPreview(record != nullptr ? record->GetInt(0) : 1);
}

void RecordViewerController::ApplyPreviewTexture() {
    eng::Camera* camera = SceneRootHooks::Camera(kPreviewCameraEntry);
    if (camera == nullptr || camera->targetTexture() == nullptr || !previewMaterial)
        return;
    // A texture left from before is destroyed as it is replaced. The camera's current target is
    // exempt, since the material would otherwise be given a destroyed texture when this runs twice
    // with the same target.
    eng::Texture* held = previewMaterial->GetTexture(RenderTextureHelper::kMainTexture);
    if (held != nullptr && held != camera->targetTexture())
        eng::Object::Destroy(held);
    previewMaterial->SetTexture(RenderTextureHelper::kMainTexture, camera->targetTexture());
    if (previewRenderer)
        previewRenderer->SetMaterial(previewMaterial.get());
}

// --- opening and leaving ----------------------------------------------------------------------------------

void RecordViewerController::EnterOwnState() {
    States().ChangeState(2);
}

void RecordViewerController::Open() {
    const std::shared_ptr<ParameterSet> parameters = GetOwnerParameters();
    ChartNode* node = nullptr;
    if (parameters != nullptr) {
        const std::int32_t mode = parameters->GetInt(ChartSetKeys::kViewMode, 0);
        // Mode 5 keeps the mode of the previous opening. Opened from the list with 1 and later
        // reopened with 5, the viewer still goes back to the list. Parameters without a mode read
        // as 0, for which Back does nothing.
        if (mode != kViewerKeepMode)
            mode_ = mode;
        node = parameters->Get<ChartNode*>(ChartSetKeys::kSelectedRecord);
    }
    // Starts from the list the view already holds, so an opening without a list goes on with the
    // earlier one. A given list replaces it, reduced to the entries whose flag A is set.
    std::vector<ChartNode*> list = view_->List();
    if (parameters != nullptr)
        if (const auto* given = parameters->GetObjectAs<std::vector<ChartNode*>>(ChartSetKeys::kRecordList)) {
            list.clear();
            std::copy_if(given->begin(), given->end(), std::back_inserter(list),
                         [](const ChartNode* entry) { return OverrideFlags::GetFlagA(entry); });
        }
    view_->Show(node, std::move(list));
    selected_ = node;
    // The throw comes before the opening routine is queued, so without a node the screen root is
    // not activated and state 3 is not reached.
    if (node == nullptr)
        throw eng::NullReferenceException("RecordViewerController: opened without a chart node to show");
    OnNodeShown(node);
    if (SceneSetHost* owner = Owner())
        owner->EnqueueTask(CoroutineTask::Create(OpeningRoutine()));
    if (ScreenManager::HasInstance())
        ScreenManager::Instance().SetDisplayModeDefault();
    ApplyPreviewTexture();
}

eng::Routine RecordViewerController::OpeningRoutine() {
    // The controller may be destroyed while the routine is suspended, so this reference is tested
    // after the waits before a member is used.
    const eng::Ref<RecordViewerController> self(this);
    UiExtensions::SetObjectActive(screenRoot.get(), true);
    view_->Open();
    co_yield nullptr;
    if (!self)
        co_return;
    view_->Refresh();
    if (eng::Camera* camera = SceneRootHooks::Camera(kScreenCameraEntry))
        camera->set_enabled(true);
    // Waited for here: a routine the owner's runner steps runs no nested routine.
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFade(kOpenFadeSeconds);
    // Without a fader the loop ends at once and state 3 follows directly.
    while (UiFader::HasInstance() && !UiFader::Instance()->IsTransparent())
        co_yield nullptr;
    if (self && self->HasStates())
        self->States().ChangeState(3);
}

void RecordViewerController::ShowNext() {
    view_->ShowNext();
}

void RecordViewerController::ShowPrevious() {
    view_->ShowPrevious();
}

void RecordViewerController::Back() {
    // The mode held decides where back leads: 1 to the list, 2 to the chart, 3 to the
    // destinations, by way of states 4 to 6. With other values the input is ignored.
    switch (mode_) {
        case 1:
            States().ChangeState(4);
            break;
        case 2:
            States().ChangeState(5);
            break;
        case 3:
            States().ChangeState(6);
            break;
        default:
            break;
    }
}

void RecordViewerController::OnNodeChosen(ChartNode* node) {
    // Set before the change of state, because state 7 takes the encounter's id from selected_.
    selected_ = node;
    States().ChangeState(7);
}

void RecordViewerController::Leave(int setState, std::shared_ptr<ParameterSet> parameters, bool waitForGate) {
    SceneSetHost* owner = Owner();
    if (owner == nullptr)
        return;
    // Sequential, so that the set changes state only after the cover routine has ended.
    auto graph = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    graph->Add(CoroutineTask::Create(CoverRoutine(kLeaveFadeSeconds)));
    graph->Add(ActionTask::Create(
        [self = eng::Ref<RecordViewerController>(this), setState, parameters, waitForGate]() {
            // False reports the action as not done, so the screen stays covered and the gate is
            // asked again until it opens.
            if (waitForGate && GateClosed())
                return false;
            // The owner is looked up again because this runs after the fade, possibly many frames
            // after queueing. If the controller or its owner is gone by then, the task ends
            // without changing state.
            if (SceneSetHost* host = self ? self->Owner() : nullptr)
                host->ChangeSetState(setState, parameters);
            return true;
        }));
    owner->EnqueueTask(RunnerTask::Create(graph));
}

void RecordViewerController::ExitOwnState() {
    // mode_ is left untouched on exit, and an opening with mode 5 relies on that.
    view_->Close();
    UiExtensions::SetComponentActive(screenComponent.get(), false);
    UiExtensions::SetObjectActive(screenRoot.get(), false);
}

void RecordViewerController::ReleaseView() {
    // These assignments drop references without destroying the scene objects. The view is owned,
    // so it is released first and then destroyed with its pointer.
    selected_ = nullptr;
    previewAnchor = nullptr;
    screenRoot = nullptr;
    screenComponent = nullptr;
    if (view_ != nullptr) {
        view_->Release();
        view_ = nullptr;
    }
    holder_ = nullptr;
}

}  // namespace game
