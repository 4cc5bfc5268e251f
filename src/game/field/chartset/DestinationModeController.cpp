/*
 * Runs the destination list as a small state machine: state 1 loads the site's node pictures, 2
 * fades in, 3 stays on input, 4 leaves for the chart and 5 for the record viewer. Input goes from
 * the screen's Update through the callbacks bound in SetUp to the On... handlers, which change
 * state; the entry action of state 4 or 5 then builds the parameters and leaves. Show and state 2
 * share freshOpen_, which decides whether the cursor returns to the first entry. CreateView must
 * run before SetUp and before the state actions, as they use screen_ without testing it.
 */
#include "game/field/chartset/DestinationModeController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/chartset/DestinationScreen.h"
#include "game/field/chartset/RecordViewerController.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/state/chart/ChartBuilder.h"
#include "game/state/chart/ChartModel.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/save/SystemRecord.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {
constexpr int kDestinationChartState = 2;
constexpr int kDestinationViewerState = 4;
constexpr int kDestinationLeaveState = 7;
constexpr std::int32_t kFromDestinations = 3;
constexpr eng::Color kDestinationBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Polls once per frame and ends at once, without a yield, when the cache's fixed loads are already
// done.
eng::Routine WaitCacheIdle() {
    const ChartAssetCache& cache = ChartAssetCache::Instance();
    while (!cache.AreFixedLoadsDone())
        co_yield nullptr;
}
}  // namespace

DestinationModeController::DestinationModeController() : ModeController(kOwnState) {}

DestinationModeController::~DestinationModeController() = default;

// The set carries the bare site pointer, so the site must outlive the request; EnterOwnState reads
// it back under the same key.
std::shared_ptr<ParameterSet> DestinationModeController::CreateParameters(ChartSitePoint* site) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetObject(ChartSetKeys::kDestinationSite, site);
    return parameters;
}

std::shared_ptr<ParameterSet> DestinationModeController::CreateFocusParameters(ChartNode* node) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetObject(ChartSetKeys::kDestinationFocus, node);
    return parameters;
}

// With rows A (flag 4), B (flag 9) and C (flag 12) in one group and only flag 9 set, A enters as
// the first row, B replaces it and C is passed over. If 12 were set too, C would win as the last
// flagged row. An unset table function gives an empty map.
std::map<std::int32_t, const MasterRecord*> DestinationModeController::ChooseDestinations() {
    const ChartBuilder::Tables& tables = ChartBuilder::GameTables();
    const std::vector<bool>& flags = SystemDataStore::Instance().GetRecord().flags;
    std::map<std::int32_t, const MasterRecord*> chosen;
    for (const MasterRecord* row :
         tables.destinations ? tables.destinations() : std::vector<const MasterRecord*>{}) {
        if (row == nullptr)
            continue;
        const std::int32_t group = row->GetInt(1);
        const std::int32_t flag = row->GetInt(2);
        // The range test has to come before the indexing: a negative flag number or one past the
        // end of the list counts as not set. The cast to size_t is only reached for values of zero
        // or more.
        const bool flagged = flag >= 0 && static_cast<std::size_t>(flag) < flags.size() &&
                             flags[static_cast<std::size_t>(flag)];
        if (!chosen.contains(group) || flagged)
            chosen[group] = row;
    }
    return chosen;
}

// --- start-up ---------------------------------------------------------------------------------------------

void DestinationModeController::CreateView() {
    freshOpen_ = true;
    screen_ = std::make_unique<DestinationScreen>(screenObject.get());
}

