/*
 * Runs the screen fade and tint commands as small JSON programs in a real event manager and checks
 * on which frame the script goes on and what colour is left on screen. Start appends an
 * instruction that sets script integer 0 and then ends the program; FrameOfMark steps frames until
 * it sees that integer. The integer keeps its value between programs, so a test that measures a
 * second one must set it back to 0 first. Frames last 0.25 s, which turns each duration into a
 * frame count.
 */
#include "game/event/commands/ScreenFadeCommands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/core/ScreenTintOverlay.h"
#include "game/event/commands/MainTableTestSupport.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/ColorFilters.h"
#include "game/field/actors/FieldFilterPrefabs.h"
#include "game/field/events/IEventListener.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/input/UiFader.h"
#include "support/EngineTest.h"

namespace {

using eng::Color;
using game::ColorFadeFilter;
using game::EventManager;
using game::ScreenTintOverlay;
using game::UiFader;

class ScreenFadeListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ++ended; }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override { errors.push_back(warning.what()); }
    int ended = 0;
    std::vector<std::string> errors;
};

std::string ScreenFadeOp(const std::string& command, const std::vector<std::int32_t>& fadeInts = {},
                         const std::vector<double>& fadeFloats = {}) {
    return main_table_test::TableOp(command, {}, fadeInts, fadeFloats);
}

// Marks that the instruction after a fade has run: script integer 0 := 1.
std::string ScreenFadeMark() {
    return R"({"Command": "Calculate", "ContextKind": 1, "Operands": {"Texts": ["Int", "=", "Value"], "Ints": [0, 1]}})";
}

// The screen fader of start-up (a full-screen image, transparent) and the event manager with its tint
// overlay under it, hidden, as start-up makes them. A frame is a quarter of a second.
class ScreenFadeCommandsTest : public EngineTest {
protected:
    ScreenFadeCommandsTest() {
        // A quarter is exact in binary, so adding up frame times does not drift and a 1 s fade is
        // exactly four frames.
        host.SetFrameDuration(0.25);
        eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
        eng::GameObject* cover = eng::GameObject::CreateUI("Cover");
        cover->transform()->SetParent(canvas->transform(), false);
        image = cover->AddComponent<eng::Image>();
        fader = cover->AddComponent<UiFader>();
        fader->graphic = image;
        fader->Init();
        fader->CrossFade(0.0f);
        eng::GameObject* events = eng::GameObject::Create("Events");
        manager = events->AddComponent<EventManager>();
        eng::GameObject* tint = eng::GameObject::Create("ScreenTint");
        tint->transform()->SetParent(events->transform(), false);
        overlay = tint->AddComponent<ScreenTintOverlay>();
        tint->SetActive(false);
        eng::GameObject* screenColor = eng::GameObject::Create("ScreenColorFilter");
        screenColor->transform()->SetParent(events->transform(), false);
        screenColor->SetActive(false);
        game::FieldFilterPrefabs::BuildColorFilter(screenColor);
        filter = screenColor->GetComponent<ColorFadeFilter>();
        Frames(1);
    }

    void Start(std::vector<std::string> ops) {
        // The mark goes directly behind the operations under test, so the frame it runs on is the
        // frame they let the script continue. An operation that stops the event leaves the mark
        // unset.
        ops.push_back(ScreenFadeMark());
        ops.push_back(ScreenFadeOp("End"));
        std::string fadeOps;
        for (const std::string& op : ops)
            fadeOps += (fadeOps.empty() ? "" : ",") + op;
        ASSERT_TRUE(manager->StartEvent(R"({"Instructions": [)" + fadeOps + "]}", &listener, false));
    }
    // The frame (counted from the event's first) on which the instruction after the fade ran; 0 if never.
    int FrameOfMark(int limit = 20) {
        // Counting begins at this call, so it matches the event's own frames only when called
        // right after Start; after one Frames(1), a result of 2 is the event's third frame. An
        // integer still at 1 from an earlier program would give 1 at once.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, 0) == 1)
                return frame;
        }
        return 0;
    }
    // The fade's alpha is read from the canvas renderer, not from the image's colour.
    float Alpha() { return image->canvasRenderer()->GetAlpha(); }

    eng::Image* image = nullptr;
    UiFader* fader = nullptr;
    EventManager* manager = nullptr;
    ScreenTintOverlay* overlay = nullptr;
    ColorFadeFilter* filter = nullptr;
    ScreenFadeListener listener;
};

