/*
 * Builds a timeline of input events, from calls or from a text form, and answers what the devices
 * show on a given frame. Parse turns each timed line into a call on Tap, Hold or another event
 * method; a line timed from a mark is stored as a function until SetMark gives that mark a frame.
 * Evaluate scans the event lists for one frame and leaves the script unchanged, so lines still
 * waiting have no effect there. Events of equal standing are decided by the order they were added,
 * which makes the order of appending matter in Merge and SetMark too.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace eng {

namespace {

// Gives the table slot for a key, refusing undeclared codes and None; what names the calling
// method in the message.
std::size_t KeyIndex(KeyCode key, std::string_view what) {
    const auto value = static_cast<std::int32_t>(key);
    if (!IsDeclaredKeyCode(key) || key == KeyCode::None)
        throw ArgumentException(std::string(what) + ": " + std::to_string(value) +
                                " is not a key code that can be held");
    return static_cast<std::size_t>(value);
}

void CheckFrame(std::int64_t frame, std::string_view what) {
    if (frame < 0)
        throw ArgumentOutOfRangeException(std::string(what) + ": frame " + std::to_string(frame) +
                                          " is negative");
}

// --- the text form ---------------------------------------------------------------------------------------

constexpr std::string_view kButtonControls[] = {
    "South",     "East",         "West",          "North",       "DpadUp",       "DpadDown", "DpadLeft",
    "DpadRight", "LeftShoulder", "RightShoulder", "LeftTrigger", "RightTrigger", "Start",    "Select"};
constexpr std::string_view kStickControls[] = {"LeftStick", "RightStick"};

// Marked noreturn so that ControlWord, whose last statement is a call to it, needs no return after
// it.
[[noreturn]] void Fail(std::size_t line, const std::string& message) {
    throw FormatException("input script line " + std::to_string(line) + ": " + message);
}

// Splits a line into words at spaces and tabs; "..." holds spaces; '#' outside quotes ends the line.
std::vector<std::string> Words(std::string_view text, std::size_t line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // '\r' counts as a space, so text with CRLF line ends reads the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos)
                Fail(line, "a quoted word is not closed");
            // The quotes are dropped, and a pair with nothing between gives an empty word, which
            // is why later checks test for empty words.
            words.emplace_back(text.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            std::size_t end = i;
            // A quote inside an unquoted word does not start a quoted part: a"b c" gives the two
            // words a"b and c".
            while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r' &&
                   text[end] != '#')
                ++end;
            words.emplace_back(text.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// Frame 0 is never run (the first frame is 1), so a line naming it would silently do nothing.
std::int64_t FrameWord(const std::string& word, std::size_t line, std::string_view role) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses trailing characters: 12x stops after 12. Zero and below are refused
    // too.
    if (ec != std::errc() || end != word.data() + word.size() || value < 1)
        Fail(line, std::string(role) + " '" + word + "' is not a whole number from 1 (the first frame is 1)");
    return value;
}

float NumberWord(const std::string& word, std::size_t line, std::string_view role) {
    // std::from_chars for float is locale-free, as a script must read the same everywhere.
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars accepts inf and nan, so finiteness is tested on its own.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        Fail(line, std::string(role) + " '" + word + "' is not a number");
    return value;
}

// A value the device could never report: a pad button reads from 0 to 1, a stick axis from -1 to 1.
float RangedWord(const std::string& word, std::size_t line, std::string_view role, float low, float high) {
    const float value = NumberWord(word, line, role);
    if (value < low || value > high)
        Fail(line, fmt::format("{} '{}' is outside {}..{}", role, word, low, high));
    return value;
}

std::int32_t FingerWord(const std::string& word, std::size_t line) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < 0)
        Fail(line, "FINGER '" + word + "' is not a whole number from 0");
    return value;
}

// A touch phase's name, in any case; none when the word is not one.
std::optional<TouchPhase> PhaseWord(std::string word) {
    // The unsigned char parameter matters: tolower is undefined for a negative char other than
    // EOF.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "began")
        return TouchPhase::Began;
    if (word == "moved")
        return TouchPhase::Moved;
    if (word == "stationary")
        return TouchPhase::Stationary;
    if (word == "ended")
        return TouchPhase::Ended;
    if (word == "cancelled" || word == "canceled")
        return TouchPhase::Canceled;
    return std::nullopt;
}

KeyCode KeyWord(const std::string& word, std::size_t line) {
    const auto key = TryParseKeyCode(word, /*ignoreCase=*/true);
    // A word that parses to None is refused here, with the line number; KeyIndex would refuse it
    // without one.
    if (!key || *key == KeyCode::None)
        Fail(line, "'" + word + "' is not a key code name");
    return *key;
}

