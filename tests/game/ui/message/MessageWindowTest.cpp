/*
 * Exercises the message window from its static readers and the building of its views up to the
 * state machine that reveals text, waits and closes. Most cases build a message with Show, or from
 * segments with Build and Open, then step frames until a state is reached and compare the label,
 * the page index or the elapsed time. Key presses come from the fixture's script and are tied to
 * frame numbers, so the order of scheduling a press and running frames matters. Times are checked
 * on the engine clock with an allowance of two frames of 1/60 s.
 */
#include "game/ui/message/MessageWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/system/text/Kind3Token.h"
#include "game/system/text/Kind4Token.h"
#include "game/system/text/SoundTextToken.h"
#include "game/system/text/TextSegment.h"
#include "game/ui/message/MessageWindowFixture.h"
#include "game/ui/message/MessageWindowLayer.h"
#include "game/ui/message/MessageWindowPrefab.h"
#include "game/ui/message/MessageWindowView.h"
#include "support/EngineTest.h"

namespace {

using game::MessageWindow;

// Built on the bare engine fixture, since these cases call static functions or want a window that
// has no layers.
class MessageWindowSpeedTest : public EngineTest {};

// Speeds 0 to 4 each have an interval of their own, falling from 0.06 to 0.015 s. A speed outside
// that range, such as 5, or no stored speed gives 0.03 s, the same as speed 2.
TEST_F(MessageWindowSpeedTest, TheMessageSpeedOptionSetsTheRevealInterval) {
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(0), 0.06f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(1), 0.04f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(2), 0.03f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(3), 0.02f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(4), 0.015f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(5), 0.03f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(std::nullopt), 0.03f);

    // Without layer parents there are no views, but the speed is still read.
    auto* window = eng::GameObject::Create("Messages")->AddComponent<MessageWindow>();
    // A starting value that no speed yields, so the 0.03 found afterwards can only have been
    // written by Initialize.
    window->charInterval = 1.0f;
    window->Initialize();
    EXPECT_FLOAT_EQ(window->charInterval, 0.03f);
    EXPECT_FALSE(window->HasViews());
}

TEST_F(MessageWindowSpeedTest, AFaceFileThatDoesNotReadIsRefusedNamingTheFile) {
    // A valid file needs "rect" with four numbers, whole or fractional; other members such as
    // "note" are ignored.
    const eng::Rect rect = MessageWindow::ReadFaceRect(R"({"rect": [0, 16.5, 256, 128], "note": 1})", "f");
    EXPECT_EQ(rect, eng::Rect(0.0f, 16.5f, 256.0f, 128.0f));
    // Each text breaks one requirement: an array at the top, three numbers, a string among the
    // numbers, no "rect", an object in its place. 1e39 is valid JSON but lies beyond the largest
    // float, about 3.4e38, and is refused instead of turning into infinity.
    for (const char* text : {"", "[0, 0, 1, 1]", "{\"rect\": [0, 0, 1]}", "{\"rect\": [0, 0, 1, \"2\"]}",
                             "{\"other\": [0, 0, 1, 1]}", "{\"rect\": [0, 0, 1e39, 1]}", "{\"rect\": {}}"}) {
        SCOPED_TRACE(text);
        try {
            MessageWindow::ReadFaceRect(text, "ui/faces/broken");
            // Reached only when the call returns. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "read";
        } catch (const eng::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find("'ui/faces/broken'"), std::string::npos) << error.what();
        }
    }
}

class MessageWindowTest : public MessageWindowFixture {};

TEST_F(MessageWindowTest, InitialiseMakesThreeClosedViewsOnTheirLayers) {
    ASSERT_TRUE(window->HasViews());
    // The views exist from the start but are closed, with their parts switched off, so nothing is
    // visible before a message opens one.
    for (int type : {0, 1, 2}) {
        game::MessageWindowView* view = window->GetView(type);
        ASSERT_NE(view, nullptr) << type;
        EXPECT_FALSE(view->viewOpen);
        EXPECT_FALSE(view->parts->gameObject()->activeSelf());
    }
    EXPECT_EQ(window->GetView(3), nullptr) << "the extra view is loaded on request";
    EXPECT_EQ(window->GetView(7), window->GetView(0)) << "any other type is the standard view";
    // Type 1 hangs on the layer got with true, at anchor 0; type 0 is looked up on the layer got
    // with false in the setter case further down.
    EXPECT_EQ(window->GetView(1)->gameObject()->transform()->parent(), window->GetLayer(true)->GetAnchor(0));
    EXPECT_EQ(window->GetView(0)->linesPerPage, 3);

    // A second initialisation resets the same views.
    game::MessageWindowView* first = window->GetView(0);
    // The same pointer afterwards means that Initialize reuses its views, so references held to
    // them stay valid.
    window->Initialize();
    EXPECT_EQ(window->GetView(0), first);
}

