/*
 * Checks small view components that pass calls on to an image or object assigned from outside.
 * They differ in how they take a missing reference: the gauge and the restartable object do
 * nothing, while the image slot and the anchor throw. Callers of the last two must assign the
 * reference first.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/ImageSlot.h"
#include "game/ui/widgets/RestartableObject.h"
#include "game/ui/widgets/UiAnchorTarget.h"
#include "support/EngineTest.h"

namespace {

class SmallViewWidgetsTest : public EngineTest {};

// Values are clamped to 0 to 1, so 1.5 shows as 1 and -1 as 0. The static SetValue also accepts a
// null gauge.
TEST_F(SmallViewWidgetsTest, TheGaugeFillIsClampedAndNothingHappensWithoutItsImage) {
    game::GaugeView* gauge = game::GaugeView::AddTo(eng::GameObject::CreateUI("Gauge"));
    ASSERT_TRUE(gauge->fill);
    for (const auto& [given, shown] : {std::pair{0.25f, 0.25f}, {1.5f, 1.0f}, {-1.0f, 0.0f}, {1.0f, 1.0f}}) {
        game::GaugeView::SetValue(gauge, given);
        EXPECT_FLOAT_EQ(gauge->fill->fillAmount(), shown) << given;
    }
    auto* bare = eng::GameObject::CreateUI("Bare")->AddComponent<game::GaugeView>();
    bare->SetValue(0.5f);
    // Without its image the gauge does not remember the 0.5 it was given and reads as 0.
    EXPECT_FLOAT_EQ(bare->value(), 0.0f);
    game::GaugeView::SetValue(nullptr, 0.5f);
}

TEST_F(SmallViewWidgetsTest, AnImageSlotShowsItsSpriteRestartsAndPassesTheFillThrough) {
    auto* slot = eng::GameObject::CreateUI("Slot")->AddComponent<game::ImageSlot>();
    EXPECT_THROW(slot->ShowSprite(nullptr), eng::NullReferenceException);
    slot->image = eng::GameObject::CreateUI("Image")->AddComponent<eng::Image>();
    // Switched off beforehand, so the check below shows that ShowSprite turns the image's object
    // on.
    slot->image->gameObject()->SetActive(false);
    eng::Sprite* sprite = eng::Sprite::Create("walk_0");
    slot->ShowSprite(sprite);
    EXPECT_TRUE(slot->image->gameObject()->activeSelf());
    EXPECT_EQ(slot->GetSprite(), sprite);
    slot->SetValue(0.4f);
    EXPECT_FLOAT_EQ(slot->GetValue(), 0.4f);
    // The slot comes out of a restart switched on and with the same sprite.
    slot->Restart();
    EXPECT_TRUE(slot->image->gameObject()->activeSelf());
    EXPECT_EQ(slot->GetSprite(), sprite);
}

TEST_F(SmallViewWidgetsTest, ARestartSwitchesTheBodyOnAndAnAnchorNeedsItsTarget) {
    auto* restartable = eng::GameObject::CreateUI("Effect")->AddComponent<game::RestartableObject>();
    restartable->Restart();  // no body: nothing
    restartable->body = eng::GameObject::CreateUI("Body");
    // Starts switched off, since a body that is already on would not show what Restart does.
    restartable->body->SetActive(false);
    restartable->Restart();
    EXPECT_TRUE(restartable->body->activeSelf());

    auto* anchor = eng::GameObject::CreateUI("Anchor")->AddComponent<game::UiAnchorTarget>();
    EXPECT_THROW(anchor->GetTransform(), eng::NullReferenceException);
    anchor->target = eng::GameObject::CreateUI("Target");
    EXPECT_EQ(anchor->GetTransform(), anchor->target->transform());
}

}  // namespace
