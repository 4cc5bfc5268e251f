/*
 * Exercises the pooled list view and its scroll base against a list fixture that logs each fill as
 * an item number and the row object used. Initialize sizes the content and runs a first placing
 * pass. Later passes come from RefreshAt, from the ScrollTo calls, or from the scroll rect's
 * value-changed event a frame later. Item i sits on pool slot i mod pool size, so a pass fills
 * just the items that enter the window. The normalized position runs from 1 at the top to 0 at the
 * bottom, the reverse of the scroll fractions the list returns.
 */
#include "game/ui/widgets/RecyclingListView.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/ui/widgets/ListFixture.h"
#include "support/EngineTest.h"

namespace {

using list_test::Fills;
using list_test::MakeList;

class RecyclingListViewTest : public EngineTest {};

// With no items the content is still given a height: two paddings of 5, less one spacing of 5,
// plus the extra 12, which makes 17. A row lookup then gives null instead of failing.
TEST_F(RecyclingListViewTest, AnEmptyListSizesTheContentAndFillsNothing) {
    auto* list = MakeList(6, 4, 1);
    list->extraHeight = 12.0f;
    Fills fills;
    list->Initialize(0, fills.Callback());
    EXPECT_TRUE(fills.calls.empty());
    EXPECT_EQ(list->content->sizeDelta().y, 2 * 5.0f - 5.0f + 12.0f);
    for (const auto& row : list->rows)
        EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(list->GetRowById(0), nullptr);
    EXPECT_EQ(list->GetScrollFraction(3, 0), 0.0f) << "content no taller than the viewport: the top";
    EXPECT_FALSE(list->IsContentLargerThanViewport());
}

// Three columns put 7 items on 3 lines, the last line holding one item. The content is 3 * 40 + 10
// - 5 = 125 high.
TEST_F(RecyclingListViewTest, AGridFillsItsLinesAndStopsAtTheLastItem) {
    auto* list = MakeList(24, 2, 3);
    Fills fills;
    list->Initialize(7, fills.Callback());
    EXPECT_EQ(list->content->sizeDelta().y, 3 * 40 + 2 * 5.0f - 5.0f) << "3 lines";
    EXPECT_EQ(fills.Items(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(fills.calls[4].second, list->rows[4]->gameObject()) << "item i on slot i mod pool";
    EXPECT_EQ(list->rows[4]->localPosition(), (eng::Vector3{105.0f, -45.0f, 0.0f}));
    for (int slot = 7; slot < 24; ++slot)
        EXPECT_FALSE(list->rows[static_cast<std::size_t>(slot)]->gameObject()->activeSelf()) << slot;
}

// The pool of 9 is exactly the window: 2 lines before, 4 in view and 3 after. At the top that is
// lines -2 to 6, and the two negative lines have no items, so two slots stay unused.
TEST_F(RecyclingListViewTest, APassPlacesTheVisibleLinesWithTwoBeforeAndThreeAfter) {
    auto* list = MakeList(9, 4, 1);
    Fills fills;
    // Set before Initialize, whose first pass takes its first line from the current position.
    list->scrollRect->set_verticalNormalizedPosition(1.0f);
    list->Initialize(20, fills.Callback());
    // At the top the first line is -2: items 0 to 6.
    EXPECT_EQ(fills.Items(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_NE(list->GetRowById(6), nullptr);
    EXPECT_EQ(list->GetRowById(7), nullptr) << "never placed";
    EXPECT_EQ(list->GetRowById(-1), nullptr);
    EXPECT_EQ(list->GetRowById(500), nullptr);

    fills.calls.clear();
    list->RefreshAt(1.0f);
    EXPECT_TRUE(fills.calls.empty()) << "a pass at the same first line fills nothing";

    // A step of one line refills one row; the rows stay ordered top to bottom.
    list->RefreshAt(1.0f - 1.0f / 16.0f);
    // 20 lines less the 4 in view leave 16 to scroll, so 1/16 is one line. The window moves to
    // lines -1 to 7, and item 7 is the one not placed before.
    EXPECT_EQ(fills.Items(), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(list->GetRowById(7)->transform()->localPosition().y, -5.0f - 7 * 40.0f);
    // Sibling order follows item order, so slot 7 comes after the rows of items 0 to 6. Slot 8
    // holds no item yet and goes behind them all.
    EXPECT_EQ(list->rows[7]->GetSiblingIndex(), 7);
    EXPECT_EQ(list->rows[8]->GetSiblingIndex(), 8) << "the parked row last";
}

TEST_F(RecyclingListViewTest, ScrollingToAnIndexMovesThePositionAndPlacesTheRowsAtOnce) {
    auto* list = MakeList(12, 5, 1);
    Fills fills;
    list->Initialize(30, fills.Callback());
    // The distance the content can travel: 30 * 40 + 5 = 1205 high, less the viewport's 200, gives
    // 1005.
    const float span = list->content->sizeDelta().y - 200.0f;
    list->ScrollToIndex(0, 0);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), 1.0f);
    list->ScrollToIndex(29, 0);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), 0.0f) << "a fraction of 1 or more: the bottom";
    EXPECT_NE(list->GetRowById(29), nullptr);
    // Alignment 1 centres the row: 400 + 5 to its top, 20 more to its middle, less half the
    // viewport, is 325. The position becomes 1 - 325 / 1005, about 0.68.
    list->ScrollToIndex(10, 1);
    EXPECT_FLOAT_EQ(list->scrollRect->verticalNormalizedPosition(),
                    1.0f - (400.0f + 5.0f + 20.0f - 100.0f) / span);
    EXPECT_EQ(list->GetRowVisibility(list->GetRowById(10)), 0);
    list->ScrollToIndex(100000, 2);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), 0.0f) << "past the end: the bottom";
    EXPECT_EQ(list->GetRowVisibility(nullptr), 0);

