/*
 * Runs the chart on two levels: the scene set's callbacks drive a state machine of the viewer's
 * own, whose entries queue task graphs on the owning set and whose updates tick the map and read
 * input. Start-up waits for link pictures, then the requested destination starts a load that
 * passes through states 3 and 5 and ends in browsing, state 4. A choice stores nextParameters_ and
 * enters state 7 or 8, whose graph covers the screen before it changes the set's state. Queued
 * work can run after the viewer or its view is gone, so routines and actions hold a Ref and test
 * it.
 */
#include "game/field/chartset/ChartViewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/chartset/ChartMapView.h"
#include "game/field/chartset/ChartMarker.h"
#include "game/field/chartset/ChartPointer.h"
#include "game/field/chartset/ChartSiteCaption.h"
#include "game/field/chartset/PointerInputGate.h"
#include "game/field/chartset/RecordViewerController.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapObjectSet.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/state/chart/ChartBuilder.h"
#include "game/state/chart/ChartModel.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/save/SystemRecord.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {
// These three are states of the owning scene set, passed to ChangeSetState. They are a separate
// numbering from the viewer's own states, where 3 is loading and 4 is browsing.
constexpr int kChartListState = 1;
constexpr int kChartDestinationState = 3;
constexpr int kChartViewerState = 4;
constexpr std::int32_t kChartViewMode = 2;
constexpr std::int32_t kChartFallbackGroup = 1;
constexpr eng::Color kChartBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Checks once per resume and yields in between, so the loading task stays unfinished until the
// cache reports its fixed loads done.
eng::Routine ChartCacheWait() {
    const ChartAssetCache& cache = ChartAssetCache::Instance();
    while (!cache.AreFixedLoadsDone())
        co_yield nullptr;
}

// The fade to black the chart's leaving and loading cover the screen with.
eng::Routine ChartCover(float seconds) {
    if (!UiFader::HasInstance())
        co_return;
    UiFader::Instance()->SetColorAndFade(seconds, kChartBlack);
    // The fader is looked up again on each pass, so one that disappears during the fade ends the
    // wait instead of being used.
    while (UiFader::HasInstance() && !UiFader::Instance()->IsAtTarget())
        co_yield nullptr;
}

// The counterpart of ChartCover: it fades the cover away and finishes when the fader is
// transparent, or at once when there is no fader.
eng::Routine ChartReveal(float seconds) {
    if (!UiFader::HasInstance())
        co_return;
    UiFader::Instance()->CrossFade(seconds);
    while (UiFader::HasInstance() && !UiFader::Instance()->IsTransparent())
        co_yield nullptr;
}

// A node whose picture has nothing to wait for: none named, one the registry lacks, or one whose load
// ended (loaded or not).
bool ChartNodeAssetSettled(const ChartNode& node) {
    const ChartAssetCache& cache = ChartAssetCache::Instance();
    if (cache.IsNodeAssetLoaded(node))
        return true;
    const std::string name = ChartAssetCache::NodeAssetName(node);
    // A picture that can never arrive has to count as settled here. WaitPointAssetsRoutine and
    // LoadNodeAssetsRoutine both loop until their nodes are settled and would otherwise hold the
    // chart for good.
    if (name.empty() || !AssetLoader::HasInstance() ||
        !ObjectRegistry::Instance().Contains(ChartAssetCache::kNodeGroup, name))
        return true;
    return !AssetLoader::Instance()->IsLoading(
        ObjectRegistry::Instance().GetAddress(ChartAssetCache::kNodeGroup, name));
}

std::vector<const MasterRecord*> ChartDestinationRows() {
    const ChartBuilder::Tables& tables = ChartBuilder::GameTables();
    return tables.destinations ? tables.destinations() : std::vector<const MasterRecord*>{};
}

// A destination row's flag number is unlocked unless it lies inside the system data's flag list and the flag
// there is clear.
bool ChartFlagLocked(std::int32_t flag) {
    const std::vector<bool>& flags = SystemDataStore::Instance().GetRecord().flags;
    return flag >= 0 && static_cast<std::size_t>(flag) < flags.size() &&
           !flags[static_cast<std::size_t>(flag)];
}

