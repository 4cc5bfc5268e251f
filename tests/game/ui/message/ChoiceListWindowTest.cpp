/*
 * Drives the choice list window directly and through its presenter, stepping frames by hand, and
 * checks its states, the picked index and its two list views. Showing and closing are requests
 * that the next Step turns into a state, so most checks follow a step. The standard list is made
 * during set-up, while the window list must be prepared before anything can be shown in it. A
 * decide travels from the scripted key through the panel to the window, which writes the index to
 * the script variables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/ui/message/ChoiceListPresenter.h"
#include "game/ui/message/ChoiceWindowFixture.h"

namespace {

using game::ChoiceListPresenter;
using game::ChoiceListWindow;

class ChoiceListWindowTest : public ChoiceWindowFixture {
protected:
    // Waits for the views because the tests dereference the standard list through Panel. A fatal
    // ASSERT_TRUE cannot be used in a constructor, so a failed wait is recorded and the test body
    // still runs.
    ChoiceListWindowTest() {
        SetUpWindows();
        EXPECT_TRUE(ViewsMade());
    }
    // Makes all the calls before a frame runs, so that they overlap in one load. The two extra
    // frames let late or repeated callbacks show up in the count; when the list already exists,
    // the wait ends at once and only those frames run.
    int PrepareAndCount(int calls) {
        int done = 0;
        for (int i = 0; i < calls; ++i)
            ChoiceListPresenter::Instance().PrepareWindowList([&done] { ++done; });
        RunUntil([this] { return list->windowList() != nullptr; }, 30);
        Frames(2);
        return done;
    }
};

TEST_F(ChoiceListWindowTest, ShowAndCloseInOneFrameGoStraightToTheEndState) {
    list->ShowList({"a", "b"});
    list->Close();
    // Nothing has been stepped yet, so the close has not taken effect.
    EXPECT_TRUE(list->IsShown());
    Step();
    EXPECT_EQ(list->CurrentState(), ChoiceListWindow::kEnd);
    EXPECT_FALSE(list->IsShown());
    EXPECT_FALSE(Panel(list->standardList()).onDecide) << "the select state never opened the list";
}

TEST_F(ChoiceListWindowTest, ADecideWritesTheIndexAndTheEndStateHidesTheList) {
    list->ShowList({"a", "b", "c"});
    Step();
    ASSERT_EQ(list->CurrentState(), ChoiceListWindow::kSelect);
    EXPECT_TRUE(Panel(list->standardList()).gameObject()->activeSelf());
    // Row 1 is neither the first nor the last of three, so the result cannot come from a default
    // of 0.
    Panel(list->standardList()).Select(1);
    DecideInNextStep();
    EXPECT_EQ(ChoiceResult(), 1);
    EXPECT_EQ(list->CurrentState(), ChoiceListWindow::kEnd) << "entered in the step that decided";
    EXPECT_FALSE(list->IsShown());
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_FALSE(Panel(list->standardList()).gameObject()->activeSelf());
}

TEST_F(ChoiceListWindowTest, TheWindowListLoadsOnDemandAndEveryWaitingCallerHearsOfIt) {
    ChoiceListPresenter& presenter = ChoiceListPresenter::Instance();
    presenter.ShowAtWindow({"a"});
    EXPECT_FALSE(presenter.IsShown()) << "nothing without the window list";
    EXPECT_EQ(list->RequestedState(), ChoiceListWindow::kIdle);
    EXPECT_EQ(presenter.GetSelectedIndex(), 0);

    EXPECT_EQ(PrepareAndCount(2), 2) << "a second call while the first loads waits on its own";
    ASSERT_NE(list->windowList(), nullptr);
    EXPECT_EQ(PrepareAndCount(1), 0) << "with the list there nothing calls back";

    // The UI camera, moved so that a screen point differs from the world point.
    auto* camera = eng::GameObject::Create("UiCamera")->AddComponent<eng::Camera>();
    camera->transform()->set_position({100.0f, 50.0f, -10.0f});
    // Answers for the UI camera's entry alone; a request for another entry gets null.
    game::SceneRootHooks::Current().camera = [camera](std::int32_t entry) {
        return entry == game::SceneRootHooks::kUiCameraEntry ? camera : nullptr;
    };
    Show("Pick one.");
    presenter.ShowAtWindow({"x", "y"});
    Step();
    EXPECT_EQ(list->current(), list->windowList());
    EXPECT_TRUE(presenter.IsShown());
    const eng::Vector3 screen = camera->WorldToScreenPoint(window->GetListAnchor()->position());
    const eng::Vector3 placed = Panel(list->windowList()).transform()->position();
    EXPECT_EQ(placed.x, screen.x) << "at the anchor's screen point";
    EXPECT_EQ(placed.y, screen.y);
    presenter.Close();
    Step();
    EXPECT_FALSE(presenter.IsShown());

    presenter.DestroyWindowList();
    Frames(1);
    EXPECT_EQ(list->windowList(), nullptr);
    // The window list was also the current one, so both pointers must be cleared when it is
    // destroyed.
    EXPECT_EQ(list->current(), nullptr);
}

// Leaves set-up to the test, which needs the windows without their registered panels.
class ChoiceListWindowLoadTest : public ChoiceWindowFixture {};

TEST_F(ChoiceListWindowLoadTest, AWindowListThatCannotLoadEndsTheWaitWithOneErrorNamingGroupAndName) {
    struct Case {
        std::string group;
        std::string error;
    };
    SetUpWindows(false);
    // The two groups fail at different stages: the first is not found in the registry table, the
    // second is found but its load fails.
    for (const Case& c :
         {Case{"ui_no_such_group",
               "'ChoiceWindowList' of group 'ui_no_such_group' cannot "
               "load: the registry table lacks it"},
          Case{ChoiceListWindow::kWindowListGroup,
               "'ChoiceWindowList' of group 'ui_choice_list' cannot load: the load failed"}}) {
        list->group = c.group;
        int done = 0;
        list->PrepareWindowListAsync([&done] { ++done; });
        Frames(10);
        // An exact count of one after ten frames shows that the error is not repeated while the
        // window goes on running.
        EXPECT_EQ(console().Count(eng::LogType::Error, c.error), 1u) << c.group;
        EXPECT_EQ(done, 0);
        EXPECT_EQ(list->windowList(), nullptr);
        list->ShowListAtWindow({"a"});
        EXPECT_FALSE(list->IsShown());
        EXPECT_EQ(list->RequestedState(), ChoiceListWindow::kIdle);
    }
}

}  // namespace