    // The user's scroll reaches the pass through the value-changed event.
    list->ScrollToIndex(0, 0);
    // Lets a frame pass after the jump before the log is cleared, so the fills counted below
    // belong to the user's scroll.
    Frames(1);
    fills.calls.clear();
    // 400 of the 1005 units is about ten lines down. Item 14 lies in the window there and well
    // outside the one at the top.
    list->scrollRect->ScrollBy({0.0f, 400.0f});
    Frames(1);
    EXPECT_FALSE(fills.calls.empty());
    EXPECT_NE(list->GetRowById(14), nullptr);
}

// Counts the positions the base reports.
class CountingView : public game::ScrollViewBase {
public:
    // The base calls this with each position it sets, so the list of y values is a trace of the
    // easing, one entry a step.
    void OnScrollChanged(eng::Vector2 position) override { seen.push_back(position.y); }
    std::vector<float> seen;
};

// The easing loops within a single call and advances by the current frame time, so no frames run
// between its steps and the whole trace is ready when the call returns.
TEST_F(RecyclingListViewTest, TheEasedScrollToTheTopStepsInsideOneCallAndEndsWithoutFrameTime) {
    auto* list = MakeList(3, 4, 1);
    auto* view = list->gameObject()->AddComponent<CountingView>();
    view->scrollRect = list->scrollRect;
    // The list is not initialized here. The content height is set by hand to 200, the viewport's
    // own height, because the comparison is strict.
    list->content->set_sizeDelta({1.0f, 200.0f});
    EXPECT_FALSE(view->IsContentLargerThanViewport()) << "equal heights";
    list->content->set_sizeDelta({1.0f, 800.0f});
    EXPECT_TRUE(view->IsContentLargerThanViewport());

    Frames(2);  // a frame time of 1/60 s
    view->scrollRect->set_verticalNormalizedPosition(1.0f);
    view->SmoothScrollToTop();
    EXPECT_GE(view->seen.size(), 6u) << "already at the top, it still steps";
    EXPECT_EQ(view->seen.back(), 1.0f);
    EXPECT_FALSE(view->isScrolling());

    view->seen.clear();
    view->scrollRect->set_verticalNormalizedPosition(0.0f);
    view->SmoothScrollToTop();
    ASSERT_GE(view->seen.size(), 2u);
    EXPECT_GT(view->seen.front(), 0.0f);
    EXPECT_LT(view->seen.front(), 0.5f) << "eased in";

    // Time scale 0 makes the next frame's time zero. Steps of zero length would never reach the
    // end, so the scroll has to jump to 1 in a single step.
    eng::Time::set_timeScale(0.0f);
    Frames(1);
    view->seen.clear();
    view->scrollRect->set_verticalNormalizedPosition(0.25f);
    view->SmoothScrollToTop();
    EXPECT_EQ(view->seen, std::vector<float>{1.0f}) << "no frame time: one step to the top";
    EXPECT_FALSE(view->isScrolling());

    // Sets the running flag by hand. The flag is the guard against a second scroll starting inside
    // the first, so no position is reported.
    view->set_isScrolling(true);
    view->seen.clear();
    view->SmoothScrollToTop();
    EXPECT_TRUE(view->seen.empty()) << "ignored while a scroll runs";
}

