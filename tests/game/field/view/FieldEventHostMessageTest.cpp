// The field event host's message sequences over the real message window, with a main field camera that
// maps world y to screen y on a 1080-pixel screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "game/ui/managers/ScreenHost.h"
#include "game/ui/message/MessageWindowFixture.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace {

using game::FieldEventHost;
using game::MessageWindowPresenter;

class FieldEventHostMessageTest : public MessageWindowFixture {
protected:
    FieldEventHostMessageTest() {
        LoadSampleData();
        game::MessageTable::Instance()->AddIfAbsent("test.field.one", "A field message.");
        game::MessageTable::Instance()->AddIfAbsent("test.field.two", "Another field message.");
        eng::Screen::SetDisplay(1920, 1080, {});
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        cameras->cameras.emplace_back(eng::GameObject::Create("Camera00")->AddComponent<eng::Camera>());
        // World y and screen y agree: the camera sees 1080 units upward from world 0.
        cameras->cameras[0]->orthographicSize = 540.0f;
        cameras->cameras[0]->transform()->set_position({960.0f, 540.0f, 0.0f});
        host.Init(&owner);
        host.SetMapQueries(&map);
        host.SetMapContext(&map);
    }
    ~FieldEventHostMessageTest() override { host.Dispose(); }

    // One frame of the window, then one update of the field's task queue.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            owner.Run(1);
        }
    }
    // The player reads the current message to its end and presses decide on it.
    void FinishMessage() {
        ASSERT_TRUE(RunUntil([] { return MessageWindowPresenter::Instance().IsInState8(); }));
        TapDecide();
        owner.Run(1);
    }
    bool RunQueueUntilDone(int limit = 20) {
        for (int i = 0; i < limit && !owner.tasks.back()->IsDone(); ++i)
            Step();
        return owner.tasks.back()->IsDone();
    }

    field_step_test::FakeOwner owner;
    field_step_test::FakeMap map;
    FieldEventHost host;
    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
};

// A point whose screen y is two thirds of the height (720 of 1080) or above puts the window at position 3,
// one pixel lower at 1.
TEST_F(FieldEventHostMessageTest, ThePointsScreenHeightPlacesTheWindowAboveOrBelow) {
    const struct {
        float y;
        int placement;
    } cases[] = {{720.0f, 3}, {719.0f, 1}, {0.0f, 1}, {1079.0f, 3}, {2000.0f, 3}, {-50.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(FieldEventHost::MessagePlacement({100.0f, c.y, 0.0f}), c.placement);
    }
    auto task =
        game::CoroutineTask::Create(FieldEventHost::MessageRoutine("test.field.one", {0, 720, 0}, true));
    task->Start();
    task->Update();
    EXPECT_TRUE(presenter.IsOpen());
    EXPECT_EQ(window->GetPositionCode(), 3);
    EXPECT_EQ(presenter.GetCurrentKey(), "test.field.one");
}

// The routine waits while the window is open; once the player has closed the message it closes the window
// only with its close flag, and ends one update later.
TEST_F(FieldEventHostMessageTest, TheMessageRoutineWaitsForTheWindowAndClosesItOnlyWithItsFlag) {
    for (const bool closeFlag : {true, false}) {
        SCOPED_TRACE(closeFlag);
        auto task = game::CoroutineTask::Create(
            FieldEventHost::MessageRoutine("test.field.one", {0, 100, 0}, closeFlag));
        task->Start();
        task->Update();
        EXPECT_EQ(window->GetPositionCode(), 1);
        ASSERT_TRUE(RunUntil([] { return MessageWindowPresenter::Instance().IsInState8(); }));
        for (int i = 0; i < 5; ++i)
            task->Update();
        EXPECT_FALSE(task->IsDone()) << "the message waits for the player";
        TapDecide();
        ASSERT_FALSE(presenter.IsOpen());
        task->Update();
        EXPECT_FALSE(task->IsDone()) << "one update more after the window closed";
        EXPECT_EQ(presenter.GetCurrentKey(), closeFlag ? "" : "test.field.one");
        task->Update();
        EXPECT_TRUE(task->IsDone());
    }
}

// The message sequence: the event state, the message with the substitute of the id standing in for the
// player (none for id 0), walking again once the message is closed.
TEST_F(FieldEventHostMessageTest, AMessageAtAPositionSwapsInTheSubstituteOnlyForAnId) {
    auto* player = field_step_test::MakeActor({40, 24, 0});
    player->SetFacing({-1, 0}, false);
    player->gameObject()->set_layer(11);
    map.player = player;
    auto* substitute = field_step_test::MakeActor({8, 8, 0});
    substitute->FadeOut(0.0f);
    map.sceneObjects[4] = substitute->gameObject();

    host.ShowMessageAt("test.field.one", {0, 900, 0}, 0);
    EXPECT_EQ(owner.states, (std::vector<int>{FieldEventHost::kStateEvent}));
    Step();
    EXPECT_TRUE(presenter.IsOpen());
    EXPECT_EQ(window->GetPositionCode(), 3);
    EXPECT_TRUE(player->gameObject()->activeSelf()) << "id 0: no swap";
    FinishMessage();
    ASSERT_TRUE(RunQueueUntilDone());
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);
    EXPECT_EQ(presenter.GetCurrentKey(), "") << "the sequence closes its message";
    EXPECT_FALSE(substitute->gameObject()->activeSelf());

    host.ShowMessageAt("test.field.two", {0, 100, 0}, 4);
    Step();
    EXPECT_TRUE(substitute->gameObject()->activeSelf());
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_EQ(substitute->transform()->position(), player->transform()->position());
    EXPECT_EQ(substitute->GetFacing(), player->GetFacing());
    EXPECT_EQ(substitute->gameObject()->layer(), 11);
    Step(2);
    EXPECT_EQ(presenter.GetCurrentKey(), "test.field.two");
    EXPECT_EQ(window->GetPositionCode(), 1);
    FinishMessage();
    ASSERT_TRUE(RunQueueUntilDone());
    EXPECT_TRUE(player->gameObject()->activeSelf()) << "they change back after the message";
    EXPECT_FALSE(substitute->gameObject()->activeSelf());
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);

    // Without the player nothing changes places; the message still shows.
    map.player = nullptr;
    host.ShowMessageAt("test.field.one", {0, 100, 0}, 4);
    Step(3);
    EXPECT_EQ(presenter.GetCurrentKey(), "test.field.one");
    FinishMessage();
    ASSERT_TRUE(RunQueueUntilDone());
    EXPECT_FALSE(substitute->gameObject()->activeSelf());
}

