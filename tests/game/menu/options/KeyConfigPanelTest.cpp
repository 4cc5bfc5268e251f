#include "game/menu/options/KeyConfigPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/options/KeyConfigRow.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/save/SaveManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/input/PadButton.h"
#include "game/system/input/PadConfig.h"
#include "game/system/input/PlatformInfo.h"
#include "game/system/messages/FixedText.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ListFixture.h"

namespace {

using eng::KeyCode;
using game::options::KeyConfigPanel;
using game::options::KeyConfigRow;
using Ids = std::vector<std::int32_t>;

class RecordingPanel : public KeyConfigPanel {
public:
    Ids played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The menu host as a guide target: the guide texts it was given, in order.
class GuideRecorder : public game::MenuGuideHost {
public:
    std::vector<std::vector<std::string>> guides;
    void SetKeyGuide(std::vector<game::MessageRequest> requests) override {
        std::vector<std::string> texts;
        for (const game::MessageRequest& request : requests)
            texts.push_back(request.text);
        guides.push_back(texts);
    }
    eng::GameObject* GetKeyGuideObject() const override { return nullptr; }
    void AttachGuide() override {}
    void SetFlag(bool) override {}
    void SetPartsVisible(bool) override {}
};

// The panel with its own rows, the sample's messages, the popup prefab and the input services.
class KeyConfigPanelTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        game::ConfigManager::Instance().KeyBindings() = game::KeyBindingSetup::DefaultKeyTable();
        game::ConfigManager::Instance().ExtraBindings() = game::KeyBindingSetup::DefaultMouseTable();
        game::KeyBindingSetup::ApplyKeyTable(game::kKindKeyboard,
                                             game::ConfigManager::Instance().KeyBindings());
        game::KeyBindingSetup::ApplyKeyTable(game::kKindMouse,
                                             game::ConfigManager::Instance().ExtraBindings());
        eng::GameObject* object = eng::GameObject::CreateUI("KeyConfig");
        panel = object->AddComponent<RecordingPanel>();
        panel->closed = [this] { log.push_back("closed"); };
        panel->popupOpened = [this] { log.push_back("popup opened"); };
        panel->popupClosed = [this] { log.push_back("popup closed"); };
        panel->guideHost = &guides;
        panel->BuildRows();
        panel->Initialize();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            panel->Tick();
        }
    }
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    void PadTap(const std::string& control) {
        Step();
        script->PadButton(control, 1.0f, Next(), Next() + 1);
        Step();
        Step();
    }
    void PlugPad() {
        script->SetJoystickNames({"Test pad"}, Next());
        Step();
    }
    KeyConfigRow* KeyRow(std::size_t i) const { return panel->keyRows[i].get(); }
    KeyConfigRow* PadRow(std::size_t i) const { return panel->padRows[i].get(); }
    static std::filesystem::path OptionsPath() {
        return game::SaveFileCodec::FilePath(game::OptionsFile::kFileName,
                                             game::SaveManager::GetSaveDirectory(),
                                             game::OptionsFile::kFileSuffix);
    }
    static std::string FirstKey(const game::KeyTable& table, int slot) {
        const auto found = table.find(game::InputAction::FromSlot(slot).id());
        if (found == table.end() || !found->second || found->second->empty())
            return "";
        return eng::KeyCodeName(static_cast<KeyCode>(found->second->front().keyCode));
    }
    // Down until the cursor is on the row, a fresh press each time.
    void MoveTo(std::int32_t index) {
        while (panel->cursorIndex() < index)
            Tap(KeyCode::DownArrow);
    }

    RecordingPanel* panel = nullptr;
    GuideRecorder guides;
    std::vector<std::string> log;
};

// The keyboard list: thirteen action rows with their keys, the two mouse rows, the reset and the view row;
// the cursor stops at both ends (sound every step), and cancel closes the panel.
TEST_F(KeyConfigPanelTest, TheKeyboardListShowsItsRowsStopsAtTheEndsAndCancelCloses) {
    panel->OpenKeyboardList("Keyboard");
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kKeyList);
    EXPECT_FALSE(panel->isClosed());
    ASSERT_EQ(panel->keyRows.size(), 17u);
    EXPECT_EQ(KeyRow(0)->ValueText(KeyConfigRow::kKeyColumn), "Return");
    EXPECT_EQ(KeyRow(1)->ValueText(KeyConfigRow::kKeyColumn), "Backspace");
    EXPECT_EQ(KeyRow(4)->ValueText(KeyConfigRow::kKeyColumn), "W") << "the direction's assignable key";
    EXPECT_EQ(KeyRow(13)->ValueText(KeyConfigRow::kKeyColumn), "Mouse0") << "the first mouse row";
    EXPECT_EQ(KeyRow(15)->CaptionText(), game::FixedText::Get(344)) << "the reset row";
    EXPECT_EQ(KeyRow(16)->CaptionText(), game::FixedText::Get(352)) << "the keyboard's view row";
    EXPECT_FALSE(game::FixedText::Get(344).empty());
    EXPECT_TRUE(KeyRow(0)->highlighted());
    ASSERT_FALSE(guides.guides.empty());
    EXPECT_EQ(guides.guides.back().size(), 4u) << "the host's list guide: close, select, decide, back";

    Tap(KeyCode::UpArrow);
    EXPECT_EQ(panel->cursorIndex(), 0) << "no wrap at the top";
    MoveTo(16);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(panel->cursorIndex(), 16) << "no wrap at the bottom";
    EXPECT_TRUE(KeyRow(16)->highlighted());
    EXPECT_FALSE(KeyRow(0)->highlighted());

    panel->played.clear();
    Tap(KeyCode::Backspace);
    EXPECT_TRUE(panel->isClosed());
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kIdle);
    EXPECT_EQ(panel->played, (Ids{902}));
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
}