// Takes the known names as an array of deduced length. Matching is by exact case, unlike key names
// and phases; a miss lists all known names in the message.
template <std::size_t N>
std::string ControlWord(const std::string& word, std::size_t line, const std::string_view (&known)[N],
                        std::string_view kind) {
    for (std::string_view k : known)
        if (word == k)
            return word;
    std::string list;
    for (std::string_view k : known)
        list += (list.empty() ? "" : ", ") + std::string(k);
    Fail(line, "'" + word + "' is not a " + std::string(kind) + " control (" + list + ")");
}

void CheckCount(const std::vector<std::string>& words, std::size_t expected, std::size_t line,
                std::string_view usage) {
    if (words.size() != expected)
        Fail(line, "expected '" + std::string(usage) + "'");
}

// CheckedSpan makes the same test without a line number. Checking here also reports a wrong span
// at once on a line that waits for a mark.
void CheckSpan(std::int64_t from, std::int64_t to, std::size_t line) {
    if (to <= from)
        Fail(line,
             "TO (" + std::to_string(to) + ") must be greater than FROM (" + std::to_string(from) + ")");
}

// A mark's name: a letter, then letters, digits, '-' and '_'.
std::string MarkWord(const std::string& word, std::size_t line) {
    // Plain comparisons keep the rule to ASCII whatever the locale. '+' is not among the allowed
    // characters, so it can separate a mark from its count.
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    bool good = !word.empty() && letter(word[0]);
    for (char c : word)
        good = good && (letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_');
    if (!good)
        Fail(line, "'" + word + "' is not a mark name (a letter, then letters, digits, '-' and '_')");
    return word;
}

// The frame words of one line: whole frame numbers from the run's start, or MARK+N counted from one mark.
struct LineTiming {
    explicit LineTiming(std::size_t lineNumber) : line(lineNumber) {}

    // The line's first frame word; answers the frame, or the count after the mark.
    std::int64_t Start(const std::string& word, std::string_view role) {
        // A word that does not start with a letter is read as a frame number (and told about as one).
        const bool letter =
            !word.empty() && ((word[0] >= 'a' && word[0] <= 'z') || (word[0] >= 'A' && word[0] <= 'Z'));
        if (!letter) {
            mark.clear();
            first = FrameWord(word, line, role);
            return first;
        }
        // Without a '+' the position is npos, so substr takes the whole word as the mark and the
        // count stays 1: boot means boot+1. If boot falls on frame 100, boot+5 is frame 105.
        const std::size_t plus = word.find('+');
        mark = MarkWord(word.substr(0, plus), line);
        first = 1;
        if (plus != std::string::npos) {
            const std::string count = word.substr(plus + 1);
            const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), first);
            if (ec != std::errc() || end != count.data() + count.size() || first < 1)
                Fail(line, std::string(role) + " '" + word +
                               "' does not count whole frames from 1 after its mark (MARK+N)");
        }
        return first;
    }
    // FROM and TO, both from the same origin; TO after FROM.
    std::pair<std::int64_t, std::int64_t> Span(const std::string& fromWord, const std::string& toWord) {
        const std::int64_t from = Start(fromWord, "FROM");
        // Copied because the next Start call overwrites mark.
        const std::string fromMark = mark;
        const std::int64_t to = Start(toWord, "TO");
        if (mark != fromMark)
            Fail(line, "TO '" + toWord + "' must count from the same " +
                           (fromMark.empty() ? std::string("start as FROM (a frame number)")
                                             : "mark as FROM ('" + fromMark + "')"));
        // Start left TO in first; FROM is the line's first frame. The words boot and boot+1 fail
        // in the next check, since both count as 1.
        first = from;
        CheckSpan(from, to, line);
        return {from, to};
    }

    std::size_t line;
    std::string mark;  // empty: frames from the run's start
    // The line's first frame, or its count after the mark; Parse compares it with the run's last
    // frame when there is no mark.
    std::int64_t first = 0;
};

}  // namespace

