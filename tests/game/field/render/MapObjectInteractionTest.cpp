#include "game/field/render/MapObjectInteraction.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/MovingActorData.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::IMapObjectInteractionView;
using game::MapObjectInteraction;

class FakeView final : public IMapObjectInteractionView {
public:
    bool IsInteractionBlocked(std::int32_t query) const override {
        asked.push_back(query);
        return blocked;
    }
    std::int32_t GetCurrentMapId() const override { return 1; }
    std::int32_t GetCurrentAreaId() const override { return 0; }
    bool StartObjectTrigger(game::FieldActor&) override {
        ++triggers;
        return true;
    }
    void RefreshMusic() override { ++musicRefreshes; }

    bool blocked = false;
    mutable std::vector<std::int32_t> asked;
    int triggers = 0;
    int musicRefreshes = 0;
};

class AllowingRules final : public game::GameRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
};

class MapObjectInteractionTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::Create("Board");
        object = root->AddComponent<game::MapObjectActor>();
        eng::GameObject* body = eng::GameObject::Create("Body");
        body->transform()->SetParent(root->transform(), false);
        object->renderer = body->AddComponent<eng::SpriteRenderer>();
        material = eng::Material::Create("Field/MapObject", "Board");
        material->SetColor(MapObjectInteraction::kColorProperty, kSaved);
        object->renderer->set_material(material);
        object->SetEntityData(std::make_shared<game::MovingActorData>());
        interaction = root->AddComponent<MapObjectInteraction>();
        interaction->object = object;
        interaction->view = &view;
    }

    static constexpr eng::Color kSaved{0.2f, 0.2f, 0.2f, 1.0f};
    game::MapObjectActor* object = nullptr;
    eng::Material* material = nullptr;
    MapObjectInteraction* interaction = nullptr;
    FakeView view;
    game::FieldActor* player = field_step_test::MakeActor();
};

// The object flashes over the frames the routine waits, then its own trigger starts once; with nothing
// blocking, the closing notice sets the music again. A second request while one runs is refused.
TEST_F(MapObjectInteractionTest, ActingOnTheObjectFlashesItThenStartsItsTriggerOnce) {
    bool result = false;
    ASSERT_TRUE(interaction->Interact(*player, [&](bool r) { result = r; }));
    EXPECT_FALSE(interaction->Interact(*player)) << "one interaction at a time";
    EXPECT_TRUE(interaction->IsFlashing());
    EXPECT_EQ(view.triggers, 0);

    Frames(10);
    EXPECT_GT(material->GetColor(MapObjectInteraction::kColorProperty).r, kSaved.r) << "brightened";
    EXPECT_EQ(view.triggers, 0) << "the trigger waits for the flash";

    Frames(30);
    EXPECT_EQ(view.triggers, 1);
    EXPECT_TRUE(result);
    EXPECT_FALSE(interaction->IsRunning());
    EXPECT_FALSE(interaction->IsFlashing());
    EXPECT_FLOAT_EQ(material->GetColor(MapObjectInteraction::kColorProperty).r, kSaved.r);
    EXPECT_FLOAT_EQ(material->GetFloat(MapObjectInteraction::kFlashProperty), 1.0f);
    EXPECT_EQ(interaction->noticeCount, 1);
    EXPECT_EQ(view.musicRefreshes, 1);

    Frames(5);
    EXPECT_EQ(view.triggers, 1) << "the routine has ended";
    EXPECT_TRUE(interaction->Interact(*player)) << "a new interaction may start";
}

// A blocking view resets the object's state byte and keeps the music as it is; the routine asks the two
// queries before it begins and query 32 at its end.
TEST_F(MapObjectInteractionTest, ABlockingViewResetsTheStateAndLeavesTheMusic) {
    view.blocked = true;
    interaction->SetState(5);
    ASSERT_TRUE(interaction->Interact(*player));
    Frames(40);
    EXPECT_EQ(view.triggers, 1);
    EXPECT_EQ(interaction->GetState(), 0);
    EXPECT_EQ(view.musicRefreshes, 0);
    EXPECT_EQ(view.asked.front(), IMapObjectInteractionView::kQueryInputOff);
    EXPECT_EQ(view.asked.back(), IMapObjectInteractionView::kQueryEventRunning);
}

// The map's rule decides whether an interaction is counted: without game rules it is not, the provider
// base allows it; without a view nothing is asked and nothing starts.
TEST_F(MapObjectInteractionTest, TheGameRulesDecideWhetherInteractionsCount) {
    EXPECT_FALSE(interaction->IsInteractionAllowed());
    game::ServiceHub::Instance().InstallProvider(std::make_shared<AllowingRules>());
    EXPECT_TRUE(interaction->IsInteractionAllowed());

    interaction->view = nullptr;
    EXPECT_FALSE(interaction->IsInteractionAllowed());
    EXPECT_FALSE(interaction->Interact(*player));
}

}  // namespace
