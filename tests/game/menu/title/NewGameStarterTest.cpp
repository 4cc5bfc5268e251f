/*
 * Tests the starter that begins a new game from the title menu, and its static reset of the
 * progress. Activation hides the title, wipes the user data, stops the music and requests the map
 * at once; the title's StartGame follows after the fade, reached by stepping the starter frame by
 * frame. The last test leaves activation out and calls ResetProgress directly, to see what it does
 * to the encounter pool. User data, map loader, pool and field location are singletons, so the
 * tests put known values in them first.
 */
#include "game/menu/title/NewGameStarter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/EncounterPool.h"
#include "game/menu/title/TitleMenu.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/UiFader.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::NewGameStarter;

// Counts the hand-overs and checks within the call that no further fade is asked for, so a wrong
// argument fails the test at whichever hand-over it occurs.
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
        // The one title part this fixture supplies; its active flag shows whether the starter has
        // hidden the title.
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
    // Kept so that the second activation can be told apart by the request's identity, as both ask
    // for the same map.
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

TEST_F(NewGameStarterTest, ANewGameStartsTheEncounterPoolOverFromTheLockedFlags) {
    // A pool of one group with one member, met and served in the previous game.
    auto member = std::make_shared<game::EncounterPoolMember>();
    // Three different numbers keep the lookups apart: Unlock takes the object id 50, IsUnlocked
    // the flag index 5, and FindGroup the group key 9.
    member->flagIndex = 5;
    member->encounterId = 1;
    member->objectId = 50;
    std::vector<game::EncounterPoolDefinition> definitions{{9, {member}}};
    game::EncounterPool& pool = game::EncounterPool::Instance();
    pool.definitionSource = [&definitions] { return &definitions; };
    pool.Initialize(nullptr, 0);
    pool.Unlock(50);
    // The key 9 and the pool index 3 stand for the previous game's position, so that a reset to
    // the new location's key 0 can be seen.
    pool.SetCurrentKey(9);
    game::FieldLocationState::Instance().SetPoolIndex(3);
    ASSERT_TRUE(pool.IsUnlocked(5));

    NewGameStarter::ResetProgress();

    EXPECT_FALSE(pool.IsUnlocked(5));
    EXPECT_EQ(pool.FindGroup(9), nullptr) << "no group is served until something is met again";
    EXPECT_EQ(pool.GetCurrentKey(), 0) << "the new location's key";
    // The definitions survive the reset; only the unlock flags and the groups built from them
    // start over.
    EXPECT_EQ(pool.GetDefinitionCount(), 1);
    EXPECT_EQ(pool.ExportFlags(), game::FieldLocationState::Instance().location.poolFlags);
    pool.Unlock(50);
    EXPECT_TRUE(pool.IsUnlocked(5)) << "the members are indexed again";
}

}  // namespace