// Not the opposite of ChartFlagLocked: a number outside the list is neither locked nor set. With
// ten flags, flag 12 does not lock its destination, but CanCycle does not count it as open either.
bool ChartFlagSet(std::int32_t flag) {
    const std::vector<bool>& flags = SystemDataStore::Instance().GetRecord().flags;
    return flag >= 0 && static_cast<std::size_t>(flag) < flags.size() &&
           flags[static_cast<std::size_t>(flag)];
}

// Looks a group up in the asset cache's table. A missing key and a key with a null row both throw,
// so callers can use the returned pointer without a null test.
const MasterRecord* ChartDestinationRow(std::int32_t group) {
    const auto& table = ChartAssetCache::Instance().destinations;
    const auto found = table.find(group);
    if (found == table.end() || found->second == nullptr)
        throw eng::KeyNotFoundException(
            fmt::format("Chart: destination group {} is not in the chart's destination table", group));
    return found->second;
}
}  // namespace

ChartViewer::ChartViewer() : ModeController(kOwnState) {}

// Defined here because the unique_ptr members point to types the header only declares; destroying
// them needs the complete types included above.
ChartViewer::~ChartViewer() = default;

std::shared_ptr<ParameterSet> ChartViewer::CreateParameters(ChartNode* node, std::int32_t index) {
    auto parameters = std::make_shared<ParameterSet>();
    if (node == nullptr)
        return parameters;
    parameters->SetObject(ChartSetKeys::kSelectedRecord, node);
    std::int32_t group = kChartFallbackGroup;
    const bool obtained = node->collectionEntry != nullptr && node->collectionEntry->obtained;
    // For an obtained node with pointSetKeys {4, 9}, index 1 gives group 9, while index 2 or -1
    // keeps the fallback group 1. The sign is tested before the cast, which would turn -1 into a
    // huge index.
    if (obtained && index >= 0 && static_cast<std::size_t>(index) < node->pointSetKeys.size())
        group = node->pointSetKeys[static_cast<std::size_t>(index)];
    parameters->SetInt(ChartSetKeys::kViewerDestination, group);
    return parameters;
}

// Without an owning set the task is dropped and its work never runs.
void ChartViewer::Queue(TaskPtr task) {
    if (SceneSetHost* owner = Owner())
        owner->EnqueueTask(std::move(task));
}

// --- start-up ---------------------------------------------------------------------------------------------

void ChartViewer::ResetValues() {
    caption_ = std::make_unique<ChartSiteCaption>();
    // RevealSteps waits on this flag, so a reset chart stays covered until LoadNodeAssetsRoutine
    // has gone through the nodes again.
    nodeAssetsLoaded_ = false;
    hovered_ = nullptr;
    nextParameters_ = nullptr;
}

void ChartViewer::AddStates(StateMachine<int>& states) {
    states.AddState(1, [this] { Queue(CoroutineTask::Create(WaitPointAssetsRoutine())); });
    // Has no callbacks: reaching it is the signal. OpenRequestedRoutine waits for state 1 to end
    // before it opens a destination.
    states.AddState(2);
    states.AddState(
        3, [this] { QueueMapLoad(); }, [this] { UpdateLoading(); });
    states.AddState(4, nullptr, [this] { UpdateBrowse(); });
    states.AddState(
        5, [this] { EnterBuild(); },
        [this] {
            if (mapBuilder_ != nullptr)
                mapBuilder_->Update();
        });
    // States 6 to 8 close the gate on entry, before the fade is queued, so no further input comes
    // through it while the screen darkens. Only leaving for the list stops the music; the two
    // screens opened from the chart leave it playing.
    states.AddState(6, [this] {
        if (inputGate)
            inputGate->SetEnabled(false);
        if (SoundManager::HasInstance())
            SoundManager::Instance()->StopMusicChannel(0, kMusicStopSeconds);
        QueueLeave(&ChartViewer::LeaveViewer);
    });
    states.AddState(7, [this] {
        if (inputGate)
            inputGate->SetEnabled(false);
        QueueLeave(&ChartViewer::OpenDestinationScreen);
    });
    states.AddState(8, [this] {
        if (inputGate)
            inputGate->SetEnabled(false);
        QueueLeave(&ChartViewer::OpenRecordViewer);
    });
}

