/*
 * Boots the sample game and drives its popup managers with scripted key taps, advancing the
 * engine's frames by hand. The tests first poll until the manager they need exists and has its
 * view, since both appear some frames after the boot. From there they open a popup, feed it keys
 * or let its time run, and compare what comes out: a script variable, a written save slot,
 * callback answers or a label's text and alpha. The fixture gathers the log lines along the way,
 * so a failed wait can show what the engine reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/BootScenes.h"
#include "game/app/SaveFolderSnapshot.h"
#include "game/app/SaveRoundTrip.h"
#include "game/core/UiColorTable.h"
#include "game/menu/owned/KeyPickListView.h"
#include "game/state/party/PartyRules.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"
#include "game/ui/managers/CaptionBannerPanel.h"
#include "game/ui/managers/EventPanelManager.h"
#include "game/ui/managers/EventPanelView.h"
#include "game/ui/managers/FadeTextBanner.h"
#include "game/ui/managers/PickListManager.h"
#include "game/ui/managers/PopupTextFacade.h"
#include "game/ui/managers/TextPanelOverlay.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/TwoChoiceWindow.h"
#include "support/EngineTest.h"

namespace {

using eng::KeyCode;
using game::PickListManager;

// The booted sample: the UI scene's popup managers load their prefabs from the sample's registry, and a
// script's pick list is played by keys.
class PopupPlayTest : public EngineTest {
protected:
    void SetUp() override {
        // The listener is set before the scenes are registered and booted, so messages logged
        // during the boot land in `lines` too.
        console().set_listener([this](const eng::LogEntry& entry) { lines.push_back(entry.text); });
        game::BootScenes::RegisterAll();
        host.Boot(game::BootScenes::kFirstScene);
    }
    // The key is scheduled for the next frame, as the current one has already passed its number.
    // Called at frame 100, it presses at 101 and runs two frames, which leaves one more for the
    // popup to react before the caller checks it.
    void Tap(KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Frames(2);
    }
    // Streamed after an assertion, this is evaluated only when that assertion fails, so it holds
    // everything logged up to that moment.
    std::string Log() const {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }

    std::vector<std::string> lines;
};

TEST_F(PopupPlayTest, ThePickListOverThePartysItemsHandsThePickedHerbTonicsIdToTheScript) {
    ASSERT_TRUE(host.RunUntil(
        [] {
            // `HasInstance()` comes first in each pair so that `Instance()` is not dereferenced
            // before the manager exists.
            return PickListManager::HasInstance() && PickListManager::Instance()->primaryView() != nullptr &&
                   game::EventPanelManager::HasInstance() &&
                   game::EventPanelManager::Instance()->view() != nullptr;
        },
        600))
        << Log();
    // Item 2 goes in before item 1, and the rows below are expected in that order: row 0 is item 2
    // with count 1, row 1 is item 1 with count 3.
    game::PartyRules::AddItemById(2, 1);
    game::PartyRules::AddItemById(1, 3);

    PickListManager::Instance()->Open(0);
    auto* view = dynamic_cast<game::KeyPickListView*>(PickListManager::Instance()->currentView());
    ASSERT_NE(view, nullptr);
    // Keys are tapped only once the view has reached state 2.
    ASSERT_TRUE(host.RunUntil([&] { return view->CurrentState() == 2; }, 10));
    ASSERT_EQ(view->rows().size(), 2u);
    EXPECT_EQ(view->rows()[0]->text(), "Mana Draught x1");
    EXPECT_EQ(view->rows()[1]->text(), "Herb Tonic x3");
    EXPECT_EQ(view->titleLabel->text(), "By Name");
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(view->selectedIndex(), 1);
    Tap(KeyCode::Return);
    ASSERT_TRUE(host.RunUntil([] { return PickListManager::Instance()->IsDone(); }, 10));
    // The variable receives the picked item's id, 1, and not its count of 3.
    EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VScalar, 0), 1);
    EXPECT_EQ(console().Count(eng::LogType::Error, "popup prefab"), 0u) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

TEST_F(PopupPlayTest, TheEventPanelSavesInSlotOneByKeysAndTheScriptGoesOnOnceItCloses) {
    game::EventPanelManager* panel = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // Assigned through the capture on each poll, so the pointer is ready for use once the
            // wait succeeds.
            panel =
                game::EventPanelManager::HasInstance() ? game::EventPanelManager::Instance().get() : nullptr;
            return panel != nullptr && panel->view() != nullptr;
        },
        600))
        << Log();
    // The save slots read, as the title does before its menus.
    eng::Coroutine slots = panel->StartCoroutine(game::SaveManager::Instance().LoadAll());
    ASSERT_TRUE(host.RunUntil([&] { return slots.IsFinished(); }, 300));
    // Taken after the slots are loaded and before the panel opens, so that `Changed()` reports
    // only what is written from here on.
    const game::SaveFolderSnapshot before(game::SaveManager::GetSaveDirectory());
    panel->Show(false);
    // Busy must hold at once, before any frame has run.
    EXPECT_TRUE(panel->IsBusy());
    Frames(2);
    ASSERT_EQ(panel->view()->CurrentState(), game::SaveFlowState::SelectSlot) << Log();
    // With no arrow key tapped, Return saves in the slot the cursor starts on. The second Return
    // goes back from the result to the slot list, Backspace asks about leaving, and the last
    // Return confirms it. Each wait matters, because the same key means something else in the next
    // state.
    Tap(KeyCode::Return);
    ASSERT_TRUE(host.RunUntil([&] { return panel->view()->saved(); }, 30)) << Log();
    Tap(KeyCode::Return);
    ASSERT_TRUE(
        host.RunUntil([&] { return panel->view()->CurrentState() == game::SaveFlowState::SelectSlot; }, 30))
        << Log();
    Tap(KeyCode::Backspace);
    ASSERT_TRUE(
        host.RunUntil([&] { return panel->view()->CurrentState() == game::SaveFlowState::ConfirmLeave; }, 30))
        << Log();
    Tap(KeyCode::Return);
    ASSERT_TRUE(host.RunUntil([&] { return !panel->IsBusy(); }, 30)) << Log();
    EXPECT_EQ(panel->CurrentState(), 2);

    // The slot decodes to the user data the game holds.
    std::string file;
    // Other files may change along with the slot, so the one described as slot 1 is searched for;
    // `file` stays empty if there is none.
    for (const std::string& changed : before.Changed())
        if (game::SaveFolderSnapshot::Describe(changed) == "slot 1")
            file = changed;
    ASSERT_FALSE(file.empty()) << "slot 1 was written\n" << Log();
    // Binary mode keeps the bytes as they are stored, without line-ending translation.
    std::ifstream in(before.folder() / file, std::ios::binary);
    std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string bom = "\xEF\xBB\xBF";
    // The byte order mark and trailing line breaks are not part of the encrypted text and have to
    // go before it is decrypted.
    if (stored.starts_with(bom))
        stored.erase(0, bom.size());
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r'))
        stored.pop_back();
    std::optional<game::SaveSlotRecord> record =
        game::SaveSlotRecord::FromJson(game::SaveFileCodec::DecryptText(
            stored, game::StoredFileSecrets::Password(), game::StoredFileSecrets::Salt(),
            game::StoredFileSecrets::Iterations()));
    ASSERT_TRUE(record.has_value());
    record->BuildSummary();
    // The live data is written out with the record's own play time, since frames have run since
    // the save.
    EXPECT_EQ(record->userData, game::SaveRoundTrip::UserDataText(record->playTime));
}

}  // namespace

namespace {

// The sample's two-choice window, made from its prefab in the asset-name table and answered by keys.
TEST_F(PopupPlayTest, TheTwoChoiceWindowIsMadeFromTheSamplesPrefabAndAnsweredByKeys) {
    // Once the popup managers have their views, the registry and the name table are in place.
    ASSERT_TRUE(host.RunUntil(
        [] {
            return PickListManager::HasInstance() && PickListManager::Instance()->primaryView() != nullptr;
        },
        600))
        << Log();
    game::AssetLoader& loader = *game::AssetLoader::Instance();
    const std::string name = game::NameMapTable::Instance().GetName<eng::GameObject>(
        game::TwoChoiceWindow::kPrefabGroup, game::TwoChoiceWindow::kPrefabKey);
    ASSERT_FALSE(name.empty());
    loader.TryLoadByName<eng::GameObject>(game::TwoChoiceWindow::kPrefabGroup, name, false);
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // Only the window's prefab is requested here, yet the cursor's must be loaded as well
            // before the window is created. Its name is checked for being empty before the loader
            // is asked about it.
            return loader.IsLoadedByName(game::TwoChoiceWindow::kPrefabGroup, name) &&
                   !game::MenuCursor::PrefabOf(false).second.empty() &&
                   loader.IsLoadedByName(game::MenuCursor::PrefabOf(false).first,
                                         game::MenuCursor::PrefabOf(false).second);
        },
        600))
        << Log();

    game::TwoChoiceWindow* window = game::TwoChoiceWindow::Create(eng::GameObject::CreateUI("Parent"));
    std::vector<std::string> answers;
    // Each callback adds its own word, so the final comparison with a single "no" also shows that
    // the answer came once and neither other callback ran.
    window->Setup(
        "Rest here?", "Yes", "No", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); },
        [&] { answers.push_back("cancel"); });
    ASSERT_EQ(window->view->choiceLabels.size(), 2u);
    EXPECT_EQ(window->view->choiceLabels[1]->text(), "No");
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(window->Index(), 1);
    Tap(KeyCode::Return);
    EXPECT_EQ(answers, (std::vector<std::string>{"no"}));
}

// A script's text over the scene: the caption overlay plays it on the fade banner of the sample's caption
// prefab, fading in, holding and fading out, and reports it finished; a second text while it shows is
// ignored.
TEST_F(PopupPlayTest, TheCaptionOverlayPlaysAScriptsTextOnTheSamplesFadeBanner) {
    using game::TextPanelOverlay;
    ASSERT_TRUE(host.RunUntil(
        [] { return TextPanelOverlay::HasInstance() && TextPanelOverlay::Instance()->view() != nullptr; },
        600))
        << Log();
    auto* panel = dynamic_cast<game::CaptionBannerPanel*>(TextPanelOverlay::Instance()->view());
    ASSERT_NE(panel, nullptr);
    game::FadeTextBanner* banner = panel->banner.get();
    ASSERT_NE(banner, nullptr);
    eng::CanvasGroup* group = banner->parts.group.get();
    eng::Text* label = banner->parts.label.get();
    ASSERT_NE(group, nullptr);
    ASSERT_NE(label, nullptr);

    game::PopupTextFacade& facade = game::PopupTextFacade::Instance();
    // The cast keeps the packed bits; the label later shows them as 1, 0, 0, 1, each channel
    // divided by 255.
    const auto red = static_cast<std::int32_t>(game::UiColorTable::Pack(255, 0, 0, 255));
    facade.Show("chara.cela", red, 28, 0.25f, 0.25f, 0.25f, false, 10.0f, -20.0f);
    EXPECT_TRUE(facade.IsShowing());
    facade.Show("title.quit", 0, 12, 0.0f, 0.0f, 0.0f, false, 0.0f, 0.0f);
    EXPECT_EQ(facade.Key(), "chara.cela");

    // Two frames must take less than the fade-in's 0.25 for the alpha to lie strictly between 0
    // and 1.
    Frames(2);
    EXPECT_EQ(banner->CurrentState(), 1);
    EXPECT_EQ(label->text(), "Cela");
    EXPECT_EQ(label->fontSize(), 28);
    EXPECT_EQ(label->color(), (eng::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(label->transform()->localPosition(), (eng::Vector3{10.0f, -20.0f, 0.0f}));
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);

    ASSERT_TRUE(host.RunUntil([&] { return banner->CurrentState() == 2; }, 60));
    EXPECT_EQ(group->alpha(), 1.0f);
    ASSERT_TRUE(host.RunUntil([] { return game::PopupTextFacade::IsFinished(); }, 120));
    EXPECT_FALSE(facade.IsShowing());
    EXPECT_EQ(group->alpha(), 0.0f);

    // Finishing leaves the banner transparent; closing is a separate step, after which it is in
    // state 0 with an empty label.
    facade.Close();
    EXPECT_EQ(banner->CurrentState(), 0);
    EXPECT_EQ(label->text(), "");
}

}  // namespace