// A map object's guide with a message before and after: the event state for the first message, the guide's
// after it, the event state for the closing message, the end mode last.
TEST_F(FieldEventHostMessageTest, AGuideBetweenTwoMessagesChangesModeAroundEachOfThem) {
    auto* guides = eng::GameObject::Create("UiManagers")->AddComponent<game::GuideWindowManager>();
    host.ShowGuideSequence(7, "test.field.one", "test.field.two", {0, 100, 0}, 3);
    EXPECT_EQ(owner.states, (std::vector<int>{FieldEventHost::kStateEvent}));
    Step(5);
    EXPECT_FALSE(guides->IsHeld()) << "the guide waits for the opening message";
    EXPECT_EQ(presenter.GetCurrentKey(), "test.field.one");
    FinishMessage();
    ASSERT_TRUE(RunUntil([this] {
        owner.Run(1);
        return presenter.GetCurrentKey() == "test.field.two";
    }));
    EXPECT_EQ(owner.states, (std::vector<int>{8, 9, 8}));
    FinishMessage();
    ASSERT_TRUE(RunQueueUntilDone());
    EXPECT_EQ(owner.states, (std::vector<int>{8, 9, 8, 3}));
}

// The screen sequence shows its message in the event state, walks again, then opens the held screen.
TEST_F(FieldEventHostMessageTest, TheScreenSequenceShowsItsMessageBeforeTheScreen) {
    int opened = 0;
    auto* holder = eng::GameObject::Create("Screen");
    holder->SetActive(false);
    game::ScreenHost::Instance().Hold(holder, [&] { ++opened; });
    host.ShowMessagesThenScreen("", "test.field.two", {0, 100, 0});
    EXPECT_TRUE(owner.states.empty()) << "no first message: the mode changes only as the second one starts";
    Step(3);
    EXPECT_EQ(owner.states, (std::vector<int>{FieldEventHost::kStateEvent}));
    EXPECT_EQ(opened, 0);
    FinishMessage();
    Step(3);
    EXPECT_EQ(owner.states, (std::vector<int>{8, 3, 10}));
    EXPECT_EQ(opened, 1);
    Step(5);
    EXPECT_EQ(owner.states.back(), FieldEventHost::kStateScreen) << "the field waits while the screen shows";
    game::ScreenHost::Instance().Close();
    ASSERT_TRUE(RunQueueUntilDone());
    EXPECT_EQ(owner.states, (std::vector<int>{8, 3, 10, 3})) << "the screen closed: the field walks again";
}

// Two messages with no screen held: each message in the event state, then the screen's state, one warning
// that nothing opens, and the field walks again (it does not stay in the screen's state).
TEST_F(FieldEventHostMessageTest, TheScreenSequenceWithNoScreenHeldWalksAgainAfterItsMessages) {
    game::ScreenHost::Instance().Hold(nullptr, nullptr);
    host.ShowMessagesThenScreen("test.field.one", "test.field.two", {0, 100, 0});
    Step(3);
    EXPECT_EQ(presenter.GetCurrentKey(), "test.field.one");
    FinishMessage();
    ASSERT_TRUE(RunUntil([this] {
        owner.Run(1);
        return presenter.GetCurrentKey() == "test.field.two";
    }));
    FinishMessage();
    ASSERT_TRUE(RunQueueUntilDone());
    EXPECT_EQ(owner.states, (std::vector<int>{8, 8, 3, 10, 3}));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "ScreenHost: no menu screen is held"), 1u);
}

}  // namespace
