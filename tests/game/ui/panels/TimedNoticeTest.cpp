/*
 * Steps the two timed notices, a single label and a list of lines, through fade-in, wait, fade-out
 * and finished. SetData and Show only fill in texts and ask for the fade-in; the first bare Tick
 * enters it, and each Step then adds a quarter second. The single notice fades out and ends
 * transparent, while the lines fade in one after the other and stay visible at the end. Durations
 * are multiples of the frame time, so each state change falls on a known Step.
 */
#include "game/ui/panels/TimedNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/NoticeLabelView.h"
#include "game/ui/panels/TimedNoticeLines.h"
#include "game/ui/panels/TimedNoticeLinesView.h"
#include "support/EngineTest.h"

namespace {

// Frames of a quarter second, each followed by the widget's tick as its owner runs it.
class TimedNoticeTest : public EngineTest {
protected:
    void SetUp() override { host.SetFrameDuration(0.25); }
    // A template because the two widgets are ticked the same way. The frame comes first, so the
    // tick sees the time that has just passed.
    template <class W>
    void Step(W& widget) {
        Frames(1);
        widget.Tick();
    }
    game::TimedNotice* MakeNotice() {
        eng::GameObject* object = eng::GameObject::CreateUI("Notice");
        auto* view = object->AddComponent<game::NoticeLabelView>();
        view->canvasGroup = object->AddComponent<eng::CanvasGroup>();
        view->label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        auto* notice = object->AddComponent<game::TimedNotice>();
        notice->view = view;
        // The view is set before Init, as the widget works through it from there on.
        notice->Init();
        return notice;
    }
    game::TimedNoticeLines* MakeLines(int labels) {
        eng::GameObject* object = eng::GameObject::CreateUI("Lines");
        auto* view = object->AddComponent<game::TimedNoticeLinesView>();
        // A label and its canvas group share an index, which is how the widget finds the alpha of
        // a line.
        for (int index = 0; index < labels; ++index) {
            eng::GameObject* line = eng::GameObject::CreateUI("Line");
            view->labels.emplace_back(line->AddComponent<eng::Text>());
            view->canvasGroups.emplace_back(line->AddComponent<eng::CanvasGroup>());
        }
        auto* lines = object->AddComponent<game::TimedNoticeLines>();
        lines->view = view;
        lines->Init();
        return lines;
    }
    static float Alpha(const game::TimedNoticeLines& lines, int index) {
        // The list takes an unsigned index; the caller passes one below the number of labels made.
        return lines.view->canvasGroups[static_cast<std::size_t>(index)]->alpha();
    }
};

TEST_F(TimedNoticeTest, ANoticeFadesInWaitsFadesOutAndAFadeOutOfZeroEndsTheFrameAfterTheWait) {
    game::TimedNotice* notice = MakeNotice();
    game::TimedNotice::Settings settings;
    settings.text = "Saved";
    settings.fadeInTime = 0.5f;
    // No fade-out time is given, so the notice ends on the first Step after the wait.
    settings.displayTime = 0.5f;
    notice->SetData(settings);
    notice->Show();
    EXPECT_TRUE(notice->IsRunning()) << "in the frame Show asks for the fade-in";
    EXPECT_EQ(notice->view->label->text(), "Saved");
    // Enters the fade-in with no time passed, so the first Step gives 0.25 / 0.5 = half alpha.
    notice->Tick();
    EXPECT_EQ(notice->CurrentState(), game::TimedNotice::kFadeIn);
    Step(*notice);
    EXPECT_FLOAT_EQ(notice->view->GetAlpha(), 0.5f);
    Step(*notice);
    EXPECT_EQ(notice->CurrentState(), game::TimedNotice::kWait);
    // The Step that completed the fade-in does not count toward the wait: it takes two more to
    // make up the half second.
    Step(*notice);
    EXPECT_EQ(notice->CurrentState(), game::TimedNotice::kWait);
    Step(*notice);
    EXPECT_EQ(notice->CurrentState(), game::TimedNotice::kFadeOut) << "half a second waited";
    Step(*notice);
    EXPECT_EQ(notice->CurrentState(), game::TimedNotice::kFinished);
    EXPECT_TRUE(notice->IsFinished());
    EXPECT_FALSE(notice->IsRunning());
    // Even without a fade-out time the notice must end transparent, not stay at its last alpha.
    EXPECT_FLOAT_EQ(notice->view->GetAlpha(), 0.0f);
}

TEST_F(TimedNoticeTest, ANoticeFadesOutOverItsFadeOutTime) {
    game::TimedNotice* notice = MakeNotice();
    game::TimedNotice::Settings settings;
    // Fade-in and display time are left at their defaults, so each of those states takes a single
    // Step.
    settings.fadeOutTime = 0.5f;
    notice->SetData(settings);
    notice->Show();
    notice->Tick();
    Step(*notice);  // no fade-in time: shown at once
    EXPECT_FLOAT_EQ(notice->view->GetAlpha(), 1.0f);
    Step(*notice);  // no display time
    ASSERT_EQ(notice->CurrentState(), game::TimedNotice::kFadeOut);
    Step(*notice);
    EXPECT_FLOAT_EQ(notice->view->GetAlpha(), 0.5f);
    EXPECT_TRUE(notice->IsRunning());
    // The second quarter second completes the half-second fade-out and finishes the notice in the
    // same Step.
    Step(*notice);
    EXPECT_TRUE(notice->IsFinished());
}

TEST_F(TimedNoticeTest, LinesFadeInOneAfterTheOtherAndOnlyTheLinesWithTextShow) {
    game::TimedNoticeLines* lines = MakeLines(3);
    lines->SetData({"First", "Second"}, game::UiColorTable::Get(game::UiColorTable::kHighlight), 0.5f, 0.0f,
                   0.25f);
    lines->Show();
    EXPECT_TRUE(lines->IsRunning()) << "in the frame Show asks for the fade-in, before the tick applies it";
    EXPECT_EQ(lines->view->labels[0]->text(), "First");
    EXPECT_EQ(lines->view->labels[1]->text(), "Second");
    EXPECT_EQ(lines->view->labels[2]->text(), "") << "the third label stays empty";
    lines->Tick();
    Step(*lines);
    EXPECT_FLOAT_EQ(Alpha(*lines, 0), 0.5f);
    Step(*lines);
    EXPECT_FLOAT_EQ(Alpha(*lines, 0), 1.0f);
    // The index moves on in the Step that fills the first line, but the second gets none of that
    // Step's time.
    EXPECT_EQ(lines->CurrentLine(), 1);
    EXPECT_FLOAT_EQ(Alpha(*lines, 1), 0.0f) << "the next line starts transparent";
    EXPECT_EQ(lines->CurrentState(), game::TimedNotice::kFadeIn);
    Step(*lines);
    Step(*lines);
    EXPECT_FLOAT_EQ(Alpha(*lines, 1), 1.0f);
    // Two lines of half a second take four Steps. The third has no text, so no time is spent on
    // it.
    EXPECT_EQ(lines->CurrentState(), game::TimedNotice::kWait) << "the fade-in ends after the second";
    // The display time of 0.25 is used up by one Step.
    Step(*lines);
    EXPECT_EQ(lines->CurrentState(), game::TimedNotice::kFadeOut);
    Step(*lines);
    EXPECT_EQ(lines->CurrentState(), game::TimedNotice::kFinished) << "the lines do not fade out";
    // The alpha is left at 1 after the end, unlike the single notice, which goes to 0.
    EXPECT_FLOAT_EQ(Alpha(*lines, 1), 1.0f);
}

TEST_F(TimedNoticeTest, ShowWhileRunningRefreshesWithoutRestartingAndAFadeInOfZeroShowsNothing) {
    game::TimedNoticeLines* lines = MakeLines(2);
    // One second for each line keeps the fade-in going through both Steps, so the second Show
    // falls in the middle of it.
    lines->SetData({"One", "Two"}, 0xffffffffu, 1.0f, 0.0f, 10.0f);
    lines->Show();
    lines->Tick();
    Step(*lines);
    ASSERT_EQ(lines->CurrentState(), game::TimedNotice::kFadeIn);
    lines->SetData({"Uno", "Dos"}, 0xffffffffu, 1.0f, 0.0f, 10.0f);
    // While the lines are running, Show only writes the new texts to the labels.
    lines->Show();
    EXPECT_EQ(lines->view->labels[0]->text(), "Uno") << "the labels are refreshed";
    Step(*lines);
    EXPECT_EQ(lines->CurrentState(), game::TimedNotice::kFadeIn) << "the sequence goes on";

    game::TimedNoticeLines* instant = MakeLines(2);
    instant->SetData({"One", "Two"}, 0xffffffffu, 0.0f, 0.0f, 10.0f);
    instant->Show();
    // A fade-in of zero takes the widget on to the wait in the next Step without touching a line's
    // alpha, unlike the single notice, which is fully visible then.
    instant->Tick();
    Step(*instant);
    EXPECT_EQ(instant->CurrentState(), game::TimedNotice::kWait);
    EXPECT_FLOAT_EQ(Alpha(*instant, 0), 0.0f) << "the lines stay transparent";
    EXPECT_FLOAT_EQ(Alpha(*instant, 1), 0.0f);
}

}  // namespace
