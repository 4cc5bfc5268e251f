// The field HUD's touch button in the running game: a finger on it greys its frame and icon while it is held
// and holds the HUD's button 0, and the release brings the tint back; the touch is the interface's, so the
// field's touch pointer does not follow it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/ui/Graphic.h"
#include "game/app/BootTestSupport.h"
#include "game/app/SampleHudPrefabs.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/ui/managers/PressTint.h"
#include "game/ui/managers/TouchPointer.h"
#include "support/EngineTest.h"

namespace {

class HudButtonPlayTest : public EngineTest {
protected:
    // Boots on a touch device with the title's keys and steps until the field is up on Emberford.
    game::FieldSceneController* BootToTown() {
        eng::Application::set_platform(eng::RuntimePlatform::Android);
        const std::filesystem::path script =
            testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt";
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(boot_test::ReadText(script), 1000, warnings));
        boot_test::Boot(host);
        for (int i = 0; i < 1000; ++i) {
            host.RunFrame();
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            game::FieldMapController* map = scene != nullptr ? scene->GetMapController() : nullptr;
            if (map != nullptr && map->GetPlayer() != nullptr && map->GetCurrentMap() != nullptr &&
                eng::Time::frameCount() >= 950)
                return scene;
        }
        return nullptr;
    }
};

TEST_F(HudButtonPlayTest, AFingerOnTheHudButtonGreysItWhileHeldAndHoldsTheHudsButton) {
    game::FieldSceneController* scene = BootToTown();
    ASSERT_NE(scene, nullptr) << "the new game never entered the field";
    eng::GameObject* button = eng::GameObject::Find(game::SampleHudPrefabs::kButtonName);
    ASSERT_NE(button, nullptr) << "the sample's HUD has its touch button";
    auto* tint = button->GetComponent<game::PressTint>();
    ASSERT_NE(tint, nullptr);
    ASSERT_TRUE(tint->tintA && tint->tintB && tint->trigger && tint->selectable);
    ASSERT_TRUE(game::MapGraphics::HasInstance());
    game::MapGraphics& hud = *game::MapGraphics::Instance();
    const eng::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const eng::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(tint->tintA->color(), white) << "usable and not pressed";
    EXPECT_EQ(tint->tintB->color(), white);
    EXPECT_FALSE(hud.GetButtonFlag(0));

    // A finger held on the button's centre for 20 frames.
    const std::int64_t from = eng::Time::frameCount() + 1;
    eng::InputScript::Current().TouchHold(
        0, {game::SampleHudPrefabs::kButtonX, game::SampleHudPrefabs::kButtonY}, from, from + 20);
    while (eng::Time::frameCount() < from + 5)
        host.RunFrame();
    EXPECT_EQ(tint->tintA->color(), grey) << "pressed";
    EXPECT_EQ(tint->tintB->color(), grey);
    EXPECT_TRUE(hud.GetButtonFlag(0)) << "the HUD's button 0 is held";
    ASSERT_NE(scene->touchPointer.get(), nullptr);
    EXPECT_FALSE(scene->touchPointer->visibleFlag) << "a touch on the interface is not the field's";

    while (eng::Time::frameCount() < from + 25)
        host.RunFrame();
    EXPECT_EQ(tint->tintA->color(), white) << "released";
    EXPECT_EQ(tint->tintB->color(), white);
    EXPECT_FALSE(hud.GetButtonFlag(0));

    // A button that cannot be used stays grey whether pressed or not.
    tint->SetUsable(false);
    EXPECT_EQ(tint->tintA->color(), grey);
    tint->ShowPressed(false);
    EXPECT_EQ(tint->tintB->color(), grey);
    tint->SetUsable(true);
    EXPECT_EQ(tint->tintA->color(), white);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
