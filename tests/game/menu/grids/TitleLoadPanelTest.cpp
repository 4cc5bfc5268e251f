/*
 * Takes the title's load panel from opening through the confirmation to a finished or refused
 * load, using real save files written by the fixture. A test saves the game, changes the running
 * values so that saved and running state differ, opens the panel, chooses a row and answers the
 * popup. Loading then runs over several frames behind a fader, so the tests step frames until the
 * panel stops loading before they look at the outcome. Sounds, music stops and the title's start
 * routine are recorded instead of carried out. The last test checks that the title's own list of
 * save records has the same order as the panel's rows.
 */
#include "game/field/map/FieldMapLoader.h"
#include "game/menu/grids/TitleLoadPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/SystemClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/menu/grids/TitleLoadSeams.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/SavePopupFixture.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/title/TitleCommandList.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

namespace fs = std::filesystem;
using game::CommonSe;
using game::TitleLoadPanel;
using testing_support::Child;

// Stands in for the panel and notes sounds and music stops without calling the base class, so a
// test can check which were asked for, in which order and how often.
class RecordingPanel : public TitleLoadPanel {
public:
    std::vector<std::int32_t> played;
    std::vector<float> musicStops;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    void StopMusic(float seconds) override { musicStops.push_back(seconds); }
};

// The list keeps its own record, apart from the panel's, so a test can tell which of the two
// played a sound.
class RecordingSlotList : public game::owned::SaveSlotList {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class TitleLoadPanelTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        // The base fixture goes first; the members and helpers it provides are used by the rest of
        // the set-up and by the tests.
        SaveFlowFixture::SetUp();
        game::UserDataRestore::Install();
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        // Fades the cover out, so the tests begin with a visible screen and a later cover can only
        // come from the panel.
        fader->CrossFade(0.0f);  // the title is on show
        Frames(1);

        eng::GameObject* root = eng::GameObject::CreateUI("LoadPanel");
        panel = root->AddComponent<RecordingPanel>();
        panel->caption = Child(root, "Caption")->AddComponent<game::PanelCaption>();
        panel->caption->label = panel->caption->gameObject()->AddComponent<eng::Text>();
        panel->guideHome = Child(root, "GuideHome");
        panel->keyGuide = Child(panel->guideHome.get(), "Guide")->AddComponent<game::KeyGuideBar>();
        slotList = Child(root, "Slots")->AddComponent<RecordingSlotList>();
        // The fixture keeps its own pointer of the recording type, because the panel's field does
        // not give access to the recorded sounds.
        panel->slotList = slotList;
        eng::GameObject* popupObject = Child(root, "Popup");
        popup = save_popup_test::BuildPopup(popupObject);
        panel->popup = popup;
        panel->popupChild = Child(popupObject, "Toggled");
        panel->notice = Child(root, "Notice")->AddComponent<eng::Text>();