// Spans are half-open: from is the first frame that counts and to the first that no longer does. 5
// to 8 covers 5, 6 and 7, and equal ends are refused as empty.
InputScript::Span InputScript::CheckedSpan(std::int64_t from, std::int64_t to, std::string_view what) {
    CheckFrame(from, what);
    if (to <= from)
        throw ArgumentException(std::string(what) + ": frames " + std::to_string(from) + " to " +
                                std::to_string(to) + " hold nothing; the end must come after the start");
    return {from, to};
}

void InputScript::Tap(KeyCode key, std::int64_t frame) {
    Hold(key, frame, frame + 1);
}

void InputScript::Hold(KeyCode key, std::int64_t from, std::int64_t to) {
    // Called only for its check; the index is not kept.
    KeyIndex(key, "Hold");
    keys_.push_back({key, CheckedSpan(from, to, "Hold")});
}

void InputScript::PadButton(std::string control, float value, std::int64_t from, std::int64_t to) {
    // The span is checked before anything is stored, so a throw leaves the script as it was.
    const Span span = CheckedSpan(from, to, "PadButton");
    controls_.push_back({std::move(control), Vector2{value, 0.0f}, span});
    // Using a control also plugs the pad in from that frame, as Evaluate reads controls only while
    // the pad is connected. An UnplugPad at a later frame still cuts the control off: with a
    // button held from 10 to 20 and an unplug at 15, it reads from 10 to 14.
    plugs_.push_back({from, true});
}

void InputScript::PadStick(std::string control, Vector2 value, std::int64_t from, std::int64_t to) {
    const Span span = CheckedSpan(from, to, "PadStick");
    controls_.push_back({std::move(control), value, span});
    plugs_.push_back({from, true});
}

void InputScript::PlugPad(std::int64_t frame) {
    CheckFrame(frame, "PlugPad");
    plugs_.push_back({frame, true});
}

void InputScript::UnplugPad(std::int64_t frame) {
    CheckFrame(frame, "UnplugPad");
    plugs_.push_back({frame, false});
}

void InputScript::MouseMove(Vector2 position, std::int64_t frame) {
    CheckFrame(frame, "MouseMove");
    mouse_.push_back({frame, position});
}

void InputScript::Wheel(float delta, std::int64_t frame) {
    CheckFrame(frame, "Wheel");
    wheel_.push_back({frame, delta});
}

void InputScript::SetJoystickNames(std::vector<std::string> names, std::int64_t frame) {
    CheckFrame(frame, "SetJoystickNames");
    joysticks_.push_back({frame, std::move(names)});
}

void InputScript::TouchHold(std::int32_t finger, Vector2 position, std::int64_t from, std::int64_t to) {
    if (finger < 0)
        throw ArgumentOutOfRangeException("TouchHold: finger " + std::to_string(finger) + " is negative");
    // No phase is stored, which marks this as a held line; Evaluate lets explicit lines override
    // it.
    touches_.push_back({finger, position, CheckedSpan(from, to, "TouchHold"), std::nullopt});
}

void InputScript::TouchAt(std::int32_t finger, TouchPhase phase, Vector2 position, std::int64_t frame) {
    if (finger < 0)
        throw ArgumentOutOfRangeException("TouchAt: finger " + std::to_string(finger) + " is negative");
    touches_.push_back({finger, position, CheckedSpan(frame, frame + 1, "TouchAt"), phase});
}

// Sets a key outside the timeline: it counts on every evaluated frame until set again. Setting
// false does not release a key that a Hold covers, as Evaluate only adds to these.
void InputScript::SetKey(KeyCode key, bool down) {
    setKeys_[KeyIndex(key, "SetKey")] = down;
}

