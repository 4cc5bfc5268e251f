/*
 * Runs a credits-like text roll through its states by hand: the view splits a text into paragraph
 * lines, and the roll moves the content's anchored y from the start to an end distance. SetData
 * and SetDuration come before Play. Play, Pause, Resume and SkipToEnd are requests that a later
 * Tick carries out, so the tests separate a bare Tick, which changes state without passing time,
 * from Step, which passes a quarter second first. Positions are checked as fractions of the end
 * distance.
 */
#include "game/ui/panels/ScrollTextRoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/ScrollTextView.h"
#include "support/EngineTest.h"

namespace {

using game::ScrollTextRoll;

// The cast relies on the object coming from CreateUI, whose transform is a RectTransform.
eng::RectTransform* RollRect(eng::GameObject* object, float width, float height) {
    auto* rect = dynamic_cast<eng::RectTransform*>(object->transform());
    rect->set_sizeDelta({width, height});
    return rect;
}

// A roll over a 400-high viewport whose content is 1000 high, in frames of a quarter second, each followed
// by the roll's tick as its owner runs it.
class ScrollTextRollTest : public EngineTest {
protected:
    void SetUp() override {
        host.SetFrameDuration(0.25);
        eng::GameObject* object = eng::GameObject::CreateUI("Roll");
        view = object->AddComponent<game::ScrollTextView>();
        eng::GameObject* prefab = eng::GameObject::CreateUI("Line");
        view->linePrefab = prefab->AddComponent<eng::Text>();
        // The line prefab is a template for the paragraph lines, so it is switched off itself.
        prefab->SetActive(false);
        eng::GameObject* viewport = eng::GameObject::CreateUI("Viewport");
        view->viewportRect = RollRect(viewport, 800.0f, 400.0f);
        eng::GameObject* content = eng::GameObject::CreateUI("Content");
        content->transform()->SetParent(viewport->transform(), false);
        view->contentRect = RollRect(content, 800.0f, 1000.0f);
        view->contentParent = content->transform();
        view->offsetsRect = RollRect(eng::GameObject::CreateUI("Frame"), 100.0f, 100.0f);
        roll = object->AddComponent<ScrollTextRoll>();
        roll->view = view;
        roll->Init();
    }
    // Time has to pass before the tick: in the other order the roll would act on the previous
    // frame's time.
    void Step() {
        Frames(1);
        roll->Tick();
    }
    // Play, then the ticks that bring it to its first scrolling frame.
    void Start(std::int32_t endMode, float duration) {
        // The text has one empty line and so makes two paragraphs. The four offsets have
        // fractions, and one is negative, to show how they are cut.
        roll->SetData(endMode, "Cast\n\nCrew", 30, 0xffffffffu, 4, {1.7f, 2.2f, 3.9f, -4.5f});
        roll->SetDuration(duration);
        roll->Play();
        roll->Tick();  // prepare
        Step();        // scroll
    }
    float ContentY() const { return view->contentRect->anchoredPosition().y; }

