/*
 * Checks the formation preview: which formations a foe is listed with, stepping through them,
 * their backgrounds, the save whose party is shown, and the switch between stage and camera
 * picture. A test sets the enemy id, lets the view build its list from the loaded master data and
 * then reads the list or steps on. The save tests go through the shared user data, which the view
 * fills from the newest save and restores on closing. Screen size, permission answers and the
 * clock are static state too, set by the tests before they act.
 */
#include "game/menu/preview/FormationPreviewView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "game/core/CameraFeedDisplay.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/render/RenderTextureHelper.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/preview/FormationPreviewControls.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/platform/PluginShim.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/IconLabelView.h"

namespace {

// Keeps the view's own order, so comparing the ids also checks the order in which formations are
// stepped through.
std::vector<int> IdsOf(const game::FormationPreviewView& view) {
    std::vector<int> ids;
    for (const game::FormationRecord* formation : view.Formations())
        ids.push_back(formation->GetId());
    return ids;
}

// A view with its button bar's next group and a camera picture; no owner, stage or spawner parents.
game::FormationPreviewView* MakeView() {
    eng::GameObject* object = eng::GameObject::Create("Preview");
    auto* view = object->AddComponent<game::FormationPreviewView>();
    auto* controls = eng::GameObject::Create("Controls")->AddComponent<game::FormationPreviewControls>();
    // The view and its controls point at each other: clicks go from the controls to the view, and
    // the view shows or hides the controls' buttons.
    controls->view = view;
    controls->nextButton.root = eng::GameObject::Create("Next");
    view->controls = controls;
    auto* display = eng::GameObject::Create("Display")->AddComponent<game::CameraFeedDisplay>();
    display->image = eng::GameObject::CreateUI("Picture")->AddComponent<eng::RawImage>();
    view->cameraDisplay = display;
    return view;
}

class FormationPreviewViewTest : public MasterDataTestBase {
protected:
    void SetUp() override { ASSERT_TRUE(LoadAll()); }
};

TEST_F(FormationPreviewViewTest, AFoesFormationsAreThoseThatHoldItEachWithTheFoesBackground) {
    struct Case {
        int enemy;
        std::vector<int> formations;
        std::vector<int> backgrounds;
    };
    // The Mire Rat stands in formation 1 (two of it) and 2 (beside a Thornling); the Ash Wisp in 3 only; the
    // Lantern Shade's shrine formation and the curio shelf's, where it stands beside the keeper, have the
    // shrine's background.
    for (const Case& c : {Case{1, {1, 2, 201}, {1, 1, 1}}, Case{3, {3}, {1}}, Case{5, {5, 460}, {2, 2}}}) {
        SCOPED_TRACE(c.enemy);
        game::FormationPreviewView* view = MakeView();
        // The enemy id has to be set first, because the list is built for that foe.
        view->SetEnemyId(c.enemy);
        view->BuildFormationList();
        EXPECT_EQ(IdsOf(*view), c.formations);
        EXPECT_EQ(view->BackgroundIds(), c.backgrounds);
        EXPECT_EQ(view->GetCurrentIndex(), 0);
    }
    // Formation 2 also holds foe 1, yet its lead is foe 2. An id without a formation gives 0.
    EXPECT_EQ(game::FormationPreviewView::LeadEnemyOf(2), 2) << "an entry stands for its formation's lead";
    EXPECT_EQ(game::FormationPreviewView::LeadEnemyOf(99), 0);
}

TEST_F(FormationPreviewViewTest, AFoeInNoFormationListsNothingHidesNextAndDoesNotStep) {
    game::FormationPreviewView* view = MakeView();
    view->SetEnemyId(999);
    // Opening with an empty list must still work: the next button is hidden and a log entry names
    // the unknown foe.
    view->Open(true);
    EXPECT_TRUE(view->Formations().empty());
    EXPECT_FALSE(view->controls->IsNextVisible());
    // With no entries there is nothing to wrap round to, so the index stays 0 and is not a valid
    // position; asking for the current formation throws.
    view->ShowNextFormation();
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_THROW(view->GetCurrentFormation(), std::out_of_range);
    bool named = false;
    for (const eng::LogEntry& entry : console().entries())
        named = named || entry.text.find("enemy 999 has no enemy entry") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(FormationPreviewViewTest, BackgroundRequestsStopAtAnIdWithoutARecordAndTheListStays) {
    game::FormationPreviewView* view = MakeView();
    view->SetEnemyId(1);
    view->BuildFormationList();
    bool loaded = false;
    // The ids are taken in order. 2 is requested, 99 has no record and ends the run, so 3 is never
    // reached and the count is 1.
    EXPECT_EQ(view->RequestBackgrounds({2, 99, 3}, [&] { loaded = true; }), 1u);
    ASSERT_EQ(view->BackgroundAssets().size(), 1u);
    EXPECT_EQ(view->BackgroundAssets().begin()->second.first, "battle_bg_shrine");
    EXPECT_EQ(view->Formations().size(), 3u) << "the formations stay listed";
    // Asking for a background already requested adds no second load.
    view->RequestBackground(view->BackgroundAssets().begin()->first, "other", "other");
    // The first request's name is kept for that id; "other" did not replace it.
    EXPECT_EQ(view->BackgroundAssets().begin()->second.first, "battle_bg_shrine");
}

TEST_F(FormationPreviewViewTest, SlotCompositionsCompareWithoutRegardToSlotOrder) {
    using Slots = game::FormationPreviewView::SlotIds;
    struct Case {
        Slots first;
        Slots second;
        bool same;
    };
    // Counts matter, not just which ids occur: {1, 0, 0} and {1, 1, 0} hold the same ids 0 and 1
    // but differ in how often. Empty slots are compared like any other id.
    for (const Case& c : {Case{{1, 2, 0}, {0, 2, 1}, true}, Case{{1, 1, 0}, {1, 2, 0}, false},
                          Case{{1, 0, 0}, {1, 1, 0}, false}, Case{{2, 1, 1}, {1, 2, 1}, true},
                          Case{{0, 0, 0}, {0, 0, 0}, true}}) {
        const Slots keptFirst = c.first;
        EXPECT_EQ(game::FormationPreviewView::SameComposition(c.first, c.second), c.same)
            << fmt::format("{} / {}", fmt::join(c.first, ","), fmt::join(c.second, ","));
        EXPECT_EQ(c.first, keptFirst) << "the comparison leaves the lists as they were";
    }
}

// Formations added to a copy of the sample: the rules' class lists keep one out, a reordered copy of a
// listed formation counts once.
class FormationPreviewCopiedDataTest : public CopiedDataTest {
protected:
    // A formation row with the class and the enemy ids of its first slots.
    static std::string Formation(int id, int formationClass, const std::vector<int>& enemies) {
        // Every column not set below stays 0, so unused slots read as empty.
        std::vector<int> columns(51, 0);
        columns[0] = id;
        columns[1] = 1;
        columns[12] = formationClass;
        // Each slot takes four columns and its enemy id is the first, so slots 0, 1 and 2 write
        // columns 15, 19 and 23.
        for (std::size_t slot = 0; slot < enemies.size(); ++slot)
            columns[15 + 4 * slot] = enemies[slot];
        return fmt::format("{}\n", fmt::join(columns, ","));
    }
    void SetUp() override {
        // Row 7 has foes 1 and 2 behind an empty slot, row 8 has a class of its own, and rows 9
        // and 10 pair foe 1 with another foe. They are added before LoadAll so that the load reads
        // them.
        Append("formation", Formation(7, 0, {0, 1, 2}) + Formation(8, 5, {1, 1, 1}) +
                                Formation(9, 0, {1, 4}) + Formation(10, 0, {5, 1}));
        ASSERT_TRUE(LoadAll());
    }
};

TEST_F(FormationPreviewCopiedDataTest, DuplicatesAndExcludedClassesAreLeftOutAndTheStepWrapsRound) {
    game::FormationPreviewView* view = MakeView();
    // Stands in for the rules' lookup of a class's id list. Only class 5, used by row 8, gets a
    // list; it must be set before the formation list is built.
    view->classIdList = [](std::int32_t formationClass) {
        return formationClass == 5 ? std::vector<std::int32_t>{3, 14} : std::vector<std::int32_t>{};
    };
    view->SetEnemyId(1);
    view->BuildFormationList();
    // 7 is formation 2 with its foes in other slots; 8's class list holds 14.
    EXPECT_EQ(IdsOf(*view), (std::vector<int>{1, 2, 201, 9, 10}));
    // Five formations are listed, so four steps from index 0 reach the last one at index 4, and
    // the fifth goes back to 0.
    for (int step = 1; step <= 4; ++step)
        view->ShowNextFormation();
    EXPECT_EQ(view->GetCurrentIndex(), 4);
    view->ShowNextFormation();
    EXPECT_EQ(view->GetCurrentIndex(), 0) << "next from the last shows the first";
    EXPECT_EQ(view->GetCurrentFormation()->GetId(), 1);
}

// The newest save is the party previewed; the game in memory comes back when the view goes.
class FormationPreviewSaveTest : public MasterDataTestBase {
protected:
    // Drives a routine to its end without the engine's frame loop. Draining the main thread
    // context after each step runs work posted there, which the routine may be waiting for; the
    // step limit turns an endless wait into a failure.
    static void Run(eng::Routine routine) {
        for (int steps = 0; routine.MoveNext(); ++steps) {
            eng::MainThreadContext::Current().Drain();
            ASSERT_LT(steps, 10000) << "the routine does not end";
        }
    }
    // Pins the clock to the given hour before saving, so the save's time is known. The money
    // amount tells later which save was loaded.
    static void SaveAt(int slot, int hour, int money) {
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2024, 3, 5, hour, 0, 0));
        game::UserDataManager::Instance().SetMoney(money);
        ASSERT_EQ(game::SaveManager::Instance().SaveToSlot(slot, nullptr, false), 1);
    }
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::UserDataRestore::Install();
        // The user data is shared between tests, so it is emptied before the save manager loads
        // its slots.
        game::UserDataManager::Instance().Clear();
        Run(game::SaveManager::Instance().LoadAll());
    }
};