TaskPtr ChartViewer::CreateLoadingTask() {
    // The nodes' assets load beside the start-up graph.
    Queue(CoroutineTask::Create(LoadNodeAssetsRoutine()));
    return CoroutineTask::Create(ChartCacheWait());
}

// The order is fixed: SetupPointer takes its camera from the map view that SetupView creates.
bool ChartViewer::SetUp() {
    SetupView();
    return SetupPointer();
}

bool ChartViewer::SetupView() {
    mapObjects_ = std::make_unique<MapObjectSet>();
    mapObjects_->Bind(Owner());
    mapBuilder_ = FieldMapLoader::GetBuilder();
    mapBuilder_->SetHolder(transform());
    mapBuilder_->poolParent = mapRoot ? mapRoot->transform() : nullptr;
    // The builder takes the field's resources (FieldMapBuilder::LoadResources with the field's sprite
    // effects) once they have loaded: the first map load's preparation binds them.
    mapView_ = std::make_unique<ChartMapView>();
    mapView_->Setup(gameObject(), mapBuilder_);
    mapView_->BuildDisplay(displayParent.get());
    mapView_->Prepare();
    // The callback is stored in the view, so it captures a Ref that is tested on each call rather
    // than a bare this.
    const eng::Ref<ChartViewer> self(this);
    mapView_->hoverCallback = [self](ChartMarker* marker) {
        if (self)
            self->OnHoverChanged(marker);
    };
    mapView_->SetPointGroups(&ChartBuilder::Shared().pointGroups);
    return true;
}

bool ChartViewer::SetupPointer() {
    eng::GameObject* object = eng::GameObject::Create("ChartPointer");
    object->transform()->SetParent(transform(), false);
    ChartPointer* pointer = object->AddComponent<ChartPointer>();
    pointer->SetCamera(mapView_->GetCamera());
    pointer->mapView = mapView_.get();
    mapView_->SetPointer(pointer);
    if (inputGate)
        inputGate->AddPointer(pointer);
    pointer_ = pointer;
    auto request = std::make_shared<MapLoadRequest>();
    // A first map that cannot be resolved is only logged. The request object is still handed to
    // the view with group 0, and OpenFromParameters later replaces it through RequestDestination.
    try {
        request->SetDestination(kFirstMapId, 1, 0);
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("Chart: the first map request is empty: {}", error.what()));
    }
    mapView_->SetRequest(std::move(request), 0);
    // Entering state 1 queues WaitPointAssetsRoutine, which reads the shared chart's point groups.
    States().ChangeState(1);
    MarkReady();
    return true;
}

eng::Routine ChartViewer::WaitPointAssetsRoutine() {
    const eng::Ref<ChartViewer> self(this);
    eng::Debug::Log(kWaitLogText);
    // Walks the link points of every group again on each pass and stops at the first unsettled
    // one. Links without a node have no picture and are skipped; with no links at all the wait
    // ends at once.
    const auto allLoaded = [] {
        for (auto& [key, group] : ChartBuilder::Shared().pointGroups)
            for (const ChartLinkPoint& link : group.linkPoints)
                if (link.node != nullptr && !ChartNodeAssetSettled(*link.node))
                    return false;
        return true;
    };
    while (self && !allLoaded())
        co_yield nullptr;
    // The loop also ends when the viewer is gone, and the state machine may have been taken away
    // meanwhile, so both are tested before the state changes.
    if (!self || !self->HasStates())
        co_return;
    self->States().ChangeState(2);
    eng::Debug::Log(kReadyLogText);
}

