#include "game/ui/widgets/PanelActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/system/input/PointerInput.h"
#include "support/EngineTest.h"

namespace {

using game::PointerInput;
using game::PointerState;

class PanelActionsTest : public EngineTest {};

class Panel final : public eng::MonoBehaviour {};

TEST_F(PanelActionsTest, TheWaitEndsOnTheFrameThePointerIsLetGo) {
    eng::GameObject::Create("Managers")->AddComponent<PointerInput>();
    EXPECT_EQ(PointerInput::HeldPrimaryPointer(), nullptr) << "nothing is down";

    eng::InputScript::Current().SetKey(eng::KeyCode::Mouse0, true);
    Frames(1);
    const std::shared_ptr<PointerState> held = PointerInput::HeldPrimaryPointer();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->CurrentContactId(), 0);

    int done = 0;
    auto* panel = eng::GameObject::Create("Panel")->AddComponent<Panel>();
    panel->StartCoroutine(game::WaitForPointerRelease([&done] { ++done; }));
    Frames(3);
    EXPECT_EQ(done, 0) << "still held";
    eng::InputScript::Current().SetKey(eng::KeyCode::Mouse0, false);
    Frames(2);
    EXPECT_EQ(done, 1);

    // Nothing down and no callback: it ends at once.
    auto routine = game::WaitForPointerRelease({});
    EXPECT_FALSE(routine.MoveNext());
}

struct RecordPanel {};

TEST_F(PanelActionsTest, OneActionOfAPanelClassRunsAtATime) {
    using Gate = game::PanelActionGate<RecordPanel>;
    ASSERT_TRUE(Gate::TryBegin());
    EXPECT_FALSE(Gate::TryBegin()) << "refused while one runs";

    std::string told;
    const auto finish = Gate::Completion<std::string>([&told](std::string value) { told = value; }, "saved");
    finish();
    EXPECT_EQ(told, "saved");
    EXPECT_FALSE(Gate::IsRunning());

    // A handler without a callback still ends the action.
    ASSERT_TRUE(Gate::TryBegin());
    Gate::Completion<int>({}, 0)();
    EXPECT_TRUE(Gate::TryBegin());
}

}  // namespace
