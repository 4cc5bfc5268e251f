// The music player's key guide: the decide label follows whether the cursor row plays, the mode label the
// play mode, and the rest stays as it opened.

#include "game/menu/grids/MusicPlayerScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::grids::MusicPlayerScreen;

class MusicPlayerScreenTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = testing_support::Child(nullptr, "Player");
        screen = root->AddComponent<MusicPlayerScreen>();
        bar = testing_support::Child(root, "Guide")->AddComponent<game::KeyGuideBar>();
        screen->guideBar = bar;
    }
    // The guide's texts as the bar orders them: pages, play mode, decide, back (select is not shown).
    std::vector<std::string> Guide() const {
        std::vector<std::string> texts;
        for (const game::MessageRequest& request : bar->requests())
            texts.push_back(request.text);
        return texts;
    }

    MusicPlayerScreen* screen = nullptr;
    game::KeyGuideBar* bar = nullptr;
};

TEST_F(MusicPlayerScreenTest, TheDecideAndModeLabelsFollowThePlayStateAndThePlayMode) {
    screen->ShowDefaultKeyGuide();
    const std::vector<std::string> opened{"guide.switch_page", "viewer.music.repeat_one", "viewer.music.play",
                                          "menu.back"};
    EXPECT_EQ(Guide(), opened);

    // The cursor row plays: decide pauses; the cursor moved off it: decide plays again.
    screen->ShowPlayStateKeyGuide(true);
    EXPECT_EQ(Guide()[2], "viewer.music.stop");
    screen->ShowPlayStateKeyGuide(false);
    EXPECT_EQ(Guide()[2], "viewer.music.play");

    // The mode key twice returns to repeat one; the decide label keeps what the play state gave it.
    screen->ShowPlayStateKeyGuide(true);
    screen->ShowModeKeyGuide(false);
    EXPECT_EQ(Guide()[1], "viewer.music.play_all");
    EXPECT_EQ(Guide()[2], "viewer.music.stop");
    screen->ShowPlayStateKeyGuide(true);
    EXPECT_EQ(Guide()[1], "viewer.music.play_all") << "the play state keeps the mode";
    screen->ShowModeKeyGuide(true);
    EXPECT_EQ(Guide()[1], "viewer.music.repeat_one");
}

}  // namespace