// A keyboard capture takes the next assignable key (Escape, arrows and page keys do nothing), exchanges it
// with the action that had it, stores the configuration's table, writes the options file and returns to the
// list; a mouse row takes the mouse button of decide or cancel.
TEST_F(KeyConfigPanelTest, AKeyboardCaptureExchangesKeysStoresTheTableAndWritesTheFile) {
    std::filesystem::remove(OptionsPath());
    panel->OpenKeyboardList("Keyboard");
    MoveTo(2);  // the first auxiliary action (Tab)
    Tap(KeyCode::Return);
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kKeyCapture);
    EXPECT_TRUE(panel->isCapturing());
    EXPECT_TRUE(guides.guides.back().empty()) << "no guide while capturing";
    for (KeyCode ignored : {KeyCode::Escape, KeyCode::UpArrow, KeyCode::PageDown})
        Tap(ignored);
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyCapture) << "still waiting";
    EXPECT_FALSE(std::filesystem::exists(OptionsPath()));

    panel->played.clear();
    Tap(KeyCode::Q);  // the second auxiliary action's key
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyList);
    EXPECT_FALSE(panel->isCapturing());
    EXPECT_EQ(panel->played, (Ids{2}));
    EXPECT_EQ(KeyRow(2)->ValueText(KeyConfigRow::kKeyColumn), "Q");
    EXPECT_EQ(KeyRow(3)->ValueText(KeyConfigRow::kKeyColumn), "Tab") << "the action that had Q takes Tab";
    const game::KeyTable& stored = game::ConfigManager::Instance().KeyBindings();
    EXPECT_EQ(FirstKey(stored, 3), "Q") << "the stored table is the one written";
    EXPECT_EQ(FirstKey(stored, 4), "Tab");
    EXPECT_TRUE(std::filesystem::exists(OptionsPath()));
    game::ConfigManager::Instance().KeyBindings().clear();
    game::OptionsFile::Instance().Load();
    EXPECT_EQ(FirstKey(game::ConfigManager::Instance().KeyBindings(), 3), "Q") << "the file holds the change";

    // The mouse row of decide takes cancel's mouse button; cancel gets decide's.
    MoveTo(13);
    Tap(KeyCode::Return);
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kKeyCapture);
    Tap(KeyCode::Mouse1);
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyList);
    EXPECT_EQ(FirstKey(game::ConfigManager::Instance().ExtraBindings(), 1), "Mouse1");
    EXPECT_EQ(FirstKey(game::ConfigManager::Instance().ExtraBindings(), 2), "Mouse0");
}

// The reset row asks first (the confirming option first); declining keeps everything and the cursor,
// confirming restores the keyboard and mouse defaults and puts the cursor on the first row.
TEST_F(KeyConfigPanelTest, TheKeyboardResetAsksAndRestoresTheDefaultsOnlyWhenConfirmed) {
    panel->OpenKeyboardList("Keyboard");
    MoveTo(2);
    Tap(KeyCode::Return);
    Tap(KeyCode::Q);
    MoveTo(15);
    Tap(KeyCode::Return);
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kKeyReset);
    ASSERT_NE(panel->popup(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"popup opened"}));
    Tap(KeyCode::Backspace);  // cancel answers with the second option
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyList);
    EXPECT_EQ(panel->cursorIndex(), 15) << "declining keeps the cursor";
    EXPECT_EQ(KeyRow(2)->ValueText(KeyConfigRow::kKeyColumn), "Q");

    Tap(KeyCode::Return);
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kKeyReset);
    Tap(KeyCode::Return);  // the cursor opens on the confirming option
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyList);
    EXPECT_EQ(panel->cursorIndex(), 0);
    EXPECT_EQ(KeyRow(2)->ValueText(KeyConfigRow::kKeyColumn), "Tab");
    EXPECT_EQ(FirstKey(game::ConfigManager::Instance().KeyBindings(), 3), "Tab");
    EXPECT_EQ(log,
              (std::vector<std::string>{"popup opened", "popup closed", "popup opened", "popup closed"}));
}