eng::Routine ChartViewer::LoadNodeAssetsRoutine() {
    const eng::Ref<ChartViewer> self(this);
    ChartAssetCache& cache = ChartAssetCache::Instance();
    // These plain pointers are kept across yields, so the shared chart must keep its nodes alive
    // until this routine ends.
    std::vector<ChartNode*> nodes;
    for (const std::unique_ptr<ChartNode>& node : ChartBuilder::Shared().nodes)
        if (node != nullptr) {
            cache.RequestNodeAssets(*node);
            nodes.push_back(node.get());
        }
    co_yield nullptr;
    for (;;) {
        if (!self)
            co_return;
        bool waiting = false;
        // Each pass starts from the first node and stops at the first unsettled one. With nodes A,
        // B and C and only B still loading, A gets its asset now and C gets its own in a later
        // pass, even if it has already loaded.
        for (ChartNode* node : nodes) {
            if (!ChartNodeAssetSettled(*node)) {
                waiting = true;
                break;
            }
            if (node->asset == nullptr)
                node->asset = cache.GetNodeAsset(*node);
        }
        if (!waiting)
            break;
        co_yield nullptr;
    }
    // Means that every node has settled, not that every node has a picture: a failed load leaves
    // the flag true as well.
    self->nodeAssetsLoaded_ = true;
}

// --- the set's states -------------------------------------------------------------------------------------

void ChartViewer::OnStateEnter(int state) {
    if (state != kOwnState || !HasStates())
        return;
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    // The viewer's own state stays at 7 or 8 while the other screen is open, and that is how a
    // return is recognised. The map is then still built and needs only the reveal; any other state
    // opens the destination named in the parameters.
    const int current = CurrentState();
    if (current == 7 || current == 8) {
        if (ScreenManager::HasInstance())
            ScreenManager::Instance().SetDisplayMode(true, false);
        runner->Add(RevealSteps());
    } else {
        runner->Add(CoroutineTask::Create(OpenRequestedRoutine()));
    }
    Queue(RunnerTask::Create(runner));
}

void ChartViewer::OnStateUpdate(int state) {
    // The caption advances only in the chart's own set state, but the state machine below is
    // updated in whichever set state is passed in.
    if (state == kOwnState && caption_ != nullptr)
        caption_->Update();
    if (HasStates())
        States().Update();
}

void ChartViewer::OnStateExit(int state) {
    if (state == kOwnState)
        ExitOwnState();
}

void ChartViewer::ExitOwnState() {
    HideCaption();
}

eng::Routine ChartViewer::OpenRequestedRoutine() {
    const eng::Ref<ChartViewer> self(this);
    while (self && self->CurrentState() == 1)
        co_yield nullptr;
    if (!self || self->mapView_ == nullptr)
        co_return;
    // Reached only after state 1 has ended, when the pictures of the linked nodes have settled.
    self->mapView_->ApplyPointGroups(&ChartBuilder::Shared().pointGroups);
    try {
        self->OpenFromParameters(self->GetOwnerParameters());
    } catch (const std::exception& error) {
        // Nothing to show: the error names the destination, and the chart goes back to the list.
        eng::Debug::LogError(error.what());
        // Entering state 6 queues a leave graph, so a chart that is already leaving must not enter
        // it a second time.
        if (self && self->HasStates() && self->CurrentState() != 6)
            self->States().ChangeState(6);
    }
}

void ChartViewer::OpenFromParameters(const std::shared_ptr<ParameterSet>& parameters) {
    if (parameters == nullptr)
        return;
    const std::int32_t group = parameters->GetInt(ChartSetKeys::kViewerDestination, 0);
    // Throws for a group without a row. OpenRequestedRoutine catches that and sends the chart back
    // to the list; a direct caller has to handle it.
    const MasterRecord* row = ChartDestinationRow(group);
    const eng::Ref<ChartViewer> self(this);
    // A locked destination opens the first unlocked group instead; with none the chart leaves.
    RequestDestination(row->GetInt(3), group, [self, group] {
        if (!self)
            return;
        for (const auto& [other, destination] : ChartAssetCache::Instance().destinations)
            if (other != group && destination != nullptr && !ChartFlagLocked(destination->GetInt(2))) {
                // No locked callback is needed, because the loop has just found this row's flag
                // unlocked.
                self->RequestDestination(destination->GetInt(3), other, nullptr);
                return;
            }
        eng::Debug::LogWarning(fmt::format(
            "Chart: destination group {} is locked and no other is open; back to the list", group));
        self->States().ChangeState(6);
    });
}

