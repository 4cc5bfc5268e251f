/*
 * Drives a sprite-swapping button with scripted mouse input and checks its sprite, tint, refusal
 * sound and callbacks. A tap travels from the input script through the pointer and the touch area
 * to the button, whose bound callbacks append to a shared event list. The setup wires the whole
 * chain before binding, and a test then changes one condition, such as the enabled flag or the
 * view's data, and taps.
 */
#include "game/ui/widgets/SpriteSwapButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/core/ViewHolder.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/TouchArea2D.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundTestSupport.h"

namespace {

using game::SpriteSwapButton;

// A button over a 2-D touch area at the world's origin (every screen point is the origin without a camera
// manager), its view holding an object; one press-and-release is scripted per Tap.
class SpriteSwapButtonTest : public SoundTest {
protected:
    void SetUp() override {
        StartSound();
        eng::GameObject::Create("Managers")->AddComponent<game::PointerInput>();
        eng::GameObject* object = eng::GameObject::CreateUI("Button");
        auto* collider = object->AddComponent<eng::BoxCollider2D>();
        collider->size = {10, 10};
        object->AddComponent<game::TouchArea2D>()->collider2D = collider;
        view = object->AddComponent<game::ViewHolder>();
        view->data = std::make_shared<int>(7);
        button = object->AddComponent<SpriteSwapButton>();
        button->touchSource = view;
        button->image = eng::GameObject::CreateUI("Image")->AddComponent<eng::Image>();
        button->secondGraphic = eng::GameObject::CreateUI("Frame")->AddComponent<eng::Image>();
        button->normalSprite = eng::Sprite::Create("normal");
        button->pressedSprite = eng::Sprite::Create("pressed");
        button->image->set_sprite(button->normalSprite.get());
        button->Bind([this] { events.push_back("press"); }, [this] { events.push_back("release"); });
    }
    // Presses and holds, then looks at the sprite while held, then lets go.
    eng::Sprite* TapAndSeeHeldSprite() {
        // The script is placed relative to the current frame. At frame 100 the mouse moves at 101
        // and the button is held from 102 to 106, so the look at 104 falls inside the hold and the
        // return at 108 comes after the release. Change the script and both frame counts together.
        const int now = eng::Time::frameCount();
        eng::InputScript::Current().Merge(eng::InputScript::Parse(
            fmt::format("mouse 5 5 {}\nhold Mouse0 {} {}\n", now + 1, now + 2, now + 6)));
        Frames(4);
        eng::Sprite* held = button->image->sprite();
        Frames(4);
        return held;
    }
    // Either trace shows that the button asked for the effect: an active sound entry, or the
    // warning logged when it could not be played.
    bool NotAllowedPlayed() {
        return game::SoundEntry::FindActive(
                   game::SoundEntry::MakeKey(game::SoundKind::Effect, game::CommonSe::Error)) != nullptr ||
               console().Count(eng::LogType::Warning, "sound effect 905 was not played") > 0;
    }

    game::ViewHolder* view = nullptr;
    SpriteSwapButton* button = nullptr;
    // Filled by the callbacks in the order they fire and not emptied between taps, so a test that
    // taps twice clears it.
    std::vector<std::string> events;
};

TEST_F(SpriteSwapButtonTest, AnEnabledButtonSwapsItsSpriteWhilePressed) {
    EXPECT_EQ(TapAndSeeHeldSprite(), button->pressedSprite.get());
    EXPECT_EQ(button->image->sprite(), button->normalSprite.get());
    EXPECT_EQ((std::vector<std::string>{"press", "release"}), events);
    EXPECT_FALSE(NotAllowedPlayed());
}

TEST_F(SpriteSwapButtonTest, ADisabledButtonKeepsItsSpritePlaysTheRefusalAndStillReleases) {
    button->SetEnabled(false);
    // Disabling halves the colour of both graphics but keeps alpha at 1, so they darken without
    // turning transparent.
    EXPECT_EQ(button->image->color(), (eng::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(button->secondGraphic->color(), (eng::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(TapAndSeeHeldSprite(), button->normalSprite.get());
    EXPECT_TRUE(NotAllowedPlayed());
    // A refused press reports nothing, yet its release is reported, so a release callback must
    // cope with having had no press before it.
    EXPECT_EQ(std::vector<std::string>{"release"}, events);

    // The argument is the opposite of the look: false shows the button as enabled, in white.
    button->ShowInverted(false);
    EXPECT_EQ(button->image->color(), eng::Color::white());
    EXPECT_FALSE(button->enabled) << "showing is not enabling";
}

TEST_F(SpriteSwapButtonTest, APressCountsOnlyWhenTheViewHoldsAnObject) {
    view->data = nullptr;
    EXPECT_EQ(TapAndSeeHeldSprite(), button->normalSprite.get());
    EXPECT_EQ(std::vector<std::string>{"release"}, events) << "the release is told all the same";

    // Hooked twice: each event twice.
    view->data = std::make_shared<int>(1);
    // Drops the release left by the first tap, which would otherwise lead the list compared below.
    events.clear();
    // The setup already left the button hooked once. Hooking again adds to that instead of
    // replacing it, so both presses arrive before both releases.
    button->Hook();
    TapAndSeeHeldSprite();
    EXPECT_EQ((std::vector<std::string>{"press", "press", "release", "release"}), events);
}

}  // namespace