// The pad list needs a joystick: without one it closes at once. With one, a capture takes only buttons 0 to
// 3 and exchanges them within the controller family's table; the reset restores the family's defaults.
TEST_F(KeyConfigPanelTest, ThePadListCapturesFaceButtonsAndClosesWithoutAJoystick) {
    panel->OpenPadList("Pad");
    Step();
    EXPECT_TRUE(panel->isClosed()) << "no joystick";
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));

    PlugPad();
    panel->OpenPadList("Pad");
    ASSERT_EQ(panel->padRows.size(), 6u);
    const int type = game::PlatformInfo::GetPlatformValue();
    game::PadConfig* pad = game::PadConfig::Instance().get();
    const int decideBefore = pad->GetPadForAction(game::InputAction::Decide.name());
    const int northAction = pad->GetPadForAction(game::InputAction::Option1.name());
    Tap(KeyCode::Return);
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kPadCapture);
    PadTap("LeftShoulder");  // not a face button
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kPadCapture);
    const int target = northAction;  // the first auxiliary action's button
    const char* names[] = {"South", "East", "West", "North"};
    ASSERT_GE(target, 0);
    ASSERT_LE(target, 3);
    PadTap(names[target]);
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kPadList);
    EXPECT_EQ(pad->GetPadForAction(game::InputAction::Decide.name()), target);
    EXPECT_EQ(pad->GetPadForAction(game::InputAction::Option1.name()), decideBefore) << "exchanged";
    EXPECT_EQ(game::ConfigManager::Instance().DeviceKeyCodes()[type][game::InputAction::Decide.id()], target);

    MoveTo(4);  // the reset row
    Tap(KeyCode::Return);
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kPadReset);
    Tap(KeyCode::Return);
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kPadList);
    EXPECT_EQ(pad->GetPadForAction(game::InputAction::Decide.name()), decideBefore) << "the defaults again";
    EXPECT_EQ(panel->cursorIndex(), 0);
}

// A write of the options file that fails (a file stands where its folder goes) shows the failure notice,
// which takes the input until its button closes it; the new binding stays in memory.
TEST_F(KeyConfigPanelTest, AFailedWriteShowsTheFailureNoticeAndKeepsTheBindingInMemory) {
    std::string saves = game::SaveManager::GetSaveDirectory();
    while (!saves.empty() && saves.back() == '/')
        saves.pop_back();
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(std::filesystem::path(saves).parent_path());
    std::ofstream(saves) << "not a folder";
    panel->OpenKeyboardList("Keyboard");
    MoveTo(2);
    Tap(KeyCode::Return);
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kKeyCapture);
    Tap(KeyCode::Q);
    ASSERT_NE(panel->saveFailedNotice(), nullptr);
    ASSERT_TRUE(panel->saveFailedNotice()->message && panel->saveFailedNotice()->message->label);
    EXPECT_EQ(panel->saveFailedNotice()->message->label->text(),
              game::FixedText::Get(game::MessageKeys::QuickSaveFailed));
    EXPECT_EQ(FirstKey(game::ConfigManager::Instance().KeyBindings(), 3), "Q") << "kept in memory";
    EXPECT_EQ(
        console().Count(eng::LogType::Error, "KeyConfigPanel: the options file was not written (code -1)"),
        1u);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(panel->cursorIndex(), 2) << "the notice takes the input";
    Tap(KeyCode::Return);
    EXPECT_EQ(panel->saveFailedNotice(), nullptr);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(panel->cursorIndex(), 3);
}

// A guide bar that counts its layouts.
class CountingGuide : public game::KeyGuideTarget {
public:
    int layouts = 0;
    void RelayoutGuide() override { ++layouts; }
    std::string TypeName() const override { return "CountingGuide"; }
};

