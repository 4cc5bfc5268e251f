#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace eng {

// Scripted device state, frame by frame: which keys and buttons are held, where the mouse is, the wheel, the
// connected joysticks and the game pad's controls. The running engine's script (Current) is applied at the
// start of every frame, in the input phase; down and up edges are computed against the previous frame.
// Frames are the engine's frame numbers (Time::frameCount), the first frame being 1.
//
// Text form (Parse), one command per line; '#' starts a comment, blank lines are skipped, words are
// separated by spaces or tabs, and a word may be put in double quotes to hold spaces:
//
//     tap KEY FRAME                  KEY goes down on FRAME and up on FRAME + 1
//     hold KEY FROM TO               KEY held on frames FROM .. TO - 1 (down on FROM, up on TO)
//     pad CONTROL VALUE FROM TO      a game-pad button control (South, East, West, North, DpadUp, DpadDown,
//                                    DpadLeft, DpadRight, LeftShoulder, RightShoulder, LeftTrigger,
//                                    RightTrigger, Start, Select) reads VALUE on frames FROM .. TO - 1
//     stick CONTROL X Y FROM TO      a two-axis control (LeftStick, RightStick) reads (X, Y) on those frames
//     plug FRAME                     a game pad is connected from FRAME on (a pad or stick line connects
//                                    one from its FROM frame by itself)
//     unplug FRAME                   the game pad is disconnected from FRAME on
//     mouse X Y FRAME                the mouse pointer moves to (X, Y) on FRAME and stays there
//     wheel DELTA FRAME              the mouse wheel turns by DELTA notches on FRAME only
//     joysticks FRAME [NAME ...]     the connected joystick names from FRAME on ("" for an unplugged slot;
//                                    no name: none connected). Until such a line takes effect, a
//                                    connected pad is reported as one joystick named "Gamepad".
//     touch FINGER X Y FROM TO       finger FINGER (a whole number from 0) is down at (X, Y) on frames
//                                    FROM .. TO - 1: the device lists it as began on its first frame down,
//                                    moved on a frame its position changed, stationary otherwise, and ended
//                                    (at its last position) on the first frame it is no longer down. Lines
//                                    of one finger that meet (one's TO is the next's FROM) are one contact
//                                    that moves: a drag.
//     touch FINGER X Y FRAME PHASE   the explicit form: on FRAME alone the finger is listed with PHASE
//                                    (began, moved, stationary, ended, cancelled) at (X, Y), whatever the
//                                    held lines say; after ended or cancelled it counts as lifted.
//
//     until MARK                     the script plays up to the mark MARK: a host that sets marks may stop
//                                    once it is set (at most one such line)
//     stages NAME                    the list of marks the host sets for this script, by the host's name
//                                    for it (at most one such line; the engine gives it no meaning)
//
// KEY is a key code name (Return, DownArrow, Alpha2, Mouse0, JoystickButton1 ...), letters in any case.
// FRAME, FROM and TO are whole numbers from 1 (the first frame); TO must be greater than FROM. A pad button's
// VALUE is from 0 to 1, a stick's X and Y from -1 to 1. For example:
//
//     # open the menu, hold Down for 12 frames, confirm, then confirm again on the pad
//     tap Escape 30
//     hold DownArrow 40 52
//     tap Return 60
//     pad South 1 90 92
//
// A frame may instead be counted from a mark: MARK+N is the Nth frame after the frame on which the host set
// MARK (SetMark), and MARK alone is MARK+1, the frame right after it. A mark's name starts with a letter and
// holds letters, digits, '-' and '_'. The line waits until its mark is set and never takes effect if it is
// not; a line's TO counts from the same mark as its FROM. The engine gives marks no meaning: the host sets
// them as its own milestones come.
//
//     # at the title: a key at the prompt 30 frames after it shows, then Down held for 20 frames
//     tap Space title+30
//     hold DownArrow title+60 title+80
class InputScript {
public:
    // The script of the running engine. Creating it (on first use) hooks it into the frame loop.
    static InputScript& Current();

    // Reads the text form. Throws FormatException naming the line number and the offending word.
    static InputScript Parse(std::string_view text);
    // The same for a run whose last frame is known: a line whose FRAME or FROM comes after it can never take
    // effect, and adds one warning naming the line to `warnings`.
    static InputScript Parse(std::string_view text, std::int64_t lastFrame,
                             std::vector<std::string>& warnings);

