/*
 * Runs event commands by name and checks what they pass to the field view, the map objects, the
 * script locals and the screen material. One recording object plays both provider interfaces, and
 * the fixture plugs it into the command seams, so a test reads a command's effects from that
 * object's members. For a timed command, a test sets the next frame's duration, steps one frame
 * and calls the command again; it returns 1 while it still has time to run and 0 when it is done.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCameraController.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace field_view_colour_commands_test {

using game::EventCommands;

// The map view and its objects, recording what the commands hand them.
class ViewField : public game::IEventScriptProvider, public game::IEventObjectProvider {
public:
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    void ActivateNamed(const std::string& name, bool on) override { activated.emplace_back(name, on); }
    void SetViewValue54(float value) override { viewValues.push_back(value); }
    void FadeLayerColors(const eng::Color& colour, float seconds) override {
        layerFades.emplace_back(colour, seconds);
    }

    // An id that was never added, or was erased, gives null. The tests use this to provoke the
    // commands' missing-object errors.
    eng::GameObject* GetObject(std::int32_t id) override {
        auto it = objects.find(id);
        return it != objects.end() ? it->second : nullptr;
    }
    eng::GameObject* GetPlayerObject() override { return player; }
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    void SetOption33(bool on) override { option33 = on; }

    // Non-owning pointers. A test changes what a command finds by replacing or erasing the entry
    // for an id between two runs.
    std::map<std::int32_t, eng::GameObject*> objects;
    eng::GameObject* player = nullptr;
    std::vector<std::pair<std::string, bool>> activated;
    std::vector<float> viewValues;
    std::vector<std::pair<eng::Color, float>> layerFades;
    // Stays empty until a command calls SetOption33, so a call with false can be told from no call
    // at all.
    std::optional<bool> option33;
};

// The player: a plain field actor.
class WalkingActor : public game::FieldActor {};

// A map object that records the colour fades it is asked for.
class FadingActor : public game::FieldActor {
public:
    void FadeColor(const eng::Color& colour, float seconds) override { fades.emplace_back(colour, seconds); }
    std::vector<std::pair<eng::Color, float>> fades;
};

class FieldViewColourCommandsTest : public EngineTest {
protected:
    FieldViewColourCommandsTest() {
        // The sweeps are stepped in frames of up to 57.5 s. A cap below that would shorten the
        // elapsed time, and the half-way and end values would not be reached.
        eng::Time::set_maximumDeltaTime(100.0f);
        game::EventCommandSeams& seams = game::EventCommandSeams::Current();
        // Both seams return the same object, each through its own base class. The lambdas capture
        // this, so they may be called only while the fixture lives.
        seams.scriptProvider = [this]() -> game::IEventScriptProvider* { return &field; };
        seams.objectProvider = [this]() -> game::IEventObjectProvider* { return &field; };
    }
    std::int32_t Run(const std::string& command) {
        // The script's frame count goes up by one before every command, even when no engine frame
        // was stepped. It is separate from the time that Frames advances, so a timed test needs
        // both.
        ++context.Cursor.Frame;
        return EventCommands::Table().at(command)(context);
    }
    static std::int32_t Local0() {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VLocal, 0);
    }

    ViewField field;
    game::ScriptContext context;
};

// Distance is split along the facing axis and across it. Facing down the negative y axis from
// (160, 96), an entity at (160, 80) is 16 ahead and passes, while (160, 81) is only 15 ahead and
// fails.
TEST_F(FieldViewColourCommandsTest, ThePlayerFacesEntity16WhenItStandsOneStepAheadAndAtMostEightPixelsAside) {
    auto* player = eng::GameObject::Create("Player")->AddComponent<WalkingActor>();
    // The depth of 3 differs from the entity's 0, so the passing cases also show that z does not
    // count.
    player->transform()->set_localPosition(eng::Vector3{160.0f, 96.0f, 3.0f});
    field.player = player->gameObject();
    eng::GameObject* entity = eng::GameObject::Create("Entity16");
    field.objects[16] = entity;
    struct Case {
        eng::Vector2 facing;
        eng::Vector2 entityAt;
        bool passes;
    };
    const std::vector<Case> cases{
        {{1.0f, 0.0f}, {176.0f, 104.0f}, true},   // right: 16 ahead, 8 aside
        {{1.0f, 0.0f}, {176.0f, 105.0f}, false},  // 9 aside
        {{1.0f, 0.0f}, {175.0f, 96.0f}, false},   // one pixel short
        {{-1.0f, 0.0f}, {144.0f, 88.0f}, true},   // left
        {{-1.0f, 0.0f}, {176.0f, 96.0f}, false},  // behind
        {{0.0f, 1.0f}, {152.0f, 112.0f}, true},   // along y, positive
        {{0.0f, 1.0f}, {151.0f, 112.0f}, false}, {{0.0f, -1.0f}, {160.0f, 80.0f}, true},  // along y, negative
        {{0.0f, -1.0f}, {160.0f, 81.0f}, false},
    };
    // Locals are loaded before the loop writes and reads them. One entry is enough, since only
    // index 0 is used.
    game::ScriptVariables::Instance().LoadLocals({"stone"}, nullptr);
    for (const Case& each : cases) {
        player->SetFacing(each.facing, false);
        entity->transform()->set_localPosition(eng::Vector3{each.entityAt.x, each.entityAt.y, 0.0f});
        // 7 is a marker that the command never writes here. It is set again for each case because
        // a passing case leaves 1 behind, which would hide an untouched local in the next one.
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VLocal, 0, 7);
        EXPECT_EQ(Run("TestPlayerFacesEntity16"), 0);
        EXPECT_EQ(Local0(), each.passes ? 1 : 7)
            << "facing (" << each.facing.x << ", " << each.facing.y << "), entity at (" << each.entityAt.x
            << ", " << each.entityAt.y << "); a failed test leaves local 0 alone";
    }

    field.objects.erase(16);
    // A try block is used because the message is checked as well as the type: it has to name the
    // object's id.
    try {
        Run("TestPlayerFacesEntity16");
        FAIL() << "entity 16 is gone";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("map object 16"), std::string::npos) << error.what();
    }
}

// The value runs in a straight line from -4 to -134. After 18.5 of 37 s it is -4 - 130 * 0.5 =
// -69.
TEST_F(FieldViewColourCommandsTest, TheSweepEndsOnTheFrameItsThirtySevenSecondsAreUpAfterWritingItsEnd) {
    // This second passes before the command first runs and must not count. If it did, the half-way
    // value would be about -72.5 instead of -69.
    host.SetNextFrameDuration(1.0);
    Frames(1);
    EXPECT_EQ(Run("SweepViewValue"), 1);
    EXPECT_EQ(field.viewValues.back(), -4.0f) << "the first frame writes the start";
    host.SetNextFrameDuration(18.5);
    Frames(1);
    EXPECT_EQ(Run("SweepViewValue"), 1);
    EXPECT_FLOAT_EQ(field.viewValues.back(), -69.0f) << "half way";
    // 18.5 + 18 = 36.5 s, just short of the end, so the command still has to return 1.
    host.SetNextFrameDuration(18.0);
    Frames(1);
    EXPECT_EQ(Run("SweepViewValue"), 1);
    host.SetNextFrameDuration(0.5);
    Frames(1);
    EXPECT_EQ(Run("SweepViewValue"), 0) << "37 s have passed";
    EXPECT_EQ(field.viewValues.back(), -134.0f);
    // Four runs, four writes: each call writes once, including the one that finishes.
    EXPECT_EQ(field.viewValues.size(), 4u);
    EXPECT_TRUE(field.activated.empty()) << "only the blinking sweep switches the view's named part";
}

TEST_F(FieldViewColourCommandsTest, TheBlinkingSweepSwitchesItsViewOnAndBlinksTheFieldCameraUnderIt) {
    // Works on a copy of the current tables, so only the view name changes. It has to be set
    // before the first run, which is when the view is switched on.
    game::EventCommandData tables = EventCommands::Data();
    tables.BlinkViewName = "StarlitSky";
    EventCommands::SetData(tables);
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        cameras->cameras.emplace_back(
            eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());

    EXPECT_EQ(Run("SweepViewValueWithBlink"), 1);
    EXPECT_EQ(field.activated, (std::vector<std::pair<std::string, bool>>{{"StarlitSky", true}}));
    EXPECT_EQ(field.viewValues.back(), 0.0f);
    game::FieldCameraController* blink = cameras->GetFieldCameraController();
    // Stops the test here on null, since the next lines dereference the controller.
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(blink->IsBlinking());
    EXPECT_EQ(cameras->GetCamera20()->backgroundColor, blink->backgroundA) << "the first key is 0";

    // Two frames of 57.5 s make up the sweep's 115 s, from 0 to -100, so the first one lands on
    // -50.
    host.SetNextFrameDuration(57.5);
    Frames(1);
    EXPECT_EQ(Run("SweepViewValueWithBlink"), 1);
    EXPECT_FLOAT_EQ(field.viewValues.back(), -50.0f);
    host.SetNextFrameDuration(57.5);
    Frames(1);
    EXPECT_EQ(Run("SweepViewValueWithBlink"), 0);
    EXPECT_EQ(field.viewValues.back(), -100.0f);
    EXPECT_EQ(field.activated.size(), 1u) << "switched on in the first frame only";

    // Keys are an eighth of a second apart and alternate between 0 at even indexes and 0.75 at odd
    // ones. 920 * 0.125 = 115 s covers the whole sweep, and the last key starts at 919 * 0.125 =
    // 114.875.
    const std::vector<game::ValueRange> keys = EventCommands::BlinkKeys();
    ASSERT_EQ(keys.size(), 920u);
    EXPECT_EQ(keys[0].y, 0.0);
    EXPECT_EQ(keys[1].y, 0.75);
    EXPECT_EQ(keys[2].y, 0.0);
    EXPECT_EQ(keys[919].x, 114.875);
    EXPECT_EQ(keys[919].y, 0.75);
}

TEST_F(FieldViewColourCommandsTest, TheColourCommandsFadeTheLayersAndEntity35ToWhiteAtOnceOrOverASecond) {
    Run("FadeMapLayerColorToWhite");
    Run("ResetMapLayerColor");
    const eng::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_EQ(field.layerFades, (std::vector<std::pair<eng::Color, float>>{{white, 1.0f}, {white, 0.0f}}));

    // The two failures are kept apart by exception type: an id with no object is a null reference,
    // while an object without a field actor is an invalid cast. Neither adds to the fades checked
    // below, as the recording actor does not exist yet.
    EXPECT_THROW(Run("FadeEntity35ToWhite"), eng::NullReferenceException) << "no entity 35";
    field.objects[35] = eng::GameObject::Create("Plain");
    EXPECT_THROW(Run("ResetEntity35Color"), eng::InvalidCastException) << "entity 35 is no field actor";
    auto* actor = eng::GameObject::Create("Entity35")->AddComponent<FadingActor>();
    field.objects[35] = actor->gameObject();
    Run("FadeEntity35ToWhite");
    Run("ResetEntity35Color");
    EXPECT_EQ(actor->fades, (std::vector<std::pair<eng::Color, float>>{{white, 1.0f}, {white, 0.0f}}));

    EXPECT_EQ(Run("EnableFieldViewOption"), 0);
    EXPECT_EQ(field.option33, true);
}

TEST_F(FieldViewColourCommandsTest, TheScreenColourPresetsWriteTheScreenEffectsTwoColours) {
    // The material has to be in place before the first preset, because the colours are read back
    // from it. Both lambdas fetch it anew on each call and so see the latest write.
    game::ScreenEffect::SetMaterial(eng::Material::Create("Screen"));
    const auto colourA = [] {
        return game::ScreenEffect::GetMaterial()->GetColor(game::ScreenEffect::Ids().overlayColor);
    };
    const auto colourB = [] {
        return game::ScreenEffect::GetMaterial()->GetColor(game::ScreenEffect::Ids().secondColor);
    };
    Run("SetScreenColorsWhite");
    EXPECT_EQ(colourA(), (eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(colourB(), (eng::Color{1.0f, 1.0f, 1.0f, 40.0f / 255.0f}));
    // Runs after the white preset so that the second colour already holds a known alpha of 40/255,
    // which shows that this command writes the first colour only.
    Run("SetScreenColorDeepBlue");
    EXPECT_EQ(colourA(), (eng::Color{0.0f, 10.0f / 255.0f, 40.0f / 255.0f, 70.0f / 255.0f}));
    EXPECT_EQ(colourB(), (eng::Color{1.0f, 1.0f, 1.0f, 40.0f / 255.0f})) << "B unchanged";
    // Clearing sets alpha to 0 but leaves red, green and blue at 1, so the result is transparent
    // white, not black.
    Run("ClearScreenColors");
    EXPECT_EQ(colourA(), (eng::Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(colourB(), (eng::Color{1.0f, 1.0f, 1.0f, 0.0f}));
}

}  // namespace field_view_colour_commands_test
