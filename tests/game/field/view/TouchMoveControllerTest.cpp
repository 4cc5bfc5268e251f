#include "game/field/view/TouchMoveController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/system/input/PointerSources.h"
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
    source->SetPointer(std::make_shared<game::IdlePointer>(0));
    source->Press();
    EXPECT_TRUE(pointer->visibleFlag);
    EXPECT_EQ(pointer->CurrentState(), 2);
    source->Release();
    EXPECT_EQ(pointer->CurrentState(), 3);

    controller->Shutdown();
    EXPECT_EQ(controller->GetBindings().Count(), 0u);
}

}  // namespace
