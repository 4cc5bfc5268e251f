/*
 * Runs the coroutines that fade the screen, switch scene sets and load assets, and checks the
 * state each leaves behind. The fixture supplies a clear fader and a runner object that outlives
 * scene changes; a test starts a routine on that runner and advances frames until it ends or a
 * frame limit passes. What can be loaded depends on the store installed in the object registry, so
 * leaving a name out of it brings up the failure paths. Those have to end with a logged message
 * instead of waiting without end.
 */
#include "game/system/scenes/TransitionRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/data/master/TableRecords.h"
#include "game/system/assets/AssetRequestFactory.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/PreloadListA.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SampleScenes.h"
#include "game/system/scenes/SceneOnlyController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneTestSupport.h"

namespace {

using game::TransitionRoutines;

// A start-up task that finishes when the test says so.
class HeldTask final : public game::StartupTask {
public:
    void Start() override { started = true; }
    // Stays false until the test sets the flag, which holds the routine under test at its wait for
    // as many frames as the test wants.
    bool IsDone() const override { return done; }
    bool started = false;
    bool done = false;
};

// A model owner: records of the test's own list, models under its parent.
class ModelOwner final : public eng::MonoBehaviour, public TransitionRoutines::RecordModelOwner {
public:
    std::int32_t ModelRecordId() const override { return id; }
    // A linear search that answers null for an unknown id. The record stays owned by the list, and
    // because the list holds pointers, adding more records does not move the ones already handed
    // out.
    const game::MasterRecord* FindModelRecord(std::int32_t wanted) const override {
        for (const auto& record : records)
            if (record->GetId() == wanted)
                return record.get();
        return nullptr;
    }
    std::string ModelGroup() const override { return "models"; }
    eng::Transform* ModelParent() const override { return transform(); }
    // Every instance ever shown is kept, also those replaced later, so an older entry may point to
    // a destroyed object. Only the last one may be used as an object; the rest serve for counting.
    void ShowModel(eng::GameObject* instance) override { shown.push_back(instance); }

    std::int32_t id = 0;
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    std::vector<eng::GameObject*> shown;
};

// Records of the form "id, group value, name, asset group".
std::unique_ptr<game::MasterRecord> Record(int id, int value, const std::string& name,
                                           const std::string& group) {
    // The two zeros fill the third and fourth fields, so Record(10, 2, "a", "icons") builds the
    // line "10,2,0,0,a,icons". Nothing is escaped, so the name and the group must not contain a
    // comma.
    return game::Table81Record().CreateFromLine(std::to_string(id) + "," + std::to_string(value) + ",0,0," +
                                                name + "," + group);
}

class TransitionRoutinesTest : public scene_test::SceneFixture {
protected:
    TransitionRoutinesTest() {
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        auto* image = overlay->AddComponent<eng::Image>();
        fader = overlay->AddComponent<game::UiFader>();
        fader->graphic = image;
        fader->Init();
        // Start from a clear screen.
        fader->CrossFade(0.0f);
        // The fader gets a frame to apply the fade before a test relies on the clear cover.
        Frames(1);
        runner = eng::GameObject::Create("Runner")->AddComponent<ModelOwner>();
        // The routines under test change scenes, and a coroutine ends with the object it runs on,
        // so the runner must not be destroyed along with a scene.
        eng::Object::DontDestroyOnLoad(runner->gameObject());
    }
    // The context is a singleton, so a run set by one test would otherwise still be current in the
    // next.
    ~TransitionRoutinesTest() override { game::SharedContext::Instance().SetCurrent(nullptr); }