TEST_F(ScreenFadeCommandsTest, ANegativeTimeStartsTheFadeAndGoesOnInTheSameFrame) {
    // The sign only says not to wait; the fade still lasts 0.5 s. Frame 1 starts it and runs the
    // mark, and two more frames of 0.25 s complete it. The log line prints the duration without
    // the sign.
    Start({ScreenFadeOp("FadeFromClear", {}, {-0.5})});
    EXPECT_EQ(FrameOfMark(), 1);
    EXPECT_TRUE(fader->IsFading()) << "the 0.5 s cover is still running";
    Frames(2);
    EXPECT_TRUE(fader->IsAtTarget());
    EXPECT_EQ(image->color(), Color::black()) << "no colour ints: the cover's own black";
    EXPECT_EQ(console().Count(eng::LogType::Error, "Screen fade: FadeFromClear over 0.5 s"), 1u);
}

TEST_F(ScreenFadeCommandsTest, AWaitingFadeTakesAFrameMoreThanItsFaderEvenAtZeroSeconds) {
    struct Case {
        const char* command;
        std::vector<double> floats;
        int frame;
    };
    // For 1 s the fader needs 1 / 0.25 = 4 frames and the command sees the end one frame later, on
    // frame 5. Zero seconds still costs a second frame, because a waiting command does not finish
    // on the frame that starts the fade.
    const std::vector<Case> cases{
        {"FadeFromClear", {0.0}, 2},
        {"FadeFromClear", {}, 2},  // no seconds: 0, and the command waits
        {"FadeToClear", {1.0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.command, c.floats.empty() ? -1.0 : c.floats[0]));
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 0, 0);
        // An uncovering fade needs a covered screen to start from, or its final alpha of 0 would
        // prove nothing.
        if (std::string(c.command) == "FadeToClear") {
            fader->CrossFadeToColor(0.0f);
            Frames(1);
        }
        Start({ScreenFadeOp(c.command, {}, c.floats)});
        EXPECT_EQ(FrameOfMark(), c.frame);
        EXPECT_EQ(Alpha(), std::string(c.command) == "FadeToClear" ? 0.0f : 1.0f);
        Frames(1);
    }
}

TEST_F(ScreenFadeCommandsTest, TheColourIntsGiveTheFadeColour) {
    struct Case {
        std::vector<std::int32_t> ints;
        Color color;
        std::size_t warnings;
    };
    // Three ints give an alpha of 1; a fourth sets it, here 51 / 255 = 0.2. Two ints are too few
    // for a colour, so the fade falls back to black and logs a warning, whereas no ints at all is
    // black without one.
    const std::vector<Case> cases{
        {{10, 20, 30}, Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f), 0},
        {{255, 0, 0, 51}, Color(1.0f, 0.0f, 0.0f, 0.2f), 0},
        {{255, 255}, Color::black(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ints.size());
        // The console keeps messages from earlier cases, so only the difference belongs to this
        // one.
        const std::size_t before = console().Count(eng::LogType::Warning, "fades to black");
        fader->CrossFade(0.0f);
        Frames(1);
        Start({ScreenFadeOp("FadeFromClear", c.ints, {-0.25})});
        Frames(3);
        EXPECT_EQ(image->color(), c.color);
        EXPECT_EQ(Alpha(), c.color.a) << "the cover ends at the colour's alpha";
        EXPECT_EQ(console().Count(eng::LogType::Warning, "fades to black") - before, c.warnings);
    }
}

TEST_F(ScreenFadeCommandsTest, FadeOutAndInCoversThenUncoversOverThreeFramesAtLeast) {
    Start({ScreenFadeOp("FadeOutAndIn", {255, 255, 255}, {0.0})});
    Frames(1);
    // Context integer 7 is still 0 while the command covers the screen. Frame 1 covers, frame 2
    // changes phase and frame 3 sees the uncovering done, so even zero seconds takes three frames.
    EXPECT_EQ(manager->GetMainContext().GetInt(7), 0) << "first phase";
    EXPECT_EQ(Alpha(), 1.0f) << "covered in white";
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_EQ(FrameOfMark(), 2) << "the phase change, then the final poll";
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Screen fade: FadeOutAndIn"), 2u) << "cover and uncover";
}

