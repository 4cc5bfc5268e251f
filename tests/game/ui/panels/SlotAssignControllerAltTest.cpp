/*
 * Exercises the slot assignment controller with its hooks replaced by recorders, and its view with
 * a key guide attached. The controller's part covers the clearing of row assignments before the
 * refresh, the reset to state 0, and the opening routine, which runs BeforeOpen, AfterOpen and
 * OpenWait in that order and drops busy at its end. The view's part covers what clearing empties
 * and hides, and what is visible after it is shown again.
 */
#include "game/ui/panels/SlotAssignControllerAlt.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/ui/panels/SlotAssignViewAlt.h"
#include "game/ui/widgets/KeyGuideFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/EngineTest.h"

namespace {

using game::SlotAssignControllerAlt;

// Records the hooks' calls; the open wait lasts two frames.
class RecordingAssign : public SlotAssignControllerAlt {
public:
    std::vector<std::string> calls;
    // The index each row had at the moment its refresh hook ran, which is how the test sees that
    // clearing comes first.
    std::vector<std::int32_t> refreshedIndices;

protected:
    void BeforeOpen() override { calls.push_back("before"); }
    // "wait" is logged when the routine is first resumed and "waited" after both yields, so the
    // log tells a wait that began from one that ended.
    eng::Routine OpenWait() override {
        calls.push_back("wait");
        co_yield nullptr;
        co_yield nullptr;
        calls.push_back("waited");
    }
    void AfterOpen() override { calls.push_back("after"); }
    void RefreshRow(game::MenuCursor* row, bool shown, bool flag) override {
        // -99 keeps a missing row apart from a cleared one, whose index is -1.
        refreshedIndices.push_back(row != nullptr ? row->Index() : -99);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(flag);
    }
};

using SlotAssignControllerAltTest = EngineTest;

TEST_F(SlotAssignControllerAltTest, RowsAreClearedAndRefreshedAndTheOpeningEndsBusy) {
    auto* screen = eng::GameObject::Create("Assign")->AddComponent<RecordingAssign>();
    // Both indices differ from -1, so the two -1 entries below can only come from the clearing.
    for (std::int32_t position : {3, 5}) {
        auto* row = key_guide_test::Child(screen->gameObject(), "Row")->AddComponent<game::MenuCursor>();
        row->SetIndex(position);
        screen->rows.emplace_back(row);
    }
    screen->RefreshRows();
    EXPECT_EQ(screen->refreshedIndices, (std::vector<std::int32_t>{-1, -1})) << "assignments cleared first";

    // ResetState goes to state 0, so that state is registered first, with an action that does
    // nothing.
    screen->states().AddState(0, [] {});
    screen->ResetState();
    EXPECT_EQ(screen->states().CurrentKey(), 0);

    // The routine only has to clear busy; the caller sets it, as the test does here.
    screen->busy = true;
    const eng::Coroutine open = screen->StartCoroutine(screen->CreateOpenRoutine());
    // Starting the coroutine runs it up to its first yield, so BeforeOpen has been called at once
    // and the rest waits for the next frame.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"before"}));
    Frames(1);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"before", "after", "wait"}));
    // The wait is part of the opening, so busy must last through it.
    EXPECT_TRUE(screen->busy);
    // The limit of ten frames is well above the two the wait takes, and makes a stuck opening
    // fail.
    ASSERT_TRUE(host.RunUntil([&open] { return open.IsFinished(); }, 10));
    EXPECT_EQ(screen->calls.back(), "waited");
    EXPECT_FALSE(screen->busy);
}

class SlotAssignViewAltTest : public key_guide_test::KeyGuideFixture {};

TEST_F(SlotAssignViewAltTest, ClearingWithTheGuideLaysItOutWithOptionOneAndHidesIt) {
    eng::GameObject* panel = eng::GameObject::CreateUI("View");
    auto* view = panel->AddComponent<game::SlotAssignViewAlt>();
    view->nameLabel = key_guide_test::Child(panel, "Name")->AddComponent<eng::Text>();
    view->captionLabel = key_guide_test::Child(panel, "Caption")->AddComponent<eng::Text>();
    view->frame = key_guide_test::Child(panel, "Frame");
    view->secondFrame = key_guide_test::Child(panel, "Second");
    view->cover = key_guide_test::Child(panel, "Cover");
    view->guide = key_guide_test::MakeEntry(panel);
    // Gives the clearing something to remove.
    view->nameLabel->set_text("Ada");

    view->ClearWithGuide();
    EXPECT_EQ(view->nameLabel->text(), "");
    // The guide gets its text although it ends up hidden, so showing it later needs no second
    // layout.
    EXPECT_EQ(view->guide->textKey(), game::MessageKeys::At(game::SlotAssignViewAlt::kGuidePlace));
    EXPECT_FALSE(view->guide->gameObject()->activeSelf());
    EXPECT_FALSE(view->cover->activeSelf());

    view->SetGuideShown(true);
    view->SetSecondFrameShown(false);
    // Show brings back the frame and the name but must leave the second frame as it was just set.
    view->Show();
    EXPECT_TRUE(view->guide->gameObject()->activeSelf());
    EXPECT_FALSE(view->secondFrame->activeSelf());
    EXPECT_TRUE(view->frame->activeSelf());
    EXPECT_TRUE(view->nameLabel->gameObject()->activeSelf());
}

}  // namespace