void ChartViewer::RequestDestination(std::int32_t mapId, std::int32_t group, std::function<void()> onLocked) {
    auto request = std::make_shared<MapLoadRequest>();
    request->SetDestination(mapId, 1, 0);
    // Must come before the lock test: Jump finds its place through the view's current group, and a
    // retry would otherwise pick the same locked group again.
    if (mapView_ != nullptr)
        mapView_->SetRequest(request, group);
    const std::vector<const MasterRecord*> rows = ChartDestinationRows();
    // Searches by map (column 3), not by group, so the lock flag (column 2) comes from the first
    // row that names this map. With no destination rows loaded, the search fails and the throw
    // below follows.
    const auto row = std::find_if(rows.begin(), rows.end(), [mapId](const MasterRecord* r) {
        return r != nullptr && r->GetInt(3) == mapId;
    });
    if (row == rows.end())
        throw eng::KeyNotFoundException(fmt::format("Chart: map {} has no destination row", mapId));
    if (ChartFlagLocked((*row)->GetInt(2))) {
        if (onLocked)
            onLocked();
        return;
    }
    States().ChangeState(3);
}

// Throws KeyNotFoundException for a group without a destination row, so a jump to a group that has
// points but no row ends in that exception.
std::int32_t ChartViewer::GetMapIdForDestination(std::int32_t group) const {
    return ChartDestinationRow(group)->GetInt(3);
}

// Counts only flags that are set. One open destination gives 1 and returns false, since a jump
// would have nowhere else to go.
bool ChartViewer::CanCycle() const {
    int open = 0;
    for (const auto& [group, row] : ChartAssetCache::Instance().destinations)
        if (row != nullptr && ChartFlagSet(row->GetInt(2)))
            ++open;
    return open > 1;
}

void ChartViewer::JumpToNextDestination() {
    Jump(1);
}

void ChartViewer::JumpToPreviousDestination() {
    Jump(-1);
}

void ChartViewer::Jump(int direction) {
    Jump(direction, 0);
}

// Takes one step through the point groups and calls itself from the locked callback until an
// unlocked target is found. hops counts the locked targets passed so far. With three keys, hops 0
// and 1 each try one of the other two, and hops 2 stops because 2 + 1 >= 3.
void ChartViewer::Jump(int direction, std::size_t hops) {
    if (!CanCycle() || mapView_ == nullptr)
        return;
    std::vector<std::int32_t> keys;
    for (const auto& [key, group] : ChartBuilder::Shared().pointGroups)
        keys.push_back(key);
    const std::int32_t current = mapView_->GetCurrentGroup();
    const auto at = std::find(keys.begin(), keys.end(), current);
    if (at == keys.end())
        throw eng::KeyNotFoundException(
            fmt::format("Chart: the current destination group {} has no points", current));
    // Every other key locked: the jumps stop before they come round again. A single key is its own target
    // (its map loads again); only a locked one stops there.
    if (hops > 0 && hops + 1 >= keys.size())
        return;
    const auto count = static_cast<std::ptrdiff_t>(keys.size());
    // Adding count keeps the value from going negative, since % keeps the sign in C++. With three
    // keys, going back from index 0 gives (0 - 1 + 3) % 3 = 2, and going on from index 2 gives (2
    // + 1 + 3) % 3 = 0.
    const std::ptrdiff_t index = ((at - keys.begin()) + direction + count) % count;
    const std::int32_t target = keys[static_cast<std::size_t>(index)];
    const eng::Ref<ChartViewer> self(this);
    // A locked target is passed over: the same jump again, from it (it is the map view's group now).
    RequestDestination(GetMapIdForDestination(target), target, [self, direction, hops] {
        if (self)
            self->Jump(direction, hops + 1);
    });
}

// --- the map load -----------------------------------------------------------------------------------------