// Row 6 starts 5 + 6 * 40 = 245 down and is shown with 15 units left above it. The fraction is 230
// / 1005, about 0.23, and the position is one minus that.
TEST_F(RecyclingListViewTest, ARowIsScrolledToOnlyInsideTheContent) {
    auto* list = MakeList(12, 5, 1);
    Fills fills;
    list->Initialize(30, fills.Callback());
    eng::GameObject* row = list->GetRowById(6);
    const float span = list->content->sizeDelta().y - 200.0f;
    EXPECT_FLOAT_EQ(list->GetRowScrollFraction(row, false), (245.0f - 15.0f) / span);
    list->ScrollToRow(row, false);
    EXPECT_FLOAT_EQ(list->scrollRect->verticalNormalizedPosition(), 1.0f - (245.0f - 15.0f) / span);
    eng::GameObject* stranger = eng::GameObject::CreateUI("Elsewhere");
    // Parented to the list itself and not to its content, so it is no row. The request is logged
    // as one error and does not throw.
    stranger->transform()->SetParent(list->transform(), false);
    list->ScrollToRow(stranger, false);
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
    list->ScrollToRow(nullptr, false);

    // A content no taller than the viewport does not scroll: every row is at the top.
    list->content->set_sizeDelta({1.0f, 200.0f});
    EXPECT_EQ(list->GetRowScrollFraction(row, false), 0.0f);
    EXPECT_EQ(list->GetRowScrollFraction(row, true), 0.0f);
}

}  // namespace

namespace {

// The setup takes place on waking: the template is switched off and the scrollbar object receives
// the group that fades it, starting fully opaque.
TEST_F(RecyclingListViewTest, WakingHidesTheRowTemplateAndGivesTheScrollbarItsGroup) {
    // Built asleep, as a prefab copy is, so the settings are in place when it wakes.
    eng::GameObject* root = eng::GameObject::CreateUI("List");
    root->SetActive(false);
    auto* scroll = root->AddComponent<eng::ScrollRect>();
    eng::GameObject* scrollbar = eng::GameObject::CreateUI("Scrollbar");
    scrollbar->transform()->SetParent(root->transform(), false);
    eng::GameObject* rowTemplate = eng::GameObject::CreateUI("Template");
    rowTemplate->transform()->SetParent(root->transform(), false);
    scroll->verticalScrollbar = scrollbar;
    auto* list = root->AddComponent<game::RecyclingListView>();
    list->scrollRect = scroll;
    list->rowTemplate = rowTemplate;

    root->SetActive(true);
    EXPECT_FALSE(rowTemplate->activeSelf());
    ASSERT_TRUE(list->scrollbarGroup);
    EXPECT_EQ(list->scrollbarGroup->gameObject(), scrollbar);
    EXPECT_FLOAT_EQ(list->scrollbarGroup->alpha(), 1.0f);

    // Without a scrollbar there is nothing to fade.
    EXPECT_FALSE(list_test::MakeList(2, 1, 1)->scrollbarGroup);

    // Woken while nothing plays: the template and the scrollbar are left as they are.
    eng::Application::set_isPlaying(false);
    eng::GameObject* idle = eng::GameObject::CreateUI("IdleList");
    idle->SetActive(false);
    auto* idleScroll = idle->AddComponent<eng::ScrollRect>();
    idleScroll->verticalScrollbar = eng::GameObject::CreateUI("IdleScrollbar");
    eng::GameObject* idleTemplate = eng::GameObject::CreateUI("IdleTemplate");
    auto* idleList = idle->AddComponent<game::RecyclingListView>();
    idleList->scrollRect = idleScroll;
    idleList->rowTemplate = idleTemplate;
    idle->SetActive(true);
    // The flag is static and not part of the list, so it is switched back here. The checks below
    // read what waking left behind.
    eng::Application::set_isPlaying(true);
    EXPECT_TRUE(idleTemplate->activeSelf());
    EXPECT_FALSE(idleList->scrollbarGroup);
}

}  // namespace
