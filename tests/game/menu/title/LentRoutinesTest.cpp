// What screens lend one another: the UI scene root's return callback through its invoker and forwarder, the
// wait for a scene set's preload, and the list and row actions.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/menu/title/LentClosures.h"
#include "game/menu/title/PreloadWait.h"
#include "game/menu/title/ReturnCallbackForwarder.h"
#include "game/menu/title/SceneReturnInvoker.h"
#include "game/state/party/PartyRules.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneTestSupport.h"
#include "game/ui/managers/UiSceneRoot.h"
#include "support/EngineTest.h"

namespace lent_routines_test {
namespace {

using game::UiSceneRoot;

class LentRoutinesTest : public EngineTest {};

TEST_F(LentRoutinesTest, TheInvokerRunsTheCallbackSetLastAndTheForwarderHandsItOnUnlessDone) {
    // The first callback adds 1 and the second adds 10, so the total tells which one ran: 1, then
    // 11, then 21.
    int returned = 0;
    game::title::SceneReturnInvoker{}();  // the default: nothing to return to, and nothing fails
    // The callback sits in a slot reached through a static call and captures a local by reference.
    // It must be reset before the test returns, which the last block does.
    UiSceneRoot::ReturnCallback() = [&returned] { ++returned; };
    game::title::SceneReturnInvoker invoke;
    invoke();
    EXPECT_EQ(returned, 1);
    UiSceneRoot::ReturnCallback() = [&returned] { returned += 10; };
    invoke();
    EXPECT_EQ(returned, 11) << "read when called, not when the invoker was made";

    // The flag is shared with the forwarder, so setting it after the forwarder is made still takes
    // effect.
    auto done = std::make_shared<bool>(false);
    std::function<void()> back;
    const game::title::ReturnCallbackForwarder forward(done, [&back](std::function<void()> f) { back = f; });
    forward();
    ASSERT_TRUE(back);
    // Running the function that was handed over adds 10 more, so it leads to the return callback
    // currently set.
    back();
    EXPECT_EQ(returned, 21);
    // Emptied so that a second hand-over, which must not happen once the flag is set, would be
    // noticed.
    back = nullptr;
    *done = true;
    forward();
    EXPECT_FALSE(back) << "a finished screen keeps its own back action";

    UiSceneRoot::ResetReturnCallback();
    invoke();
    EXPECT_EQ(returned, 21) << "the default again";
}

class PreloadWaitTest : public scene_test::SceneFixture {};

TEST_F(PreloadWaitTest, WaitsWhileTheSetPreloadsThenRegistersItOnceAndEnds) {
    eng::Routine none = game::title::PreloadWaitRoutine();
    EXPECT_FALSE(none.MoveNext()) << "no scene set: nothing to wait for";

    // The order matters: the main set is started, the registry is given up to 30 frames to become
    // idle, and the load is completed. Then the controller is fetched and its preload begun.
    game::MainSceneSetController::StartMainMode();
    ASSERT_TRUE(host.RunUntil([&] { return Registry().IsIdle(); }, 30));
    Registry().CompleteLoad();
    auto main = Registry().GetCurrentControllerAs<game::MainSceneSetController>();
    ASSERT_NE(main, nullptr);
    main->StartPreload(0);
    ASSERT_TRUE(main->IsPreloading());
    // A snapshot of the keys before the wait starts; it must still match during the preload and
    // differ afterwards.
    const auto before = main->GetPreviousKeys();

    eng::Routine wait = game::title::PreloadWaitRoutine();
    int steps = 0;
    bool preloadingSeen = false;
    // The routine advances once per frame, as the frame is run inside the loop. The limit of 200
    // turns a wait that never ends into a failed assertion instead of a hang.
    while (wait.MoveNext() && steps < 200) {
        // Without this mark the test could pass with the preload already over at the first step,
        // and the check on the keys would never have run.
        preloadingSeen = preloadingSeen || main->IsPreloading();
        if (main->IsPreloading())
            EXPECT_EQ(main->GetPreviousKeys(), before) << "nothing registered while it loads";
        ++steps;
        Frames(1);
    }
    ASSERT_LT(steps, 200) << "the wait ends once the preload has";
    EXPECT_TRUE(preloadingSeen);
    EXPECT_FALSE(main->IsPreloading());
    ASSERT_TRUE(main->GetPreviousKeys().has_value());
    EXPECT_NE(main->GetPreviousKeys(), before) << "the loaded scenes are registered";
}

TEST_F(LentRoutinesTest, ListAndRowActionsActOnWhatTheyWereMadeWith) {
    const std::vector<int> known{1, 2};
    std::vector<int> output;
    // 2 and 1 are already in the known list and are skipped; 3 and 4 are not, so they are appended
    // in the order they came.
    const auto add = game::title::LentClosures::AddIfMissing(&known, &output);
    for (int value : {2, 3, 1, 4})
        add(value);
    EXPECT_EQ(output, (std::vector<int>{3, 4}));

    std::vector<std::string> noted;
    std::map<std::string, int> pending{{"a", 1}, {"b", 2}};
    // Running the action notes the key and removes it from the pending map. "z" was never pending:
    // it is still noted, and removing it changes nothing.
    game::title::LentClosures::TrackAdd(std::string("a"), &noted, &pending)();
    game::title::LentClosures::TrackAdd(std::string("z"), &noted, &pending)();
    EXPECT_EQ(noted, (std::vector<std::string>{"a", "z"}));
    EXPECT_EQ(pending, (std::map<std::string, int>{{"b", 2}}));

    eng::GameObject* holder = eng::GameObject::Create("Cursor");
    auto* cursor = holder->AddComponent<game::MenuCursor>();
    // The cursor starts on row 2, so the first click on row 4 is a click on another row and moves
    // it there. The second finds the cursor already on 4 and runs the action. Both clicks play the
    // sound, hence 2.
    cursor->SetIndex(2);
    int ran = 0;
    int sounds = 0;
    std::vector<std::int32_t> selected;
    const game::title::LentClosures::RowClick owner{cursor, [&ran] { ++ran; },
                                                    [&selected](std::int32_t i) { selected.push_back(i); },
                                                    [&sounds] { ++sounds; }};
    game::title::LentClosures::RowClickSelectOrRun(owner, 4)();
    EXPECT_EQ(cursor->Index(), 4);
    EXPECT_EQ(selected, std::vector<std::int32_t>{4});
    EXPECT_EQ(ran, 0) << "another row is selected, not run";
    game::title::LentClosures::RowClickSelectOrRun(owner, 4)();
    EXPECT_EQ(ran, 1) << "the selected row runs";
    EXPECT_EQ(selected.size(), 1u);
    EXPECT_EQ(sounds, 2);
}

TEST_F(LentRoutinesTest, ARuleChoiceSoundsThenRequestsItsKindsStateWhetherConfirmedOrCancelled) {
    using Kind = game::title::LentClosures::RuleChoiceKind;
    struct Case {
        Kind kind;
        std::int32_t state;
    };
    // Each kind has a fixed state to go back to: 3 for the first and 5 for the second.
    for (const Case& c : {Case{Kind::kFirst, 3}, Case{Kind::kSecond, 5}}) {
        std::int32_t requested = 0;
        std::vector<std::int32_t> sounds;
        const game::title::LentClosures::RuleChoice owner{
            &requested, [&sounds, &requested](std::int32_t id) {
                sounds.push_back(id);
                EXPECT_EQ(requested, 0) << "the sound plays before the state is asked for";
            }};
        game::title::LentClosures::RuleChoiceConfirm(owner, c.kind, 7)(1);
        EXPECT_EQ(requested, c.state);
        // Zeroed so that cancelling has to write the state itself, and so the order check in the
        // sound callback starts from 0 again.
        requested = 0;
        game::title::LentClosures::RuleChoiceCancel(owner, c.kind)();
        EXPECT_EQ(requested, c.state);
        // Confirming plays 2 and cancelling plays 902, whichever kind was chosen.
        EXPECT_EQ(sounds, (std::vector<std::int32_t>{2, 902}));
    }
    // Member 0 is refused by the first rule only; the screen still goes back to its state.
    EXPECT_FALSE(game::PartyRules::ApplyToMember1(0, 1));
    EXPECT_TRUE(game::PartyRules::ApplyToMember1(7, 1));
    EXPECT_TRUE(game::PartyRules::ApplyToMember2(0, 1));
    std::int32_t requested = 0;
    // An empty sound callback is accepted, and member 0, refused by the first rule, doesn't stop
    // state 3 from being requested.
    game::title::LentClosures::RuleChoiceConfirm({&requested, nullptr}, Kind::kFirst, 0)(2);
    EXPECT_EQ(requested, 3);
}

TEST_F(LentRoutinesTest, TheFlagAndPanelAccessorsReadTheScreensFieldWhenCalled) {
    bool flag = false;
    const auto access = game::title::LentClosures::FlagProperty(&flag);
    access.set(true);
    EXPECT_TRUE(flag);
    // The field is changed directly here, so a getter that remembered the last value set would
    // return true and fail.
    flag = false;
    EXPECT_FALSE(access.get());
    // Made without a field, the accessors still work: setting does nothing and reading gives
    // false.
    const auto none = game::title::LentClosures::FlagProperty(nullptr);
    none.set(true);
    EXPECT_FALSE(none.get());

    eng::Ref<game::MenuCursor> panel;
    // The action holds the address of the field and not the panel in it, so the field may still be
    // empty now but must outlive the action.
    const auto hide = game::title::LentClosures::HidePanelField(&panel);
    hide();  // no panel yet: nothing to hide, nothing fails
    eng::GameObject* holder = eng::GameObject::Create("Panel");
    panel = holder->AddComponent<game::MenuCursor>();
    ASSERT_TRUE(holder->activeSelf());
    hide();
    EXPECT_FALSE(holder->activeSelf()) << "the panel set after the action was made is the one hidden";
}

TEST_F(LentRoutinesTest, AnOptionRowClickTakesTheSelectedRowsValueAndOnlyMovesToAnother) {
    eng::GameObject* holder = eng::GameObject::Create("Cursor");
    auto* cursor = holder->AddComponent<game::MenuCursor>();
    cursor->SetIndex(1);
    std::vector<std::string> calls;
    game::title::LentClosures::OptionRowClick owner;
    owner.cursor = cursor;
    owner.markChanged = [&calls] { calls.push_back("changed"); };
    owner.takeIndex = [&calls](std::int32_t i) { calls.push_back("take " + std::to_string(i)); };
    owner.returnToState = [&calls] { calls.push_back("return"); };
    owner.refresh = [&calls] { calls.push_back("refresh"); };
    // Logs the cursor's index at the time of the call. "select 3 at 3" shows that the cursor had
    // already moved; selecting before moving would log "at 1".
    owner.select = [&calls, cursor](std::int32_t i) {
        calls.push_back("select " + std::to_string(i) + " at " + std::to_string(cursor->Index()));
    };
    owner.playDecide = [&calls] { calls.push_back("decide"); };
    const auto click = game::title::LentClosures::OptionRowClickHandler(owner);

    click(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"decide", "select 3 at 3"}));
    calls.clear();
    click(3);
    // On the selected row the sound comes last, after the value is taken and the screen refreshed;
    // on a move to another row it comes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"changed", "take 3", "return", "refresh", "decide"}));
}

}  // namespace
}  // namespace lent_routines_test
