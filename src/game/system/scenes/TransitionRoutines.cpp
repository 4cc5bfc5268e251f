/*
 * Holds the coroutines that move the game between scene sets: fades, set switches, asset waits,
 * the bring-up of a set and the title's load. They share one pattern: start a load, poll it once
 * per frame, and leave with a logged error when it can no longer arrive, so that a wait does not
 * hang on a lost asset. Scene sets go through the registry, where CompleteLoad follows only after
 * IsIdle. Scenes and hosts meet through the ready mask and the started flag: scenes set their
 * bits, PreloadThenAdvance waits for them and then marks the host started, which releases the
 * scenes' own waits.
 */
#include "game/system/scenes/TransitionRoutines.h"

#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/PreloadListA.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/scenes/SceneSetHostD.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {
constexpr eng::Color kTransitionRoutinesBlack{0.0f, 0.0f, 0.0f, 1.0f};

void TitleNote(const std::string& text) {
    Log::Instance().Write(LogLevel::General, "Title: " + text);
}

// One frame's look at the registry's pending set: false (and the error) when a scene of it can never
// arrive.
bool RegistryCanArrive(const SceneRegistry& registry, const char* what) {
    const std::vector<std::string> missing = registry.UnavailableScenes();
    if (missing.empty())
        return true;
    // Only the first missing scene is named, though several may be missing.
    eng::Debug::LogError(fmt::format("{}: the scene set cannot load its scene '{}'", what, missing.front()));
    return false;
}

// Whether the asset's load has ended without it (or the registry lacks it): the wait for it must end.
bool LoadFailed(const std::string& group, const std::string& name) {
    std::string address;
    try {
        address = ObjectRegistry::Instance().GetAddress(group, name);
    } catch (const FileNotFoundException&) {
        // An address the registry cannot give means the asset will not come, so the exception
        // becomes an ordinary failure the caller can report.
        return true;
    }
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    return !loader->IsLoaded(address) && !loader->IsLoading(address);
}
}  // namespace

eng::Routine TransitionRoutines::FadeOutAndWaitFor(float seconds) {
    UiFader::Instance()->CrossFadeToColor(seconds);
    // At least one frame passes here, even when the fader is already at its target.
    co_yield nullptr;
    while (!UiFader::Instance()->IsAtTarget())
        co_yield nullptr;
}

eng::Routine TransitionRoutines::FadeOutAndWait() {
    return FadeOutAndWaitFor(kFadeSeconds);
}

eng::Routine TransitionRoutines::FadeOutAndWaitLong() {
    return FadeOutAndWaitFor(kLoadFadeSeconds);
}

eng::Routine TransitionRoutines::FadeInAndWait() {
    // Unlike the fade out, this has no yield before the first test, so it ends at once if the
    // fader is transparent by then.
    UiFader::Instance()->CrossFade(kFadeSeconds);
    while (!UiFader::Instance()->IsTransparent())
        co_yield nullptr;
}

eng::Routine TransitionRoutines::SwitchSceneSetA() {
    return SwitchSceneSet(0);
}

eng::Routine TransitionRoutines::SwitchSceneSetB() {
    return SwitchSceneSet(1);
}

eng::Routine TransitionRoutines::SwitchSceneSetC() {
    return SwitchSceneSet(2);
}