void ChartViewer::QueueMapLoad() {
    if (inputGate)
        inputGate->SetEnabled(false);
    const eng::Ref<ChartViewer> self(this);
    ChartMapView* view = mapView_.get();
    // Wraps a step of the view as a task. The raw view pointer is used only while the viewer still
    // holds that same view; otherwise the step reports true, so the graph can go on.
    const auto action = [self, view](bool (ChartMapView::*step)()) {
        return ActionTask::Create(
            [self, view, step] { return !self || self->mapView_.get() != view || (view->*step)(); });
    };
    auto opening = std::make_shared<TaskRunner>(TaskRunner::kParallel);
    opening->Add(action(&ChartMapView::PrepareResources));
    opening->Add(CoroutineTask::Create(ChartCover(kFadeSeconds)));
    // The viewer is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would live in the temporary lambda, which is destroyed before the routine
    // resumes.
    opening->Add(CoroutineTask::Create([](eng::Ref<ChartViewer> viewer) -> eng::Routine {
        if (viewer && viewer->HasStates())
            viewer->States().ChangeState(5);
        co_yield nullptr;
    }(self)));
    // The steps run in order: markers come down only after the opening group, which includes the
    // cover, and the new map's markers go up only after its load routine. The reveal comes last,
    // so the rebuilding happens behind black.
    auto graph = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    graph->Add(RunnerTask::Create(opening));
    graph->Add(action(&ChartMapView::TakeDownMarkers));
    graph->Add(action(&ChartMapView::BindResources));
    graph->Add(CoroutineTask::Create(view->LoadMapRoutine()));
    auto closing = std::make_shared<TaskRunner>(TaskRunner::kParallel);
    closing->Add(action(&ChartMapView::PutUpMarkers));
    graph->Add(RunnerTask::Create(closing));
    graph->Add(RevealSteps());
    Queue(RunnerTask::Create(graph));
}

// Shared by a map load and by the return from an opened screen. It waits for the node pictures,
// runs the view's own reveal, fades the cover away and only then starts browsing.
TaskPtr ChartViewer::RevealSteps() {
    const eng::Ref<ChartViewer> self(this);
    auto reveal = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    reveal->Add(CoroutineTask::Create(WaitNodeAssetsRoutine()));
    reveal->Add(CoroutineTask::Create([](eng::Ref<ChartViewer> viewer) -> eng::Routine {
        if (!viewer || viewer->mapView_ == nullptr)
            co_return;
        eng::Routine routine = viewer->mapView_->RevealRoutine();
        // Drives the view's routine by hand, one step per resume, so this task lasts as long as
        // that routine does.
        while (routine.MoveNext())
            co_yield nullptr;
    }(self)));
    reveal->Add(CoroutineTask::Create(ChartReveal(kRevealSeconds)));
    auto steps = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    steps->Add(RunnerTask::Create(reveal));
    steps->Add(CoroutineTask::Create(BrowseRoutine()));
    return RunnerTask::Create(steps);
}

eng::Routine ChartViewer::WaitNodeAssetsRoutine() {
    const eng::Ref<ChartViewer> self(this);
    while (self && !self->nodeAssetsLoaded_)
        co_yield nullptr;
}

eng::Routine ChartViewer::BrowseRoutine() {
    const eng::Ref<ChartViewer> self(this);
    if (!self || !self->HasStates())
        co_return;
    // Coming back from a screen it opened (states 7 and 8 closed the gate) replays no build, so browsing
    // opens the gate itself: otherwise no input would reach the chart again.
    if (self->inputGate)
        self->inputGate->SetEnabled(true);
    self->States().ChangeState(4);
    // Browsing is already active during this wait. The time is added after each yield, so frames
    // of 0.03 s end it after seven, at 0.21 s.
    for (float waited = 0.0f; waited < kSettleSeconds;) {
        co_yield nullptr;
        waited += eng::Time::deltaTime();
    }
    if (self)
        self->hovered_ = nullptr;
}

