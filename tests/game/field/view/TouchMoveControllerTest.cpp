/*
 * Exercises the touch controller and its pointer as a pair, first by pressing the bound touch area
 * directly, then through scripted finger input on a simulated Android device. The first test calls
 * CreateBindings by hand, because pointer->controller is what supplies the source that takes the
 * press and release. The second leaves the set-up to the frame loop and changes just one thing
 * between its passes: whether the relay on the field is enabled.
 */
#include "game/field/view/TouchMoveController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/system/input/IdlePointer.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/TouchArea.h"
#include "support/EngineTest.h"

namespace {

class TouchMoveControllerTest : public EngineTest {};

TEST_F(TouchMoveControllerTest, ItsBindingDrivesThePointerAndShutdownEmptiesTheGroup) {
    auto* pointer = eng::GameObject::CreateUI("Pointer")->AddComponent<game::managers::TouchPointer>();
    pointer->Initialize();
    auto* controller = eng::GameObject::Create("TouchMove")->AddComponent<game::TouchMoveController>();
    controller->pointer = pointer;
    controller->CreateBindings();
    controller->CreateBindings();  // once only
    ASSERT_EQ(controller->GetBindings().Count(), 1u);
    EXPECT_EQ(pointer->touchSource, controller);
    ASSERT_TRUE(pointer->controller);

    game::TouchArea* source = pointer->controller->GetSource();
    // No real touch reaches the source in this test, so it is handed a pointer with id 0 before
    // Press.
    source->SetPointer(std::make_shared<game::IdlePointer>(0));
    source->Press();
    EXPECT_TRUE(pointer->visibleFlag);
    EXPECT_EQ(pointer->CurrentState(), 2);
    source->Release();
    EXPECT_EQ(pointer->CurrentState(), 3);

    controller->Shutdown();
    EXPECT_EQ(controller->GetBindings().Count(), 0u);
}

// On a touch device a finger put down on the field latches the source and shows the pointer, but only while
// the field's input is on; lifting it reveals the pointer (its hold and fade-out).
TEST_F(TouchMoveControllerTest, OnATouchDeviceAFingerDownShowsThePointerOnlyWhileTheFieldsInputIsOn) {
    // Set before any component is created, so that whatever they choose while starting already
    // sees a touch device.
    eng::Application::set_platform(eng::RuntimePlatform::Android);
    eng::GameObject::Create("Managers")->AddComponent<game::PointerInput>();
    for (const bool inputOn : {false, true}) {
        auto* pointer = eng::GameObject::CreateUI("Pointer")->AddComponent<game::managers::TouchPointer>();
        eng::GameObject* field = eng::GameObject::Create("Field");
        auto* relay = field->AddComponent<game::FieldInputRelay>();
        relay->SetEnabled(inputOn);
        auto* controller = field->AddComponent<game::TouchMoveController>();
        controller->pointer = pointer;
        controller->input = relay;
        Frames(2);
        ASSERT_EQ(pointer->CurrentState(), 0) << "a touch device starts the pointer";

        const std::int64_t now = eng::Time::frameCount();
        // The finger is down from now + 1 to now + 6. The checks after 4 frames fall inside that
        // hold; those after 6 more, at now + 10, fall past its end.
        eng::InputScript::Current().TouchHold(0, {300.0f, 200.0f}, now + 1, now + 6);
        Frames(4);
        EXPECT_EQ(pointer->visibleFlag, inputOn) << "input on: " << inputOn;
        EXPECT_EQ(pointer->CurrentState(), inputOn ? 2 : 0) << "input on: " << inputOn;
        Frames(6);
        EXPECT_FALSE(pointer->visibleFlag);
        // With the input off the state stays 0 here too: lifting a finger that was never latched
        // must not start the reveal.
        EXPECT_EQ(pointer->CurrentState(), inputOn ? 3 : 0) << "input on: " << inputOn;
        // The relay and controller sit on the field, the pointer on its own object, so both are
        // destroyed. A controller left from the first pass could otherwise react to the second
        // pass's touch.
        eng::Object::DestroyImmediate(field);
        eng::Object::DestroyImmediate(pointer->gameObject());
    }
}

}  // namespace
