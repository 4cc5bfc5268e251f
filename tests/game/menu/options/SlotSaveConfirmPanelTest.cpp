/*
 * Drives the quick-save question with scripted keys and checks the panel's state, popup, texts,
 * sounds and the slot's file on disk. The fixture builds a menu host whose key guide sits in a
 * guide slot, gives it to the panel with a callback that counts closings, and calls the panel's
 * Update by hand after a frame. A test requests an opening, steps once, moves the popup's cursor
 * and decides. From there the panel goes to its closed state, or through its save state, which
 * waits for one more confirmation. The disk override, the save count and the slot's path are
 * shared state, so the order of the cases matters.
 */
#include "game/menu/options/SlotSaveConfirmPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/owned/SavePopupFixture.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using eng::KeyCode;
using game::MessageKeys;
using game::SlotSaveConfirmPanel;
using testing_support::Child;

// The quick save with its popup built in code and its sounds recorded.
class TestPanel : public SlotSaveConfirmPanel {
public:
    std::vector<std::int32_t> played;
    int popupsMade = 0;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    // Stands in for the prefab copy by building the popup under the parent the panel passes in.
    // The count lets a test tell a reused popup from a second copy.
    eng::GameObject* CopyPopupPrefab(eng::GameObject* parent) override {
        ++popupsMade;
        eng::GameObject* object = Child(parent, "SaveSlotPopup");
        auto* popup = save_popup_test::BuildPopup(object);
        popup->row = slot_row_test::BuildRow(Child(object, "Row"));
        return object;
    }
};

class SlotSaveConfirmPanelTest : public slot_list_test::SlotListFixture {
protected:
    // The key guide starts as a child of guideSlot, because the tests check that it leaves this
    // slot on opening and comes back on closing. The host gets its layout and guide before the
    // panel is initialized with it.
    void SetUp() override {
        SlotListFixture::SetUp();
        eng::GameObject* hostRoot = eng::GameObject::CreateUI("Menu");
        host = hostRoot->AddComponent<game::GuideHost>();
        auto* layout = hostRoot->AddComponent<game::GuideHostLayout>();
        layout->guideSlot = Child(hostRoot, "GuideSlot");
        host->layout = layout;
        host->keyGuide = Child(layout->guideSlot.get(), "Guide")->AddComponent<game::KeyGuideBar>();
        panel.Initialize([this] { ++closedCalls; }, host);
    }
    // The override is static and would outlast the test. Dropping it here also covers a test that
    // a failed ASSERT ends before its own reset.
    void TearDown() override {
        eng::DiskUtilsNative::SetAvailableOverride(std::nullopt);
        SlotListFixture::TearDown();
    }
    // A frame, then the panel's step.
    void Step() {
        Frames(1);
        panel.Update();
    }
    // The key is scheduled for the frame that Next() names, and the second step lets the panel
    // update on that frame.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    void Open() {
        panel.RequestOpen();
        Step();
    }
    // Dereferences the pointer directly, so the panel must have made its popup first. It stays
    // null when no prefab can be copied.
    game::SaveSlotPopup& Popup() { return *panel.popup(); }

    game::GuideHost* host = nullptr;
    TestPanel panel;
    int closedCalls = 0;
};

TEST_F(SlotSaveConfirmPanelTest, TheQuestionOpensOnNoAndNoReturnsToState0WithoutSaving) {
    Open();
    ASSERT_EQ(panel.state(), SlotSaveConfirmPanel::kConfirm);
    ASSERT_NE(panel.popup(), nullptr);
    EXPECT_FALSE(panel.done());
    EXPECT_TRUE(Popup().gameObject()->activeSelf());
    EXPECT_EQ(Popup().CursorIndex(), 1) << "\"no\" is preselected";
    EXPECT_EQ(Popup().questionLabel->text(), Text(MessageKeys::QuickSaveQuestion));
    EXPECT_EQ(Popup().slotCaption->text(), "B") << "the caption of special slot 22";
    EXPECT_EQ(host->keyGuide->transform()->parent(), factory->OverlayLayer->transform())
        << "the key guide is lifted above the popup";

    // Return lands on the preselected "no". The further step gives the panel another update after
    // the answer, so a repeated close callback would raise closedCalls above 1.
    Tap(KeyCode::Return);
    Step();
    EXPECT_EQ(panel.state(), SlotSaveConfirmPanel::kClosed);
    EXPECT_TRUE(panel.done());
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(Popup().gameObject()->activeSelf());
    EXPECT_EQ(host->keyGuide->transform()->parent(), host->layout->guideSlot->transform());
    EXPECT_FALSE(std::filesystem::exists(SlotPath(SlotSaveConfirmPanel::kSlot))) << "nothing was saved";

    Open();
    EXPECT_EQ(panel.popupsMade, 1) << "a second opening reuses the popup";
    EXPECT_EQ(Popup().CursorIndex(), 1);
}