TEST_F(FormationPreviewSaveTest, TheNewestValidSaveIsLoadedAndTheGameInMemoryIsPutBack) {
    // Slot 3 is saved at 11:00 and slot 7 at 9:00, so the newest save is the one with the lower
    // slot number; choosing by slot number would load 700.
    SaveAt(7, 9, 700);
    SaveAt(3, 11, 300);
    // This is the game in progress, which matches neither save, so the three states can be told
    // apart by their money: 55, 300 and 700.
    game::UserDataManager::Instance().SetMoney(55);
    game::FormationPreviewView* view = MakeView();
    bool done = false;
    view->StartCoroutine(view->LoadLatestSave([&] { done = true; }));
    ASSERT_TRUE(host.RunUntil([&] { return done; }, 600));
    ASSERT_TRUE(view->GetLatestSave().has_value());
    EXPECT_EQ(view->GetLatestSave()->slotId, 3);
    // While the preview is open the shared user data holds the save's values, not those of the
    // game in progress.
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 300);
    EXPECT_EQ(view->GetSaveList().size(), 1u);

    view->Open(false);
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 55) << "the game in memory is back on closing";
    EXPECT_EQ(view->GetSaveList().size(), 1u) << "the preview keeps the save's party";
    // The game goes on after closing. Destroying the view must not restore a second time, or this
    // 66 would go back to 55.
    game::UserDataManager::Instance().SetMoney(66);
    eng::Object::DestroyImmediate(view->gameObject());
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 66) << "put back once only";
}

