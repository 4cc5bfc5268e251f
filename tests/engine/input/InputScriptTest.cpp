/*
 * Checks the script that feeds input to the engine, both as text and through its API. Parse turns
 * text into a script, Merge adds it to the current one, and each call to Frames then lets the due
 * lines act, after which the tests read the devices. Lines count either from the start of the run
 * or from a named mark, whose frame is known only once SetMark is called. The expected values
 * therefore depend on how many frames have run before each check.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using eng::Input;
using eng::InputScript;
using eng::KeyCode;

using InputScriptTest = EngineTest;

TEST_F(InputScriptTest, TextFormDrivesTheDevices) {
    // The layout is uneven on purpose: indentation, tabs, runs of spaces, trailing comments and a
    // lower-case key name must all be accepted.
    const char* text = R"(# open the menu and walk down
tap Return 2
hold downarrow 3 5     # key names in any case
  tap	Mouse1 4
pad South 1 4 5
stick LeftStick -1 0.5 4 6
mouse 10.5 20 3
wheel -1 3
joysticks 2 "Pad One" ""
unplug 6
)";
    InputScript::Current().Merge(InputScript::Parse(text));

    // Stops on frame 2, where the tap goes down and the joystick names appear.
    Frames(2);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad One", ""}));
    Frames(1);
    // Frame 3: a tap lasts one frame, so the key pressed on 2 comes up here.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::DownArrow));
    EXPECT_EQ(Input::mousePosition(), eng::Vector3(10.5f, 20.0f, 0.0f));
    EXPECT_EQ(Input::mouseScrollDelta().y, -1.0f);
    Frames(1);
    // Frame 4: the pad lines start here and end before TO, so "4 5" covers this frame alone.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    ASSERT_NE(eng::Gamepad::current(), nullptr);
    EXPECT_EQ(eng::Gamepad::current()->ReadButton("South"), 1.0f);
    EXPECT_EQ(eng::Gamepad::current()->ReadStick("LeftStick"), eng::Vector2(-1.0f, 0.5f));
    Frames(1);
    // Frame 5: "3 5" held the arrow on frames 3 and 4, and the up edge falls on TO itself.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::DownArrow));
    Frames(1);
    EXPECT_EQ(eng::Gamepad::current(), nullptr);
}

TEST_F(InputScriptTest, ErrorsNameTheLineAndTheWord) {
    const struct {
        const char* text;
        // Only a part of the message, so a case may leave out the line number or the end of the
        // text.
        const char* expected;
    } cases[] = {
        {"tap Return 1\ntapp Return 2", "line 2: unknown command 'tapp'"},
        {"tap Enter 2", "line 1: 'Enter' is not a key code name"},
        {"tap None 2", "'None' is not a key code name"},
        {"tap Return", "line 1: expected 'tap KEY FRAME'"},
        {"tap Return -3", "FRAME '-3' is not a whole number"},
        {"tap Return 1.5", "FRAME '1.5' is not a whole number"},
        {"\n\n# c\nhold S 20 20", "line 4: TO (20) must be greater than FROM (20)"},
        {"pad Cross 1 2 3", "'Cross' is not a pad button control"},
        {"pad South high 2 3", "VALUE 'high' is not a number"},
        {"stick LeftStick 1 2 3", "expected 'stick CONTROL X Y FROM TO'"},
        {"joysticks 1 \"open", "a quoted word is not closed"},
        {"mouse 1 2", "expected 'mouse X Y FRAME'"},
        // Frame 0 is never run, and no device reads a value outside its range.
        {"tap Return 0", "line 1: FRAME '0' is not a whole number from 1"},
        {"hold S 0 4", "FROM '0' is not a whole number from 1"},
        {"plug 0", "FRAME '0'"},
        {"pad South 1.5 2 3", "line 1: VALUE '1.5' is outside 0..1"},
        {"pad South -0.1 2 3", "VALUE '-0.1' is outside 0..1"},
        {"stick LeftStick 0 -1.01 2 3", "Y '-1.01' is outside -1..1"},
        {"stick RightStick 2 0 2 3", "X '2' is outside -1..1"},
        // Frames counted from a mark.
        {"tap Return title+0", "line 1: FRAME 'title+0' does not count whole frames from 1"},
        {"tap Return title+", "FRAME 'title+' does not count whole frames"},
        {"tap Return title+x", "FRAME 'title+x' does not count whole frames"},
        {"tap Return +5", "FRAME '+5' is not a whole number from 1"},
        {"tap Return ti.tle", "'ti.tle' is not a mark name"},
        {"hold S title+5 20", "TO '20' must count from the same mark as FROM ('title')"},
        {"hold S 5 title+20", "TO 'title+20' must count from the same start as FROM (a frame number)"},
        {"hold S title+5 menu+20", "TO 'menu+20' must count from the same mark as FROM ('title')"},
        {"hold S title+5 title+5", "TO (5) must be greater than FROM (5)"},
        {"until", "expected 'until MARK'"},
        {"until 12", "'12' is not a mark name"},
        {"until a\nuntil b", "line 2: a second 'until' line (the first is line 1)"},
        {"stages", "expected 'stages NAME'"},
        {"stages road extra", "expected 'stages NAME'"},
        {"stages 1road", "'1road' is not a mark name"},
        {"stages a\n\nstages b", "line 3: a second 'stages' line (the first is line 1)"},
        {"tap Return 1\ntouch 0 5 5 3", "line 2: expected 'touch FINGER X Y FROM TO' or"},
        {"touch -1 5 5 3 4", "line 1: FINGER '-1' is not a whole number from 0"},
        {"touch 0 left 5 3 4", "X 'left' is not a number"},
        {"touch 0 5 5 3 lifted", "PHASE 'lifted' is not a touch phase"},
        {"touch 0 5 5 0 ended", "FRAME '0' is not a whole number from 1"},
        {"touch 0 5 5 4 4", "TO (4) must be greater than FROM (4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            InputScript::Parse(c.text);
            // Reached only when Parse accepts the text. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const eng::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // A text without commands is a valid script, not an error.
    EXPECT_NO_THROW(InputScript::Parse(""));
    EXPECT_NO_THROW(InputScript::Parse("# only a comment\n\n   \n"));
}

TEST_F(InputScriptTest, TouchLinesListContactsWithTheirPhases) {
    // Finger 3 taps and stays; finger 1 drags right in two lines that meet; finger 5 is cancelled.
    InputScript::Current().Merge(
        InputScript::Parse("touch 3 10 10 2 5\n"
                           "touch 1 50 50 3 4\n"
                           "touch 1 60 50 4 6\n"
                           "touch 5 0 0 2 6\n"
                           "touch 5 0 0 4 CANCELLED\n"));
    // Lists each contact as "finger:phase" in the order GetTouch gives them. By the frames below,
    // the phases are 0 began, 1 moved, 2 stationary, 3 ended and 4 cancelled.
    const auto phases = [] {
        std::string listed;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const eng::Touch touch = Input::GetTouch(i);
            listed +=
                std::to_string(touch.fingerId) + ":" + std::to_string(static_cast<int>(touch.phase)) + " ";
        }
        return listed;
    };
    // Frame 1 comes before the first contact, so even index 0 is out of range.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), eng::IndexOutOfRangeException);
    // A contact keeps its place while it lasts. Finger 5 stands before finger 1 until it is
    // cancelled on frame 4, and when it begins again on frame 5 it joins the end, after finger 1.
    // The last entry, for frame 7, shows that ended contacts are gone one frame later.
    const std::vector<std::string> expected = {
        "3:0 5:0 ",      // frame 2: new fingers in finger order
        "3:2 5:2 1:0 ",  // frame 3: still ones are stationary, a new one joins the end
        "3:2 5:4 1:1 ",  // frame 4: cancelled; finger 1 moved without lifting
        "3:3 1:2 5:0 ",  // frame 5: finger 3 ends; finger 5 is still held, so it begins again
        "1:3 5:3 ",      // frame 6: both end where they were
        "",
    };
    for (const std::string& frame : expected) {
        Frames(1);
        EXPECT_EQ(phases(), frame) << "frame " << eng::Time::frameCount();
    }
}

TEST_F(InputScriptTest, LinesStartingAfterTheLastFrameAreToldByLine) {
    std::vector<std::string> warnings;
    const char* text =
        "tap Return 120\nhold S 100 500\ntap Return 121\n# c\nstick LeftStick 1 -1 130 140\n"
        "pad South 0 120 121\nwheel 1 200\n";
    EXPECT_NO_THROW(InputScript::Parse(text, 120, warnings));
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "input script line 3: frame 121 is after the run's last frame (120); the line "
                            "never takes effect",
                            "input script line 5: frame 130 is after the run's last frame (120); the line "
                            "never takes effect",
                            "input script line 7: frame 200 is after the run's last frame (120); the line "
                            "never takes effect"}));
}

// A line counted from a mark waits for the host to set it, then acts on the frames after the mark's frame;
// the lines of other marks keep waiting, and a mark set again keeps its first frame.
TEST_F(InputScriptTest, LinesCountedFromAMarkActAfterTheFrameTheMarkIsSetOn) {
    const char* text = R"(tap Return title+2
hold S title title+3
tap Escape field
until field
mouse 4 5 1
stages lantern-road
)";
    InputScript& script = InputScript::Current();
    EXPECT_FALSE(script.StageList().has_value());
    script.Merge(InputScript::Parse(text));
    // The stage list's name is the host's to read: it adds no mark and no input.
    ASSERT_TRUE(script.StageList().has_value());
    EXPECT_EQ(script.StageList()->name, "lantern-road");
    EXPECT_EQ(script.StageList()->line, 6u);
    ASSERT_EQ(script.MarkUses().size(), 2u);
    EXPECT_EQ(script.MarkUses()[0].name, "title");
    EXPECT_EQ(script.MarkUses()[0].line, 1u);
    EXPECT_EQ(script.MarkUses()[1].name, "field");
    EXPECT_EQ(script.MarkUses()[1].line, 3u);
    ASSERT_TRUE(script.UntilMark().has_value());
    EXPECT_EQ(script.UntilMark()->name, "field");
    EXPECT_EQ(script.UntilMark()->line, 4u);

    Frames(5);
    EXPECT_EQ(Input::mousePosition(), eng::Vector3(4.0f, 5.0f, 0.0f)) << "frame lines act at once";
    EXPECT_FALSE(Input::GetKey(KeyCode::S)) << "nothing counted from a mark before it is set";
    script.SetMark("title", eng::Time::frameCount());  // frame 5
    // Would move the mark to frame 45 if it counted; the first call wins, so "title" stays at 5.
    script.SetMark("title", eng::Time::frameCount() + 40);
    EXPECT_EQ(script.MarkFrame("title"), 5);
    // A mark that lines refer to but nobody has set has no frame yet.
    EXPECT_FALSE(script.MarkFrame("field").has_value());
    Frames(1);  // 6: title+1
    // The mark was set after frame 5 had run, so the hold that starts at "title" shows its down
    // edge on frame 6. Its end is still counted from 5: 5 + 3 = 8.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    Frames(1);  // 7: title+2
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::S));
    Frames(1);  // 8: title+3, the end of the hold
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
    // Runs on to frame 18, long after the lines of "title" are done.
    Frames(10);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "the field's line waits for its own mark";

    // A script merged after its mark was set takes the mark's frame.
    script.Merge(InputScript::Parse("tap Z title+20\n"));  // frame 25
    script.SetMark("field", eng::Time::frameCount());      // frame 18
    Frames(1);
    // Frame 19: a line with the bare mark acts on the first frame run after the mark is set.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // 19 + 6 = 25, the frame of the line merged late.
    Frames(6);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
}

TEST_F(InputScriptTest, ApiRejectsSpansThatHoldNothing) {
    // A script of its own rather than the current one: the calls must throw at once, without a
    // frame being run.
    InputScript script;
    EXPECT_THROW(script.Hold(KeyCode::S, 5, 5), eng::ArgumentException);
    EXPECT_THROW(script.Tap(KeyCode::S, -1), eng::ArgumentException);
    // The value 1 is valid; it is the span from 3 back to 2 that is refused.
    EXPECT_THROW(script.PadButton("South", 1, 3, 2), eng::ArgumentException);
}

}  // namespace