void ChartViewer::EnterBuild() {
    eng::Debug::Log(kBuildLogText);
    // Opens the gate that QueueMapLoad closed when the load began. Input is read only in
    // UpdateBrowse, so the chart does not act on it before state 4.
    if (inputGate)
        inputGate->SetEnabled(true);
    // A release during the load would go unnoticed, as UpdateBrowse is not running, so the flag is
    // cleared here to keep it from sticking.
    if (pointer_)
        pointer_->hold = false;
}

void ChartViewer::UpdateLoading() {
    TickMapObjects();
    if (mapView_ != nullptr)
        mapView_->Tick();
}

void ChartViewer::UpdateBrowse() {
    TickMapObjects();
    if (mapView_ != nullptr)
        mapView_->Tick();
    if (!inputGate)
        throw eng::NullReferenceException("ChartViewer: browsing without an input gate");
    PointerInputGate& gate = *inputGate;
    // The gate is refreshed before it is asked about any action. At most one of cancel, decide,
    // previous and next is handled per update, in that order, and a frame that handles one leaves
    // the hold flag as it was.
    gate.Update();
    if (gate.IsPressed(kCancelAction)) {
        if (SoundManager::HasInstance())
            SoundManager::Instance()->PlaySe(CommonSe::Cancel);
        States().ChangeState(6);
        return;
    }
    if (gate.IsPressed(kDecideAction)) {
        // A decide on nothing selectable still ends the update, so a page input in the same frame
        // is ignored.
        if (!IsHoveredSelectable())
            return;
        ChartMarker* marker = mapView_ != nullptr ? mapView_->GetHoveredMarker() : nullptr;
        if (marker == nullptr)
            return;
        if (marker->link != nullptr) {
            // The test above used hovered_, while this marker comes from the view. They are kept
            // separately, so the node is tested again on the marker that is acted on.
            const ChartNode* node = marker->link->node;
            if (node == nullptr || node->collectionEntry == nullptr || !node->collectionEntry->obtained)
                return;
            if (SoundManager::HasInstance())
                SoundManager::Instance()->PlaySe(CommonSe::Confirm);
            SelectLink(marker->link);
            return;
        }
        if (SoundManager::HasInstance())
            SoundManager::Instance()->PlaySe(CommonSe::Confirm);
        SelectSite(marker->site);
        return;
    }
    if (gate.IsPressed(kPreviousAction)) {
        JumpToPreviousDestination();
        return;
    }
    if (gate.IsPressed(kNextAction)) {
        JumpToNextDestination();
        return;
    }
    if (pointer_) {
        // When the action is neither held nor just released, the flag keeps its value.
        if (gate.IsHeld(kHoldAction))
            pointer_->hold = true;
        else if (gate.IsReleased(kHoldAction))
            pointer_->hold = false;
    }
}

// --- hovering and choosing --------------------------------------------------------------------------------

void ChartViewer::OnHoverChanged(ChartMarker* marker) {
    // Going from one site to another hides and shows within one call, so the caption changes from
    // 1 to 2 and back to 1 with the new name. Going to a link or to nothing leaves it at 2, and
    // the next caption update empties it.
    if (marker != hovered_.get()) {
        HideCaption();
        if (marker != nullptr && marker->site != nullptr && caption_ != nullptr)
            caption_->Show(marker->site->name);
    }
    hovered_ = marker;
}

bool ChartViewer::IsHoveredSelectable() const {
    const ChartMarker* marker = hovered_.get();
    // HasPoint has to come first: a marker that passes it and has no link is taken to have a site,
    // which is read below without a null test.
    if (marker == nullptr || !marker->HasPoint())
        return false;
    if (marker->link != nullptr) {
        const ChartNode* node = marker->link->node;
        return node != nullptr && node->collectionEntry != nullptr && node->collectionEntry->obtained;
    }
    return marker->site->known;
}

// Acts on the view's hovered marker without asking whether it may be chosen and without a sound.
// IsHoveredSelectable answers the first question, so callers should ask it beforehand.
void ChartViewer::ConfirmHovered() {
    ChartMarker* marker = mapView_ != nullptr ? mapView_->GetHoveredMarker() : nullptr;
    if (marker == nullptr)
        return;
    if (marker->link != nullptr)
        SelectLink(marker->link);
    else
        SelectSite(marker->site);
}