TEST_F(FormationPreviewSaveTest, WithoutASaveThePreviewHasNoPartyAndTheGameStaysAsItWas) {
    game::UserDataManager::Instance().SetMoney(55);
    game::FormationPreviewView* view = MakeView();
    bool done = false;
    view->StartCoroutine(view->LoadLatestSave([&] { done = true; }));
    // The callback runs even when there is no save to load, so a caller waiting for it is not left
    // hanging.
    ASSERT_TRUE(host.RunUntil([&] { return done; }, 600));
    EXPECT_FALSE(view->GetLatestSave().has_value());
    EXPECT_TRUE(view->GetPartyEntries().empty());
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 55);
}

class FormationPreviewCameraTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        // 1440 x 1080 is an aspect of 4:3, on which the crops below are based. ApplyPending makes
        // the new size count at once.
        eng::Screen::SetResolution(1440, 1080, eng::FullScreenMode::Windowed);
        eng::Screen::ApplyPending();
    }
    // The permission answers are static, so they are set back to granted for whatever test runs
    // next.
    void TearDown() override { game::PluginShim::SetForTests(true, true); }
};

TEST_F(FormationPreviewCameraTest, ThePictureIsCroppedToTheScreensAspectAndASideOfZeroIsPassedOver) {
    struct Case {
        float width;
        float height;
        eng::Rect shown;
    };
    // A wider picture loses its sides: 1280 x 720 keeps (4/3) / (16/9) = 0.75 of its width, with
    // 0.125 cut off on each side. A taller one loses top and bottom: 720 x 1280 keeps 0.5625 /
    // (4/3) = 0.421875 of its height, starting at (1 - 0.421875) / 2 = 0.2890625.
    for (const Case& c : {Case{1440.0f, 1080.0f, {0.0f, 0.0f, 1.0f, 1.0f}},
                          Case{1280.0f, 720.0f, {0.125f, 0.0f, 0.75f, 1.0f}},
                          Case{720.0f, 1280.0f, {0.0f, 0.2890625f, 1.0f, 0.421875f}}}) {
        SCOPED_TRACE(fmt::format("{} x {}", c.width, c.height));
        game::FormationPreviewView* view = MakeView();
        view->OnCameraFrameSize(c.width, c.height);
        const eng::Rect shown = view->cameraDisplay->image->uvRect;
        EXPECT_NEAR(shown.x, c.shown.x, 1e-6f);
        EXPECT_NEAR(shown.y, c.shown.y, 1e-6f);
        EXPECT_NEAR(shown.width, c.shown.width, 1e-6f);
        EXPECT_NEAR(shown.height, c.shown.height, 1e-6f);
        EXPECT_TRUE(view->cameraDisplay->IsVisible()) << "a size shows the camera picture";
    }
    game::FormationPreviewView* view = MakeView();
    // A rectangle that no crop above gives, and a hidden display, so any change made by the zero
    // size would be seen.
    view->cameraDisplay->image->uvRect = {0.1f, 0.1f, 0.8f, 0.8f};
    view->cameraDisplay->SetVisible(false);
    view->OnCameraFrameSize(0.0f, 720.0f);
    EXPECT_FLOAT_EQ(view->cameraDisplay->image->uvRect.x, 0.1f) << "no crop from a size of 0 x 720";
    EXPECT_FALSE(view->cameraDisplay->IsVisible()) << "and the mode stays as it was";
}