// Appends the events of other. Where both have an until or stages line, this script's own is kept.
// The marks already set in other are not copied.
void InputScript::Merge(const InputScript& other) {
    for (const MarkUse& use : other.markUses_)
        AddMarkUse(use);
    if (!until_)
        until_ = other.until_;
    if (!stageList_)
        stageList_ = other.stageList_;
    // A mark already set here places other's waiting line at once; otherwise the line would wait
    // for a SetMark that has no further effect.
    for (const MarkedLine& marked : other.waiting_) {
        if (const std::optional<std::int64_t> frame = MarkFrame(marked.mark))
            marked.apply(*this, *frame);
        else
            waiting_.push_back(marked);
    }
    keys_.insert(keys_.end(), other.keys_.begin(), other.keys_.end());
    for (std::size_t i = 0; i < setKeys_.size(); ++i)
        setKeys_[i] = setKeys_[i] || other.setKeys_[i];
    controls_.insert(controls_.end(), other.controls_.begin(), other.controls_.end());
    plugs_.insert(plugs_.end(), other.plugs_.begin(), other.plugs_.end());
    mouse_.insert(mouse_.end(), other.mouse_.begin(), other.mouse_.end());
    wheel_.insert(wheel_.end(), other.wheel_.begin(), other.wheel_.end());
    joysticks_.insert(joysticks_.end(), other.joysticks_.begin(), other.joysticks_.end());
    touches_.insert(touches_.end(), other.touches_.begin(), other.touches_.end());
}

// Forgets set marks and waiting lines along with the events, so a mark can be set anew.
void InputScript::Clear() {
    *this = InputScript();
}

// out may be reused from frame to frame. Mouse position and joystick names keep their old contents
// when no event has come yet; the other fields written here are built afresh.
void InputScript::Evaluate(std::int64_t frame, FrameState& out) const {
    out.keys = setKeys_;
    for (const KeySpan& k : keys_)
        if (frame >= k.frames.from && frame < k.frames.to)
            out.keys[static_cast<std::size_t>(k.key)] = true;

    // The latest event at or before the frame decides; among events of one frame the one added last.
    const MouseEvent* mouse = nullptr;
    // The list is unsorted, so all of it is scanned. With events at 9, 3 and 3, frame 5 skips the
    // 9, and >= lets the second 3 replace the first.
    for (const MouseEvent& m : mouse_)
        if (m.frame <= frame && (mouse == nullptr || m.frame >= mouse->frame))
            mouse = &m;
    if (mouse != nullptr)
        out.mousePosition = mouse->position;

    out.wheel = {};
    // Wheel events are not carried forward: those on exactly this frame are summed, so 1 and -3
    // give -2.
    for (const WheelEvent& w : wheel_)
        if (w.frame == frame)
            out.wheel.y += w.delta;

    const JoystickEvent* names = nullptr;
    for (const JoystickEvent& j : joysticks_)
        if (j.frame <= frame && (names == nullptr || j.frame >= names->frame))
            names = &j;
    if (names != nullptr)
        out.joystickNames = names->names;

    const PlugEvent* plug = nullptr;
    for (const PlugEvent& p : plugs_)
        if (p.frame <= frame && (plug == nullptr || p.frame >= plug->frame))
            plug = &p;
    out.padConnected = plug != nullptr && plug->connected;

    // Held lines first, then the explicit ones; among lines of one kind the one added last.
    out.touches.clear();
    // The explicit pass runs second so that its entry replaces a held one of the same finger,
    // whatever order the lines were added in.
    for (const bool explicitPass : {false, true})
        for (const TouchSpan& t : touches_)
            if (t.phase.has_value() == explicitPass && frame >= t.frames.from && frame < t.frames.to)
                out.touches[t.finger] = FrameState::ScriptTouch{t.position, t.phase};

    out.padControls.clear();
    // Controls stay empty while the pad is unplugged. Where spans of one control overlap, the one
    // added last overwrites the others.
    if (out.padConnected)
        for (const ControlSpan& c : controls_)
            if (frame >= c.frames.from && frame < c.frames.to)
                out.padControls[c.control] = c.value;
}

InputScript InputScript::Parse(std::string_view text) {
    std::vector<std::string> ignored;
    // With the largest possible last frame no line can start after it, so the warnings list stays
    // empty.
    return Parse(text, std::numeric_limits<std::int64_t>::max(), ignored);
}

