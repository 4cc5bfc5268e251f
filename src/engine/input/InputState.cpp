#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace eng::detail {

namespace {

// The input settings' key axes: sensitivity and gravity 3 per second, snapping through 0 on a reversal.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;

float SmoothAxis(float current, float target, float dt) {
    if (target != 0.0f && current != 0.0f && Mathf::Sign(target) != Mathf::Sign(current))
        current = 0.0f;
    if (target != 0.0f)
        return Mathf::MoveTowards(current, target, kAxisSensitivity * dt);
    return Mathf::MoveTowards(current, 0.0f, kAxisGravity * dt);
}

bool Lifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// The device's touch list for the new frame from the previous one and the fingers the script names: the
// contacts still listed keep their order, a finger that is no longer named ends where it was, and new
// fingers follow in finger order.
std::vector<Touch> NextTouches(const std::vector<Touch>& previous,
                               const std::map<std::int32_t, InputScript::FrameState::ScriptTouch>& named) {
    std::vector<Touch> next;
    std::vector<std::int32_t> listed;
    for (const Touch& before : previous) {
        if (Lifted(before.phase))
            continue;
        listed.push_back(before.fingerId);
        const auto now = named.find(before.fingerId);
        if (now == named.end()) {
            next.push_back({before.fingerId, TouchPhase::Ended, before.position});
            continue;
        }
        const TouchPhase phase = now->second.phase.value_or(
            now->second.position == before.position ? TouchPhase::Stationary : TouchPhase::Moved);
        next.push_back({before.fingerId, phase, now->second.position});
    }
    for (const auto& [finger, touch] : named)
        if (std::find(listed.begin(), listed.end(), finger) == listed.end())
            next.push_back({finger, touch.phase.value_or(TouchPhase::Began), touch.position});
    return next;
}

}  // namespace

InputState::InputState() {
    Engine::Current().AddPhaseHook(Engine::Phase::Input, [this] { ApplyFrame(); });
}

void InputState::ApplyFrame() {
    suppressed = false;
    script.Evaluate(Time::frameCount(), frame);
    // A frame that holds the keys the last one held has no edges.
    if (frame.keys == held) {
        down.fill(false);
        up.fill(false);
    } else {
        for (std::size_t i = 0; i < held.size(); ++i) {
            const bool now = frame.keys[i];
            down[i] = now && !held[i];
            up[i] = !now && held[i];
            held[i] = now;
        }
    }
    if (frame.mousePosition)
        mousePosition = Vector3{frame.mousePosition->x, frame.mousePosition->y, 0.0f};
    scrollDelta = frame.wheel;
    touches = NextTouches(touches, frame.touches);
    if (frame.joystickNames)
        joystickNames = *frame.joystickNames;
    else if (frame.padConnected)
        joystickNames = {"Gamepad"};
    else
        joystickNames.clear();

    const auto key = [this](KeyCode k) { return held[static_cast<std::size_t>(k)]; };
    const float dt = Time::unscaledDeltaTime();
    const float rawH = (key(KeyCode::RightArrow) || key(KeyCode::D) ? 1.0f : 0.0f) -
                       (key(KeyCode::LeftArrow) || key(KeyCode::A) ? 1.0f : 0.0f);
    const float rawV = (key(KeyCode::UpArrow) || key(KeyCode::W) ? 1.0f : 0.0f) -
                       (key(KeyCode::DownArrow) || key(KeyCode::S) ? 1.0f : 0.0f);
    horizontal = SmoothAxis(horizontal, rawH, dt);
    vertical = SmoothAxis(vertical, rawV, dt);
}

InputState& CurrentInputState() {
    return Engine::Current().Service<InputState>();
}

}  // namespace eng::detail

namespace eng {

InputScript& InputScript::Current() {
    return detail::CurrentInputState().script;
}

}  // namespace eng