        game::TitleLoadSeams& seams = game::TitleLoadSeams::Current();
        // Replaces the title's start routine with one that notes its argument and ends at once.
        // Nothing then takes the panel out of its loading state after a successful load.
        seams.titleStartRoutine = [this](int value) -> eng::Routine {
            startRoutines.push_back(value);
            co_return;
        };
        // Comes last, after all the parts and the replaced routine are in place.
        panel->Initialize(nullptr);
    }

    // Saves the running game into the slot at the given minute of one day.
    void SaveAt(int slot, int minute) {
        // The clock is fixed before saving, so the minute alone decides which save is newest,
        // whatever the order or speed of the calls.
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 5, 1, 10, minute));
        ASSERT_EQ(game::SaveSlotList::SaveCounted(slot, false), 1);
    }
    void OpenPanel() {
        panel->SetOpen(true);
        Frames(1);
    }
    // Takes a row, not a slot. The two special slots fill rows 0 and 1, so slot n is at row n + 1:
    // slot 3 at row 4, slot 7 at row 8.
    void Decide(int row) { panel->slotList->Choose(row); }
    bool PopupShown() const { return popup->gameObject()->activeSelf(); }
    // Stops after 600 frames so that a load that never ends cannot hang the run. The caller still
    // has to check the panel afterwards, because reaching the limit raises no failure here.
    int WaitWhileLoading() {
        int frames = 0;
        while (panel->isLoading() && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    game::UiFader* fader = nullptr;
    RecordingPanel* panel = nullptr;
    RecordingSlotList* slotList = nullptr;
    game::SaveSlotPopup* popup = nullptr;
    // One value for each run of the title's start routine; empty means that the field was not
    // started from the title.
    std::vector<int> startRoutines;
};

TEST_F(TitleLoadPanelTest, OpensOnTheNewestSaveAndOnlySlotsWithDataAskForConfirmation) {
    EXPECT_TRUE(panel->HasNoSave());
    SaveAt(7, 0);
    SaveAt(3, 5);
    EXPECT_FALSE(panel->HasNoSave());
    // Twenty numbered slots and two special ones. Empty slots have a row as well, so the count
    // does not depend on the saves.
    EXPECT_EQ(panel->slotList->rows().size(), 22u);

    OpenPanel();
    EXPECT_EQ(panel->state(), TitleLoadPanel::kList);
    EXPECT_EQ(panel->slotList->cursorRow(), 4) << "slot 3 is the newest, after the two special slots";
    EXPECT_EQ(panel->keyGuide->requests().size(), 3u) << "page, decide and back; the move keys are left out";

    Decide(0);  // an empty slot
    // Comparing the whole record also shows that opening the panel and placing the cursor made no
    // sound of the panel's own.
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{CommonSe::Cursor});
    EXPECT_EQ(panel->state(), TitleLoadPanel::kList);

    Decide(8);  // slot 7
    EXPECT_EQ(panel->state(), TitleLoadPanel::kConfirm);
    EXPECT_EQ(panel->played.back(), CommonSe::Confirm);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(factory->Blocker->activeSelf());
    EXPECT_FALSE(panel->popupChild->activeSelf()) << "the popup's toggled child stays hidden";
    EXPECT_EQ(popup->CursorIndex(), 1) << "the cursor starts on No";
    EXPECT_EQ(popup->messageLabel->text(), Text(game::MessageKeys::LoadQuestion));
    // While the popup is open the key guide hangs under the overlay layer. Answering No puts it
    // back under its home object, which is checked below.
    EXPECT_EQ(panel->keyGuide->transform()->parent(), factory->OverlayLayer->transform());

    panel->OnConfirmNo();
    EXPECT_EQ(panel->state(), TitleLoadPanel::kList);
    EXPECT_EQ(panel->slotList->cursorRow(), 8) << "No keeps the cursor";
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(popup->messageLabel->text(), Text(game::MessageKeys::LoadQuestion)) << "the texts stay";
    EXPECT_EQ(panel->keyGuide->transform()->parent(), panel->guideHome->transform());

    // Both counts are taken just before going back, so only the sounds of that one step are
    // compared.
    const std::size_t panelSounds = panel->played.size();
    const std::size_t listSounds = slotList->played.size();
    panel->slotList->Back();
    EXPECT_EQ(panel->state(), TitleLoadPanel::kClosed);
    ASSERT_EQ(slotList->played.size(), listSounds + 1);
    EXPECT_EQ(slotList->played.back(), CommonSe::Cancel) << "one cancel sound, the list's";
    EXPECT_EQ(panel->played.size(), panelSounds);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(TitleLoadPanelTest, YesFadesOutLoadsTheSlotAndStartsTheField) {
    // The save holds 1234 and the running game is set to 5 after it, so reading 1234 at the end
    // can only come from the loaded file.
    game::UserDataManager::Instance().SetMoney(1234);
    game::FieldLocationState& location = game::FieldLocationState::Instance();
    // The place has to be one the tables know, since a load with an unknown map or area is
    // refused. Map 2 is also what the map loader's request is compared with at the end.
    location.SetMapId(2);
    location.SetEntryPoint(1);
    location.SetTransportId(1);
    SaveAt(2, 0);
    game::UserDataManager::Instance().SetMoney(5);
    OpenPanel();
    Decide(3);  // slot 2
    panel->OnConfirmYes();
    EXPECT_EQ(panel->state(), TitleLoadPanel::kLoading);
    EXPECT_TRUE(panel->isLoading());
    EXPECT_EQ(panel->musicStops, std::vector<float>{2.0f});
    panel->OnConfirmYes();  // ignored while loading
    panel->OnConfirmNo();
    EXPECT_EQ(panel->state(), TitleLoadPanel::kLoading);
    // Still one music stop, so the second Yes did not start another load.
    EXPECT_EQ(panel->musicStops.size(), 1u);
    EXPECT_TRUE(PopupShown()) << "the popup stays until the screen is covered";

    // The popup is still up after 20 frames and gone after 40, when the fader has reached its
    // target. This pins the order: cover the screen first, then hide the popup.
    Frames(20);
    EXPECT_TRUE(PopupShown());
    Frames(20);
    EXPECT_TRUE(fader->IsAtTarget());
    EXPECT_FALSE(PopupShown());

    WaitWhileLoading();
    EXPECT_FALSE(panel->isLoading());
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 1234);
    const auto& mapLoad = game::FieldMapLoader::Instance().GetRequest();
    ASSERT_NE(mapLoad, nullptr) << "the field's map loader was started";
    EXPECT_EQ(mapLoad->GetMapId(), 2) << "the field starts where the save was made";
    // The routine ran exactly once, with 0 as its argument.
    EXPECT_EQ(startRoutines, std::vector<int>{0});
    EXPECT_EQ(panel->state(), TitleLoadPanel::kLoading) << "the title's start routine leaves this state";
}