// Parses line by line and throws at the first bad one, so a caller never gets half a script.
// Warnings are appended to the list, which is not cleared.
InputScript InputScript::Parse(std::string_view text, std::int64_t lastFrame,
                               std::vector<std::string>& warnings) {
    InputScript script;
    std::size_t line = 0;
    std::size_t start = 0;
    // The <= gives empty text one pass. Text ending in a newline gets one more pass as well, over
    // an empty line that is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        // Counted before blank lines are skipped, so messages match the line numbers of the text.
        ++line;
        const std::vector<std::string> w = Words(text.substr(start, end - start), line);
        start = end + 1;
        if (w.empty())
            continue;

        const std::string& command = w[0];
        if (command == "until") {
            CheckCount(w, 2, line, "until MARK");
            if (script.until_)
                Fail(line,
                     "a second 'until' line (the first is line " + std::to_string(script.until_->line) + ")");
            script.until_ = MarkUse{MarkWord(w[1], line), line};
            continue;
        }
        if (command == "stages") {
            CheckCount(w, 2, line, "stages NAME");
            if (script.stageList_)
                Fail(line, "a second 'stages' line (the first is line " +
                               std::to_string(script.stageList_->line) + ")");
            script.stageList_ = MarkUse{MarkWord(w[1], line), line};
            continue;
        }
        // Every frame word of a line counts from one origin: the run's start or one mark.
        LineTiming timing(line);
        // The script to change is passed in, not captured: the line may run much later, on a copy
        // or on a script it was merged into. base is 0 for plain frames and the mark's frame
        // otherwise.
        std::function<void(InputScript&, std::int64_t)> apply;
        if (command == "tap") {
            CheckCount(w, 3, line, "tap KEY FRAME");
            const KeyCode key = KeyWord(w[1], line);
            const std::int64_t frame = timing.Start(w[2], "FRAME");
            apply = [key, frame](InputScript& s, std::int64_t base) { s.Tap(key, base + frame); };
        } else if (command == "hold") {
            CheckCount(w, 4, line, "hold KEY FROM TO");
            const KeyCode key = KeyWord(w[1], line);
            const auto span = timing.Span(w[2], w[3]);
            const std::int64_t from = span.first;
            const std::int64_t to = span.second;
            apply = [key, from, to](InputScript& s, std::int64_t base) {
                s.Hold(key, base + from, base + to);
            };
        } else if (command == "pad") {
            CheckCount(w, 5, line, "pad CONTROL VALUE FROM TO");
            std::string control = ControlWord(w[1], line, kButtonControls, "pad button");
            const float value = RangedWord(w[2], line, "VALUE", 0.0f, 1.0f);
            const auto span = timing.Span(w[3], w[4]);
            const std::int64_t from = span.first;
            const std::int64_t to = span.second;
            apply = [control, value, from, to](InputScript& s, std::int64_t base) {
                s.PadButton(control, value, base + from, base + to);
            };
        } else if (command == "stick") {
            CheckCount(w, 6, line, "stick CONTROL X Y FROM TO");
            std::string control = ControlWord(w[1], line, kStickControls, "stick");
            const Vector2 value{RangedWord(w[2], line, "X", -1.0f, 1.0f),
                                RangedWord(w[3], line, "Y", -1.0f, 1.0f)};
            const auto span = timing.Span(w[4], w[5]);
            const std::int64_t from = span.first;
            const std::int64_t to = span.second;
            apply = [control, value, from, to](InputScript& s, std::int64_t base) {
                s.PadStick(control, value, base + from, base + to);
            };
        } else if (command == "plug" || command == "unplug") {
            CheckCount(w, 2, line, command + " FRAME");
            const std::int64_t frame = timing.Start(w[1], "FRAME");
            const bool connect = command == "plug";
            apply = [connect, frame](InputScript& s, std::int64_t base) {
                connect ? s.PlugPad(base + frame) : s.UnplugPad(base + frame);
            };
        } else if (command == "mouse") {
            CheckCount(w, 4, line, "mouse X Y FRAME");
            const Vector2 position{NumberWord(w[1], line, "X"), NumberWord(w[2], line, "Y")};
            const std::int64_t frame = timing.Start(w[3], "FRAME");
            apply = [position, frame](InputScript& s, std::int64_t base) {
                s.MouseMove(position, base + frame);
            };
        } else if (command == "wheel") {
            CheckCount(w, 3, line, "wheel DELTA FRAME");
            const float delta = NumberWord(w[1], line, "DELTA");
            const std::int64_t frame = timing.Start(w[2], "FRAME");
            apply = [delta, frame](InputScript& s, std::int64_t base) { s.Wheel(delta, base + frame); };
        } else if (command == "touch") {
            CheckCount(w, 6, line, "touch FINGER X Y FROM TO' or 'touch FINGER X Y FRAME PHASE");
            const std::int32_t finger = FingerWord(w[1], line);
            const Vector2 position{NumberWord(w[2], line, "X"), NumberWord(w[3], line, "Y")};
            // The sixth word decides the form. A phase name always reads as a phase, so a mark
            // called ended cannot stand alone as TO, but ended+3 can.
            if (const std::optional<TouchPhase> phase = PhaseWord(w[5])) {
                const std::int64_t frame = timing.Start(w[4], "FRAME");
                apply = [finger, phase, position, frame](InputScript& s, std::int64_t base) {
                    s.TouchAt(finger, *phase, position, base + frame);
                };
            } else {
                // A frame number then a word: the explicit form with a phase that is not one.
                const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
                // Caught here because Span would complain that TO must count from the same start
                // as FROM: touch 0 10 20 5 bgan is told about its phase instead.
                if (!w[4].empty() && !letter(w[4][0]) && !w[5].empty() && letter(w[5][0]))
                    Fail(line, "PHASE '" + w[5] +
                                   "' is not a touch phase (began, moved, stationary, ended, "
                                   "cancelled)");
                const auto span = timing.Span(w[4], w[5]);
                const std::int64_t from = span.first;
                const std::int64_t to = span.second;
                apply = [finger, position, from, to](InputScript& s, std::int64_t base) {
                    s.TouchHold(finger, position, base + from, base + to);
                };
            }
        } else if (command == "joysticks") {
            if (w.size() < 2)
                Fail(line, "expected 'joysticks FRAME [NAME ...]'");
            const std::int64_t frame = timing.Start(w[1], "FRAME");
            std::vector<std::string> names(w.begin() + 2, w.end());
            apply = [names, frame](InputScript& s, std::int64_t base) {
                s.SetJoystickNames(names, base + frame);
            };
        } else {
            Fail(
                line,
                "unknown command '" + command +
                    "' (tap, hold, pad, stick, plug, unplug, mouse, wheel, touch, joysticks, until, stages)");
        }

        // Start left mark empty for a plain frame number, and such a line can be applied now. One
        // timed from a mark has no frame yet, so it cannot be compared with lastFrame.
        if (timing.mark.empty()) {
            // A line starting after the run has ended is told about.
            if (timing.first > lastFrame)
                warnings.push_back("input script line " + std::to_string(line) + ": frame " +
                                   std::to_string(timing.first) + " is after the run's last frame (" +
                                   std::to_string(lastFrame) + "); the line never takes effect");
            apply(script, 0);
        } else {
            script.AddMarkUse({timing.mark, line});
            script.waiting_.push_back({timing.mark, std::move(apply)});
        }
    }
    return script;
}