// Target 0 opens set A, 1 opens set B and other values open set C. The music fade is tied to
// exactly 2.
eng::Routine TransitionRoutines::SwitchSceneSet(std::int32_t target) {
    MainSceneSetController::ReleaseState0Assets();
    if (target == 2 && SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(0, kMusicFadeSeconds);
    SceneRegistry& registry = SceneRegistry::Instance();
    switch (target) {
        case 0:
            registry.LoadScene<SceneSetControllerA>();
            break;
        case 1:
            registry.LoadScene<SceneSetControllerB>();
            break;
        default:
            registry.LoadScene<SceneSetControllerC>();
            break;
    }
    while (!registry.IsIdle()) {
        // Leaving here skips CompleteLoad and the black cover, so the pending set is not made
        // current by this routine.
        if (!RegistryCanArrive(registry, "Scene-set switch"))
            co_return;
        co_yield nullptr;
    }
    registry.CompleteLoad();
    // Zero seconds puts the cover up at once, in the same step as the completed switch.
    if (UiFader::HasInstance())
        UiFader::Instance()->SetColorAndFade(0.0f, kTransitionRoutinesBlack);
}

eng::Routine TransitionRoutines::FadeOutAndBootUi(std::int32_t destinationId) {
    if (UiFader::HasInstance()) {
        UiFader::Instance()->CrossFadeToColor(kLoadFadeSeconds);
        // HasInstance is asked again on each pass because the fader may go away between two
        // frames; the routine then carries on without it.
        while (UiFader::HasInstance() && !UiFader::Instance()->IsAtTarget())
            co_yield nullptr;
    }
    NameMapTable& names = NameMapTable::Instance();
    names.StartCommonLoads();
    while (!names.AreCommonLoadsDone())
        co_yield nullptr;
    // The start-up task is optional and begins only after the common loads are done; without one
    // the switch follows directly.
    if (StartupTask* task = SharedContext::Instance().GetStartupTask()) {
        task->Start();
        while (!task->IsDone())
            co_yield nullptr;
    }
    SceneRegistry& registry = SceneRegistry::Instance();
    // The destination id travels in the parameter set, which is how the loading set learns where
    // to go next.
    registry.LoadScene<SceneSetControllerE>(ParameterSet::CreateWithId(destinationId));
    while (!registry.IsIdle()) {
        if (!RegistryCanArrive(registry, "UI boot"))
            co_return;
        co_yield nullptr;
    }
    registry.CompleteLoad();
    // Holds the routine one more frame after the switch, so whoever waits on it resumes after the
    // new set has become current.
    co_yield nullptr;
}

eng::Routine TransitionRoutines::WaitForPreloadListA() {
    const PreloadListA& list = PreloadListA::Instance();
    co_yield nullptr;
    while (!list.IsLoaded()) {
        // Tested on each pass after IsLoaded, so one failed entry ends the wait instead of keeping
        // it polling for a list that cannot complete.
        if (const std::string failed = list.FailedEntry(); !failed.empty()) {
            eng::Debug::LogError(fmt::format("Preload list: the asset '{}' did not load", failed));
            co_return;
        }
        co_yield nullptr;
    }
}

eng::Routine TransitionRoutines::WaitForNameListB() {
    // Only waits: the loads themselves must have been started elsewhere, as SceneSetHostC::Start
    // does with LoadAll.
    AssetNameListTableB& list = AssetNameListTableB::Instance();
    co_yield nullptr;
    while (!list.IsReady()) {
        if (const std::string failed = list.FailedAsset(); !failed.empty()) {
            eng::Debug::LogError(fmt::format("Viewer assets: the asset '{}' did not load", failed));
            co_return;
        }
        co_yield nullptr;
    }
}

eng::Routine TransitionRoutines::AnnounceAndRequestScene(SceneRootBase& owner, Announcement announcement) {
    // The scene may be destroyed during a yield, so it is held through a Ref that can be tested
    // afterwards instead of through the plain reference.
    const eng::Ref<SceneRootBase> self(&owner);
    const auto report = [&announcement](const std::string& text) {
        if (announcement.report)
            announcement.report(text);
    };
    // The two announcements, 0 and 1, are each shown for one frame and closed before the next
    // step. Each callback is optional.
    if (announcement.show)
        announcement.show(0);
    co_yield nullptr;
    if (announcement.close)
        announcement.close();
    if (announcement.show)
        announcement.show(1);
    co_yield nullptr;
    if (announcement.close)
        announcement.close();
    // Two frames have passed since the scene was last known to exist; without it there is nothing
    // to mark ready.
    if (!self)
        co_return;
    // The bit must be set before the wait below. PreloadThenAdvance marks its host started only
    // once the mask is complete, so a scene that waited first would hold up the whole set.
    if (SceneSetHost* host = self->GetOwnerAs<SceneSetHost>())
        host->MarkSceneReady(self->GetSceneName());
    const bool flagged = SceneRootHooks::SetMessageReady(true);
    // Objects destroyed during the announcements test false and are skipped.
    for (const eng::Ref<eng::GameObject>& object : announcement.uiLayerObjects)
        if (object)
            object->set_layer(kUiLayer);
    report(flagged ? "ready; message-ready flag set"
                   : "ready; no event manager to take the message-ready flag");
    while (true) {
        // Looked up anew each frame, so the wait also ends when the scene is destroyed or no
        // longer has a host.
        SceneSetHost* host = self ? self->GetOwnerAs<SceneSetHost>() : nullptr;
        if (host == nullptr || host->IsStarted())
            break;
        co_yield nullptr;
    }
}

eng::Routine TransitionRoutines::RequestSceneToUiLayer(SceneRootBase& owner, eng::GameObject* display) {
    const eng::Ref<SceneRootBase> self(&owner);
    // The display may be null or be destroyed during the wait; the test before the layer change
    // covers both.
    const eng::Ref<eng::GameObject> shown(display);
    // Ready first, then wait, for the same reason as in AnnounceAndRequestScene. Here the display
    // moves to the UI layer only after the wait, whereas that routine moves its objects before it.
    if (SceneSetHost* host = self->GetOwnerAs<SceneSetHost>())
        host->MarkSceneReady(self->GetSceneName());
    while (true) {
        SceneSetHost* host = self ? self->GetOwnerAs<SceneSetHost>() : nullptr;
        if (host == nullptr || host->IsStarted())
            break;
        co_yield nullptr;
    }
    if (shown)
        shown->set_layer(kUiLayer);
    co_yield nullptr;
}

eng::Routine TransitionRoutines::LoadRecordModel(RecordModelOwner& owner) {
    // The id is read once, so shownRecordId at the end names the model that was really loaded,
    // even if the owner picks another record meanwhile. The owner is held by plain reference and
    // must outlive the routine.
    const std::int32_t id = owner.ModelRecordId();
    const MasterRecord* record = owner.FindModelRecord(id);
    const std::string group = owner.ModelGroup();
    if (record == nullptr) {
        eng::Debug::LogError(fmt::format("Record model: no record {} to show from group '{}'", id, group));
        co_return;
    }
    const std::string name = record->GetString(0);
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    if (!loader->TryLoadByName<eng::GameObject>(group, name, false)) {
        eng::Debug::LogError(fmt::format("Record model: the registry has no model '{}' / '{}'", group, name));
        co_return;
    }
    while (!loader->IsLoadedByName(group, name)) {
        // Reached only when the model is not loaded yet, so a load that has ended by now ended
        // without it.
        if (LoadFailed(group, name)) {
            eng::Debug::LogError(
                fmt::format("Record model: the model '{}' / '{}' did not load", group, name));
            co_return;
        }
        co_yield nullptr;
    }
    // The old model is destroyed only when its successor is ready: it stays visible during the
    // load, and a failed load leaves it in place.
    if (owner.modelInstance)
        eng::Object::Destroy(owner.modelInstance.get());
    const eng::GameObject* prefab = loader->GetByName<eng::GameObject>(group, name);
    eng::GameObject* instance = eng::Instantiate(prefab, owner.ModelParent());
    // The instance is put at its parent's origin with scale 1, whatever position and scale the
    // prefab was saved with.
    instance->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    instance->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    // Both fields are set before ShowModel, so the owner's callback already sees the new model and
    // its id.
    owner.modelInstance = instance;
    owner.shownRecordId = id;
    owner.ShowModel(instance);
}

eng::Routine TransitionRoutines::PreloadGroupedAssets(
    std::vector<const MasterRecord*> records,
    std::function<void(std::map<std::int32_t, const MasterRecord*>)> loaded) {
    // Groups the records by integer 1 and loads only the first of each group. Records with the
    // values 5, 2, 5 give group 5 with two records and group 2 with one, so two assets are
    // requested.
    std::map<std::int32_t, std::vector<const MasterRecord*>> groups;
    // The map sorts by value, so this list keeps the order of first appearance: for 5, 2, 5 it
    // holds 5, 2 and the requests go out in that order.
    std::vector<std::int32_t> order;
    for (const MasterRecord* record : records) {
        if (record == nullptr)
            continue;
        const std::int32_t value = record->GetInt(1);
        auto [at, added] = groups.try_emplace(value);
        if (added)
            order.push_back(value);
        at->second.push_back(record);
    }
    PreloadListA::Entries firsts;
    std::map<std::int32_t, const MasterRecord*> firstRecords;
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    for (const std::int32_t value : order) {
        // A group is created only together with its first record, so front always has one to
        // return.
        const MasterRecord& first = *groups[value].front();
        PreloadListA::Entry entry{first.GetId(), first.GetString(1), first.GetString(0)};
        if (!loader->TryLoadByName<eng::GameObject>(entry.group, entry.name, false)) {
            eng::Debug::LogError(fmt::format("Grouped preload: the registry has no asset '{}' / '{}'",
                                             entry.group, entry.name));
            // One unknown asset ends the whole preload: the list is not replaced and the callback
            // is not called, though requests already made for earlier groups are not withdrawn
            // here.
            co_return;
        }
        firsts.emplace(value, std::move(entry));
        firstRecords.emplace(value, &first);
    }
    while (true) {
        // Each pass starts from true and one entry still loading turns it false, so the loop ends
        // only on a pass that finds all of them loaded. With no records it ends on the first pass,
        // without a yield.
        bool done = true;
        for (const auto& [value, entry] : firsts) {
            if (loader->IsLoadedByName(entry.group, entry.name))
                continue;
            if (LoadFailed(entry.group, entry.name)) {
                eng::Debug::LogError(fmt::format("Grouped preload: the asset '{}' / '{}' did not load",
                                                 entry.group, entry.name));
                co_return;
            }
            done = false;
        }
        if (done)
            break;
        co_yield nullptr;
    }
    // The list is replaced only now, when all its assets are in, and before the callback, which
    // can therefore rely on it.
    PreloadListA::Instance().SetEntries(std::move(firsts));
    if (loaded)
        loaded(std::move(firstRecords));
}

eng::Routine TransitionRoutines::LoadTitleAssets(SceneRootBase& owner, eng::Routine saveListLoad) {
    const eng::Ref<SceneRootBase> self(&owner);
    // The save list's routine is run to its end as a nested coroutine before the title asset is
    // requested.
    co_yield std::move(saveListLoad);
    TitleNote("save list loaded");

    const auto request = std::make_shared<AssetLoadRequest>();
    request->Reset();
    request->Start<eng::Sprite>(kTitleAssetGroup, kTitleAssetName, true);
    AssetLoader::Instance()->EnqueueInit(request);
    // Finished also means a registry miss or a load that ended without the asset: the wait ends either way.
    while (!request->IsFinished())
        co_yield nullptr;
    bool loaded = false;
    // Asking by name can throw, for instance when the registry lacks the asset; that counts as not
    // loaded, since a missing title asset is only logged and the title still goes on.
    try {
        loaded = AssetLoader::Instance()->IsLoadedByName(kTitleAssetGroup, kTitleAssetName);
    } catch (const eng::Exception&) {
        loaded = false;
    }
    if (loaded)
        TitleNote(fmt::format("title asset '{}' / '{}' loaded", kTitleAssetGroup, kTitleAssetName));
    else
        eng::Debug::LogError(fmt::format("Title: the title asset '{}' / '{}' did not load", kTitleAssetGroup,
                                         kTitleAssetName));

    if (!SkipsTitleFade()) {
        const std::int32_t handle = SoundManager::PlayTitleMusic();
        TitleNote(fmt::format("music {} playing (handle {})", SoundManager::kTitleMusicId, handle));
    }
    // Recorded before the scene is tested, so it holds even if the title scene was destroyed
    // during the waits.
    ConfigManager::Instance().SetTitleReached(1);
    TitleNote("title reached");
    if (!self)
        co_return;
    // Telling the loading set is the last step because StartupState::IsReady depends on it; under
    // another kind of host nothing is told.
    if (auto* host = self->GetOwnerAs<SceneSetHostD>()) {
        host->AcceptName(self->GetSceneName());
        TitleNote(fmt::format("the loading set is told '{}' is up", self->GetSceneName()));
    }
}

bool TransitionRoutines::SkipsTitleFade() {
    const RunContext* context = SharedContext::GetCurrent();
    // The flag alone is not enough: with parameters in the registry the title plays its music,
    // whatever the run context asks for.
    return context != nullptr && context->skipTitleFade &&
           SceneRegistry::Instance().GetParameters() == nullptr;
}

eng::Routine TransitionRoutines::SetSceneSetState(std::int32_t state) {
    // The shared pointer keeps the set alive through the state change, even if a callback makes
    // another one current.
    const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
    if (current == nullptr)
        throw eng::NullReferenceException("TransitionRoutines: no current scene set to change the state of");
    current->ChangeState(state);
    co_yield nullptr;
}

eng::Routine TransitionRoutines::ShowAndFadeIn(FadeInOwner& owner) {
    if (eng::GameObject* content = owner.ContentObject())
        content->SetActive(true);
    owner.StartMapView();
    // The map view gets one frame between its start and its finish, and the camera is switched on
    // only after both, before the screen begins to clear.
    co_yield nullptr;
    owner.FinishMapViewStart();
    if (eng::Camera* camera = SceneRootHooks::Camera(kScreenCameraEntry))
        camera->gameObject()->SetActive(true);
    UiFader::Instance()->CrossFade(kFadeSeconds);
    while (!UiFader::Instance()->IsTransparent())
        co_yield nullptr;
    // Changed only once the fader is transparent, so the owner does not enter state 3 while the
    // screen is still covered.
    owner.ChangeOwnerState(3);
}

eng::Routine TransitionRoutines::PreloadThenAdvance(SceneSetHost& owner) {
    // Looks the set up again on each call instead of keeping it, so a step that runs after another
    // set has become current throws rather than changing a set that is no longer in use.
    const auto viewerSet = [] {
        const auto set = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerC>();
        if (set == nullptr)
            throw eng::InvalidCastException(
                "TransitionRoutines: the current scene set is not the viewer set");
        return set;
    };
    return PreloadThenAdvance(
        owner, BringUpSteps{
                   [viewerSet] { return viewerSet().get(); },
                   [viewerSet] { viewerSet()->BuildRootTables(); },
                   [viewerSet](std::uint32_t mask) { return viewerSet()->IsMaskComplete(mask); },
                   [viewerSet](int state) { viewerSet()->ChangeState(state); },
               });
}

eng::Routine TransitionRoutines::PreloadThenAdvance(SceneSetHost& owner, BringUpSteps steps) {
    // The host can be destroyed during the waits, so it is tested through this Ref before its mask
    // or started flag is touched.
    const eng::Ref<SceneSetHost> host(&owner);
    while (true) {
        const SceneSetHost::PreloadState state = SceneSetHost::CheckPreload(*steps.currentSet());
        if (state == SceneSetHost::PreloadState::Failed)
            co_return;
        if (state == SceneSetHost::PreloadState::Done)
            break;
        co_yield nullptr;
    }
    steps.currentSet()->RunPreload();
    co_yield nullptr;
    // RunPreload and one frame come first because BuildRootTables passes over scenes that are not
    // loaded; built earlier, the tables would lack their roots.
    steps.buildRootTables();
    // In StatefulSceneSet a scene's place in the name list is its bit, so three scenes need bits 0
    // to 2: mask 7 is complete, while 5 still waits for the second scene.
    while (host && !steps.isMaskComplete(host->GetReadyMask()))
        co_yield nullptr;
    if (!host)
        co_return;
    // The root tables must exist by now: without them StatefulSceneSet reaches no root, and the
    // scenes would miss the entry into state 1.
    steps.changeState(1);
    // Last on purpose: it releases the scenes waiting on IsStarted, which then find the set
    // already in state 1.
    host->SetStarted(true);
}

eng::Routine TransitionRoutines::EnqueueAndPreload(TaskRunner& runner, std::shared_ptr<ITask> task) {
    runner.Enqueue(std::move(task));
    while (true) {
        // Read again each frame, since the current set may be replaced during a yield; the wait
        // then goes on with the new one.
        const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
        if (current == nullptr)
            throw eng::NullReferenceException("TransitionRoutines: no current scene set to preload");
        const SceneSetHost::PreloadState state = SceneSetHost::CheckPreload(*current);
        if (state == SceneSetHost::PreloadState::Failed)
            co_return;
        if (state == SceneSetHost::PreloadState::Done)
            break;
        co_yield nullptr;
    }
    // No yield lies between the successful check and this line, so the null test in the loop still
    // covers this lookup.
    SceneRegistry::Instance().GetCurrentController()->RunPreload();
}

}  // namespace game

