/*
 * Drives scene loading and unloading frame by frame and compares the result with a log of
 * lifecycle calls. The fixture registers three scenes, and the builder of each makes two objects
 * with a marker component. A marker writes its object's name, the callback and the frame number
 * into the vector behind g_events. Tests boot a scene or start an asynchronous operation, advance
 * with Frames, then read the operation, the scene manager and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace eng {

namespace {

// Points at the events vector of the running fixture, because AddComponent creates markers without
// arguments. It is null while no fixture is alive.
std::vector<std::string>* g_events = nullptr;

class SceneMarker : public MonoBehaviour {
public:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // An entry reads like "TitleA.Awake@0". The null check matters at teardown: ~SceneTest
        // clears the pointer before the vector dies, so a marker destroyed after that writes
        // nothing.
        if (g_events)
            g_events->push_back(gameObject()->name() + "." + what + "@" + std::to_string(Time::frameCount()));
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        g_events = &events;
        for (const char* name : {"Title", "Field", "Overlay"}) {
            // The builder runs when the scene loads, long after this loop, so it copies the name
            // pointer (a string literal that stays valid) and reaches the fixture through this.
            SceneCatalog::Register(std::string("scenes/") + name + ".scene", [name, this](Scene) {
                // Every object of a scene exists before the first Awake runs.
                auto* a = GameObject::Create(std::string(name) + "A");
                a->AddComponent<SceneMarker>();
                seenAtBuild.push_back(GameObject::Find(std::string(name) + "B") == nullptr);
                GameObject::Create(std::string(name) + "B")->AddComponent<SceneMarker>();
            });
        }
    }
    ~SceneTest() override { g_events = nullptr; }

    std::vector<std::string> events;
    std::vector<bool> seenAtBuild;
};

using Events = std::vector<std::string>;

TEST_F(SceneTest, BootLoadsTheFirstSceneAtOnce) {
    host.Boot("scenes/Title.scene");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
    EXPECT_EQ(events, (Events{"TitleA.Awake@0", "TitleB.Awake@0"}));
    // Awake ran inside Boot at frame 0, while Start waits for the first frame that runs.
    Frames(1);
    EXPECT_EQ(events.back(), "TitleB.Start@1");
}

TEST_F(SceneTest, AdditiveLoadCompletesOnTheNextFrameAndLeavesTheActiveSceneAlone) {
    host.Boot("scenes/Title.scene");
    Frames(1);
    events.clear();
    auto op = SceneManager::LoadSceneAsync("scenes/Overlay.scene", LoadSceneMode::Additive);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("OverlayA"), nullptr);
    // This is frame 2: the scene is built here, and both Awake calls come before the first Start,
    // all in the same frame.
    Frames(1);
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(op->scene.name(), "Overlay");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
    EXPECT_EQ(events,
              (Events{"OverlayA.Awake@2", "OverlayB.Awake@2", "OverlayA.Start@2", "OverlayB.Start@2"}));
    // One entry per build, Title at boot and Overlay now.
    EXPECT_EQ(seenAtBuild, (std::vector<bool>{true, true}));
    // Objects made with no parent land in the active scene.
    EXPECT_EQ(GameObject::Create("loose")->scene(), SceneManager::GetActiveScene());
}

TEST_F(SceneTest, SingleLoadReplacesEveryOtherSceneButTheSurvivors) {
    host.Boot("scenes/Title.scene");
    Object::DontDestroyOnLoad(GameObject::Find("TitleB"));
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> titleA = GameObject::Find("TitleA");
    Frames(30);
    events.clear();
    SceneManager::LoadSceneAsync("scenes/Field.scene");
    Frames(1);
    EXPECT_FALSE(titleA);
    EXPECT_NE(GameObject::Find("TitleB"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Field");
    // TitleB lives on, yet the count is one, so survivors do not keep their old scene counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(events.front(), "TitleA.OnDestroy@31");
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsOnALaterFrame) {
    host.Boot("scenes/Title.scene");
    auto load = SceneManager::LoadSceneAsync("scenes/Overlay.scene", LoadSceneMode::Additive);
    Frames(1);
    Ref<GameObject> overlayA = GameObject::Find("OverlayA");
    auto unload = SceneManager::UnloadSceneAsync(load->scene);
    // The call only starts the unload, so the objects are still alive until a frame runs.
    EXPECT_TRUE(overlayA);
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(overlayA);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // The last scene cannot go.
    auto last = SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
    Frames(1);
    EXPECT_TRUE(last->failed());
    EXPECT_NE(GameObject::Find("TitleA"), nullptr);
}

TEST_F(SceneTest, UnknownAddressFailsWithAnExceptionEntryInsteadOfHanging) {
    auto op = SceneManager::LoadSceneAsync("scenes/Nowhere.scene");
    // The exception is logged during the call itself; the operation reports done and failed only
    // after the next frame.
    EXPECT_EQ(console().Count(LogType::Exception, "Nowhere"), 1u);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_THROW(SceneCatalog::Register("scenes/Title.scene", [](Scene) {}), ArgumentException);
}

TEST_F(SceneTest, CompletionSubscribersFireOnceAndLateOnesAtOnce) {
    auto op = SceneManager::LoadSceneAsync("scenes/Field.scene", LoadSceneMode::Additive);
    int calls = 0;
    op->OnCompleted([&](AsyncOperation&) { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, 1);
    // The operation is already done, so this callback runs inside OnCompleted and no frame is
    // needed. The first one is not called again: 1 + 1 = 2.
    op->OnCompleted([&](AsyncOperation&) { ++calls; });
    EXPECT_EQ(calls, 2);
}

}  // namespace

}  // namespace eng