TEST_F(FormationPreviewCameraTest, ARefusedPermissionLeavesTheModeAndTheSwitchOffAfterEveryClick) {
    game::FormationPreviewView* view = MakeView();
    // Start comes before the first click on the switch.
    view->controls->Start();
    game::PluginShim::SetForTests(false, false);
    // With permission refused the click must not leave the switch on while the mode is off; both
    // are checked after each click because they have to agree.
    view->controls->OnSwitchClicked();
    EXPECT_FALSE(view->IsCameraMode());
    EXPECT_FALSE(view->controls->IsSwitchOn());
    game::PluginShim::SetForTests(true, true);
    view->controls->OnSwitchClicked();
    EXPECT_TRUE(view->IsCameraMode());
    EXPECT_TRUE(view->controls->IsSwitchOn());
    // Off again: the stage's display comes back although no picture ever came.
    view->controls->OnSwitchClicked();
    EXPECT_FALSE(view->IsCameraMode());
    EXPECT_FALSE(view->controls->IsSwitchOn());
    EXPECT_FALSE(view->cameraDisplay->IsVisible());
}

// The notice popup over the sample's messages and the prefab factory's choice popup.
class FormationPreviewNoticeTest : public save_flow_test::SaveFlowFixture {};

TEST_F(FormationPreviewNoticeTest, TheNoticeShowsItsTextsAndLeavingWaitsUntilItIsClosed) {
    game::FormationPreviewView* view = MakeView();
    view->ShowNoticePopup();
    game::ChoicePopup* popup = OpenChoice();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(view->GetNoticePopup(), popup);
    EXPECT_EQ(popup->message->label->text(), Text(game::MessageKeys::PreviewNotice));
    view->Leave();
    EXPECT_EQ(view->GetNoticePopup(), popup) << "the back button does nothing while the notice is open";
    // The view forgets the popup at once, but the popup itself is gone only after the next frame,
    // which is why a frame runs before looking for it.
    view->CloseNoticeA();
    EXPECT_EQ(view->GetNoticePopup(), nullptr);
    Frames(1);
    EXPECT_EQ(OpenChoice(), nullptr);
    view->ShowNoticePopup();
    ASSERT_NE(OpenChoice(), nullptr) << "a second notice is made anew";
    // The second way of closing has the same effect on the view as the first.
    view->CloseNoticeB();
    EXPECT_EQ(view->GetNoticePopup(), nullptr);
    Frames(1);

    // The camera switch shows it each time it turns camera mode on, never when it turns it off.
    view->controls->Start();
    game::PluginShim::SetForTests(true, true);
    view->controls->OnSwitchClicked();
    ASSERT_TRUE(view->IsCameraMode());
    ASSERT_NE(view->GetNoticePopup(), nullptr);
    // The notice is closed before the next click, so a popup found after switching off could only
    // be a new one.
    view->CloseNoticeA();
    Frames(1);
    view->controls->OnSwitchClicked();
    EXPECT_FALSE(view->IsCameraMode());
    EXPECT_EQ(view->GetNoticePopup(), nullptr);
}

