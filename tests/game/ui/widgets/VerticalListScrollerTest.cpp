/*
 * Checks the scroller of a vertical list: where a row lies against the viewport, scrolling to a
 * row, the pull at the top and the fading scrollbar. Make builds a list and points the shared
 * scroll member at it, and Row adds rows to whichever list was made last. Normalized positions run
 * from 1 at the top to 0 at the bottom, over the part of the content that does not fit in the
 * view. Pulls are fed in as plain distances, while the fade runs over real frames.
 */
#include "game/ui/widgets/VerticalListScroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/widgets/ListFixture.h"
#include "support/EngineTest.h"

namespace {

using game::VerticalListScroller;

// A 200-high viewport over a content of the given height, with a vertical scrollbar, and the scroller woken
// on it.
class VerticalListScrollerTest : public EngineTest {
protected:
    // The root stays inactive while it is put together, so the scroller wakes only after its
    // scroll rect and the scrollbar are in place. Waking it earlier would leave it without the
    // rect it reads. Each call replaces the scroll member, so checks on an older list must come
    // before the next call.
    VerticalListScroller* Make(float contentHeight) {
        eng::GameObject* root = eng::GameObject::CreateUI("List");
        root->SetActive(false);
        scroll = list_test::MakeScrollRect(root, {300.0f, contentHeight});
        scroll->verticalScrollbar = eng::GameObject::CreateUI("ScrollbarVertical");
        scroll->verticalScrollbar->transform()->SetParent(root->transform(), false);
        auto* scroller = root->AddComponent<VerticalListScroller>();
        scroller->scrollRect = scroll;
        root->SetActive(true);
        return scroller;
    }
    // A row under the content, its top `top` below the content's top.
    eng::GameObject* Row(float top, float height) {
        eng::GameObject* row = eng::GameObject::CreateUI("Row");
        row->transform()->SetParent(scroll->content->transform(), false);
        dynamic_cast<eng::RectTransform*>(row->transform())->set_sizeDelta({300.0f, height});
        // Local y grows upwards, so a row further down the content has a more negative y.
        row->transform()->set_localPosition({0.0f, -top, 0.0f});
        return row;
    }
    eng::ScrollRect* scroll = nullptr;
};

TEST_F(VerticalListScrollerTest, ARowsSideIsAboveFirstThenBelowAndARowFillingTheViewIsInside) {
    VerticalListScroller* scroller = Make(600.0f);
    // The content is 600 high and the view 200, so 400 can be scrolled, and (1 - 0.75) * 400 =
    // 100.
    scroll->set_verticalNormalizedPosition(0.75f);  // 100 down
    ASSERT_FLOAT_EQ(scroll->content->localPosition().y, 100.0f);
    struct Case {
        float top, height;
        std::int32_t side;
    };
    // The view now covers 100 to 300. The row from 100 to 300 fits exactly and gives 0. The one
    // from 90 to 490 sticks out at both ends, but the upper edge is tested first, so it gives 1.
    // The one from 280 to 310 passes the lower edge and gives 2, and a single unit above the view,
    // at 99, is enough for 1.
    for (const Case& c :
         {Case{100, 200, 0}, Case{90, 400, 1}, Case{150, 30, 0}, Case{280, 30, 2}, Case{99, 10, 1}}) {
        SCOPED_TRACE(c.top);
        EXPECT_EQ(scroller->GetOutOfViewSide(Row(c.top, c.height)), c.side);
    }
    EXPECT_EQ(scroller->GetOutOfViewSide(nullptr), 0);
}

TEST_F(VerticalListScrollerTest, ScrollingToARowPutsItAtAnEdgeAndAShortContentStaysAtTheTop) {
    VerticalListScroller* scroller = Make(600.0f);
    struct Case {
        float top, height;
        bool bottom;
        float position;
    };
    // To the top edge: 1 - 100 / 400 = 0.75. A top of 500 lies beyond the 400 that can be scrolled
    // and is held at 0. To the bottom edge: the row ends at 340, less the view's 200 is 140, and 1
    // - 140 / 400 = 0.65.
    for (const Case& c : {Case{0, 40, false, 1.0f}, Case{100, 40, false, 0.75f}, Case{500, 40, false, 0.0f},
                          Case{300, 40, true, 0.65f}}) {
        SCOPED_TRACE(c.top);
        scroller->ScrollToRow(Row(c.top, c.height), c.bottom);
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.position);
    }
    scroller->ScrollToTop();
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // A row of another parent is refused with a warning; the position stays. One without a parent is
    // scrolled to.
    scroll->set_verticalNormalizedPosition(0.5f);
    eng::GameObject* foreign = eng::GameObject::CreateUI("Foreign");
    foreign->transform()->SetParent(scroller->transform(), false);
    scroller->ScrollToRow(foreign, false);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "the row 'Foreign' is not in the list's content"), 1u);
    // The total of warnings is still 1 afterwards, so the row without a parent was accepted
    // silently and did move the list from 0.5.
    scroller->ScrollToRow(eng::GameObject::CreateUI("Stray"), false);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u);

    // The content of 150 is shorter than the view of 200, so there is no scroll range to divide
    // by. The offset must come out as 0 and the position as 1, not as an infinite or undefined
    // number.
    VerticalListScroller* shortList = Make(150.0f);
    EXPECT_FALSE(shortList->IsContentLargerThanViewport());
    EXPECT_EQ(shortList->GetRowScrollOffset(Row(100, 40), true), 0.0f) << "no quotient of nothing";
    shortList->ScrollToRow(Row(100, 40), false);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(VerticalListScrollerTest, APullArmsFirstThenRaisesOncePerReturnToTheTop) {
    VerticalListScroller* scroller = Make(600.0f);
    int raised = 0;
    const std::int32_t id = scroller->AddPulledHandler([&raised] { ++raised; });
    struct Step {
        float distance;
        bool armed, waiting;
        float progress;
        int raised;
    };
    // Progress is the distance over 50: 30 gives 0.6 and 0.5 gives 0.01. The first 55 only arms,
    // the second raises and starts the wait, and progress reads 0 in both. Coming back to 0.5 ends
    // the wait but keeps the list armed, so the 60 raises at once without arming again.
    for (const Step& s :
         {Step{30, false, false, 0.6f, 0}, Step{55, true, false, 0.0f, 0}, Step{55, true, true, 0.0f, 1},
          Step{0.5f, true, false, 0.01f, 1}, Step{60, true, true, 0.0f, 2}}) {
        SCOPED_TRACE(s.distance);
        scroller->ApplyPullDistance(s.distance);
        EXPECT_EQ(scroller->armed(), s.armed);
        EXPECT_EQ(scroller->waitingRelease(), s.waiting);
        EXPECT_FLOAT_EQ(scroller->progress(), s.progress);
        EXPECT_EQ(raised, s.raised);
    }
    // Still waiting: a pull far from the top changes nothing; a removed handler is not called.
    scroller->RemovePulledHandler(id);
    scroller->ApplyPullDistance(70);
    EXPECT_TRUE(scroller->waitingRelease());

    // Through the frame's check: the content pushed up into the list (a negative pull) changes nothing.
    VerticalListScroller* fresh = Make(600.0f);
    EXPECT_EQ(fresh->restY(), 0.0f);
    EXPECT_EQ(fresh->restPosition(), (eng::Vector2{0.0f, -50.0f}));
    // Halfway down, the content has moved up by 200, which is the opposite of a pull, so neither
    // the armed flag nor the progress may change.
    scroll->set_verticalNormalizedPosition(0.5f);
    fresh->UpdatePull();
    EXPECT_FALSE(fresh->armed());
    EXPECT_EQ(fresh->progress(), 0.0f);
}

