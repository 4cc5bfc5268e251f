/*
 * Plays a list of texts through the overlay, which hands them to the panel, which in turn drives
 * the timed lines; what is checked is the alpha and text of each line. The overlay must adopt the
 * panel's root before anything is played. Play only asks for the start, and the next overlay tick
 * carries it out. The lines then fade in one by one, are held, and end fully visible until Hide
 * stops and empties them.
 */
#include "game/ui/panels/SequenceLinesPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/TextSequenceOverlay.h"
#include "game/ui/panels/TimedNoticeLines.h"
#include "game/ui/panels/TimedNoticeLinesView.h"
#include "support/EngineTest.h"

namespace {

// The text sequence overlay over the sequence panel of timed notice lines, stepped once a frame of a quarter
// second as the UI scene root steps it.
class SequenceLinesPanelTest : public EngineTest {
protected:
    SequenceLinesPanelTest() {
        host.SetFrameDuration(0.25);
        overlay = eng::GameObject::CreateUI("UiManagers")->AddComponent<game::TextSequenceOverlay>();
        eng::GameObject* root = eng::GameObject::CreateUI("Sequence");
        auto* view = root->AddComponent<game::TimedNoticeLinesView>();
        // Labels and canvas groups are matched by index, so each line adds one to both lists.
        // Three lines for two texts leave one without a text.
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* line = eng::GameObject::CreateUI("Line");
            line->transform()->SetParent(root->transform(), false);
            view->labels.emplace_back(line->AddComponent<eng::Text>());
            view->canvasGroups.emplace_back(line->AddComponent<eng::CanvasGroup>());
        }
        lines = root->AddComponent<game::TimedNoticeLines>();
        lines->view = view;
        panel = root->AddComponent<game::SequenceLinesPanel>();
        panel->lines = lines;
        // The root is handed over inactive, so the test can see that Play is what shows it.
        root->SetActive(false);
        overlay->Adopt(root);
    }
    void Step() {
        Frames(1);
        overlay->Tick();
    }
    float Alpha(std::size_t line) const { return lines->view->canvasGroups[line]->alpha(); }
    const std::string& Text(std::size_t line) const { return lines->view->labels[line]->text(); }

    game::TextSequenceOverlay* overlay = nullptr;
    game::TimedNoticeLines* lines = nullptr;
    game::SequenceLinesPanel* panel = nullptr;
};

TEST_F(SequenceLinesPanelTest, PlayShowsTheTextsLineAfterLineHoldsThemAndEndsWithoutAFadeOut) {
    ASSERT_EQ(overlay->view(), panel);
    Step();
    EXPECT_EQ(lines->CurrentState(), 0) << "initialised idle; the engine's start of the panel starts nothing";
    EXPECT_FALSE(overlay->IsBusy());

    overlay->Play({"Dawn", "Road"}, -1, 0.5f, 0.25f, 0.5f);
    // A frame without an overlay tick: the texts are set and the overlay already counts as busy,
    // while the fade-in is still only asked for.
    Frames(1);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the overlay shows its view";
    EXPECT_TRUE(overlay->IsBusy()) << "busy from the start it asked for";
    EXPECT_EQ(Text(0), "Dawn");
    EXPECT_EQ(Text(1), "Road");
    EXPECT_EQ(Text(2), "") << "a line without a text stays empty";
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);

    // Carries out the start without passing time, so the next Step is the first quarter second of
    // the fade.
    overlay->Tick();
    Step();
    EXPECT_FLOAT_EQ(Alpha(0), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f) << "the second line waits for the first";
    // Half a second of fade-in takes two Steps a line: the first line is full here, and the second
    // after two more.
    Step();
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    Step();
    Step();
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    EXPECT_EQ(lines->CurrentState(), 2) << "both lines in: held";
    EXPECT_TRUE(overlay->IsBusy());
    // Stops after four Steps at the latest, so a sequence that does not end fails the check below
    // instead of hanging the test.
    for (int frame = 0; frame < 4 && !overlay->IsDone(); ++frame)
        Step();
    EXPECT_TRUE(overlay->IsDone()) << "finished as soon as the end is asked for";
    // The overlay reports done one step before the lines reach their last state, and must go on
    // reporting it once they are there.
    Step();
    EXPECT_EQ(lines->CurrentState(), 4);
    EXPECT_TRUE(overlay->IsDone());
    EXPECT_FALSE(overlay->IsBusy());
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f) << "the lines do not fade out";

    overlay->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(lines->CurrentState(), 0);
    EXPECT_EQ(Text(0), "") << "stopping empties the lines";
    // The lines are idle again after the stop, so the finished sequence is no longer reported as
    // done.
    EXPECT_FALSE(overlay->IsDone());
}

TEST_F(SequenceLinesPanelTest, WithoutItsLinesThePanelDoesNothingAndIsNeitherBusyNorDone) {
    // Its lines are left unset, so each call below has to cope with that on its own.
    game::SequenceLinesPanel* bare =
        eng::GameObject::CreateUI("Bare")->AddComponent<game::SequenceLinesPanel>();
    game::ISequencePanel& port = *bare;
    port.Initialize();
    port.SetParameters({"Dawn"}, -1, 0.0f, 0.0f, 0.0f);
    port.Start();
    port.Tick();
    port.Stop();
    EXPECT_FALSE(port.IsBusy());
    EXPECT_FALSE(port.IsDone());
}

}  // namespace