    // Adds a group of prefab assets (each built with an empty root) to the registry beside the scenes.
    void AddModels(const std::string& group, const std::vector<std::string>& names) {
        // The finished store replaces the whole registry content. The sample scenes are therefore
        // copied in first, or no scene could load any more, and a second call drops the group
        // added by the first.
        auto store = std::make_unique<game::RegistryStore>();
        // Entries are collected by group name first, so that AddGroup runs once for each scene
        // group and not once for each entry.
        std::map<std::string, std::vector<game::SampleScenes::Entry>> scenes;
        for (const game::SampleScenes::Entry& e : game::SampleScenes::RegistryEntries())
            scenes[e.group].push_back(e);
        for (const auto& [name, entries] : scenes) {
            game::RegistryGroup& sceneGroup = store->AddGroup(name);
            for (const game::SampleScenes::Entry& e : entries)
                sceneGroup.Add(e.name, e.address);
        }
        game::RegistryGroup& added = store->AddGroup(group);
        for (const std::string& name : names) {
            // The group is part of the address, so AddModels("icons", {"a"}) registers
            // "models/icons/a" and equal names in two groups do not collide.
            const std::string address = "models/" + group + "/" + name;
            added.Add(name, address);
            eng::PrefabCatalog::Register(address, [](eng::GameObject*) {});
        }
        game::ObjectRegistry::Instance().SetStore(std::move(store));
    }
    // Starts the routine on the runner; answers whether it ended within the frames.
    bool RunToEnd(eng::Routine routine, int frames = 120) {
        // The frame limit turns a routine that never ends into a false answer instead of a hanging
        // test. The tests of failing loads pass 30 to show that the routine gives up early.
        eng::Coroutine run = runner->StartCoroutine(std::move(routine));
        return host.RunUntil([&run] { return run.IsFinished(); }, frames);
    }
    // Finds the text anywhere in an entry of any log type, so a test can name just the part of the
    // message that matters. All entries the console still holds are searched, including those from
    // earlier steps of the same test.
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }

    game::UiFader* fader = nullptr;
    ModelOwner* runner = nullptr;
};

TEST_F(TransitionRoutinesTest, FadeInEndsInItsFirstFrameOnAClearCoverAndWaitsOnACoveredOne) {
    ASSERT_TRUE(fader->IsTransparent());
    // Starting a coroutine runs it up to its first wait. With a clear cover there is no wait, so
    // it is finished before any frame passes.
    eng::Coroutine clear = runner->StartCoroutine(TransitionRoutines::FadeInAndWait());
    EXPECT_TRUE(clear.IsFinished()) << "nothing to wait for";

    // An alpha of 1 makes the cover opaque, which gives the next fade-in something to wait for.
    fader->SetColorAndFade(0.0f, {0.0f, 0.0f, 0.0f, 1.0f});
    Frames(1);
    ASSERT_FALSE(fader->IsTransparent());
    eng::Coroutine covered = runner->StartCoroutine(TransitionRoutines::FadeInAndWait());
    EXPECT_FALSE(covered.IsFinished());
    ASSERT_TRUE(host.RunUntil([&] { return covered.IsFinished(); }, 60));
    EXPECT_TRUE(fader->IsTransparent());

    // The cover has just become clear, so this fade-out has to run its whole way before the fader
    // is at its target.
    eng::Coroutine out = runner->StartCoroutine(TransitionRoutines::FadeOutAndWait());
    ASSERT_TRUE(host.RunUntil([&] { return out.IsFinished(); }, 60));
    EXPECT_TRUE(fader->IsAtTarget());
}