    game::ScrollTextView* view = nullptr;
    ScrollTextRoll* roll = nullptr;
};

TEST_F(ScrollTextRollTest, ParagraphsEndAtEmptyLinesAndTwoEmptyLinesMakeAnEmptyOne) {
    struct Case {
        std::string text;
        std::vector<std::string> paragraphs;
    };
    // Each text line keeps a line break, and an empty line closes the paragraph so far. In
    // "A\n\n\nC" the first empty line closes "A\n" and the second closes a paragraph with nothing
    // in it. What remains at the end is added too, so an empty text gives two empty paragraphs:
    // one closed by its only line and one from the end.
    for (const Case& c :
         {Case{"A\nB\n\nC", {"A\nB\n", "C\n"}}, Case{"A\n\n\nC", {"A\n", "", "C\n"}}, Case{"", {"", ""}}}) {
        EXPECT_EQ(game::ScrollTextView::SplitParagraphs(c.text), c.paragraphs) << c.text;
    }
    view->SetText("A\nB\n\nC");
    ASSERT_EQ(view->lines.size(), 2u);
    EXPECT_EQ(view->lines[1]->text(), "C\n");
    EXPECT_EQ(view->lines[1]->transform()->parent(), view->contentParent.get());
}

TEST_F(ScrollTextRollTest, TheRollTakesItsSettingsAndStopsAtItsEndModesDistance) {
    struct Case {
        std::int32_t endMode;
        float end;
    };
    // With a content of 1000 and a viewport of 400, mode 0 ends at 1000 + 400 = 1400, mode 1 at
    // 1000 + 400 / 2 = 1200, and mode 7, neither of the two, at the content height alone.
    for (const Case& c : {Case{0, 1400.0f}, Case{1, 1200.0f}, Case{7, 1000.0f}}) {
        SCOPED_TRACE(c.endMode);
        roll->Reset();
        Start(c.endMode, 1.0f);
        ASSERT_EQ(roll->CurrentState(), ScrollTextRoll::kScroll);
        EXPECT_FLOAT_EQ(roll->EndPosition().y, c.end);
        // Still two on the later passes, so preparing again replaces the lines instead of adding
        // to them.
        ASSERT_EQ(view->lines.size(), 2u);
        EXPECT_EQ(view->lines[0]->fontSize(), 30);
        // The offsets are cut to whole numbers: lower left (a, d), upper right (c, b).
        EXPECT_FLOAT_EQ(view->offsetsRect->offsetMin().x, 1.0f);
        // -4.5 becomes -4, not -5: the cut goes toward zero.
        EXPECT_FLOAT_EQ(view->offsetsRect->offsetMin().y, -4.0f);
        // The size is upper right minus lower left after the cut: 3 - 1 = 2 across and 2 - (-4) =
        // 6 up.
        EXPECT_FLOAT_EQ(view->offsetsRect->sizeDelta().x, 2.0f);
        EXPECT_FLOAT_EQ(view->offsetsRect->sizeDelta().y, 6.0f);
        Step();
        EXPECT_FLOAT_EQ(ContentY(), c.end * 0.25f);
        Step();
        Step();
        EXPECT_FLOAT_EQ(ContentY(), c.end * 0.75f);
        Step();  // at the end: asks for the end
        Step();
        EXPECT_TRUE(roll->IsFinished());
        EXPECT_FLOAT_EQ(ContentY(), c.end);
    }
}

TEST_F(ScrollTextRollTest, SkipToEndOnlyWhileScrollingAndPlayOnlyWhenIdleOrFinished) {
    roll->SkipToEnd();
    roll->Tick();
    EXPECT_EQ(roll->CurrentState(), ScrollTextRoll::kIdle) << "nothing to skip outside the scroll";
    // Ten seconds keep the scroll far from its end, so reaching 1400 below can only come from the
    // skip.
    Start(0, 10.0f);
    Step();
    roll->Play();
    roll->Tick();
    EXPECT_EQ(roll->CurrentState(), ScrollTextRoll::kScroll) << "play while scrolling is passed over";
    roll->SkipToEnd();
    EXPECT_FALSE(roll->IsFinished());
    roll->Tick();
    EXPECT_FLOAT_EQ(ContentY(), 1400.0f) << "the content jumps to its end";
    EXPECT_TRUE(roll->IsFinished()) << "finished at the next tick";
    roll->Tick();
    roll->Play();
    EXPECT_TRUE(roll->IsRunning()) << "after the end it plays again";
    roll->Tick();
    EXPECT_EQ(roll->CurrentState(), ScrollTextRoll::kPrepare);
}

TEST_F(ScrollTextRollTest, PauseAndResumeStartAgainFromTheStartWithTheFullDuration) {
    Start(0, 1.0f);
    Step();
    Step();
    // Two quarter seconds of a one-second roll: half of 1400.
    EXPECT_FLOAT_EQ(ContentY(), 700.0f);
    roll->Pause();
    Step();
    Step();
    EXPECT_EQ(roll->CurrentState(), ScrollTextRoll::kPaused);
    roll->Resume();
    // This tick takes the roll back into the scroll without passing time, so the next Step is its
    // first quarter: 1400 * 0.25 = 350. Had it gone on from 700, it would stand at 1050.
    roll->Tick();
    Step();
    EXPECT_FLOAT_EQ(ContentY(), 350.0f) << "a quarter of the way from the start again";
    EXPECT_TRUE(roll->IsRunning());
}

TEST_F(ScrollTextRollTest, ADurationOfZeroOrLessEndsTheRollAtOnce) {
    for (float duration : {0.0f, -2.0f}) {
        SCOPED_TRACE(duration);
        roll->Reset();
        Start(0, duration);
        // One scrolling frame is enough to ask for the end, for a negative duration as for zero,
        // and the tick after it finishes the roll.
        Step();
        EXPECT_EQ(roll->CurrentState(), ScrollTextRoll::kEnd);
        roll->Tick();
        EXPECT_TRUE(roll->IsFinished());
    }
}

}  // namespace
