/*
 * Turns the named events of a playing clip into calls on the unit view's body renderer or on the
 * shake controller. OnAnimationEvent picks the operation from the event's function name and hands
 * it the event data it reads. The flash, highlight and colour operations fetch the body through
 * RequireBody at each call, so SetView must have supplied a view with a body before such an event
 * arrives, or they throw. The popup operations need no view.
 */
#include "game/battle/units/SpriteAnimationEventReceiver.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <optional>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/data/rules/ShakeController.h"

namespace game {

namespace {

constexpr std::size_t kPairValues = 6;

// One piece as an invariant number (a decimal point, an exponent; no group separators, no blanks).
std::optional<float> ParsePiece(std::string_view piece) {
    float value = 0.0f;
    const char* end = piece.data() + piece.size();
    const auto [at, error] = std::from_chars(piece.data(), end, value);
    // A number followed by other characters stops the parse early: "0.5x" reads 0.5 but leaves at
    // before end, so the whole piece is refused.
    if (piece.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// Looks the body up afresh on each call and keeps no pointer, so a replaced view or body takes
// effect at the next event.
BattleSpriteRenderer& RequireBody(const SpriteAnimationEventReceiver& receiver) {
    BattleUnitView* owner = receiver.GetView();
    if (owner == nullptr || !owner->body)
        throw eng::NullReferenceException(
            "SpriteAnimationEventReceiver: no unit view with a body to animate");
    return *owner->body;
}

}  // namespace

void SpriteAnimationEventReceiver::SetView(BattleUnitView* value) {
    view = eng::Ref<eng::Object>(value);
}

BattleUnitView* SpriteAnimationEventReceiver::GetView() const {
    // The reference is held as a plain Object, so it is cast back here; without a view the result
    // is null.
    return dynamic_cast<BattleUnitView*>(view.get());
}

void SpriteAnimationEventReceiver::ResetFlash() {
    SetFlash(0.0f);
}

void SpriteAnimationEventReceiver::SetFlash(float value) {
    RequireBody(*this).SetFloat(kFlashAmountProperty, value);
}

void SpriteAnimationEventReceiver::SetHighlight(float value) {
    RequireBody(*this).SetFloat(kHighlightAmountProperty, value);
}

void SpriteAnimationEventReceiver::SetColourPair(const std::string& text) {
    // Every piece at every single space (two in a row leave an empty piece), all six checked before either
    // colour changes.
    std::array<float, kPairValues> values{};
    std::size_t count = 0;
    std::size_t start = 0;
    bool valid = true;
    while (count < kPairValues) {
        const std::size_t space = text.find(' ', start);
        const std::string_view piece = std::string_view(text).substr(
            start, space == std::string::npos ? std::string::npos : space - start);
        const std::optional<float> value = ParsePiece(piece);
        if (!value) {
            valid = false;
            break;
        }
        values[count++] = *value;
        // No further space means this was the last piece. A short text such as "1 2 3" leaves the
        // loop with count at 3 and is refused below.
        if (space == std::string::npos)
            break;
        start = space + 1;
    }
    if (!valid || count < kPairValues) {
        eng::Debug::LogError(
            fmt::format("SpriteAnimationEventReceiver::SetColourPair: \"{}\" is not six numbers separated by "
                        "single spaces; "
                        "the colours stay",
                        text));
        return;
    }
    // The fields are written before the body is looked up, so they hold the new pair even when
    // RequireBody throws.
    colourA = eng::Color(values[0], values[1], values[2], 1.0f);
    colourB = eng::Color(values[3], values[4], values[5], 1.0f);
    BattleSpriteRenderer& body = RequireBody(*this);
    body.SetColor(kColourAProperty, colourA);
    body.SetColor(kColourBProperty, colourB);
}

void SpriteAnimationEventReceiver::OpenPopup(const eng::AnimationEvent& event) {
    // Without a shake controller the event is dropped quietly, unlike the material operations,
    // which throw without a body.
    if (ShakeController::HasInstance())
        ShakeController::Instance()->Start(event.intParameter, event.floatParameter);
}

void SpriteAnimationEventReceiver::ClosePopup() {
    if (ShakeController::HasInstance())
        ShakeController::Instance()->Stop();
}

// The names are compared exactly, including case, and must match the function names stored in the
// clips' events; renaming a method here does not change what the clips send.
void SpriteAnimationEventReceiver::OnAnimationEvent(const eng::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "ResetFlash")
        ResetFlash();
    else if (name == "SetFlash")
        SetFlash(event.floatParameter);
    else if (name == "SetHighlight")
        SetHighlight(event.floatParameter);
    else if (name == "SetColourPair")
        SetColourPair(event.stringParameter);
    else if (name == "OpenPopup")
        OpenPopup(event);
    else if (name == "ClosePopup")
        ClosePopup();
    else if (name == "Ignore")
        Ignore(event.stringParameter);
}

}  // namespace game
