// The field view's long sweeps of its value 54 (one with the field camera's background blink), the colour
// fades of the map layers and of map object 35, the test whether the player faces map object 16, and the
// three presets of the screen effect's two colours.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "game/core/ScreenEffect.h"
#include "game/core/curves/ValueRange.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/FieldCommandAccess.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCameraController.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

constexpr std::int32_t kFacedEntityId = 16;
constexpr std::int32_t kFadedEntityId = 35;
// The distance from the player to the point tested ahead of it; kAsidePixels is half of it and
// bounds the offset to either side.
constexpr float kStepPixels = 16.0f;
constexpr float kAsidePixels = 8.0f;
constexpr std::int32_t kResultLocalIndex = 0;
// Both sweeps keep their start time in this one register of their context, so a command that
// writes it during a sweep would shift that sweep.
constexpr std::int32_t kSweepStartRegister = 0;
constexpr float kColourFadeSeconds = 1.0f;
constexpr double kBlinkSweepSeconds = 115.0;
constexpr double kSweepSeconds = 37.0;
// One eighth is exact in binary, so the key times are exact multiples with no drift over the whole
// sweep.
constexpr double kBlinkStep = 0.125;
constexpr double kBlinkHigh = 0.75;
const eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Asks only for the object, not for a FieldActor on it, because the facing test needs nothing but
// its transform.
eng::GameObject& RequireMapObject(const char* command, IEventObjectProvider& objects, std::int32_t id) {
    eng::GameObject* object = objects.GetObject(id);
    if (object == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: map object {} is not on the map", command, id));
    return *object;
}

// One frame of a sweep of view value 54 from `from` to `to` over the seconds since float register 0's
// start: 1 until the share of the time reaches exactly 1.
std::int32_t SweepFrame(ScriptContext& context, IEventScriptProvider& view, double seconds, float from,
                        float to) {
    // The difference is taken in double and only the share is narrowed to float, so a long running
    // time does not coarsen the steps.
    const double elapsed = eng::Time::timeAsDouble() - context.GetFloat(kSweepStartRegister);
    // The clamp yields exactly 1 once the time is up, which makes the equality test below
    // dependable and keeps the unclamped interpolation within its ends. In the 37 second sweep
    // from -4 to -134, 18.5 seconds give a share of 0.5 and the value -69; a late frame at 40
    // seconds still writes -134 and returns 0.
    const float d = eng::Mathf::Clamp01(static_cast<float>(elapsed / seconds));
    view.SetViewValue54(eng::Mathf::LerpUnclamped(from, to, d));
    return d != 1.0f ? 1 : 0;
}

// Shared by the fade and the reset of map object 35, which differ only in the seconds. A missing
// object or one without a field actor throws under the name of the calling command.
void FadeEntity35(const char* command, float seconds) {
    IEventObjectProvider& objects = FieldCommandAccess::RequireObjects(command);
    FieldCommandAccess::RequireActor(command, objects.GetObject(kFadedEntityId),
                                     fmt::format("map object {}", kFadedEntityId))
        .FadeColor(kWhite, seconds);
}

}  // namespace

std::int32_t EventCommands::EnableFieldViewOption(ScriptContext&) {
    FieldCommandAccess::RequireObjects("EnableFieldViewOption").SetOption33(true);
    return 0;
}

// Reports through a script variable, not through its return value, which is 0 either way. The test
// takes the point 16 pixels ahead of the player: the object must match it exactly along the facing
// axis and may lie up to 8 pixels off across it. Both positions are local ones, so they compare
// properly only when the two parents share one coordinate frame.
std::int32_t EventCommands::TestPlayerFacesEntity16(ScriptContext&) {
    constexpr const char* kCommand = "TestPlayerFacesEntity16";
    IEventObjectProvider& objects = FieldCommandAccess::RequireObjects(kCommand);
    FieldActor& player =
        FieldCommandAccess::RequireActor(kCommand, objects.GetPlayerObject(), "the player's actor");
    const eng::Vector3 entity =
        RequireMapObject(kCommand, objects, kFacedEntityId).transform()->localPosition();
    const eng::Vector3 facing = player.GetFacing();
    eng::Vector3 ahead = player.transform()->localPosition();
    bool passes = false;
    // Any sideways part decides the axis, so a facing of (1, 1) is tested along x. A facing of (0,
    // 0) lands in this branch and counts as negative y.
    if (facing.x == 0.0f) {
        ahead.y += facing.y > 0.0f ? kStepPixels : -kStepPixels;
        // With the player at (32, 48) facing (0, 1), the point is (32, 64): an object at (40, 64)
        // passes, one at (41, 64) or (32, 63) does not.
        passes = entity.y == ahead.y && std::fabs(entity.x - ahead.x) <= kAsidePixels;
    } else {
        ahead.x += facing.x > 0.0f ? kStepPixels : -kStepPixels;
        passes = entity.x == ahead.x && std::fabs(entity.y - ahead.y) <= kAsidePixels;
    }
    // A failed test writes nothing, so the variable keeps its earlier value; a script that wants a
    // clear no has to reset it beforehand.
    if (passes)
        ScriptVariables::Instance().Set(ScriptVariableKind::VLocal, kResultLocalIndex, 1);
    return 0;
}