namespace game {

eng::Routine TransitionRoutines::ReloadUiSceneSet(
    std::string owner, std::string group, std::string name,
    std::function<std::shared_ptr<SceneSetController>()> makeSet, bool whiteFirst,
    std::function<void(bool)> done) {
    // Each return below reports through this exactly once, false for a failure and true at the
    // end; an empty callback is allowed.
    const auto finish = [&done](bool ok) {
        if (done)
            done(ok);
    };
    // The order counts: the registry is asked for the asset only once it is known to have a store.
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().HasStore() ||
        !ObjectRegistry::Instance().Contains(group, name)) {
        eng::Debug::LogError(
            fmt::format("{}: the reload's asset '{}' / '{}' is not in the registry", owner, group, name));
        finish(false);
        co_return;
    }
    AssetLoader::Instance()->LoadAs<eng::GameObject>(ObjectRegistry::Instance().GetAddress(group, name));
    while (!AssetLoader::Instance()->IsLoadedByName(group, name)) {
        if (LoadFailed(group, name)) {
            eng::Debug::LogError(
                fmt::format("{}: the reload's asset '{}' / '{}' did not load", owner, group, name));
            finish(false);
            co_return;
        }
        co_yield nullptr;
    }
    std::shared_ptr<SceneSetController> sceneSet = makeSet ? makeSet() : nullptr;
    if (sceneSet == nullptr) {
        eng::Debug::LogError(fmt::format("{}: the reload made no scene set", owner));
        finish(false);
        co_return;
    }
    SceneRegistry& registry = SceneRegistry::Instance();
    // The registry's present parameters are passed on, so the reloaded set opens with the same
    // ones as before.
    registry.LoadController(std::move(sceneSet), registry.GetParameters());
    while (!registry.IsIdle()) {
        if (!RegistryCanArrive(registry, owner.c_str())) {
            finish(false);
            co_return;
        }
        co_yield nullptr;
    }
    const auto white = [] {
        if (UiFader::HasInstance())
            UiFader::Instance()->SetColorAndFade(0.0f, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    };
    // The flag only decides whether the white cover goes up before or after the new set becomes
    // current. There is no yield between the two places, so both happen in the same step.
    if (whiteFirst)
        white();
    registry.CompleteLoad();
    if (!whiteFirst)
        white();
    finish(true);
}

}  // namespace game