// Keeps the first use of each mark, so the line number recorded is that of the first line naming
// it.
void InputScript::AddMarkUse(const MarkUse& use) {
    for (const MarkUse& known : markUses_)
        if (known.name == use.name)
            return;
    markUses_.push_back(use);
}

// Only the first call for a name counts; later ones change nothing. Lines placed here are
// appended, so on equal frames they win over events of the same kind already in the script.
void InputScript::SetMark(std::string_view name, std::int64_t frame) {
    CheckFrame(frame, "SetMark");
    if (marks_.contains(name))
        return;
    marks_.emplace(std::string(name), frame);
    // The lines waiting for the mark become frames of the script; the others keep waiting.
    std::vector<MarkedLine> waiting;
    // Emptied by the swap so the lines for other marks can be put back, in their old order, while
    // the old list is walked.
    waiting.swap(waiting_);
    for (MarkedLine& marked : waiting) {
        if (marked.mark == name)
            marked.apply(*this, frame);
        else
            waiting_.push_back(std::move(marked));
    }
}

// An unset mark gives no value, whereas frame 0 is a valid answer.
std::optional<std::int64_t> InputScript::MarkFrame(std::string_view name) const {
    const auto found = marks_.find(name);
    if (found == marks_.end())
        return std::nullopt;
    return found->second;
}

}  // namespace eng