// An action without a button that takes another's keeps the other from holding it too, in the table and in
// play; a pad reset lays the registered guides out again with the reset glyphs.
TEST_F(KeyConfigPanelTest, APadButtonTakenByAnActionWithoutOneLeavesItsOwnerWithoutAndAResetRefreshesGuides) {
    PlugPad();
    const int type = game::PlatformInfo::GetPlatformValue();
    game::PadConfig* pad = game::PadConfig::Instance().get();
    auto& tables = game::ConfigManager::Instance().DeviceKeyCodes();
    tables[type] = game::KeyBindingSetup::DefaultPadTable(type);
    tables[type].erase(game::InputAction::Decide.id());
    pad->SetPadForAction(game::InputAction::Decide.name(), game::kNoPadButton);
    const int north = pad->GetPadForAction(game::InputAction::Option1.name());
    ASSERT_GE(north, 0);
    ASSERT_LE(north, 3);
    auto* guide = eng::GameObject::CreateUI("Guide")->AddComponent<CountingGuide>();
    auto* registry = eng::GameObject::Create("Guides")->AddComponent<game::KeyGuideRegistry>();
    registry->RegisterBar(guide);

    panel->OpenPadList("Pad");
    Tap(KeyCode::Return);
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kPadCapture);
    const char* names[] = {"South", "East", "West", "North"};
    PadTap(names[north]);
    EXPECT_EQ(pad->GetPadForAction(game::InputAction::Decide.name()), north);
    EXPECT_EQ(tables[type].count(game::InputAction::Option1.id()), 0u);
    EXPECT_EQ(pad->GetPadForAction(game::InputAction::Option1.name()), game::kNoPadButton);

    const int before = guide->layouts;
    MoveTo(4);  // the reset row
    Tap(KeyCode::Return);
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kPadReset);
    Tap(KeyCode::Return);
    EXPECT_EQ(pad->GetPadForAction(game::InputAction::Option1.name()), north) << "the defaults again";
    EXPECT_GT(guide->layouts, before);
}

// The view pages show the rows of the view mode (a mode without a list hides every ordinary row, the mouse
// rows stay), scroll by steps of 0.05 with the arrows following, and cancel goes back to the device's list.
TEST_F(KeyConfigPanelTest, TheViewPagesShowTheModesRowsScrollAndReturnToTheirList) {
    eng::ScrollRect* scroll =
        list_test::MakeScrollRect(eng::GameObject::CreateUI("KeyView"), {300.0f, 600.0f});
    panel->keyViewScroll = scroll;
    panel->upArrow = eng::GameObject::CreateUI("Up");
    panel->downArrow = eng::GameObject::CreateUI("Down");

    panel->OpenKeyboardView("", 1);
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kIdle) << "a view is entered by the next step";
    Step();
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kKeyView);
    const auto shown = [this] {
        int count = 0;
        for (const auto& row : panel->keyViewRows)
            count += row->gameObject()->activeSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 13) << "mode 1's ten rows and the three mouse rows";
    EXPECT_EQ(panel->keyViewRows[0]->CaptionText(), game::FixedText::Get(622));
    EXPECT_FALSE(panel->upArrow->activeSelf()) << "at the top only the down arrow";
    EXPECT_TRUE(panel->downArrow->activeSelf());

    Step();
    script->Hold(KeyCode::DownArrow, Next(), Next() + 1);
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.95f, 1e-4f);
    EXPECT_TRUE(panel->upArrow->activeSelf());
    EXPECT_TRUE(panel->downArrow->activeSelf());

    panel->played.clear();
    Tap(KeyCode::Backspace);
    Step();
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyList);
    EXPECT_EQ(panel->played, (Ids{902}));

    panel->OpenKeyboardView("", 3);
    Step();
    EXPECT_EQ(shown(), 3) << "no rows for mode 3: only the mouse rows";
}

// A view laid out without a scroll area (the sample's options page gives it none) still leaves by cancel:
// the view's rows are shown, nothing scrolls, and cancel returns to the list on the view row.
TEST_F(KeyConfigPanelTest, AViewWithoutAScrollAreaReturnsToItsListOnCancel) {
    ASSERT_EQ(panel->keyViewScroll.get(), nullptr);
    panel->OpenKeyboardList("Keyboard");
    MoveTo(16);
    Tap(KeyCode::Return);
    Step();
    ASSERT_EQ(panel->currentState(), KeyConfigPanel::kKeyView);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyView) << "nothing to scroll, the view stays";

    panel->played.clear();
    Tap(KeyCode::Backspace);
    Step();
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyList);
    EXPECT_EQ(panel->cursorIndex(), 16) << "back on the view row";
    EXPECT_EQ(panel->played, (Ids{902}));
    EXPECT_FALSE(panel->isClosed());
}

// A click on the cursor's row decides it; a click on another row moves the cursor there with a sound.
TEST_F(KeyConfigPanelTest, ARowClickMovesTheCursorOrDecides) {
    panel->OpenKeyboardList("Keyboard");
    panel->OnRowClicked(KeyRow(5));
    EXPECT_EQ(panel->cursorIndex(), 5);
    EXPECT_EQ(panel->played, (Ids{2}));
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyList);
    panel->OnRowClicked(KeyRow(5));
    Step();
    EXPECT_EQ(panel->currentState(), KeyConfigPanel::kKeyCapture);
    EXPECT_TRUE(panel->isCapturing());
}

}  // namespace
