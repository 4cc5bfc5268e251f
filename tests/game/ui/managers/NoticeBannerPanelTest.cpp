// The banner host's panel over the sample's banner prefab: a show while a text shows starts over with the new
// text, a hide fades it out, and a hide with nothing shown leaves the banner idle.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/FadeTextBanner.h"
#include "game/ui/managers/NoticeBannerPanel.h"
#include "support/EngineTest.h"

namespace {

class NoticeBannerPanelTest : public EngineTest {
protected:
    NoticeBannerPanelTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Banner");
        banner = game::FadeTextBanner::Build(root);
        panel = root->AddComponent<game::NoticeBannerPanel>();
        panel->banner = banner;
        panel->fadeInSeconds = 0.0f;
        panel->fadeOutSeconds = 0.1f;
        panel->Initialize();
    }

    game::FadeTextBanner* banner = nullptr;
    game::NoticeBannerPanel* panel = nullptr;
};

TEST_F(NoticeBannerPanelTest, AShowStartsOverWithTheNewTextAndAHideFadesItOut) {
    panel->Hide();
    Frames(2);
    EXPECT_EQ(banner->CurrentState(), 0) << "nothing shown: still idle";
    EXPECT_FALSE(panel->IsShowing());

    panel->SetText("Emberford", 4);
    panel->Show();
    Frames(3);
    EXPECT_EQ(banner->CurrentState(), 2) << "no fade-in: holding";
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(banner->parts.label->text(), "Emberford");

    panel->SetText("Mistwood Road", 4);
    panel->Show();
    Frames(3);
    EXPECT_EQ(banner->CurrentState(), 2);
    EXPECT_EQ(banner->parts.label->text(), "Mistwood Road") << "the second show's text";

    panel->Hide();
    EXPECT_FALSE(panel->IsShowing()) << "fading out counts as hidden";
    Frames(20);
    EXPECT_EQ(banner->CurrentState(), 4);
    EXPECT_FLOAT_EQ(banner->parts.group->alpha(), 0.0f);
}

}  // namespace