TEST_F(MessageWindowTest, ADamagedPrefabIsNamedAndBuildsNothing) {
    eng::GameObject* parent = eng::GameObject::CreateUI("Parent");
    // "error" is a fragment of the expected message, not the whole of it. Two kinds of damage are
    // covered: a value of the wrong JSON type, and a number out of range, such as 4444444444
    // against the 2147483647 a 32-bit int can hold.
    const struct {
        const char* layout;
        const char* error;
    } cases[] = {
        {R"({"component": "MessageWindowView", "linesPerPage": "three"})", "'linesPerPage' is string"},
        {R"({"component": "MessageWindowView", "text": {"fontSize": [40]}})", "'fontSize' is array"},
        {R"({"component": "MessageWindowView", "text": "big"})", "the settings holding 'size' are not"},
        // Numbers the setting cannot hold were converted all the same.
        {R"({"component": "MessageWindowView", "text": {"fontSize": 4.4e44}})",
         "'fontSize' is 4.4e+44, beyond"},
        {R"({"component": "MessageWindowView", "linesPerPage": 4444444444})", "'linesPerPage' is 4444444444"},
        {R"({"component": "MessageWindowView", "text": {"lineSpacing": -1e300}})",
         "'lineSpacing' is -1e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        try {
            game::MessageWindowPrefab::CreateView(c.layout, parent->transform(), "broken_view");
            ADD_FAILURE() << "no error";
        } catch (const eng::ArgumentException& e) {
            // The message has to name both the prefab and the setting at fault, since the name is
            // what leads to the damaged file.
            EXPECT_NE(std::string(e.what()).find("prefab 'broken_view': "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(
        game::MessageWindowPrefab::CreateLayer(R"({"component": "MessageWindowLayer", "anchors": 5})",
                                               parent->transform(), "broken_layer"),
        eng::ArgumentException);
    // A component that is not a string ends in a null reference, not in the argument error the
    // other damaged layouts give.
    EXPECT_THROW(game::MessageWindowPrefab::CreateView(R"({"component": 7})", parent->transform(), "odd"),
                 eng::NullReferenceException);
    // However a build failed above, it left no half-made object under the parent.
    EXPECT_EQ(parent->transform()->childCount(), 0);

    // A size no float holds is no size: the view takes the one it has without one.
    game::MessageWindowView* view = game::MessageWindowPrefab::CreateView(
        R"({"component": "MessageWindowView", "size": [1e300, 200]})", parent->transform(), "wide");
    ASSERT_NE(view, nullptr);
    // Unlike an oversized font size, an oversized width raises no error. The size is dropped as a
    // whole: the readable 200 goes too, and the height becomes 250.
    EXPECT_EQ(static_cast<eng::RectTransform*>(view->transform())->sizeDelta(),
              eng::Vector2(1280.0f, 250.0f));
}

TEST_F(MessageWindowTest, AMessageOfExactlyOnePageEndsWithoutAPageWait) {
    // Three lines against the view's three lines a page: the page is exactly full.
    Show("Emberford\nMistwood\nShrine");
    std::vector<int> states;
    // The condition doubles as a recorder: it notes the state at each check, so a page wait that
    // was passed through briefly would still be found below.
    ASSERT_TRUE(RunUntil([&] {
        states.push_back(window->CurrentState());
        return window->IsWaitingForClose();
    }));
    for (int state : states)
        EXPECT_TRUE(state != MessageWindow::kPageEnd && state != MessageWindow::kPageEndDelay) << state;
    EXPECT_EQ(window->GetLabelText(), "Emberford\nMistwood\nShrine");
    // Finished and open at once: the text is complete, but the window still waits for the press
    // that closes it.
    EXPECT_TRUE(window->IsFinished());
    EXPECT_TRUE(window->IsOpen());
}

TEST_F(MessageWindowTest, OneLineMoreWaitsAtThePageEndForAFreshPress) {
    // The fourth line does not fit the three-line page and goes to page index 1.
    Show("Emberford\nMistwood\nShrine\nHome");
    // Held from before the page end: the key never turns the page.
    script->Hold(eng::KeyCode::Return, Next(), Next() + 120);
    ASSERT_TRUE(RunUntilState(MessageWindow::kPageEndDelay));
    EXPECT_TRUE(window->IsAtPageEnd());
    EXPECT_FALSE(window->IsFinished());
    const double delayStart = eng::Time::time();
    ASSERT_TRUE(RunUntilState(MessageWindow::kPageEnd));
    // Requested once 0.3 s have passed, taken up at the window's next update.
    EXPECT_GE(eng::Time::time() - delayStart, 0.3 - 1e-6);
    EXPECT_LE(eng::Time::time() - delayStart, 0.3 + 2.0 / 60.0 + 1e-6);
    EXPECT_TRUE(window->IsAtPageEnd());
    EXPECT_EQ(window->GetLabelText(), "Emberford\nMistwood\nShrine");
    Frames(60);
    EXPECT_EQ(window->CurrentState(), MessageWindow::kPageEnd);

    // The 0.3 s delay is 18 frames; with the 60 before and these 60 that makes 138, past the 120
    // frames of the hold. The tap is therefore a new press, which the page end asks for.
    Frames(60);  // released
    TapDecide();
    ASSERT_TRUE(RunUntilState(MessageWindow::kWaitClose));
    EXPECT_EQ(window->GetPageIndex(), 1);
    EXPECT_EQ(window->GetLabelText(), "Home");
}

TEST_F(MessageWindowTest, HoldingDecideGoesOnThroughKeyWaitsAtTheRepeatRate) {
    Show("One[key] two[key] three[key] four");
    ASSERT_TRUE(RunUntilState(MessageWindow::kKeyWait));
    EXPECT_EQ(window->GetLabelText(), "One");
    const std::int64_t press = Next();
    // Scheduled for the next frame to run, whose number is kept so that the advances can be
    // compared with it.
    script->Hold(eng::KeyCode::Return, press, press + 200);
    std::vector<std::int64_t> advances;
    std::string shown = window->GetLabelText();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // While the key is held, the text up to the next wait appears within one frame, so each
        // change of the label marks one passed wait.
        if (window->GetLabelText() != shown) {
            shown = window->GetLabelText();
            advances.push_back(eng::Time::frameCount());
        }
    }
    ASSERT_GE(advances.size(), 3u);
    EXPECT_EQ(advances[0], press) << "the press goes on at once";
    // The next wait is entered the frame after the reveal reaches it; from then on the window reads the held
    // key once a frame, and it goes on at the k-th read where k/60 >= 0.23 - 0.0035 k.
    int k = 1;
    // Worked out: at k = 11, 0.183 is still below 0.1915; at k = 12, 0.2 passes 0.188. The loop
    // stops at 12 and the second advance is due 13 frames after the press.
    while (static_cast<float>(k) / 60.0f < 0.23f - 0.0035f * static_cast<float>(k))
        ++k;
    EXPECT_EQ(advances[1], press + 1 + k);
    EXPECT_LT(advances[2] - advances[1], advances[1] - advances[0]) << "faster and faster";
    EXPECT_EQ(window->GetLabelText(), "One two three four");
}

TEST_F(MessageWindowTest, AFinalPageBreakGivesNoEmptyPage) {
    // Both tokens can end a page. As the last segment either one has nothing to put on a new page,
    // so the message still ends on page 0 with its two lines.
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        window->SetWindowType(0);
        std::vector<game::MarkupSegmentPtr> segments{
            std::make_shared<game::TextSegment>("Emberford\nMistwood")};
        if (kind == 3)
            segments.push_back(std::make_shared<game::Kind3Token>());
        else
            segments.push_back(std::make_shared<game::Kind4Token>());
        window->Build(segments);
        EXPECT_EQ(window->GetLines().size(), 2u);
        window->Open(false);
        ASSERT_TRUE(RunUntilState(MessageWindow::kWaitClose));
        EXPECT_EQ(window->GetPageIndex(), 0);
        // Closed before the next round, which builds its message in the same window.
        window->Close();
    }
    // A page break inside the text starts a new page.
    Show("Emberford[page]Mistwood");
    EXPECT_EQ(window->GetLinePages(), (std::vector<int>{0, 1}));
    EXPECT_EQ(window->GetPageBreakLines(), (std::vector<int>{0}));
}

TEST_F(MessageWindowTest, SpansAreColouredFromTheirFirstShownCharacterWhateverTheColourTextsLength) {
    window->SetWindowType(0);
    // The span's text begins with a space on purpose: the space belongs to the span, yet the
    // colour tag has to open after it.
    auto first = std::make_shared<game::SoundTextToken>("[em=gold| lantern]");
    auto second = std::make_shared<game::SoundTextToken>("[em=gold|shrine]");
    // Set on the token, this text takes the place of the colour that "gold" gives. It has nine
    // characters where the gold text #FFD800 has seven, so a position that counted tag characters
    // would shift.
    second->choice = "#FF0000FF";
    window->Build({std::make_shared<game::TextSegment>("Light the"), first,
                   std::make_shared<game::TextSegment>(" at the "), second,
                   std::make_shared<game::TextSegment>(".")});
    window->Open(false);
    ASSERT_TRUE(RunUntilState(MessageWindow::kWaitClose));
    EXPECT_EQ(window->GetLabelText(),
              "Light the <color=#FFD800>lantern</color> at the <color=#FF0000FF>shrine</color>.");
    ASSERT_EQ(window->GetHighlights().size(), 2u);
    // "Light the" is nine characters, so the span starts at 9; its eight characters, the leading
    // space included, end it at 17.
    EXPECT_EQ(window->GetHighlights()[0].start, 9);
    EXPECT_EQ(window->GetHighlights()[0].end, 17);

    // A colour text the label cannot read shows the span in the normal text colour.
    auto odd = std::make_shared<game::SoundTextToken>("[em=gold|mist]");
    odd->choice = "not a colour";
    window->Build({odd});
    window->Open(false);
    ASSERT_TRUE(RunUntilState(MessageWindow::kWaitClose));
    EXPECT_EQ(window->GetLabelText(), "<color=#F0F0F0FF>mist</color>");
}

TEST_F(MessageWindowTest, AutoAdvanceRunsToTheEndWithoutInputAndStops) {
    // Three lines fill page 0 and "Home" starts page 1, so the run has to pass a page end and a
    // timed wait with no key pressed.
    Show("Emberford\nMistwood\nShrine\nHome[wait=0.25] again", 0, true);
    ASSERT_TRUE(RunUntil([this] { return !window->IsRunning(); }));
    // The window still reports waiting for close after its machine has stopped, so this test alone
    // does not tell whether it runs.
    EXPECT_TRUE(window->IsWaitingForClose());
    EXPECT_EQ(window->GetLabelText(), "Home again");
    EXPECT_FALSE(window->IsOpen()) << "stopped: the machine no longer runs, the page stays shown";
    EXPECT_TRUE(window->GetView(0)->ArePartsShown());

    // A key wait still needs a script's Proceed.
    Show("Wait[key] here", 0, true);
    ASSERT_TRUE(RunUntilState(MessageWindow::kKeyWait));
    // Auto-advance passes page ends and timed waits but not a key wait, which holds until Proceed
    // does what a press would do.
    Frames(30);
    EXPECT_EQ(window->CurrentState(), MessageWindow::kKeyWait);
    window->Proceed();
    ASSERT_TRUE(RunUntil([this] { return !window->IsRunning(); }));
}

TEST_F(MessageWindowTest, TheCloseActionRunsOnceAtTheNextDecideOnTheFinishedMessage) {
    int runs = 0;
    Show("Emberford");
    ASSERT_TRUE(RunUntilState(MessageWindow::kWaitClose));
    // Set on a message that is already finished, the action is kept for the next decide and not
    // run on the spot.
    window->SetCloseAction([&runs] { ++runs; });
    Frames(10);
    EXPECT_EQ(runs, 0);
    TapDecide();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(window->IsRunning());
    // The first press spent the action and stopped the window, so a second one has nothing left to
    // run.
    TapDecide();
    EXPECT_EQ(runs, 1);

    // Run at once first: the decide that follows runs nothing more.
    window->Close();
    Show("Mistwood");
    window->SetCloseAction([&runs] { ++runs; });
    ASSERT_TRUE(RunUntilState(MessageWindow::kWaitClose));
    // Running the action by hand uses it up but does not end the message: the press that follows
    // still stops the window, and the count stays at 2.
    window->RunCloseAction();
    EXPECT_EQ(runs, 2);
    TapDecide();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(window->IsRunning());
}

TEST_F(MessageWindowTest, WaitsAndSpansArePlacedByShownCharacters) {
    Show("Go[wait=0.5] on[key] to the [em=blue chime|old shrine].");
    ASSERT_EQ(window->GetTimedWaits().size(), 1u);
    // Tags take no room in the count: "Go" ends at 2, " on" at 5, and " to the " adds eight, which
    // puts the highlight at 13.
    EXPECT_EQ(window->GetTimedWaits()[0].position, 2);
    EXPECT_FLOAT_EQ(window->GetTimedWaits()[0].duration, 0.5f);
    ASSERT_EQ(window->GetKeyWaits().size(), 1u);
    EXPECT_EQ(window->GetKeyWaits()[0].position, 5);
    ASSERT_EQ(window->GetHighlights().size(), 1u);
    EXPECT_EQ(window->GetHighlights()[0].start, 13);
    // The first part of the [em] tag may hold two words; together they decide the span's sound as
    // well as its colour, checked in the label at the end.
    EXPECT_EQ(window->GetHighlights()[0].sound, 103);
    EXPECT_EQ(window->GetLines(), (std::vector<std::string>{"Go on to the old shrine."}));

    ASSERT_TRUE(RunUntilState(MessageWindow::kPause));
    EXPECT_EQ(window->GetLabelText(), "Go");
    const double start = eng::Time::time();
    ASSERT_TRUE(RunUntilState(MessageWindow::kKeyWait));
    // Measured from the pause to the key wait, so the reveal of " on" falls inside the two-frame
    // allowance too.
    EXPECT_NEAR(eng::Time::time() - start, 0.5, 2.0 / 60.0 + 1e-6);
    EXPECT_EQ(window->GetLabelText(), "Go on");
    TapDecide();
    ASSERT_TRUE(RunUntilState(MessageWindow::kWaitClose));
    EXPECT_EQ(window->GetLabelText(), "Go on to the <color=#43DEFF>old shrine</color>.");
}

TEST_F(MessageWindowTest, SettersShapeTheCurrentView) {
    window->SetWindowType(0);
    window->SetSpeakerName("Elder Maren");
    game::MessageWindowParts& parts = *window->GetView(0)->parts;
    EXPECT_TRUE(parts.namePlate->activeSelf());
    EXPECT_EQ(parts.nameLabel->text(), "Elder Maren");
    window->SetSpeakerName("");
    EXPECT_FALSE(parts.namePlate->activeSelf());

    window->SetFace("maren");
    ASSERT_NE(parts.faceImage->sprite(), nullptr);
    EXPECT_EQ(parts.faceImage->sprite()->name(), "maren");
    window->SetFace("");
    EXPECT_EQ(parts.faceImage->sprite()->name(), "blank");
    // A name with no face file clears the sprite, so code reading it has to allow for null.
    window->SetFace("nobody");
    EXPECT_EQ(parts.faceImage->sprite(), nullptr);

    // Positions are not anchor indices: 2 leads to anchor 4. A position that is not known, such as
    // 9, falls back to anchor 0.
    window->SetPosition(0, 2);
    EXPECT_EQ(window->GetView(0)->gameObject()->transform()->parent(), window->GetLayer(false)->GetAnchor(4));
    window->SetPosition(0, 9);
    EXPECT_EQ(window->GetView(0)->gameObject()->transform()->parent(), window->GetLayer(false)->GetAnchor(0));
    // The offset moves the anchor and not the view, so it shows on whichever anchor holds the
    // view. The position set just before made that anchor 0.
    window->SetHorizontalOffset(600.0f);
    EXPECT_FLOAT_EQ(window->GetLayer(false)->GetAnchor(0)->anchoredPosition().x, 600.0f);
    window->SetNamePlatePosition(1);
    EXPECT_EQ(parts.namePlate->transform()->parent(), parts.namePlateAnchorB.get());

    window->SetTextAlignment(4);
    EXPECT_EQ(parts.textLabel->alignment(), eng::TextAnchor::MiddleCenter);
    // One opacity reaches the text and the frame alike, through the alpha of each colour.
    window->SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(parts.textLabel->color().a, 0.5f);
    EXPECT_FLOAT_EQ(parts.frameA->color().a, 0.5f);
    window->SetPageCursorEnabled(false);
    EXPECT_FALSE(parts.cursorSwitch->activeSelf());
    EXPECT_EQ(window->GetListAnchor(), parts.listAnchor.get());

    // No view for an unloaded extra view: every setter does nothing, opening says so.
    window->SetWindowType(3);
    EXPECT_EQ(window->GetCurrentView(), nullptr);
    window->SetSpeakerName("x");
    window->SetPosition(3, 2);
    EXPECT_EQ(window->GetListAnchor(), nullptr);
    // Cleared so that the count below covers the opening alone, not anything the setters above may
    // have logged.
    console().Clear();
    window->Build({});
    window->Open(false);
    EXPECT_EQ(console().Count(eng::LogType::Error, "no view to open"), 1u);
    EXPECT_FALSE(window->IsRunning());
}

}  // namespace