TEST_F(FormationPreviewViewTest, ClosingThePreviewPutsTheStagesOwnTextureAndTransformBack) {
    game::FormationPreviewView* view = MakeView();
    eng::GameObject* stageObject = eng::GameObject::Create("Stage");
    view->stage = stageObject->AddComponent<game::RenderTextureHelper>();
    view->stageMaterial = eng::Ref<eng::Material>(eng::Material::Create("BattleStage"));
    eng::Texture2D* own = eng::Texture2D::Create(4, 4, "StageTexture");
    view->stageMaterial->SetTexture(game::RenderTextureHelper::kMainTexture, own);
    // The view remembers the stage's texture and transform as they are now, so this has to come
    // after the stage's own texture is set and before the camera picture replaces it.
    view->CacheStageParts();
    view->stageMaterial->SetTexture(game::RenderTextureHelper::kMainTexture,
                                    eng::Texture2D::Create(8, 8, "CameraImage"));
    // The scale was 1 when the parts were cached; closing must undo this change as well as the
    // texture.
    stageObject->transform()->set_localScale({2.0f, 3.0f, 1.0f});
    view->Open(false);
    EXPECT_EQ(view->stageMaterial->GetTexture(game::RenderTextureHelper::kMainTexture), own);
    EXPECT_EQ(stageObject->transform()->localScale().x, 1.0f);
    EXPECT_EQ(stageObject->transform()->localScale().y, 1.0f);
}

}  // namespace
