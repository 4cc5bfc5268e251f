// The scroll panel: its states, the roll's arithmetic, its items and the page text it reads.

#include "game/ui/managers/ScrollPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::ScrollEntry;
using game::ScrollPanel;
using testing_support::Child;

// Wires a panel by hand: a 1920 by 1080 viewport, a content column inside it and one line
// template. A test then sets only the content's height and the duration, and controls time through
// Step.
class ScrollPanelTest : public EngineTest {
protected:
    void SetUp() override {
        // The tests use single frames of up to five seconds. A lower cap on the frame's delta
        // would shorten them, and the content would fall behind the expected positions.
        eng::Time::set_maximumDeltaTime(10.0f);
        ScrollPanel::RegisterCopiers();
        eng::GameObject* root = eng::GameObject::CreateUI("ScrollPanel");
        panel = root->AddComponent<ScrollPanel>();
        view = root->AddComponent<game::ScrollPanelView>();
        panel->view = view;
        view->canvasGroup = root->AddComponent<eng::CanvasGroup>();
        eng::GameObject* viewport = Child(root, "Viewport");
        view->viewport = dynamic_cast<eng::RectTransform*>(viewport->transform());
        view->viewport->set_sizeDelta({1920.0f, 1080.0f});
        eng::GameObject* content = Child(viewport, "Content");
        view->content = dynamic_cast<eng::RectTransform*>(content->transform());
        view->contentParent = content->transform();
        eng::GameObject* line = Child(root, "Line");
        line->AddComponent<game::ScrollTextItem>()->label = Child(line, "Label")->AddComponent<eng::Text>();
        line->SetActive(false);
        view->textTemplate = line;
        // Runs last, when the view already has its viewport, content and template assigned.
        panel->Setup();
    }
    // A frame of the given length, then the panel's step (as the UI scene root runs it).
    void Step(double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        panel->Step();
    }
    float ContentY() const { return view->content->anchoredPosition().y; }

    ScrollPanel* panel = nullptr;
    game::ScrollPanelView* view = nullptr;
};

// The roll covers the content's height plus the viewport's, 3000 + 1080 = 4080, so two seconds
// give 2040 a second. The two steps of 0.01 only bring the panel to states 1 and 2 and must not
// move the content: even one of them would add about 20 and break the tolerance of 0.5. From there
// 0.5 s gives 1020, 1.0 s gives 2040 and 2.0 s gives 4080.
TEST_F(ScrollPanelTest, ARollOf3000Over1080InTwoSecondsMoves2040ASecondAndLandsExactlyOnTheEnd) {
    view->content->set_sizeDelta({0.0f, 3000.0f});
    panel->SetDuration(2.0f);
    panel->Play();
    EXPECT_TRUE(panel->IsBusy()) << "busy as soon as play is asked, before the step";
    Step(0.01);
    EXPECT_EQ(panel->GetState(), 1);
    Step(0.01);
    EXPECT_EQ(panel->GetState(), 2);
    EXPECT_EQ(panel->GetEndPosition().y, 4080.0f);
    Step(0.5);
    EXPECT_NEAR(ContentY(), 1020.0f, 0.5f);
    Step(0.5);
    EXPECT_NEAR(ContentY(), 2040.0f, 0.5f);
    Step(1.0);
    // The roll reaches the end: the step's change to the ending state puts the content exactly there.
    EXPECT_EQ(ContentY(), 4080.0f);
    EXPECT_EQ(panel->GetState(), 4);
    Step(0.01);
    EXPECT_EQ(panel->GetState(), 5);
    EXPECT_TRUE(panel->IsFinished());
    EXPECT_FALSE(panel->IsBusy());

    // Finished: a play starts the roll again.
    panel->Play();
    // Play only files a request; the state changes in the next step.
    Step(0.01);
    EXPECT_EQ(panel->GetState(), 1);
}

TEST_F(ScrollPanelTest, PlayWhileRollingIsIgnoredAndAResumeStartsTheRollAgain) {
    // 920 + 1080 = 2000 over two seconds is 1000 a second, so the one-second step below ends at
    // 1000.
    view->content->set_sizeDelta({0.0f, 920.0f});
    panel->SetDuration(2.0f);
    panel->Play();
    Step(0.01);
    Step(0.01);
    Step(1.0);
    EXPECT_NEAR(ContentY(), 1000.0f, 0.5f);
    panel->Play();
    EXPECT_EQ(panel->GetRequestedState(), 2) << "ignored while rolling";
    panel->Pause();
    Step(0.01);
    EXPECT_EQ(panel->GetState(), 3);
    const float halfway = ContentY();
    Step(5.0);
    EXPECT_EQ(ContentY(), halfway) << "paused";
    panel->Resume();
    // This step only takes up the resume. The next half second then gives 0.5 * 1000 = 500; a roll
    // that went on from the paused position would stand near 1500.
    Step(0.01);
    Step(0.5);
    EXPECT_NEAR(ContentY(), 500.0f, 0.5f) << "from the start position again";
}

TEST_F(ScrollPanelTest, PageTextsBecomeItemsAndALineThatDoesNotReadIsSkipped) {
    const std::vector<ScrollEntry> entries =
        game::ParseScrollEntries("# heading\n0|2|a,b\n1|1|l|3|r\n\n3|1|bad\n0|1\n2|2|picture\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(entries[0].firstAlignment, 2);
    EXPECT_EQ(entries[1].second, std::vector<std::string>{"r"});
    EXPECT_EQ(entries[1].secondAlignment, 3);
    EXPECT_EQ(entries[2].kind, 2);

    // Kind 0 takes the line template; the panel has none of the other kinds, which make no item.
    panel->SetItems(entries);
    ASSERT_EQ(panel->Items().size(), 1u);
    const auto* item = panel->Items()[0]->GetComponent<game::ScrollTextItem>();
    EXPECT_EQ(item->label->text(), "a\nb");
    // The entry's alignment 2 comes out as UpperCenter on the label.
    EXPECT_EQ(item->label->alignment(), eng::TextAnchor::UpperCenter);
    EXPECT_EQ(view->content->sizeDelta().y, 48.0f) << "the column's height";
    panel->SetItems({});
    EXPECT_TRUE(panel->Items().empty());
}

// The results follow one rule: a text is followed by a newline if another text comes after it,
// unless it is empty or itself a newline. So a, empty, b gives "a\n", nothing, "b", and in the
// second case the b still gets its newline because an empty text follows.
TEST_F(ScrollPanelTest, JoinedTextsKeepEmptyAndSeparatorTextsAlone) {
    EXPECT_EQ(ScrollPanel::JoinTexts({"a", "", "b"}), "a\nb");
    EXPECT_EQ(ScrollPanel::JoinTexts({"a", "\n", "b", ""}), "a\n\nb\n");
    EXPECT_EQ(ScrollPanel::JoinTexts({}), "");
}

}  // namespace