    void Tap(KeyCode key, std::int64_t frame);
    void Hold(KeyCode key, std::int64_t from, std::int64_t to);
    // A pad button control; any pad command also connects the pad from its first frame on.
    void PadButton(std::string control, float value, std::int64_t from, std::int64_t to);
    void PadStick(std::string control, Vector2 value, std::int64_t from, std::int64_t to);
    void PlugPad(std::int64_t frame);
    void UnplugPad(std::int64_t frame);
    void MouseMove(Vector2 position, std::int64_t frame);
    void Wheel(float delta, std::int64_t frame);
    void SetJoystickNames(std::vector<std::string> names, std::int64_t frame);
    // Finger `finger` down at `position` on frames from .. to - 1 (the phases follow, see the text form).
    void TouchHold(std::int32_t finger, Vector2 position, std::int64_t from, std::int64_t to);
    // Finger `finger` listed with `phase` at `position` on `frame` alone.
    void TouchAt(std::int32_t finger, TouchPhase phase, Vector2 position, std::int64_t frame);

    // Sets a mark on `frame` (normally the frame just run): the lines counted from it become frames of the
    // script. A mark set again keeps its first frame.
    void SetMark(std::string_view name, std::int64_t frame);
    // The frame the mark was set on, or none.
    std::optional<std::int64_t> MarkFrame(std::string_view name) const;

    // A mark the script refers to and the first line naming it.
    struct MarkUse {
        std::string name;
        std::size_t line = 0;
    };
    // Every mark a line is counted from, in the order the lines first name them.
    const std::vector<MarkUse>& MarkUses() const { return markUses_; }
    // The mark of the `until` line, when there is one.
    const std::optional<MarkUse>& UntilMark() const { return until_; }
    // The name of the `stages` line and its line, when there is one.
    const std::optional<MarkUse>& StageList() const { return stageList_; }

    // Immediate form for small tests: the key stays held from the next frame on until set up again.
    void SetKey(KeyCode key, bool down);

    // Adds every command of another script to this one.
    void Merge(const InputScript& other);
    // Forgets every command and every immediately set key.
    void Clear();

    // What the devices hold on one frame; fields the script says nothing about are left as they are.
    struct FrameState {
        std::array<bool, kMaxKeyCode + 1> keys{};
        std::optional<Vector2> mousePosition;
        Vector2 wheel{};
        std::optional<std::vector<std::string>> joystickNames;
        bool padConnected = false;
        std::map<std::string, Vector2, std::less<>> padControls;
        // The fingers the script names on this frame: where each is, and the phase an explicit line gives.
        struct ScriptTouch {
            Vector2 position{};
            std::optional<TouchPhase> phase;
        };
        std::map<std::int32_t, ScriptTouch> touches;
    };
    // Fills `out` for `frame`.
    void Evaluate(std::int64_t frame, FrameState& out) const;

private:
    struct Span {
        std::int64_t from;
        std::int64_t to;  // exclusive
    };
    struct KeySpan {
        KeyCode key;
        Span frames;
    };
    struct ControlSpan {
        std::string control;
        Vector2 value;
        Span frames;
    };
    struct PlugEvent {
        std::int64_t frame;
        bool connected;
    };
    struct MouseEvent {
        std::int64_t frame;
        Vector2 position;
    };
    struct WheelEvent {
        std::int64_t frame;
        float delta;
    };
    struct TouchSpan {
        std::int32_t finger;
        Vector2 position;
        Span frames;
        std::optional<TouchPhase> phase;  // the explicit form (its span is one frame)
    };
    struct JoystickEvent {
        std::int64_t frame;
        std::vector<std::string> names;
    };

    // A line counted from a mark: what it adds once the mark's frame is known.
    struct MarkedLine {
        std::string mark;
        std::function<void(InputScript&, std::int64_t)> apply;
    };

    static Span CheckedSpan(std::int64_t from, std::int64_t to, std::string_view what);
    void AddMarkUse(const MarkUse& use);

    std::vector<KeySpan> keys_;
    std::array<bool, kMaxKeyCode + 1> setKeys_{};
    std::vector<ControlSpan> controls_;
    std::vector<PlugEvent> plugs_;
    std::vector<MouseEvent> mouse_;
    std::vector<WheelEvent> wheel_;
    std::vector<JoystickEvent> joysticks_;
    std::vector<TouchSpan> touches_;
    std::vector<MarkedLine> waiting_;
    std::map<std::string, std::int64_t, std::less<>> marks_;
    std::vector<MarkUse> markUses_;
    std::optional<MarkUse> until_;
    std::optional<MarkUse> stageList_;
};

}  // namespace eng