TEST_F(TitleLoadPanelTest, ASlotThatDoesNotReadLeavesTheGameAsItWasAndReturnsToTheList) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path&);
    };
    // Three ways for a file to fail: half of its length is left, its content is replaced by a
    // short text, or it is gone. The lambdas capture nothing, so they convert to plain function
    // pointers.
    const Case cases[] = {
        {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"garbage",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "not a save"; }},
        {"removed", [](const fs::path& p) { fs::remove(p); }},
    };
    // Each case uses a slot of its own, 4, 5 and 6, so a damaged file from one case plays no part
    // in the next.
    int slot = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::UserDataManager::Instance().SetMoney(99);
        SaveAt(slot, 0);
        // The file is written with 99 and the game goes on with 42. If any of the file were
        // applied before the failure and not undone, the money would read 99.
        game::UserDataManager::Instance().SetMoney(42);
        OpenPanel();
        Decide(slot + 1);
        ASSERT_EQ(panel->state(), TitleLoadPanel::kConfirm);
        // The damage is done only after the panel has accepted the slot and asked for
        // confirmation. Done earlier, it could turn the slot into an empty one, and the load
        // itself would never be reached.
        c.damage(SlotPath(slot));
        panel->OnConfirmYes();
        WaitWhileLoading();
        // The load has ended by now; the extra frames give the fader time to uncover the screen
        // again.
        Frames(60);

        EXPECT_FALSE(panel->isLoading());
        EXPECT_EQ(panel->state(), TitleLoadPanel::kList);
        EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 42);
        EXPECT_EQ(game::FieldMapLoader::Instance().GetRequest(), nullptr);
        EXPECT_TRUE(startRoutines.empty());
        EXPECT_TRUE(fader->IsTransparent()) << "the screen comes back";
        EXPECT_FALSE(PopupShown());
        EXPECT_TRUE(panel->notice->gameObject()->activeSelf());
        EXPECT_FALSE(panel->notice->text().empty());

        // Closes the panel so that the next case opens it afresh.
        panel->slotList->Back();
        ++slot;
    }
}