// Builds keys that alternate between 0 and 0.75 every 0.125 seconds for the length of the blink
// sweep. The strict comparison leaves out 115 itself: k runs from 0 to 919, and the last key is
// 0.75 at 114.875 seconds.
std::vector<ValueRange> EventCommands::BlinkKeys() {
    std::vector<ValueRange> keys;
    for (std::int32_t k = 0; static_cast<double>(k) * kBlinkStep < kBlinkSweepSeconds; ++k)
        keys.push_back({static_cast<double>(k) * kBlinkStep, k % 2 == 1 ? kBlinkHigh : 0.0});
    return keys;
}

// The first frame does the setup and every frame, the first included, moves the value. The whole
// blink pattern is handed over once, so later frames only run the sweep from 0 to -100, which
// passes -50 after 57.5 seconds.
std::int32_t EventCommands::SweepViewValueWithBlink(ScriptContext& context) {
    constexpr const char* kCommand = "SweepViewValueWithBlink";
    IEventScriptProvider& view = FieldCommandAccess::RequireView(kCommand);
    if (context.IsFirstFrame()) {
        // Must be stored before SweepFrame runs below, which measures the elapsed time from it.
        context.SetFloat(kSweepStartRegister, eng::Time::timeAsDouble());
        view.ActivateNamed(Data().BlinkViewName, true);
        // Tested after the start time is stored and the named view is activated, so both have
        // already happened when this throws.
        if (!CameraManager::HasInstance())
            throw eng::NullReferenceException(std::string(kCommand) +
                                              ": the blink needs the camera manager, and there is none");
        CameraManager::Instance()->GetFieldCameraController()->StartBlinkPattern(BlinkKeys());
    }
    return SweepFrame(context, view, kBlinkSweepSeconds, 0.0f, -100.0f);
}

// Starts from -4 whatever the view value was before, so the first frame can make it jump. The view
// is looked up again on each frame and not kept between them.
std::int32_t EventCommands::SweepViewValue(ScriptContext& context) {
    IEventScriptProvider& view = FieldCommandAccess::RequireView("SweepViewValue");
    if (context.IsFirstFrame())
        context.SetFloat(kSweepStartRegister, eng::Time::timeAsDouble());
    return SweepFrame(context, view, kSweepSeconds, -4.0f, -134.0f);
}

// Same target colour as FadeMapLayerColorToWhite, but with zero seconds in place of one.
std::int32_t EventCommands::ResetMapLayerColor(ScriptContext&) {
    FieldCommandAccess::RequireView("ResetMapLayerColor").FadeLayerColors(kWhite, 0.0f);
    return 0;
}

std::int32_t EventCommands::FadeMapLayerColorToWhite(ScriptContext&) {
    FieldCommandAccess::RequireView("FadeMapLayerColorToWhite").FadeLayerColors(kWhite, kColourFadeSeconds);
    return 0;
}

std::int32_t EventCommands::FadeEntity35ToWhite(ScriptContext&) {
    FadeEntity35("FadeEntity35ToWhite", kColourFadeSeconds);
    return 0;
}

std::int32_t EventCommands::ResetEntity35Color(ScriptContext&) {
    FadeEntity35("ResetEntity35Color", 0.0f);
    return 0;
}

std::int32_t EventCommands::SetScreenColorsWhite(ScriptContext&) {
    ScreenEffect::SetOverlayColor(kWhite);
    // The second colour is white at an alpha of about 0.16, while the overlay is fully opaque.
    ScreenEffect::SetSecondColor(eng::Color{1.0f, 1.0f, 1.0f, 40.0f / 255.0f});
    return 0;
}

std::int32_t EventCommands::ClearScreenColors(ScriptContext&) {
    // Only the alpha is zero; red, green and blue stay at 1, so a later blend from this colour
    // starts from white and not from black.
    const eng::Color clearWhite{1.0f, 1.0f, 1.0f, 0.0f};
    ScreenEffect::SetOverlayColor(clearWhite);
    ScreenEffect::SetSecondColor(clearWhite);
    return 0;
}

// Sets the overlay alone, at an alpha of about 0.27. The second colour keeps what an earlier
// command gave it, for instance the faint white of SetScreenColorsWhite.
std::int32_t EventCommands::SetScreenColorDeepBlue(ScriptContext&) {
    ScreenEffect::SetOverlayColor(eng::Color{0.0f, 10.0f / 255.0f, 40.0f / 255.0f, 70.0f / 255.0f});
    return 0;
}

// The texts are the names the commands are registered under. The error messages use separate
// literals inside the commands, so a renamed command needs both changed to stay in step.
void EventCommands::RegisterFieldViewColourCommands(CommandTable& table) {
    Register(table, "EnableFieldViewOption", &EnableFieldViewOption);
    Register(table, "TestPlayerFacesEntity16", &TestPlayerFacesEntity16);
    Register(table, "SweepViewValueWithBlink", &SweepViewValueWithBlink);
    Register(table, "SweepViewValue", &SweepViewValue);
    Register(table, "ResetMapLayerColor", &ResetMapLayerColor);
    Register(table, "FadeMapLayerColorToWhite", &FadeMapLayerColorToWhite);
    Register(table, "FadeEntity35ToWhite", &FadeEntity35ToWhite);
    Register(table, "ResetEntity35Color", &ResetEntity35Color);
    Register(table, "SetScreenColorsWhite", &SetScreenColorsWhite);
    Register(table, "ClearScreenColors", &ClearScreenColors);
    Register(table, "SetScreenColorDeepBlue", &SetScreenColorDeepBlue);
}

}  // namespace game
