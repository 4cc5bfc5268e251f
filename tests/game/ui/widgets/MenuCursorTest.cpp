#include "game/ui/widgets/MenuCursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/ui/widgets/CursorFixture.h"

namespace {

using game::MenuCursor;

class MenuCursorTest : public CursorFixture {};

TEST_F(MenuCursorTest, TheIndexStopsOrWrapsAtTheEndsAndTellsEveryMove) {
    enum class Op { Next, Prev, PageDown, PageUp };
    const struct {
        Op op;
        int count, step, from;
        bool clamp, wrap;
        int expected;
    } cases[] = {
        {Op::Next, 10, 0, 9, false, true, 0},      {Op::Next, 10, 0, 9, false, false, 9},
        {Op::Prev, 10, 0, 0, false, true, 9},      {Op::Prev, 10, 0, 0, false, false, 0},
        {Op::Next, 1, 0, 0, false, true, 0},       {Op::Prev, 1, 0, 0, false, false, 0},
        {Op::Next, 0, 0, 0, false, true, 0},       {Op::Next, 0, 0, 0, false, false, -1},
        {Op::Prev, 0, 0, 0, false, true, -1},      {Op::Prev, 0, 0, 0, false, false, 0},
        {Op::PageDown, 10, 4, 8, true, false, 9},  {Op::PageDown, 10, 4, 8, false, true, 2},
        {Op::PageDown, 10, 4, 8, false, false, 8}, {Op::PageDown, 10, 4, 8, true, true, 9},
        {Op::PageDown, 10, 4, 2, false, false, 6}, {Op::PageUp, 10, 4, 1, true, false, 0},
        {Op::PageUp, 10, 4, 1, false, true, 7},    {Op::PageUp, 10, 4, 1, false, false, 1},
        {Op::PageUp, 3, 7, 1, false, true, 0},     {Op::PageUp, 10, 4, 6, false, false, 2},
    };
    MenuCursor* cursor = MenuCursor::Create(parent, false);
    ASSERT_NE(cursor, nullptr);
    for (const auto& c : cases) {
        cursor->SetIndex(c.from);
        std::vector<int> told;
        const MenuCursor::OnMoved onMoved = [&](int index) { told.push_back(index); };
        switch (c.op) {
            case Op::Next:
                cursor->Next(onMoved, c.count, c.wrap);
                break;
            case Op::Prev:
                cursor->Prev(onMoved, c.count, c.wrap);
                break;
            case Op::PageDown:
                cursor->PageDown(onMoved, c.count, c.step, c.clamp, c.wrap);
                break;
            case Op::PageUp:
                cursor->PageUp(onMoved, c.count, c.step, c.clamp, c.wrap);
                break;
        }
        EXPECT_EQ(cursor->Index(), c.expected) << static_cast<int>(c.op) << " count " << c.count << " from "
                                               << c.from << " clamp " << c.clamp << " wrap " << c.wrap;
        EXPECT_EQ(told, std::vector<int>{c.expected}) << "the callback runs once, moved or not";
    }
    cursor->Next(nullptr, 10, true);  // no callback: nothing to tell
}

TEST_F(MenuCursorTest, DimmingReappliesTheLookOfEveryDimmedCursorAndClearingOnlyItsOwn) {
    MenuCursor* first = MenuCursor::Create(parent, false);
    MenuCursor* second = MenuCursor::Create(parent, true);
    MenuCursor* third = MenuCursor::Create(parent, false);
    ASSERT_EQ(MenuCursor::Instances().size(), 3u);
    const eng::Color white{1, 1, 1, 1};
    const eng::Color grey{0.5f, 0.5f, 0.5f, 1};
    first->SetDimmed(true);
    first->SetGraphicScale(0.3f);  // a look changed since: dimming another applies it again
    second->SetDimmed(true);
    for (MenuCursor* cursor : {first, second}) {
        EXPECT_EQ(cursor->graphic->transform()->localScale(), (eng::Vector3{0.8f, 0.8f, 0.0f}));
        EXPECT_EQ(cursor->graphic->color(), grey);
    }
    EXPECT_EQ(third->graphic->transform()->localScale(), (eng::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(third->graphic->color(), white);

    second->SetDimmed(false);
    EXPECT_EQ(second->graphic->transform()->localScale(), (eng::Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(second->graphic->color(), white);
    EXPECT_EQ(first->graphic->color(), grey) << "only the cursor cleared";

    // A destroyed cursor stays listed and is passed over.
    eng::Object::DestroyImmediate(third->gameObject());
    EXPECT_NO_THROW(first->SetDimmed(true));
}

TEST_F(MenuCursorTest, TheCursorFollowsOneTargetAtATime) {
    MenuCursor* cursor = MenuCursor::Create(parent, false);
    eng::GameObject* rowA = eng::GameObject::CreateUI("RowA");
    eng::GameObject* rowB = eng::GameObject::CreateUI("RowB");
    rowB->transform()->set_position({40.0f, -60.0f, 0.0f});
    cursor->Follow(rowA);
    cursor->Follow(rowB);
    ASSERT_EQ(cursor->constraint->sourceCount(), 1);
    EXPECT_EQ(cursor->constraint->GetSource(0).sourceTransform.get(), rowB->transform());
    EXPECT_TRUE(cursor->constraint->enabled());
    Frames(1);
    EXPECT_EQ(cursor->transform()->position(), (eng::Vector3{40.0f, -60.0f, 0.0f}));

    cursor->Follow(nullptr);
    EXPECT_EQ(cursor->constraint->sourceCount(), 1) << "a missing target changes nothing";
    cursor->StopFollow();
    EXPECT_EQ(cursor->constraint->sourceCount(), 0);
    EXPECT_FALSE(cursor->constraint->enabled());
    cursor->StopFollow();

    cursor->AttachTo(rowA, true);
    EXPECT_EQ(cursor->transform()->parent(), rowA->transform());
    EXPECT_EQ(cursor->transform()->localPosition(), (eng::Vector3{}));
    EXPECT_THROW(cursor->AttachTo(nullptr, false), eng::NullReferenceException);
    EXPECT_EQ(MenuCursor::Create(nullptr, false), nullptr);
}

TEST_F(MenuCursorTest, TheTriggersPlayOnlyWithAnAnimatorAndTheFirstOnlyWhileActive) {
    MenuCursor* cursor = MenuCursor::Create(parent, false);
    cursor->PlayTriggerA();
    EXPECT_EQ(cursor->animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              eng::Animator::StringToHash("CursorPulse"));
    cursor->set_enabled(false);
    cursor->PlayTriggerA();
    cursor->PlayTriggerB();
    EXPECT_EQ(cursor->animator->triggerCount(), 2) << "B has no activity test";
    cursor->animator = nullptr;
    EXPECT_NO_THROW(cursor->PlayTriggerB());
    cursor->SetGraphicActive(false);
    EXPECT_FALSE(cursor->IsGraphicShown());
}

}  // namespace