void ChartViewer::SelectSite(ChartSitePoint* site) {
    // Kept in a member because OpenDestinationScreen reads it only after the fade, long after this
    // call has returned.
    nextParameters_ = std::make_shared<ParameterSet>();
    nextParameters_->SetObject(ChartSetKeys::kDestinationSite, site);
    States().ChangeState(7);
}

void ChartViewer::SelectLink(ChartLinkPoint* link) {
    // A null link is passed on as a null node, and state 8 is entered all the same.
    nextParameters_ = RecordViewerController::CreateParameters(
        link != nullptr ? link->node : nullptr, ChartBuilder::Shared().Representatives(), kChartViewMode);
    States().ChangeState(8);
}

void ChartViewer::RequestLeave() {
    States().ChangeState(6);
}

void ChartViewer::HideCaption() {
    if (caption_ != nullptr)
        caption_->Hide();
}

// --- leaving ----------------------------------------------------------------------------------------------

void ChartViewer::QueueLeave(bool (ChartViewer::*action)()) {
    const eng::Ref<ChartViewer> self(this);
    auto graph = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    // The cover runs to its end before the action, so the set changes state behind black. Without
    // a fader the cover ends at once and the action follows directly.
    graph->Add(CoroutineTask::Create(ChartCover(kFadeSeconds)));
    graph->Add(ActionTask::Create([self, action] { return !self || ((*self).*action)(); }));
    Queue(RunnerTask::Create(graph));
}

bool ChartViewer::OpenDestinationScreen() {
    if (ScreenManager::HasInstance())
        ScreenManager::Instance().SetDisplayMode(false, false);
    // The view's camera is restored before the set changes state, while this chart is still the
    // active one.
    if (mapView_ != nullptr)
        mapView_->RestoreCamera();
    if (SceneSetHost* owner = Owner())
        owner->ChangeSetState(kChartDestinationState, nextParameters_);
    return true;
}

bool ChartViewer::OpenRecordViewer() {
    if (ScreenManager::HasInstance())
        ScreenManager::Instance().SetDisplayMode(false, false);
    if (mapView_ != nullptr)
        mapView_->RestoreCamera();
    if (SceneSetHost* owner = Owner())
        owner->ChangeSetState(kChartViewerState, nextParameters_);
    return true;
}

// Passes no parameters to the list, so anything left in nextParameters_ from an earlier choice is
// not handed over.
bool ChartViewer::LeaveViewer() {
    if (ScreenManager::HasInstance())
        ScreenManager::Instance().SetDisplayMode(false, false);
    if (SceneSetHost* owner = Owner())
        owner->ChangeSetState(kChartListState, nullptr);
    return true;
}

// --- per frame and release --------------------------------------------------------------------------------

void ChartViewer::TickMapObjects() {
    // Without a view the map object set is not updated either.
    if (mapView_ == nullptr)
        return;
    mapView_->TickObjects();
    if (mapObjects_ != nullptr)
        mapObjects_->Update();
}

// Ticks the view's objects only; mapObjects_ is updated in TickMapObjects alone.
void ChartViewer::TickMapObjectsLate() {
    if (mapView_ != nullptr)
        mapView_->TickObjects();
}

// Each owned part is tested, released and then nulled, so a second call finds nothing left to
// release.
void ChartViewer::ReleaseView() {
    if (caption_ != nullptr) {
        caption_->Release();
        caption_ = nullptr;
    }
    if (mapObjects_ != nullptr) {
        mapObjects_->Release();
        mapObjects_ = nullptr;
    }
    if (mapBuilder_ != nullptr) {
        mapBuilder_->Dispose();
        mapBuilder_ = nullptr;
    }
    if (mapView_ != nullptr) {
        mapView_->Release();
        // Nulling the view also stops queued map steps: their comparison with the old pointer
        // fails, and they report themselves done without calling it.
        mapView_ = nullptr;
    }
    mapRoot = nullptr;
    inputGate = nullptr;
    pointer_ = nullptr;
    hovered_ = nullptr;
    nextParameters_ = nullptr;
}

}  // namespace game
