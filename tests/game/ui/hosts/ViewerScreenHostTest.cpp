/*
 * Tests a host that loads a viewer screen, or takes one attached by hand, and forwards opening,
 * closing and ticks to it. Loading sets the viewer up, resets it and then runs the caller's
 * callback, which also runs when no viewer could be made. The stub viewer records what reaches it,
 * and the tests compare that with the host's answers.
 */
#include "game/ui/hosts/ViewerScreenHost.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/ui/hosts/IViewerScreen.h"
#include "game/ui/hosts/NamedPrefabFixture.h"
#include "support/EngineTest.h"

namespace {

using game::ViewerScreenHost;

class StubViewer final : public eng::MonoBehaviour, public game::IViewerScreen {
public:
    void SetUp() override { calls.emplace_back("set up"); }
    void Reset() override { calls.emplace_back("reset"); }
    void Open(std::any data, std::int32_t v) override {
        shown = true;
        value = v;
        // The data is kept as it came, in its std::any, so the stub takes pages of whatever type a
        // test passes.
        held = std::move(data);
    }
    void Close() override {
        shown = false;
        // Letting go of the data here lets a test see that the host's close reached the viewer.
        held.reset();
    }
    void Tick() override { ++ticks; }
    bool IsShown() const override { return shown; }
    std::string TypeName() const override { return "StubViewer"; }

    bool shown = false;
    std::int32_t value = 0;
    std::any held;
    int ticks = 0;
    std::vector<std::string> calls;
};

class ViewerScreenHostTest : public EngineTest {
protected:
    // The host starts with a parent but no screen, so each test chooses between attaching one and
    // loading it.
    ViewerScreenHostTest() {
        screens = eng::GameObject::CreateUI("Hosts")->AddComponent<ViewerScreenHost>();
        screens->parent = eng::GameObject::CreateUI("Parent")->transform();
    }
    ViewerScreenHost* screens = nullptr;
};

TEST_F(ViewerScreenHostTest, AViewerThatCannotLoadEndsTheLoadWithAnErrorAndStillCallsBack) {
    EXPECT_THROW(screens->Open(1, 2), eng::NullReferenceException) << "no screen yet";
    bool done = false;
    eng::Coroutine running = screens->StartCoroutine(screens->LoadRoutineWith([&] { done = true; }));
    // A load that cannot succeed must still finish within 60 frames, or a caller waiting for it
    // would never go on.
    ASSERT_TRUE(host.RunUntil([&] { return running.IsFinished(); }, 60)) << "the load does not hang";
    EXPECT_TRUE(done);
    // Loaded means that the load has ended. The screen is null all the same, so a caller has to
    // check both.
    EXPECT_TRUE(screens->IsLoaded());
    EXPECT_EQ(screens->screen(), nullptr);
    EXPECT_GE(console().Count(eng::LogType::Error, "ViewerScreenHost"), 1u);
    screens->Tick();  // no screen: nothing
}

TEST_F(ViewerScreenHostTest, TheHostForwardsToItsScreenAndTicksItWheneverThereIsOne) {
    eng::GameObject* made = eng::GameObject::CreateUI("Viewer");
    auto* viewer = made->AddComponent<StubViewer>();
    // Attach returns the screen it found on the object, here the very stub added above.
    ASSERT_EQ(screens->Attach(made), viewer);
    screens->Tick();
    EXPECT_EQ(viewer->ticks, 1) << "ticked while closed too";
    // The text is wrapped in std::string because a bare literal would be held in the std::any as a
    // const char pointer.
    screens->Open(std::string("page"), 4);
    EXPECT_TRUE(screens->IsOpen());
    EXPECT_EQ(viewer->value, 4);
    screens->Close();
    EXPECT_FALSE(screens->IsOpen());
    EXPECT_FALSE(viewer->held.has_value());
    // The host is not told of this. It has to notice by itself that its screen is gone and answer
    // null.
    eng::Object::DestroyImmediate(made);
    EXPECT_EQ(screens->screen(), nullptr) << "a destroyed screen is no screen";
}

class ViewerScreenLoadTest : public NamedPrefabFixture {};

TEST_F(ViewerScreenLoadTest, TheNamedPrefabIsMadeUnderTheParentSetUpAndResetThenTheCallbackRuns) {
    eng::ComponentCopiers::RegisterParts<StubViewer>({});
    NamePrefabs(
        ViewerScreenHost::kPrefabGroup,
        {{ViewerScreenHost::kPrefabKey, [](eng::GameObject* root) { root->AddComponent<StubViewer>(); }}});
    auto* screens = eng::GameObject::CreateUI("Hosts")->AddComponent<ViewerScreenHost>();
    screens->parent = eng::GameObject::CreateUI("Parent")->transform();
    bool done = false;
    ASSERT_TRUE(RunToEnd(screens, screens->LoadRoutineWith([&] { done = true; })));
    auto* viewer = dynamic_cast<StubViewer*>(screens->screen());
    ASSERT_NE(viewer, nullptr);
    // The order matters here: the viewer is set up first and reset after that, each once.
    EXPECT_EQ(viewer->calls, (std::vector<std::string>{"set up", "reset"}));
    EXPECT_EQ(viewer->transform()->parent(), screens->parent->transform());
    EXPECT_TRUE(done);
    EXPECT_TRUE(screens->IsLoaded());
    // Loading only prepares the viewer, and showing it is left to a later Open.
    EXPECT_FALSE(screens->IsOpen());
}

}  // namespace
