#include "game/menu/title/NewGameStarter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/menu/title/TitleMenu.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/UiFader.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::NewGameStarter;

class CountingTitle : public game::TitleMenu {
public:
    int starts = 0;
    eng::Routine StartGame(bool fade) override {
        EXPECT_FALSE(fade);
        ++starts;
        co_return;
    }
};

class RecordingStarter : public NewGameStarter {
public:
    std::vector<float> musicStops;

protected:
    void StopMusic(float seconds) override { musicStops.push_back(seconds); }
};

// The sample's master data, a title menu (without parts) and a starter under it, and the screen fader.
class NewGameStarterTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        fader->CrossFade(0.0f);
        eng::GameObject* root = eng::GameObject::CreateUI("Title");
        title = root->AddComponent<CountingTitle>();
        title->firstBackdrop = popup_test::Child(root, "Backdrop");
        starter = popup_test::Child(root, "NewGame")->AddComponent<RecordingStarter>();
        starter->Initialize(title);
    }
    // The starter stepped by its owner, as the title does, for a number of frames.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            starter->Step();
        }
    }

    game::UiFader* fader = nullptr;
    CountingTitle* title = nullptr;
    RecordingStarter* starter = nullptr;
};

TEST_F(NewGameStarterTest, StartingWipesSetsUpFadesAsksForTheMapAndHandsOverOnce) {
    game::UserDataManager::Instance().SetMoney(12345);
    starter->SetActive(true);
    EXPECT_TRUE(starter->gameObject()->activeSelf());
    EXPECT_FALSE(title->firstBackdrop->activeSelf()) << "the title's parts are hidden";
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 200) << "wiped, then the starting money";
    EXPECT_EQ(game::UserDataManager::Instance().GetCharacters(true).size(), 1u) << "Ada";
    EXPECT_EQ(starter->musicStops, (std::vector<float>{2.0f}));
    const auto firstRequest = game::FieldMapLoader::Instance().GetRequest();
    ASSERT_NE(firstRequest, nullptr);
    EXPECT_EQ(firstRequest->GetMapId(), 1);

    Step(60);
    EXPECT_TRUE(fader->IsAtTarget());
    EXPECT_EQ(title->starts, 1) << "once, although the cover stays at its target";

    // A second activation starts it all again.
    starter->SetActive(true);
    EXPECT_EQ(starter->musicStops.size(), 2u);
    EXPECT_NE(game::FieldMapLoader::Instance().GetRequest(), firstRequest) << "the map is asked for again";
    EXPECT_FALSE(starter->started());
    Step(60);
    EXPECT_EQ(title->starts, 2);
}

}  // namespace
