/*
 * Drives ActorWindowHost through load, request, open, tick and release, with a stub window that
 * records what the host hands it. LoadRoutine makes the window and its icon set from two named
 * prefabs, so it has to run to its end before a request can be opened. SetRequest stores the
 * request, the actor and the entries, and Open passes them on with two callbacks. After that the
 * host's Tick notices a closed window and completes, while the window's own close callback
 * cancels.
 */
#include "game/ui/managers/ActorWindowHost.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/ui/hosts/NamedPrefabFixture.h"
#include "game/ui/managers/IActorWindow.h"
#include "game/ui/managers/IFacingSource.h"
#include "game/ui/managers/SpriteIconSet.h"

namespace {

using game::ActorWindowHost;

// Stands in for the real window and is found on the loaded prefab as a component. It keeps each
// argument in a public field, and tests write open by hand to imitate a window that has closed
// itself.
class StubActorWindow final : public eng::MonoBehaviour, public game::IActorWindow {
public:
    void SetUp(game::SpriteIconSet* set, std::function<void()> onClose) override {
        icons = set;
        close = std::move(onClose);
    }
    void Open(const std::any& request, eng::Vector2 at, eng::Vector2 heading,
              const std::vector<std::any>& list) override {
        open = true;
        // The cast throws std::bad_any_cast for anything but an int, so requests in these tests
        // have to be plain ints.
        asked = std::any_cast<int>(request);
        position = at;
        facing = heading;
        entries = list.size();
    }
    void Tick() override { ++ticks; }
    void Release() override { released = true; }
    bool IsOpen() const override { return open; }
    std::string TypeName() const override { return "StubActorWindow"; }

    game::SpriteIconSet* icons = nullptr;
    std::function<void()> close;
    bool open = false;
    bool released = false;
    int asked = 0;
    eng::Vector2 position{0.0f, 0.0f};
    eng::Vector2 facing{0.0f, 0.0f};
    std::size_t entries = 0;
    int ticks = 0;
};

class ActorBesideWindow final : public eng::MonoBehaviour, public game::IFacingSource {
public:
    // Straight down, a value that differs from the stub's initial facing of 0, 0, so the heading
    // check fails if the host passes nothing.
    eng::Vector3 GetFacing() const override { return {0.0f, -1.0f, 0.0f}; }
    std::string TypeName() const override { return "ActorBesideWindow"; }
};

class ActorWindowHostTest : public NamedPrefabFixture {
protected:
    ActorWindowHostTest() {
        NamePrefabs(
            "ui_system",
            {{"ActorWindow", [](eng::GameObject* root) { root->AddComponent<StubActorWindow>(); }},
             {"ActorIconSet", [](eng::GameObject* root) { root->AddComponent<game::SpriteIconSet>(); }}});
        windows = eng::GameObject::CreateUI("Hosts")->AddComponent<ActorWindowHost>();
        windows->parent = eng::GameObject::CreateUI("Parent")->transform();
        eng::GameObject* body = eng::GameObject::Create("Actor");
        // Three different numbers show which coordinates reach the window: x 3 and y 4 are
        // expected there, and z has no place in its Vector2.
        body->transform()->set_localPosition({3.0f, 4.0f, 5.0f});
        actor = body->AddComponent<ActorBesideWindow>();
    }
    // Gives null both before loading and after Release, because dynamic_cast of a null pointer is
    // null.
    StubActorWindow* Window() const { return dynamic_cast<StubActorWindow*>(windows->window()); }
    void OpenFor(int request) {
        // The request comes first because Open takes only the two callbacks and shows whatever was
        // set last.
        windows->SetRequest(request, actor, {std::any(1), std::any(2)});
        windows->Open([this] { ++completions; }, [this] { ++cancels; });
    }

    ActorWindowHost* windows = nullptr;
    ActorBesideWindow* actor = nullptr;
    int completions = 0;
    int cancels = 0;
};

TEST_F(ActorWindowHostTest, LoadingMakesTheWindowAndItsIconSetUnderTheParentAndConnectsThem) {
    windows->Tick();  // no window yet: nothing
    ASSERT_TRUE(RunToEnd(windows, windows->LoadRoutine()));
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(windows->iconSet(), nullptr);
    EXPECT_EQ(Window()->icons, windows->iconSet());
    EXPECT_TRUE(windows->iconSet()->sprites.has_value()) << "built";
    EXPECT_EQ(Window()->transform()->parent(), windows->parent->transform());
    EXPECT_EQ(windows->iconSet()->transform()->parent(), windows->parent->transform());

    windows->Release();
    EXPECT_EQ(windows->window(), nullptr);
    EXPECT_EQ(windows->iconSet(), nullptr);
    EXPECT_FALSE(windows->IsOpen());
}

TEST_F(ActorWindowHostTest, TheWindowOpensBesideTheActorAndItsCloseRunsTheCompletionOnce) {
    ASSERT_TRUE(RunToEnd(windows, windows->LoadRoutine()));
    // This request with three entries is replaced by OpenFor before it is opened, so two entries,
    // not five, must arrive.
    windows->SetRequest(1, actor, {std::any(1), std::any(2), std::any(3)});
    OpenFor(9);
    EXPECT_EQ(Window()->asked, 9);
    EXPECT_EQ(Window()->entries, 2u) << "the old entries went";
    EXPECT_EQ(Window()->position.x, 3.0f);
    EXPECT_EQ(Window()->position.y, 4.0f);
    EXPECT_EQ(Window()->facing.y, -1.0f);
    EXPECT_TRUE(windows->IsOpen());
    windows->Tick();
    EXPECT_EQ(completions, 0);

    Window()->open = false;
    for (int frame = 0; frame < 4; ++frame)
        windows->Tick();
    EXPECT_EQ(completions, 1) << "once, however many frames follow";
    // One tick while open and four after closing make 5: the host goes on ticking a closed window,
    // though the completion has already been used up.
    EXPECT_EQ(Window()->ticks, 5);
    EXPECT_EQ(cancels, 0);
}

TEST_F(ActorWindowHostTest, TheWindowsOwnCloseCancelsAndDoneCompletesEachOnce) {
    ASSERT_TRUE(RunToEnd(windows, windows->LoadRoutine()));
    OpenFor(1);
    Window()->close();
    // The close callback does not change the stub's open flag, so it is cleared here. The next
    // Tick then sees a closed window, which would complete if the cancel had left the completion
    // in place.
    Window()->open = false;
    windows->Tick();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completions, 0) << "a cancel drops the completion";

    OpenFor(2);
    windows->OnDone();
    windows->OnDone();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cancels, 1);

    EXPECT_THROW(windows->SetRequest(0, nullptr, {}), eng::NullReferenceException);
    EXPECT_THROW(windows->SetRequest(0, windows, {}), eng::ArgumentException) << "a host does not face";
}

TEST_F(ActorWindowHostTest, APrefabWithoutTheWindowIsOneErrorAndNothingIsKept) {
    // Naming the prefabs again replaces the fixture's set. The icon set can still be made here,
    // yet the host must give it up too when the window component is missing.
    NamePrefabs("ui_system",
                {{"ActorWindow", [](eng::GameObject*) {}},
                 {"ActorIconSet", [](eng::GameObject* root) { root->AddComponent<game::SpriteIconSet>(); }}});
    ASSERT_TRUE(RunToEnd(windows, windows->LoadRoutine()));
    EXPECT_EQ(windows->window(), nullptr);
    EXPECT_EQ(windows->iconSet(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "give no actor window"), 1u);
    EXPECT_THROW(windows->Open(nullptr, nullptr), eng::NullReferenceException);
}

}  // namespace
