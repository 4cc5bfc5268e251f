/*
 * Drives a list panel launcher over a recording panel, registered under the prefab name that the
 * launcher loads. The panel turns up some time after Open, so the tests run frames until it holds
 * a finish callback and then call that callback by hand. What follows depends on the launcher's
 * continuation: with one set it runs and the launcher stays busy, without one the panel is closed.
 * The call log on the panel shows the order in which the launcher reached it.
 */
#include "game/ui/managers/ListPanelLauncher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Instantiate.h"
#include "game/ui/managers/HostedListPanel.h"
#include "game/ui/widgets/CursorFixture.h"

namespace {

using game::ListPanelLauncher;

// A list panel that records what its launcher calls and finishes when told.
class RecordingListPanel final : public game::HostedListPanel {
public:
    void Initialize() override { calls.emplace_back("initialize"); }
    void Open(bool flag, std::function<void()> onFinished) override {
        calls.push_back(flag ? "open true" : "open false");
        // Kept instead of called, so that a test decides when the panel finishes; a non-empty
        // finish also tells the tests that Open has arrived.
        finish = std::move(onFinished);
    }
    void Close() override { calls.emplace_back("close"); }
    void Tick() override { ++ticks; }

    std::vector<std::string> calls;
    std::function<void()> finish;
    int ticks = 0;

    std::string TypeName() const override { return "RecordingListPanel"; }
};

// The launcher over the sample registry's first pick-list name, built as a recording panel.
class ListPanelLauncherTest : public CursorFixture {
protected:
    ListPanelLauncherTest() {
        eng::ComponentCopiers::RegisterParts<RecordingListPanel>({});
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup_panels/pick_list",
                                     [](eng::GameObject* root) { root->AddComponent<RecordingListPanel>(); });
        eng::GameObject* object = eng::GameObject::CreateUI("Launcher");
        // The object stays inactive while its fields are filled in, because waking up already uses
        // them: hideRoot is hidden at that moment.
        object->SetActive(false);
        launcher = object->AddComponent<ListPanelLauncher>();
        launcher->panelName = "pick_list";
        launcher->parent = eng::GameObject::CreateUI("Popups");
        launcher->hideRoot = eng::GameObject::CreateUI("Shown");
        object->SetActive(true);
    }
    // Opens as the party-rules caller does: the continuation and the suspend test right after the call.
    void OpenLikeTheCaller() {
        // The continuation is assigned only after Open has returned, so the launcher has to look
        // it up when the panel finishes, not when it is opened.
        launcher->Open(true);
        launcher->continuation = [this] { ++continued; };
        launcher->suspendPredicate = [this] { return suspended; };
    }
    // Null until the launcher has a panel, which is what the RunUntil conditions poll for.
    RecordingListPanel* Panel() const { return dynamic_cast<RecordingListPanel*>(launcher->panel()); }

    ListPanelLauncher* launcher = nullptr;
    int continued = 0;
    bool suspended = false;
};

TEST_F(ListPanelLauncherTest, TheCallersContinuationRunsOnFinishHoweverLongTheLoadTook) {
    EXPECT_FALSE(launcher->hideRoot->activeSelf()) << "hidden at wake-up";
    // The first pass has to load the panel, the second finds it already there; both must end with
    // one run of the continuation.
    for (const bool loadedFirst : {false, true}) {
        SCOPED_TRACE(loadedFirst);
        continued = 0;
        OpenLikeTheCaller();
        ASSERT_TRUE(host.RunUntil([this] { return Panel() != nullptr && Panel()->finish != nullptr; }, 20));
        EXPECT_TRUE(launcher->IsBusy());
        EXPECT_TRUE(launcher->hideRoot->activeSelf());
        EXPECT_EQ(Panel()->calls.back(), "open true");
        Panel()->finish();
        EXPECT_EQ(continued, 1);
        EXPECT_TRUE(launcher->IsBusy()) << "the continuation, not Close";
        // Cleared so that the next pass waits for its own Open instead of seeing the callback left
        // by this one.
        Panel()->finish = nullptr;
    }
    // The single close comes before the first open, when the panel is loaded. After that each Open
    // adds an initialize and open pair, and no close follows because the continuation takes its
    // place.
    EXPECT_EQ(Panel()->calls,
              (std::vector<std::string>{"close", "initialize", "open true", "initialize", "open true"}));
}

TEST_F(ListPanelLauncherTest, WithoutAContinuationTheFinishClosesAndTheSuspendTestHoldsTheTicks) {
    launcher->Open(false);
    ASSERT_TRUE(host.RunUntil([this] { return Panel() != nullptr && Panel()->finish != nullptr; }, 20));
    launcher->suspendPredicate = [this] { return suspended; };
    // The predicate answers false for this tick and true for the next, so the panel counts one of
    // the two.
    launcher->Tick();
    suspended = true;
    launcher->Tick();
    EXPECT_EQ(Panel()->ticks, 1);
    Panel()->finish();
    EXPECT_FALSE(launcher->IsBusy());
    EXPECT_FALSE(launcher->hideRoot->activeSelf());
    EXPECT_EQ(Panel()->calls.back(), "close");
}

TEST_F(ListPanelLauncherTest, APanelThatCanNeverLoadIsOneErrorAndAnOpenFinishesAtOnce) {
    launcher->panelName = "no_such_panel";
    OpenLikeTheCaller();
    Frames(3);
    EXPECT_TRUE(launcher->HasFailed());
    EXPECT_EQ(console().Count(eng::LogType::Error, "'no_such_panel' of group 'ui_popup_panels'"), 1u);
    EXPECT_FALSE(launcher->IsBusy());
    launcher->Open(true);
    Frames(1);
    // The shorter text matches an error about this panel in other wording too, so a second report
    // would be counted even if it were phrased differently.
    EXPECT_EQ(console().Count(eng::LogType::Error, "'no_such_panel'"), 1u) << "not reported again";
    EXPECT_FALSE(launcher->IsBusy());
}

}  // namespace