void DestinationModeController::AddStates(StateMachine<int>& states) {
    states.AddState(1, [this] {
        // Only the queued routine moves the machine on to state 2, so without an owner the
        // controller stays in state 1.
        if (SceneSetHost* owner = Owner())
            owner->EnqueueTask(CoroutineTask::Create(LoadScreenEntries()));
    });
    states.AddState(
        2,
        [this] {
            const std::shared_ptr<ParameterSet> parameters = GetOwnerParameters();
            ChartNode* focus = parameters != nullptr
                                   ? parameters->Get<ChartNode*>(ChartSetKeys::kDestinationFocus)
                                   : nullptr;
            // Show has normally cleared freshOpen_ by the time the pictures are loaded, so this
            // second Open keeps the cursor unless the parameters name a focus node that is in the
            // list.
            screen_->Open(focus, freshOpen_);
            if (UiFader::HasInstance())
                UiFader::Instance()->SetColorAndFadeAlpha(kRevealSeconds, kDestinationBlack);
        },
        [this] {
            // The screen takes input during the fade as well, so a quick choice or cancel can
            // leave from state 2. With no fader the state never advances to 3, but input still
            // works.
            if (UiFader::HasInstance() && UiFader::Instance()->IsTransparent())
                States().ChangeState(3);
            screen_->Update();
        });
    states.AddState(3, nullptr, [this] { screen_->Update(); });
    states.AddState(4, [this] { Leave(kDestinationChartState, std::make_shared<ParameterSet>()); });
    // The viewer gets its own copy of the site's node list along with the picked node; without a
    // site the list is empty. selection_ must be set before this state is entered.
    states.AddState(5, [this] {
        ChartSitePoint* site = screen_->GetData();
        Leave(kDestinationViewerState,
              RecordViewerController::CreateParameters(
                  selection_, site != nullptr ? site->nodes : std::vector<ChartNode*>{}, kFromDestinations));
    });
}

// The two loads run side by side, and the controller's loading covers both: the cache's fixed
// assets and the pictures of the chosen destinations.
TaskPtr DestinationModeController::CreateLoadingTask() {
    auto loads = std::make_shared<TaskRunner>(TaskRunner::kParallel);
    loads->Add(CoroutineTask::Create(WaitCacheIdle()));
    loads->Add(CoroutineTask::Create(LoadDestinations()));
    return RunnerTask::Create(loads);
}

// Works in three steps: request every picture, wait until none is pending, then publish the rows.
// The rows reach the cache only at the end, so a reader that finds them there knows their pictures
// have loaded or been reported.
eng::Routine DestinationModeController::LoadDestinations() {
    std::map<std::int32_t, const MasterRecord*> chosen = ChooseDestinations();
    // Each picture as (registry group, name).
    std::vector<std::pair<std::string, std::string>> waited;
    if (AssetLoader::HasInstance()) {
        const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
        for (const auto& [key, row] : chosen) {
            const std::string group = row->GetString(0);
            const std::string name = row->GetString(1);
            // False means that no load was started, so the picture must stay out of the waiting
            // list; its row is still handed to the cache.
            if (loader->TryLoadByName<eng::Sprite>(group, name, false))
                waited.emplace_back(group, name);
            else
                eng::Debug::LogError(fmt::format(
                    "Destinations: the picture '{}' / '{}' of destination group {} is not in the registry",
                    group, name, key));
        }
        // A picture whose load ends without it is named once and no longer waited for.
        while (!waited.empty()) {
            std::erase_if(waited, [&](const std::pair<std::string, std::string>& picture) {
                const auto& [group, name] = picture;
                // Loaded is tested before loading because a finished load is no longer loading
                // either; in the other order each success would be logged as a failure.
                if (loader->IsLoadedByName(group, name))
                    return true;
                const std::string address = ObjectRegistry::Instance().GetAddress(group, name);
                if (loader->IsLoading(address))
                    return false;
                eng::Debug::LogError(
                    fmt::format("Destinations: the picture '{}' / '{}' did not load", group, name));
                return true;
            });
            // Yields only while something is pending, so the last picture to arrive does not cost
            // an extra frame.
            if (!waited.empty())
                co_yield nullptr;
        }
    }
    // Runs without an asset loader too, in which case the rows are published with no picture
    // requested.
    ChartAssetCache::Instance().destinations = std::move(chosen);
}

bool DestinationModeController::SetUp() {
    DestinationScreen::Callbacks callbacks;
    // The callbacks live in the screen and can be called long after this method returns, so each
    // one tests the reference before using the controller.
    const eng::Ref<DestinationModeController> self(this);
    callbacks.choose = [self](ChartNode* node) {
        if (self)
            self->OnChoose(node);
    };
    callbacks.back = [self] {
        if (self)
            self->OnBack();
    };
    callbacks.alternative = [self](ChartNode* node) {
        if (self)
            self->OnAlternative(node);
    };
    screen_->Setup(&ChartAssetCache::Instance(), std::move(callbacks));
    // The screen starts hidden and closed before readiness is reported; EnterOwnState shows it.
    Hide();
    MarkReady();
    return true;
}

