// The sprite animation-event receiver on a unit view's body: the animator's events flash, highlight and
// recolour the body material and start and stop the shake; a malformed colour pair changes nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/SpriteAnimationEventReceiver.h"
#include "game/data/rules/ShakeController.h"
#include "support/EngineTest.h"

namespace {

using game::SpriteAnimationEventReceiver;

// Which parameter matters depends on the operation named: SetHighlight takes the float,
// SetColourPair the text and OpenPopup the int as its pattern key. The others can keep their
// defaults.
eng::AnimationEvent Event(std::string name, float time, float floatParameter = 0.0f, int intParameter = 0,
                          std::string stringParameter = {}) {
    eng::AnimationEvent event;
    event.functionName = std::move(name);
    event.time = time;
    event.floatParameter = floatParameter;
    event.intParameter = intParameter;
    event.stringParameter = std::move(stringParameter);
    return event;
}

class SpriteAnimationEventReceiverTest : public EngineTest {
protected:
    // The receiver sits on the same object as the body's renderer, where the animator is added
    // later, so that the animator's events find it. It writes to the material through the view it
    // is given here.
    void SetUp() override {
        view = eng::GameObject::Create("unit view")->AddComponent<game::PartyUnitView>();
        eng::GameObject* body = eng::GameObject::Create("body");
        view->body = eng::Ref<game::BattleSpriteRenderer>(body->AddComponent<game::BattleSpriteRenderer>());
        receiver = body->AddComponent<SpriteAnimationEventReceiver>();
        receiver->SetView(view);
    }
    game::BattleSpriteRenderer& Body() { return *view->body; }
    // Compares within a small tolerance, since the colours come from decimal text. Alpha is
    // compared too: the text has no number for it, so it has to come out right by itself.
    static bool Same(const eng::Color& a, const eng::Color& b) {
        return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
               std::abs(a.a - b.a) < 1e-6f;
    }

    game::PartyUnitView* view = nullptr;
    SpriteAnimationEventReceiver* receiver = nullptr;
};

TEST_F(SpriteAnimationEventReceiverTest, TheDefaultTextReproducesTheDefaultColoursAndSetFlash0IsResetFlash) {
    const eng::Color a = receiver->colourA;
    const eng::Color b = receiver->colourB;
    // The six numbers are red, green and blue of colour A, then the same of colour B. The defaults
    // were saved first, so the parsed text is held against the receiver's own starting values.
    receiver->SetColourPair("0 0.69 0.973 0 0.02 0.49");
    EXPECT_TRUE(Same(receiver->colourA, a));
    EXPECT_TRUE(Same(receiver->colourB, b));
    EXPECT_TRUE(Same(Body().GetColor(SpriteAnimationEventReceiver::kColourAProperty), a));
    EXPECT_TRUE(Same(Body().GetColor(SpriteAnimationEventReceiver::kColourBProperty), b));

    receiver->SetFlash(0.7f);
    EXPECT_FLOAT_EQ(Body().GetFloat(SpriteAnimationEventReceiver::kFlashAmountProperty), 0.7f);
    receiver->SetFlash(0.0f);
    const float zero = Body().GetFloat(SpriteAnimationEventReceiver::kFlashAmountProperty);
    // The flash is raised again before the reset; without this the amount would already be at its
    // zero value and a ResetFlash that did nothing would pass.
    receiver->SetFlash(0.7f);
    receiver->ResetFlash();
    EXPECT_FLOAT_EQ(Body().GetFloat(SpriteAnimationEventReceiver::kFlashAmountProperty), zero);
}

// Malformed pairs: too few values, two spaces in a row (an empty piece), a piece that is no number, a
// culture's decimal comma; none changes a colour or the material, and each is logged.
TEST_F(SpriteAnimationEventReceiverTest, AMalformedColourPairChangesNeitherColour) {
    // Sets a valid pair that differs from the defaults, so that a malformed text falling back on
    // the defaults would be noticed as well.
    receiver->SetColourPair("0.1 0.2 0.3 0.4 0.5 0.6");
    const eng::Color a = receiver->colourA;
    const eng::Color b = receiver->colourB;
    // In the text with x the first three numbers are good and the fault lies in the second colour.
    // Colour A must still stay as it was, so nothing may be written until the whole text has been
    // read.
    for (const std::string text :
         {"1 1 1", "1 1 1 1 1", "1  1 1 1 1 1", "1 1 1 x 1 1", "0,5 1 1 1 1 1", ""}) {
        receiver->SetColourPair(text);
        EXPECT_TRUE(Same(receiver->colourA, a)) << '"' << text << '"';
        EXPECT_TRUE(Same(receiver->colourB, b)) << '"' << text << '"';
        EXPECT_TRUE(Same(Body().GetColor(SpriteAnimationEventReceiver::kColourAProperty), a)) << text;
    }
}

// The animator's events reach the receiver by name: the highlight, the colour pair and the shake.
TEST_F(SpriteAnimationEventReceiverTest, TheAnimatorsEventsCallTheOperationsByName) {
    // The shake controller lives on an object of its own and is never handed to the receiver; the
    // popup events have to reach it all the same.
    auto* shake = eng::GameObject::Create("managers")->AddComponent<game::ShakeController>();
    shake->Initialize();
    auto* animator = Body().gameObject()->AddComponent<eng::Animator>();
    animator->DefineState("Hit", false, 1.0f);
    animator->AddStateEvent("Hit", Event("SetHighlight", 0.2f, 0.5f));
    animator->AddStateEvent("Hit", Event("SetColourPair", 0.4f, 0.0f, 0, "1 0 0 0 1 0"));
    animator->AddStateEvent("Hit", Event("OpenPopup", 0.6f, 0.5f, 2));
    animator->AddStateEvent("Hit", Event("ClosePopup", 0.8f));
    animator->AddStateEvent("Hit", Event("Ignore", 0.9f, 0.0f, 0, "anything"));
    animator->Play("Hit", 0, 0.0f);
    // Moving to 0.7 passes the events at 0.2, 0.4 and 0.6 but not the one at 0.8, so the highlight
    // and colours are set and the shake is still running with pattern key 2, the int of OpenPopup.
    animator->Update(0.7f);
    EXPECT_FLOAT_EQ(Body().GetFloat(SpriteAnimationEventReceiver::kHighlightAmountProperty), 0.5f);
    EXPECT_TRUE(Same(receiver->colourA, eng::Color(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(shake->CurrentState(), game::ShakeController::kShaking);
    EXPECT_EQ(shake->patternKey, 2);
    // Another 0.3 brings the time to 1.0 and past ClosePopup at 0.8, which stops the shake.
    animator->Update(0.3f);
    EXPECT_EQ(shake->CurrentState(), game::ShakeController::kStill);
}

}  // namespace
