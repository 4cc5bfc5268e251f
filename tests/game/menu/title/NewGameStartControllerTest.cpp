/*
 * Tests a controller that starts a new game when it is switched on. SetActive(true) does the
 * immediate work: it hides the panel's parts, wipes the user data, stops the music and asks for
 * the map. Closing the panel waits for the fade, which moves on only as Step advances frames and
 * steps the controller. The panel and the music call are replaced by recorders, while money and
 * map request are read from the game's singletons.
 */
#include "game/menu/title/NewGameStartController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/menu/title/NewGameStartOwner.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/UiFader.h"

namespace {

using game::NewGameStartController;

// A panel that records what the controller asks of it.
class RecordingPanel : public game::NewGameStartOwner {
public:
    // The flags in call order: false hides the panel's parts and true brings them back.
    std::vector<bool> partsShown;
    std::vector<std::int32_t> closes;

    void SetMenuPartsShown(bool shown) override { partsShown.push_back(shown); }
    eng::Routine CreateCloseRoutine(std::int32_t mode) override {
        closes.push_back(mode);
        // Ends without waiting, so closing the panel adds no frames of its own.
        co_return;
    }
};

class RecordingController : public NewGameStartController {
public:
    std::vector<float> musicStops;

protected:
    void StopMusic(float seconds) override { musicStops.push_back(seconds); }
};

// The sample's master data, the screen fader, and a controller on a panel of its own.
class NewGameStartControllerTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        fader->CrossFade(0.0f);
        controller = eng::GameObject::CreateUI("NewGame")->AddComponent<RecordingController>();
        controller->Initialize(&panel);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            controller->Step();
        }
    }

    game::UiFader* fader = nullptr;
    // The controller gets this object's address in SetUp; as a fixture member it stays valid for
    // the whole test.
    RecordingPanel panel;
    RecordingController* controller = nullptr;
};

TEST_F(NewGameStartControllerTest, SwitchedOnItStartsTheGameAndClosesThePanelOnceTheScreenIsBlack) {
    EXPECT_FALSE(controller->gameObject()->activeSelf()) << "made hidden";
    // Differs from the starting money, so reading 200 afterwards shows that the old value is gone.
    game::UserDataManager::Instance().SetMoney(12345);
    controller->SetActive(true);
    EXPECT_EQ(controller->state(), NewGameStartController::kStarting);
    EXPECT_TRUE(controller->gameObject()->activeSelf());
    EXPECT_EQ(panel.partsShown, (std::vector<bool>{false}));
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 200) << "wiped, then the starting money";
    EXPECT_EQ(controller->musicStops, (std::vector<float>{2.0f}));
    const auto request = game::FieldMapLoader::Instance().GetRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetMapId(), 1);
    EXPECT_TRUE(panel.closes.empty()) << "not before the screen is black";

    Step(120);
    EXPECT_TRUE(fader->IsAtTarget());
    EXPECT_EQ(panel.closes, (std::vector<std::int32_t>{0})) << "once, however long the map load runs on";
    // The second false arrives during the stepped frames: the parts are hidden again and are not
    // shown in between.
    EXPECT_EQ(panel.partsShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(controller->started());
}

TEST_F(NewGameStartControllerTest, SwitchedOffDuringTheFadeItKeepsTheWipedProgressAndStepsNothingMore) {
    controller->SetActive(true);
    game::FieldMapLoader& loader = game::FieldMapLoader::Instance();
    const std::size_t pending = loader.GetPendingStepCount();
    // Unless steps are pending at this point, the later comparison of the counts would prove
    // nothing.
    ASSERT_GT(pending, 0u);
    controller->SetActive(false);
    EXPECT_EQ(controller->state(), NewGameStartController::kIdle);
    EXPECT_FALSE(controller->gameObject()->activeSelf());
    EXPECT_EQ(panel.partsShown, (std::vector<bool>{false, true}));

    // The test above sees the panel closed within the same 120 frames, so an empty list here means
    // that the sequence has stopped and is not just slow.
    Step(120);
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 200) << "the wipe is not undone";
    EXPECT_EQ(loader.GetPendingStepCount(), pending) << "the load is no longer stepped here";
    EXPECT_TRUE(panel.closes.empty());
}

}  // namespace