TEST_F(TransitionRoutinesTest, EachSwitchEndsUnderABlackCoverOnItsOwnSet) {
    // A is the gallery set: the main set needs a loaded or new game, which only the title's game start makes.
    struct Case {
        const char* name;
        // The routine is kept as a function and is called inside the loop, so each coroutine is
        // created only when its own case runs.
        eng::Routine (*routine)();
        bool (*arrived)(game::SceneRegistry&);
    };
    const Case cases[] = {
        {"A", &TransitionRoutines::SwitchSceneSetA,
         [](game::SceneRegistry& r) {
             return r.GetCurrentControllerAs<game::SceneSetControllerA>() != nullptr;
         }},
        {"B", &TransitionRoutines::SwitchSceneSetB,
         [](game::SceneRegistry& r) {
             return r.GetCurrentControllerAs<game::SceneSetControllerB>() != nullptr;
         }},
        {"C", &TransitionRoutines::SwitchSceneSetC,
         [](game::SceneRegistry& r) {
             return r.GetCurrentControllerAs<game::SceneSetControllerC>() != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous switch ended under its cover, so each case has to clear the screen again
        // before it starts.
        fader->CrossFade(0.0f);
        Frames(1);
        ASSERT_TRUE(fader->IsTransparent());
        ASSERT_TRUE(RunToEnd(c.routine()));
        EXPECT_TRUE(c.arrived(Registry()));
        EXPECT_EQ(Registry().GetCurrentControllerAs<game::MainSceneSetController>(), nullptr);
        Frames(1);
        EXPECT_TRUE(fader->IsAtTarget());
        EXPECT_FALSE(fader->IsTransparent()) << "the new set fades in itself";
    }
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(TransitionRoutinesTest, ASwitchToASetWhoseSceneCannotLoadEndsWithItsName) {
    auto store = std::make_unique<game::RegistryStore>();
    // The group exists but holds no entries, and this store replaces the one with the scenes, so
    // the scene of the set cannot be found.
    store->AddGroup("scene");
    game::ObjectRegistry::Instance().SetStore(std::move(store));
    ASSERT_TRUE(RunToEnd(TransitionRoutines::SwitchSceneSetB(), 30)) << "no endless wait";
    EXPECT_TRUE(LogHas("Scene-set switch: the scene set cannot load its scene"));
}

TEST_F(TransitionRoutinesTest, BootingTheUiLoadsNoSceneBeforeTheCommonLoadsAndTheSharedLoader) {
    game::SharedContext::Instance().SetCurrent(std::make_shared<game::RunContext>());
    auto owned = std::make_unique<HeldTask>();
    // Ownership moves to the shared context below; this pointer only observes the task and is
    // valid for as long as the context keeps it.
    HeldTask* task = owned.get();
    game::SharedContext::Instance().SetStartupTask(std::move(owned));
    eng::Coroutine run = runner->StartCoroutine(TransitionRoutines::FadeOutAndBootUi());
    ASSERT_TRUE(host.RunUntil([&] { return task->started; }, 60));
    EXPECT_TRUE(fader->IsAtTarget()) << "covered first";
    // Several frames pass with the task started but not done. That no controller is pending after
    // them shows that the routine really waits for the task and is not just a frame late.
    Frames(5);
    EXPECT_EQ(Registry().GetPendingController(), nullptr) << "the shared loader is not done";
    task->done = true;
    ASSERT_TRUE(host.RunUntil([&] { return run.IsFinished(); }, 60));
    EXPECT_EQ(Registry().GetCurrentName(), game::SceneSetControllerE::kSceneName);
    // The destination travels in the registry's parameters under the id key, so the parameters
    // must exist before they are read.
    ASSERT_NE(Registry().GetParameters(), nullptr);
    EXPECT_EQ(Registry().GetParameters()->GetInt(game::ParameterSet::kIdKey, 0),
              TransitionRoutines::kBootUiDestinationId);
}

TEST_F(TransitionRoutinesTest, ARecordModelReplacesThePreviousInstance) {
    AddModels("models", {"lantern", "beetle"});
    runner->records.push_back(Record(1, 0, "lantern", ""));
    runner->records.push_back(Record(2, 0, "beetle", ""));
    runner->id = 1;
    ASSERT_TRUE(RunToEnd(TransitionRoutines::LoadRecordModel(*runner)));
    // The owner is asked for its id again on each run, so changing the field is all it takes to
    // request another model.
    runner->id = 2;
    ASSERT_TRUE(RunToEnd(TransitionRoutines::LoadRecordModel(*runner)));
    // Gives a deferred destruction of the first instance time to happen before the children are
    // counted.
    Frames(1);
    std::size_t alive = 0;
    for (eng::Transform* child : runner->transform()->children())
        alive += eng::Alive(child->gameObject()) ? 1 : 0;
    EXPECT_EQ(alive, 1u);
    EXPECT_EQ(runner->shownRecordId, 2);
    // Each load shows its model once, so two entries with one living child mean that the second
    // replaced the first.
    ASSERT_EQ(runner->shown.size(), 2u);
    EXPECT_EQ(runner->modelInstance.get(), runner->shown.back());
    EXPECT_EQ(runner->shown.back()->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(TransitionRoutinesTest, AModelLoadThatCannotArriveEndsWithTheGroupAndTheName) {
    AddModels("models", {"lantern"});
    // This record can be found, but its name is not among the registered models, so the run fails
    // at the asset.
    runner->records.push_back(Record(3, 0, "wisp", ""));
    runner->id = 3;
    ASSERT_TRUE(RunToEnd(TransitionRoutines::LoadRecordModel(*runner), 30));
    EXPECT_TRUE(LogHas("'models' / 'wisp'"));
    // Here the record itself is missing, so the message names the id; there is no group or asset
    // name to report yet.
    runner->id = 9;
    ASSERT_TRUE(RunToEnd(TransitionRoutines::LoadRecordModel(*runner), 30));
    EXPECT_TRUE(LogHas("no record 9"));
    // Neither failure may reach ShowModel, or the owner would be handed an instance that does not
    // exist.
    EXPECT_EQ(runner->shown.size(), 0u);
}

TEST_F(TransitionRoutinesTest, TheInterfaceReloadWaitsForItsAssetThenInstallsTheSetUnderAWhiteCover) {
    AddModels("title", {"title_logo"});
    std::vector<bool> told;
    ASSERT_TRUE(RunToEnd(TransitionRoutines::ReloadUiSceneSet(
        "Page", "title", "title_logo", [] { return std::make_shared<game::SceneOnlyController>(); }, true,
        [&told](bool ok) { told.push_back(ok); })));
    // Comparing the whole list checks two things at once: the callback reported success, and it
    // ran exactly once.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_NE(game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneOnlyController>(), nullptr);
    // The cover is still opaque white when the routine ends, so the newly installed set starts out
    // hidden.
    EXPECT_EQ(fader->graphic->color(), (eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(TransitionRoutinesTest, AnInterfaceReloadThatCannotArriveEndsWithItsOwnerAndWhatFailed) {
    AddModels("title", {"title_logo"});
    std::vector<bool> told;
    const auto done = [&told](bool ok) { told.push_back(ok); };
    ASSERT_TRUE(
        RunToEnd(TransitionRoutines::ReloadUiSceneSet("Page", "title", "missing", nullptr, false, done)));
    EXPECT_TRUE(LogHas("Page: the reload's asset 'title' / 'missing' is not in the registry"));
    ASSERT_TRUE(
        RunToEnd(TransitionRoutines::ReloadUiSceneSet("Page", "title", "title_logo", nullptr, false, done)));
    EXPECT_TRUE(LogHas("Page: the reload made no scene set"));
    // The callback runs on both failures, so a caller that waits for it is released with false.
    EXPECT_EQ(told, (std::vector<bool>{false, false}));
    EXPECT_EQ(game::SceneRegistry::Instance().GetCurrentController(), nullptr);
}

TEST_F(TransitionRoutinesTest, AGroupedPreloadAsksOneAssetPerValueFromItsFirstRecord) {
    AddModels("icons", {"a", "b", "c", "d"});
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    records.push_back(Record(10, 2, "a", "icons"));
    records.push_back(Record(11, 1, "b", "icons"));
    records.push_back(Record(12, 2, "c", "icons"));
    records.push_back(Record(13, 1, "d", "icons"));
    // The view only borrows the records, so the owning list has to stay alive until the routine
    // has ended.
    std::vector<const game::MasterRecord*> view;
    for (const auto& record : records)
        view.push_back(record.get());
    ASSERT_TRUE(RunToEnd(TransitionRoutines::PreloadGroupedAssets(view)));
    const game::PreloadListA& list = game::PreloadListA::Instance();
    // The entries are keyed by the group value. The records carry the values 2, 1, 2, 1, so four
    // records give two entries: value 2 keeps record 10 and value 1 keeps record 11, while 12 and
    // 13 are passed over.
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries().at(2).recordId, 10);
    EXPECT_EQ(list.entries().at(1).recordId, 11);
    EXPECT_TRUE(loader->IsLoadedByName("icons", "a"));
    EXPECT_FALSE(loader->IsLoadedByName("icons", "c")) << "only the first of each value";
    EXPECT_TRUE(list.IsLoaded());
    // The list is loaded by now, so waiting for it has to come to an end as well.
    EXPECT_TRUE(RunToEnd(TransitionRoutines::WaitForPreloadListA()));
}

TEST_F(TransitionRoutinesTest, AGroupedPreloadWithAMissingAssetEndsWithItsName) {
    AddModels("icons", {"a"});
    const auto first = Record(10, 2, "a", "icons");
    const auto second = Record(11, 5, "gone", "icons");
    ASSERT_TRUE(RunToEnd(TransitionRoutines::PreloadGroupedAssets({first.get(), second.get()}), 30));
    EXPECT_TRUE(LogHas("'icons' / 'gone'"));
    // The asset "a" of the first record could be loaded, yet its entry is not stored either: one
    // missing asset leaves the list empty.
    EXPECT_TRUE(game::PreloadListA::Instance().entries().empty()) << "nothing stored";

    // A list whose entry never arrives ends its wait with the entry's name.
    game::PreloadListA::Instance().SetEntries({{5, {11, "icons", "gone"}}});
    // The entry is put in directly, past the preload that would have rejected it, so this wait
    // meets a name the registry does not know and must end on its own.
    ASSERT_TRUE(RunToEnd(TransitionRoutines::WaitForPreloadListA(), 30));
    EXPECT_TRUE(LogHas("the asset 'icons/gone' did not load"));
}

// A screen that fades in over its map view.
class FadeOwner final : public TransitionRoutines::FadeInOwner {
public:
    eng::GameObject* ContentObject() const override { return content; }
    void StartMapView() override { steps.push_back("start map view"); }
    void FinishMapViewStart() override { steps.push_back("finish map view"); }
    // The number goes into the log, so a change to state 3 reads "state 3" and can be told apart
    // from the two map view calls.
    void ChangeOwnerState(std::int32_t state) override { steps.push_back("state " + std::to_string(state)); }

    eng::GameObject* content = nullptr;
    std::vector<std::string> steps;
};

TEST_F(TransitionRoutinesTest, ShowAndFadeInShowsTheScreenThenChangesStateOnceClear) {
    eng::GameObject* camera = eng::GameObject::Create("ScreenCamera");
    auto* cameraComponent = camera->AddComponent<eng::Camera>();
    // The camera and the content both start inactive, so finding them active later proves that the
    // routine switched them on.
    camera->SetActive(false);
    // Answers the camera for the one entry the screen uses and null for any other, so asking for a
    // wrong entry would leave the camera off.
    game::SceneRootHooks::Current().camera = [cameraComponent](std::int32_t entry) -> eng::Camera* {
        return entry == TransitionRoutines::kScreenCameraEntry ? cameraComponent : nullptr;
    };
    fader->SetColorAndFade(0.0f, {0.0f, 0.0f, 0.0f, 1.0f});
    Frames(1);
    FadeOwner owner;
    owner.content = eng::GameObject::Create("Content");
    owner.content->SetActive(false);
    eng::Coroutine run = runner->StartCoroutine(TransitionRoutines::ShowAndFadeIn(owner));
    // No frame has passed yet: the content is shown and the map view start is requested within the
    // StartCoroutine call.
    EXPECT_TRUE(owner.content->activeSelf());
    EXPECT_EQ(owner.steps, (std::vector<std::string>{"start map view"}));
    Frames(1);
    EXPECT_TRUE(camera->activeSelf());
    // The second step is the end of the map view start. The state change must stay out until the
    // cover is clear.
    EXPECT_EQ(owner.steps.size(), 2u) << "no state change while the cover fades";
    ASSERT_TRUE(host.RunUntil([&] { return run.IsFinished(); }, 60));
    EXPECT_TRUE(fader->IsTransparent());
    EXPECT_EQ(owner.steps.back(), "state 3");
}

TEST_F(TransitionRoutinesTest, TheRequestFactoryStartsItsRequestAndAMissingNameFinishesAtOnce) {
    AddModels("icons", {"a"});
    const auto request = game::AssetRequestFactory::Create<eng::GameObject>("icons", "a");
    // The request is loading as soon as it is created, so the caller has no separate start to make
    // and only polls it.
    EXPECT_EQ(request->state, game::AssetLoadRequest::kLoading);
    ASSERT_TRUE(host.RunUntil([&] { return request->Poll(); }, 30));
    EXPECT_TRUE(loader->IsLoadedByName("icons", "a"));
    // The registry has no such group, so the request is finished from the beginning and a caller
    // waiting for it does not hang.
    EXPECT_TRUE(game::AssetRequestFactory::Create<eng::GameObject>("nothing", "a")->IsFinished());
}

}  // namespace