// A save that reads but whose place names a map or an area the tables lack cannot be continued: the load is
// refused with one line naming the slot, the table and the id, the running game is put back as it was, the
// file stays byte for byte and the panel is on the list again.
TEST_F(TitleLoadPanelTest, ASavedPlaceTheTablesLackLeavesTheGameAndTheFileAsTheyWere) {
    // The saved place travels as "map area"; the running game's place is read back the same way.
    auto& hooks = game::SaveManager::Instance().Hooks();
    // Writes the running place as text, for example "999 1" for map 999 and area 1. The flag
    // passed in makes no difference to it.
    hooks.fieldLocationToJson = [](bool) {
        const auto& location = game::FieldLocationState::Instance().location;
        return std::to_string(location.mapId) + " " + std::to_string(location.transportId);
    };
    // The text is parsed at once, but the place is set only when the returned function is called.
    // The two numbers are captured by value, so the function does not depend on the text
    // afterwards.
    hooks.readFieldLocation = [](const std::string& text) -> std::function<void()> {
        int map = 0;
        int area = 0;
        std::istringstream(text) >> map >> area;
        return [map, area] {
            game::FieldLocationState::Instance().SetMapId(map);
            game::FieldLocationState::Instance().SetTransportId(area);
        };
    };
    struct Case {
        const char* name;
        int map;
        int area;
        const char* missing;
    };
    // Only one id is unknown in each case: area 1 goes with the missing map, and the missing area
    // goes with map 2, which the successful load also uses. The expected id therefore points to
    // one table.
    const Case cases[] = {
        {"missing map", 999, 1, "id 999"},
        {"missing area", 2, 998, "id 998"},
    };
    int slot = 6;
    game::FieldLocationState& location = game::FieldLocationState::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::UserDataManager::Instance().SetMoney(99);
        location.SetMapId(c.map);
        location.SetTransportId(c.area);
        SaveAt(slot, 0);
        // Reads the raw bytes before the load, as the reference for the comparison at the end of
        // the case.
        std::ifstream before(SlotPath(slot), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
        // The running game: elsewhere, with other money.
        game::UserDataManager::Instance().SetMoney(42);
        // Map 3 and area 1 differ as a pair from both saved places, so a place left over from the
        // file would be noticed.
        location.SetMapId(3);
        location.SetTransportId(1);
        // Drops messages from the saving and from the previous case, so the counts below cover
        // this load alone.
        console().Clear();

        OpenPanel();
        Decide(slot + 1);
        ASSERT_EQ(panel->state(), TitleLoadPanel::kConfirm);
        panel->OnConfirmYes();
        WaitWhileLoading();
        Frames(60);

        // The general wording and the missing id are counted separately and each must occur once,
        // so a refusal that logs twice is caught.
        EXPECT_EQ(console().Count(eng::LogType::Error, "cannot be continued"), 1u);
        EXPECT_EQ(console().Count(eng::LogType::Error, c.missing), 1u) << "one line names the id";
        EXPECT_TRUE(console().Contains("slot " + std::to_string(slot)));
        EXPECT_EQ(panel->state(), TitleLoadPanel::kList);
        EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 42) << "the running game is put back";
        EXPECT_EQ(location.location.mapId, 3);
        EXPECT_EQ(location.location.transportId, 1);
        EXPECT_EQ(game::FieldMapLoader::Instance().GetRequest(), nullptr);
        EXPECT_TRUE(startRoutines.empty());
        EXPECT_TRUE(fader->IsTransparent()) << "the screen comes back";
        EXPECT_TRUE(panel->notice->gameObject()->activeSelf());
        std::ifstream after(SlotPath(slot), std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()),
                  bytes)
            << "the save file is untouched";

        panel->slotList->Back();
        ++slot;
    }
}

}  // namespace

namespace {

// The title's list of every save record: the quick save and the auto save first, then slots 1 to 20.
TEST_F(TitleLoadPanelTest, TheTitlesSaveRecordsPutTheTwoSpecialSlotsBeforeTheNumberedOnes) {
    // One special slot and one numbered slot are filled, so validity is checked in both parts of
    // the list.
    SaveAt(21, 0);
    SaveAt(4, 1);
    const std::vector<game::SaveSlotRecord> records = game::title::TitleCommandList::CollectSaveRecords();
    ASSERT_EQ(records.size(), 22u);
    // Slot ids 21 and 22 come first although they are the highest numbers. The empty slot 22 still
    // gets a record, marked as not valid.
    EXPECT_EQ(records[0].slotId, 21);
    EXPECT_TRUE(records[0].isValid);
    EXPECT_EQ(records[1].slotId, 22);
    EXPECT_FALSE(records[1].isValid);
    for (std::size_t i = 2; i < records.size(); ++i) {
        // From index 2 on, the slot is the index minus 1: index 2 holds slot 1 and index 21 holds
        // slot 20. Slot 4, the one that was saved, is therefore at index 5.
        EXPECT_EQ(records[i].slotId, static_cast<std::int32_t>(i) - 1);
        EXPECT_EQ(records[i].isValid, i == 5) << "slot " << records[i].slotId;
    }
}

}  // namespace