TEST_F(VerticalListScrollerTest, TheScrollbarFadesOutInFiveFramesUntouched) {
    VerticalListScroller* scroller = Make(600.0f);
    eng::CanvasGroup* group = scroller->scrollbarGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->gameObject(), scroll->verticalScrollbar.get());
    std::vector<float> alphas;
    // Alpha drops by 0.2 a frame from 1. Five float subtractions do not land exactly on 0, so a
    // tiny positive rest is left after the fifth frame, and the sixth must stop at exactly 0
    // instead of going negative.
    for (int frame = 0; frame < 7; ++frame) {
        Frames(1);
        alphas.push_back(group->alpha());
    }
    EXPECT_NEAR(alphas[0], 0.8f, 1e-6f);
    EXPECT_NEAR(alphas[3], 0.2f, 1e-6f);
    EXPECT_GT(alphas[4], 0.0f) << "the single-precision remainder";
    EXPECT_LT(alphas[4], 1e-6f);
    EXPECT_EQ(alphas[5], 0.0f);
    EXPECT_EQ(alphas[6], 0.0f);
}

TEST_F(VerticalListScrollerTest, OnlyAListThatScrollsVerticallyAloneIsMeasured) {
    VerticalListScroller* scroller = Make(600.0f);
    // With both directions on, the scroll position is not measured: the call logs one error and
    // returns -1.
    scroll->horizontal = true;
    EXPECT_EQ(scroller->GetScrollY(), -1.0f);
    EXPECT_EQ(console().Count(eng::LogType::Error, "scrolls vertically alone"), 1u);
}

}  // namespace