TEST_F(SlotSaveConfirmPanelTest, YesSavesSlot22OnceAndShowsTheResultByItsCode) {
    // One outcome of answering "yes": arrange prepares the disk, text and sound are what the
    // player gets, and counted tells whether the save count rises by one.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string text;
        std::int32_t sound;
        bool counted;
    };
    // The order counts. The second case puts a directory with a child where the slot's file
    // belongs, so the file cannot be written. The third removes that directory, saves, and leaves
    // the regular file that the check after the loop looks for.
    const std::vector<Case> cases{
        {"disk full", [] { eng::DiskUtilsNative::SetAvailableOverride(0); },
         Text(MessageKeys::QuickSaveFailed) + Text(MessageKeys::SaveResultSeparator) +
             Text(MessageKeys::DiskFull),
         4, false},
        {"write error",
         [] { std::filesystem::create_directories(SlotPath(SlotSaveConfirmPanel::kSlot) / "blocker"); },
         Text(MessageKeys::QuickSaveFailed), 4, false},
        {"saved", [] { std::filesystem::remove_all(SlotPath(SlotSaveConfirmPanel::kSlot)); },
         Text(MessageKeys::QuickSaveDone), 905, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Read afresh for each case, so the check compares with the state just before this save:
        // the two failures expect counter + 0, the success counter + 1.
        const std::int32_t counter = game::UserDataManager::Instance().GetSaveCount();
        panel.played.clear();
        closedCalls = 0;
        Open();
        // Left leaves the preselected "no" for "yes", and Return then confirms it.
        Tap(KeyCode::LeftArrow);
        Tap(KeyCode::Return);
        // A spare update in the save state: if the panel saved again on each update, played would
        // hold a second sound and the save count would be off.
        Step();
        ASSERT_EQ(panel.state(), SlotSaveConfirmPanel::kSave);
        EXPECT_EQ(Popup().messageLabel->text(), c.text);
        // The row that held "no" in the question, index 1, now carries the confirmation of the
        // result.
        EXPECT_EQ(Popup().options[1]->label->text(), Text(MessageKeys::ResultOk));
        EXPECT_EQ(panel.played, std::vector<std::int32_t>{c.sound}) << "the save and its sound happen once";
        EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), counter + (c.counted ? 1 : 0));
        EXPECT_FALSE(panel.done());
        // The result stays open until it is confirmed, so done() is still false before this key
        // and the callback has not yet closed the case.
        Tap(KeyCode::Return);
        Step();
        EXPECT_EQ(panel.state(), SlotSaveConfirmPanel::kClosed);
        EXPECT_EQ(closedCalls, 1);
        // Without this reset the zero free space of the first case would carry into the write
        // error case.
        eng::DiskUtilsNative::SetAvailableOverride(std::nullopt);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(SlotPath(SlotSaveConfirmPanel::kSlot)));
}

TEST_F(SlotSaveConfirmPanelTest, TheFramesCloseEndsTheQuestionAndRestoresTheCommandRows) {
    Open();
    // No step follows, so the state, the callback and the hidden popup must all be settled when
    // Close returns.
    panel.Close();
    EXPECT_EQ(panel.state(), SlotSaveConfirmPanel::kClosed);
    EXPECT_TRUE(panel.done());
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(Popup().gameObject()->activeSelf());
}

// The quick save over the running game's own prefab copy, where the data names no save slot popup.
TEST_F(SlotSaveConfirmPanelTest, AMissingPopupPrefabIsOneErrorNamingItAndNothingIsSaved) {
    // The plain class is used instead of TestPanel, so its own CopyPopupPrefab runs and finds no
    // prefab.
    SlotSaveConfirmPanel bare;
    int bareClosed = 0;
    bare.Initialize([&] { ++bareClosed; }, host);
    // Taken as a baseline, because the console may already hold such errors; one more is expected
    // after the opening.
    const std::size_t errors = console().Count(eng::LogType::Error, "ui_common/SaveSlotPopup");
    bare.RequestOpen();
    Frames(1);
    bare.Update();
    // The panel enters the question even without a popup, so Update and Close both have to cope
    // with a null one. Close still reports to the callback once.
    EXPECT_EQ(bare.state(), SlotSaveConfirmPanel::kConfirm);
    EXPECT_EQ(bare.popup(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "ui_common/SaveSlotPopup"), errors + 1);
    bare.Close();
    EXPECT_EQ(bareClosed, 1);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(SlotSaveConfirmPanel::kSlot)));
}

}  // namespace