// Requests the pictures of the listed nodes, waits for them and then enters state 2. Nodes with no
// asset name are skipped, and an empty list goes on without waiting.
eng::Routine DestinationModeController::LoadScreenEntries() {
    const eng::Ref<DestinationModeController> self(this);
    ChartAssetCache& cache = ChartAssetCache::Instance();
    std::vector<ChartNode*> nodes;
    for (ChartNode* node : screen_->List())
        if (node != nullptr && !ChartAssetCache::NodeAssetName(*node).empty()) {
            cache.RequestNodeAssets(*node);
            nodes.push_back(node);
        }
    // A node picture the registry lacks is named by the cache's request and not waited for.
    std::erase_if(nodes, [&](const ChartNode* node) {
        return !ObjectRegistry::Instance().Contains(ChartAssetCache::kNodeGroup,
                                                    ChartAssetCache::NodeAssetName(*node));
    });
    // The reference is tested again after every yield, since the controller may be destroyed while
    // the pictures load; the wait then ends and no state is changed.
    while (self && !std::all_of(nodes.begin(), nodes.end(),
                                [&](const ChartNode* node) { return cache.IsNodeAssetLoaded(*node); }))
        co_yield nullptr;
    if (self && self->HasStates())
        self->States().ChangeState(2);
}

// --- the set's state 3 ------------------------------------------------------------------------------------

void DestinationModeController::EnterOwnState() {
    // State 5 is still current only when the screen was left for the record viewer. The site, list
    // and cursor are then kept, and the machine goes straight back to the fade.
    if (CurrentState() == 5) {
        States().ChangeState(2);
        if (ScreenManager::HasInstance())
            ScreenManager::Instance().SetDisplayMode(false, false);
    } else {
        const std::shared_ptr<ParameterSet> parameters = GetOwnerParameters();
        screen_->SetData(parameters != nullptr
                             ? parameters->Get<ChartSitePoint*>(ChartSetKeys::kDestinationSite)
                             : nullptr);
        // Must be set before Show below, which passes it to Open and then clears it.
        freshOpen_ = true;
        States().ChangeState(1);
    }
    Show();
}

void DestinationModeController::ExitOwnState() {
    Hide();
}

void DestinationModeController::Show() {
    UiExtensions::SetComponentActive(screenComponent.get(), true);
    screen_->Open(nullptr, freshOpen_);
    UiExtensions::SetObjectActive(screenObject.get(), true);
    // Cleared so that the Open in state 2 does not move the cursor back to the first entry.
    freshOpen_ = false;
}

void DestinationModeController::Hide() {
    UiExtensions::SetComponentActive(screenComponent.get(), false);
    UiExtensions::SetObjectActive(screenObject.get(), false);
    // The screen may not exist any more if hiding comes after ReleaseView.
    if (screen_ != nullptr)
        screen_->Close();
}

// Leaves the set directly, without the fade that Leave applies and with no parameters.
void DestinationModeController::Exit() {
    if (SceneSetHost* owner = Owner())
        owner->ChangeSetState(kDestinationLeaveState, nullptr);
}

void DestinationModeController::OnChoose(ChartNode* node) {
    // Stored before the state change because the entry of state 5 reads it.
    selection_ = node;
    States().ChangeState(5);
}

void DestinationModeController::OnBack() {
    States().ChangeState(4);
}

void DestinationModeController::OnAlternative(ChartNode* node) {
    selection_ = node;
    States().ChangeState(4);
}

void DestinationModeController::Leave(int setState, std::shared_ptr<ParameterSet> parameters) {
    OpenNext(setState, std::move(parameters), kLeaveFadeSeconds);
}

void DestinationModeController::ReleaseView() {
    if (screen_ != nullptr) {
        // Release drops the callbacks, which refer back to this controller, before the screen
        // itself is destroyed.
        screen_->Release();
        screen_ = nullptr;
    }
    selection_ = nullptr;
}

}  // namespace game
