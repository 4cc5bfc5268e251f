#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace eng {

namespace {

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

[[noreturn]] void Fail(std::size_t line, const std::string& message) {
    throw FormatException("input script line " + std::to_string(line) + ": " + message);
}

// Splits a line into words at spaces and tabs; "..." holds spaces; '#' outside quotes ends the line.
std::vector<std::string> Words(std::string_view text, std::size_t line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos)
                Fail(line, "a quoted word is not closed");
            words.emplace_back(text.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            std::size_t end = i;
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
    if (ec != std::errc() || end != word.data() + word.size() || value < 1)
        Fail(line, std::string(role) + " '" + word + "' is not a whole number from 1 (the first frame is 1)");
    return value;
}

float NumberWord(const std::string& word, std::size_t line, std::string_view role) {
    // std::from_chars for float is locale-free, as a script must read the same everywhere.
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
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

KeyCode KeyWord(const std::string& word, std::size_t line) {
    const auto key = TryParseKeyCode(word, /*ignoreCase=*/true);
    if (!key || *key == KeyCode::None)
        Fail(line, "'" + word + "' is not a key code name");
    return *key;
}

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

void CheckSpan(std::int64_t from, std::int64_t to, std::size_t line) {
    if (to <= from)
        Fail(line,
             "TO (" + std::to_string(to) + ") must be greater than FROM (" + std::to_string(from) + ")");
}

}  // namespace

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
    KeyIndex(key, "Hold");
    keys_.push_back({key, CheckedSpan(from, to, "Hold")});
}

void InputScript::PadButton(std::string control, float value, std::int64_t from, std::int64_t to) {
    const Span span = CheckedSpan(from, to, "PadButton");
    controls_.push_back({std::move(control), Vector2{value, 0.0f}, span});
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

void InputScript::SetKey(KeyCode key, bool down) {
    setKeys_[KeyIndex(key, "SetKey")] = down;
}

void InputScript::Merge(const InputScript& other) {
    keys_.insert(keys_.end(), other.keys_.begin(), other.keys_.end());
    for (std::size_t i = 0; i < setKeys_.size(); ++i)
        setKeys_[i] = setKeys_[i] || other.setKeys_[i];
    controls_.insert(controls_.end(), other.controls_.begin(), other.controls_.end());
    plugs_.insert(plugs_.end(), other.plugs_.begin(), other.plugs_.end());
    mouse_.insert(mouse_.end(), other.mouse_.begin(), other.mouse_.end());
    wheel_.insert(wheel_.end(), other.wheel_.begin(), other.wheel_.end());
    joysticks_.insert(joysticks_.end(), other.joysticks_.begin(), other.joysticks_.end());
}

void InputScript::Clear() {
    *this = InputScript();
}

void InputScript::Evaluate(std::int64_t frame, FrameState& out) const {
    out.keys = setKeys_;
    for (const KeySpan& k : keys_)
        if (frame >= k.frames.from && frame < k.frames.to)
            out.keys[static_cast<std::size_t>(k.key)] = true;

    // The latest event at or before the frame decides; among events of one frame the one added last.
    const MouseEvent* mouse = nullptr;
    for (const MouseEvent& m : mouse_)
        if (m.frame <= frame && (mouse == nullptr || m.frame >= mouse->frame))
            mouse = &m;
    if (mouse != nullptr)
        out.mousePosition = mouse->position;

    out.wheel = {};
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

    out.padControls.clear();
    if (out.padConnected)
        for (const ControlSpan& c : controls_)
            if (frame >= c.frames.from && frame < c.frames.to)
                out.padControls[c.control] = c.value;
}

InputScript InputScript::Parse(std::string_view text) {
    std::vector<std::string> ignored;
    return Parse(text, std::numeric_limits<std::int64_t>::max(), ignored);
}

InputScript InputScript::Parse(std::string_view text, std::int64_t lastFrame,
                               std::vector<std::string>& warnings) {
    InputScript script;
    // The frame a line starts to act on; a line starting after the run has ended is told about.
    const auto starts = [&](std::int64_t frame, std::size_t line) {
        if (frame > lastFrame)
            warnings.push_back("input script line " + std::to_string(line) + ": frame " +
                               std::to_string(frame) + " is after the run's last frame (" +
                               std::to_string(lastFrame) + "); the line never takes effect");
        return frame;
    };
    std::size_t line = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        ++line;
        const std::vector<std::string> w = Words(text.substr(start, end - start), line);
        start = end + 1;
        if (w.empty())
            continue;

        const std::string& command = w[0];
        if (command == "tap") {
            CheckCount(w, 3, line, "tap KEY FRAME");
            script.Tap(KeyWord(w[1], line), starts(FrameWord(w[2], line, "FRAME"), line));
        } else if (command == "hold") {
            CheckCount(w, 4, line, "hold KEY FROM TO");
            const KeyCode key = KeyWord(w[1], line);
            const std::int64_t from = starts(FrameWord(w[2], line, "FROM"), line);
            const std::int64_t to = FrameWord(w[3], line, "TO");
            CheckSpan(from, to, line);
            script.Hold(key, from, to);
        } else if (command == "pad") {
            CheckCount(w, 5, line, "pad CONTROL VALUE FROM TO");
            std::string control = ControlWord(w[1], line, kButtonControls, "pad button");
            const float value = RangedWord(w[2], line, "VALUE", 0.0f, 1.0f);
            const std::int64_t from = starts(FrameWord(w[3], line, "FROM"), line);
            const std::int64_t to = FrameWord(w[4], line, "TO");
            CheckSpan(from, to, line);
            script.PadButton(std::move(control), value, from, to);
        } else if (command == "stick") {
            CheckCount(w, 6, line, "stick CONTROL X Y FROM TO");
            std::string control = ControlWord(w[1], line, kStickControls, "stick");
            const Vector2 value{RangedWord(w[2], line, "X", -1.0f, 1.0f),
                                RangedWord(w[3], line, "Y", -1.0f, 1.0f)};
            const std::int64_t from = starts(FrameWord(w[4], line, "FROM"), line);
            const std::int64_t to = FrameWord(w[5], line, "TO");
            CheckSpan(from, to, line);
            script.PadStick(std::move(control), value, from, to);
        } else if (command == "plug") {
            CheckCount(w, 2, line, "plug FRAME");
            script.PlugPad(starts(FrameWord(w[1], line, "FRAME"), line));
        } else if (command == "unplug") {
            CheckCount(w, 2, line, "unplug FRAME");
            script.UnplugPad(starts(FrameWord(w[1], line, "FRAME"), line));
        } else if (command == "mouse") {
            CheckCount(w, 4, line, "mouse X Y FRAME");
            const Vector2 position{NumberWord(w[1], line, "X"), NumberWord(w[2], line, "Y")};
            script.MouseMove(position, starts(FrameWord(w[3], line, "FRAME"), line));
        } else if (command == "wheel") {
            CheckCount(w, 3, line, "wheel DELTA FRAME");
            const float delta = NumberWord(w[1], line, "DELTA");
            script.Wheel(delta, starts(FrameWord(w[2], line, "FRAME"), line));
        } else if (command == "joysticks") {
            if (w.size() < 2)
                Fail(line, "expected 'joysticks FRAME [NAME ...]'");
            const std::int64_t frame = starts(FrameWord(w[1], line, "FRAME"), line);
            script.SetJoystickNames(std::vector<std::string>(w.begin() + 2, w.end()), frame);
        } else {
            Fail(line, "unknown command '" + command +
                           "' (tap, hold, pad, stick, plug, unplug, mouse, wheel, joysticks)");
        }
    }
    return script;
}

}  // namespace eng