// The screen-colour command drives the colour-fade filter: shown at once, a zero time written to its renderer
// in the same frame, a timed fade with the filter's d x d timing, and hidden after a fade to clear.
TEST_F(ScreenFadeCommandsTest, TintScreenShowsTheColourFilterAndAFadeToClearHidesIt) {
    Start({ScreenFadeOp("TintScreen", {255, 0, 0, 128}, {0.0})});
    EXPECT_EQ(FrameOfMark(), 1);
    EXPECT_TRUE(filter->gameObject()->activeSelf()) << "shown";
    EXPECT_FALSE(filter->IsRunning());
    const Color red(1.0f, 0.0f, 0.0f, 128 / 255.0f);
    EXPECT_EQ(filter->Color(), red);
    // Reading the block back from the renderer shows that the colour got past the filter's own
    // field to what is drawn.
    eng::MaterialPropertyBlock block;
    filter->renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor(game::FieldFilter::ColorId()), red) << "written to the renderer";
    EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "the tint overlay is another's";

    // Two seconds at 0.25 s a frame: the counter grows by 0.125 a frame up to 2, sixteen updates (4 s), where
    // a linear fade would take eight.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 0, 0);
    Start({ScreenFadeOp("TintScreen", {0, 0, 0, 0}, {2.0})});
    Frames(8);
    EXPECT_TRUE(filter->IsRunning()) << "half way after 2 s";
    EXPECT_NEAR(filter->Color().r, 0.5f, 1e-5f) << "half the colour";
    // Eight updates have brought the counter to 8 x 0.125 = 1 of 2, so eight more are due; the
    // range leaves up to two further frames for the command to notice the end.
    const int frame = FrameOfMark();
    EXPECT_GE(frame, 8);
    EXPECT_LE(frame, 10);
    EXPECT_FALSE(filter->gameObject()->activeSelf()) << "alpha 0: hidden";
    EXPECT_EQ(filter->Color(), Color(0.0f, 0.0f, 0.0f, 0.0f));

    // A negative time starts the fade and goes on; the filter keeps fading and stays shown at alpha 1.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 0, 0);
    Start({ScreenFadeOp("TintScreen", {0, 0, 255, 255}, {-1.0})});
    EXPECT_EQ(FrameOfMark(), 1);
    EXPECT_TRUE(filter->IsRunning());
    // With d = 1 the fade lasts 1 x 1 = 1 s, four updates, so five more frames are enough.
    Frames(5);
    EXPECT_FALSE(filter->IsRunning());
    EXPECT_TRUE(filter->gameObject()->activeSelf());
    EXPECT_EQ(filter->Color(), Color(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(ScreenFadeCommandsTest, FadeEventOverlayWaitsForTheOverlayAndZeroSecondsEndsOnItsFirstPoll) {
    // Half a second is two frames, plus one for the wait to see the end. Three ints give alpha 1
    // here as well, but an empty list means clear, not the black that FadeFromClear uses.
    Start({ScreenFadeOp("FadeEventOverlay", {0, 0, 255}, {0.5})});
    EXPECT_EQ(FrameOfMark(), 3);
    EXPECT_EQ(overlay->GetColor(), Color(0.0f, 0.0f, 1.0f, 1.0f));

    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 0, 0);
    Start({ScreenFadeOp("FadeEventOverlay", {}, {0.0})});
    EXPECT_EQ(FrameOfMark(), 2);
    EXPECT_EQ(overlay->GetColor(), Color(0.0f, 0.0f, 0.0f, 0.0f)) << "no colour: back to clear";
}

TEST_F(ScreenFadeCommandsTest, BadTintOperandsAndAMissingOverlayStopTheEventNamingTheCommand) {
    struct Case {
        std::string op;
        const char* text;
    };
    // The two short colour lists end in different messages: two ints give the command's own text,
    // three give the index error.
    const std::vector<Case> cases{
        {ScreenFadeOp("TintScreen", {1, 2}, {1.0}), "needs four colour ints"},
        {ScreenFadeOp("TintScreen", {1, 2, 3, 4}), "needs its seconds"},
        {ScreenFadeOp("TintScreen", {1, 2, 3}, {1.0}), "Index error in TintScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The manager is handed this same object each time, so it is emptied in place; otherwise
        // the errors of earlier cases would add to the count.
        listener = ScreenFadeListener{};
        Start({c.op});
        Frames(2);
        ASSERT_EQ(listener.errors.size(), 1u);
        EXPECT_NE(listener.errors[0].find(c.text), std::string::npos) << listener.errors[0];
        EXPECT_FALSE(filter->gameObject()->activeSelf()) << "nothing was shown";
    }
    // From here on overlay and filter point to destroyed objects, so this part comes last and
    // looks only at the listener and the manager.
    eng::Object::DestroyImmediate(overlay->gameObject());
    eng::Object::DestroyImmediate(filter->gameObject());
    for (const char* command : {"TintScreen", "FadeEventOverlay"}) {
        listener = ScreenFadeListener{};
        Start({ScreenFadeOp(command, {1, 2, 3, 4}, {1.0})});
        Frames(1);
        ASSERT_EQ(listener.errors.size(), 1u);
        EXPECT_NE(listener.errors[0].find(std::string(command) + " of EventScriptContext 0"),
                  std::string::npos)
            << listener.errors[0];
        EXPECT_FALSE(manager->IsRunning());
    }
}

}  // namespace
