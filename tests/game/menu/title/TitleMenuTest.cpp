/*
 * Plays the title menu through scripted key presses and compares its state, its shown commands,
 * its cursor and the sounds it asked for. The fixture builds the menu's objects by hand but leaves
 * Initialize to the tests, so that a save, a fade, scene parameters or a held key can be in place
 * before the menu first looks at them. OpenMenu then walks to the main menu and Choose turns a
 * command number into a cursor position and a Return press. Some tests call OnCommand directly to
 * jump between groups. Singletons such as the scene registry and the shared context outlive a
 * test, so what is put there has to be taken out again.
 */
#include "game/menu/title/TitleMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/title/TitleFixture.h"
#include "game/menu/title/TitlePanels.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/menu/title/TitleTextPanel.h"
#include "game/state/save/SystemDataStore.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/text/PromptLabel.h"

namespace {

using eng::KeyCode;
using game::CommonSe;
using game::TitleMenu;
using testing_support::Child;
using Commands = std::vector<std::int32_t>;

class TitleMenuTest : public title_test::TitleFixture {
protected:
    // Wires the menu's references but does not start it. The recording list shares the fixture's
    // sound log with the title, so the sounds of both land in one sequence that tests can compare
    // in order.
    TitleMenuTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("TitleMenu");
        title = root->AddComponent<title_test::RecordingTitle>();
        title->sounds = &sounds;
        auto* parts = Child(root, "Parts")->AddComponent<game::TitleParts>();
        parts->prompt = Child(root, "Prompt");
        parts->menuFrame = Child(root, "Frame");
        parts->overlay = Child(root, "Overlay");
        title->parts = parts;
        title->firstBackdrop = Child(root, "BackdropA");
        title->secondBackdrop = Child(root, "BackdropB");
        title->panelBackdrop = Child(root, "PanelBackdrop");
        list = title_test::MakeList(root, &sounds);
        title->commandList = list;
        title->settingsHost = Child(root, "Settings")->AddComponent<game::TitleSettingsHost>();
        title->textViewer = Child(root, "Viewer")->AddComponent<game::TitleTextPanel>();
    }
    // The registry is a singleton: parameters left in it would make the next test's Initialize
    // begin in kReturning instead of at the prompt.
    void TearDown() override { game::SceneRegistry::Instance().SetParameters(nullptr); }

    void Start() { title->Initialize(title->gameObject()); }
    // Up to the main menu: the key released, one pressed, released again.
    void OpenMenu() {
        // The two idle frames let the menu see the keys released, without which the press would
        // not count. The two after the press let the list see Space go up, which inputReleased
        // confirms. A failing ASSERT here leaves just this helper, not the calling test.
        Start();
        Frames(2);
        Press(KeyCode::Space);
        Frames(2);
        ASSERT_EQ(title->state(), TitleMenu::kMainMenu);
        ASSERT_TRUE(title->inputReleased());
    }
    Commands Shown() const { return list->ShownCommands(); }
    // Works on positions, not numbers: with {12, 14, 15, 20} shown, Choose(15) sets the cursor to
    // 2. It does not look at whether the row is enabled, since grey rows are among the shown
    // commands too.
    void Choose(std::int32_t command) {
        // Taken as a copy before the press, because deciding a row can switch the list to another
        // group.
        const Commands shown = Shown();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == command) {
                list->SetCursor(static_cast<std::int32_t>(i));
                Press(KeyCode::Return);
                Frames(2);
                return;
            }
        FAIL() << "command " << command << " is not shown";
    }
    bool PromptShown() const { return title->parts->prompt->activeSelf(); }

    title_test::RecordingTitle* title = nullptr;
    title_test::RecordingList* list = nullptr;
};

TEST_F(TitleMenuTest, WithoutASaveTheLoadRowIsGreyPlainAndSkipped) {
    SetSave(false);
    OpenMenu();
    // A grey row keeps its place in the list, so command 2 is at index 1 and not 0.
    EXPECT_EQ(Shown(), (Commands{1, 2, 3, 4, 5}));
    EXPECT_EQ(list->CursorIndex(), 1) << "on command 2";
    EXPECT_FALSE(list->FindRow(1)->enabled());
    EXPECT_FALSE(list->FindRow(1)->selected()) << "drawn plain";
    EXPECT_EQ(list->FindRow(1)->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    // Up from index 1 aims at the grey row and Return tries to decide there. Besides the unchanged
    // state, the last sound must not be the confirm sound.
    Press(KeyCode::UpArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(title->state(), TitleMenu::kMainMenu) << "the grey row opens nothing";
    EXPECT_EQ(sounds.played.back(), CommonSe::Cursor);
}

TEST_F(TitleMenuTest, WithASaveTheCursorStartsOnLoad) {
    SetSave(true);
    OpenMenu();
    EXPECT_EQ(list->CursorIndex(), 0);
    EXPECT_TRUE(list->FindRow(1)->enabled());
}

TEST_F(TitleMenuTest, AKeyHeldFromBeforeCountsOnlyAfterAllKeysWereReleased) {
    title->sceneReady = false;
    // Space is down for 30 frames from the next one. The first two waits cover 10 of them, so the
    // prompt appears while the key is still held; the 30 frames after that run past its release.
    const std::int64_t from = Next();
    script->Hold(KeyCode::Space, from, from + 30);
    Start();
    Frames(5);
    EXPECT_FALSE(PromptShown()) << "the scene is not ready yet";
    title->sceneReady = true;
    Frames(5);
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(title->state(), TitleMenu::kPressAnyKey) << "the key held from before does nothing";
    Frames(30);
    EXPECT_EQ(title->state(), TitleMenu::kPressAnyKey) << "releasing it does nothing either";
    Press(KeyCode::Return);
    EXPECT_EQ(title->state(), TitleMenu::kMainMenu);
    // A single confirm sound, from Return, shows that neither the held Space nor its release was
    // taken as a decision.
    EXPECT_EQ(sounds.played, (Commands{CommonSe::Confirm}));
}

TEST_F(TitleMenuTest, TheTitlesPromptEndsStartUpsLoadingPromptAndRestartsItsBlink) {
    eng::GameObject* root = eng::GameObject::CreateUI("LoadingPrompt");
    auto* loading = root->AddComponent<game::PromptLabel>();
    eng::GameObject* text = Child(root, "Template");
    loading->labelTemplate = text->AddComponent<eng::Text>();
    text->AddComponent<eng::Shadow>();
    text->AddComponent<eng::Shadow>();
    loading->background = Child(root, "Background")->AddComponent<eng::Image>();
    // Setup comes after the template, its two shadows and the background are in place, and the
    // message table exists before a text is asked for.
    loading->Setup();
    eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    ASSERT_TRUE(loading->TryShow(1));
    // Keeps the title's prompt back, so the loading label can be seen to survive the menu's first
    // frames.
    title->sceneReady = false;
    Start();
    Frames(3);
    EXPECT_EQ(loading->GetStyleIndex(), 1) << "still loading: the loading prompt stays";
    title->sceneReady = true;
    Frames(2);
    ASSERT_TRUE(PromptShown());
    EXPECT_EQ(loading->GetStyleIndex(), 0) << "hidden once the title's prompt shows";
    EXPECT_FALSE(loading->GetLabel()->gameObject()->activeSelf());
    EXPECT_GT(loading->GetStartTime(), 0.0f) << "its blink restarted now";
}

TEST_F(TitleMenuTest, ThePromptWaitsForTheFadeIn) {
    // The fade has to be under way before Start. It is still running 10 frames later, when Return
    // is tried, and over after another 60.
    fader->CrossFadeToColor(0.0f);
    Frames(1);
    fader->CrossFade(1.0f);
    Start();
    Frames(10);
    EXPECT_FALSE(PromptShown());
    Press(KeyCode::Return);
    EXPECT_EQ(title->state(), TitleMenu::kPressAnyKey) << "keys are ignored while the title fades in";
    Frames(60);
    EXPECT_TRUE(PromptShown());
}

TEST_F(TitleMenuTest, ReturningFromSceneBOpensTheScenesGroupOnItsSecondRowAndBackGoesToCommand3) {
    auto parameters = std::make_shared<game::ParameterSet>();
    // The value is the command that led away from the title. Command 7 belongs to the group {6, 7,
    // 8, 9}, which gives cursor index 1. It must be set before Start, since the state is already
    // kReturning when Initialize ends.
    parameters->SetInt(TitleMenu::kReturnCommandKey, 7);
    game::SceneRegistry::Instance().SetParameters(parameters);
    Start();
    EXPECT_EQ(title->state(), TitleMenu::kReturning);
    Frames(2);
    EXPECT_EQ(title->state(), TitleMenu::kSceneGroup);
    EXPECT_EQ(Shown(), (Commands{6, 7, 8, 9}));
    EXPECT_EQ(list->CursorIndex(), 1);
    Frames(130);  // the title fades in from white first
    // Command 9 is this group's way back. The cursor lands on the row that opens the group:
    // command 3, at index 2 of the main menu.
    Choose(9);
    EXPECT_EQ(title->state(), TitleMenu::kMainMenu);
    EXPECT_EQ(Shown(), (Commands{1, 2, 3, 4, 5}));
    EXPECT_EQ(list->CursorIndex(), 2) << "on command 3";
}

TEST_F(TitleMenuTest, SceneCommand6IsOpenOnlyWithASystemEntryAndASave) {
    struct Case {
        bool entry;
        bool save;
        bool open;
    };
    // The system data only gains entries, so the cases without one come first.
    const Case cases[] = {
        {false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "entry " << c.entry << ", save " << c.save);
        SetSave(c.save);
        if (c.entry)
            game::SystemDataStore::Instance().AddCounters({{1, 1}});
        // The group is shown again for each case, after the save and the counters were set, so
        // that its rows reflect this case's conditions.
        list->ShowGroupFor(3);
        title->OnCommand(3, TitleMenu::kMainMenu, false, true);
        EXPECT_EQ(title->state(), TitleMenu::kSceneGroup);
        EXPECT_EQ(list->FindRow(6)->enabled(), c.open);
        // With command 6 closed the cursor starts one row lower, on command 7.
        EXPECT_EQ(list->CursorIndex(), c.open ? 0 : 1);
    }
}

TEST_F(TitleMenuTest, SettingsFollowThePadAndBackOrCancelReturnToOtherAtRowZero) {
    OpenMenu();
    script->PlugPad(Next());
    Choose(4);
    EXPECT_EQ(title->state(), TitleMenu::kOtherGroup);
    EXPECT_EQ(Shown(), (Commands{12, 14, 15, 20}));
    Choose(12);
    EXPECT_EQ(title->state(), TitleMenu::kSettings);
    EXPECT_EQ(Shown(), (Commands{16, 17, 19, 18, 20}));
    EXPECT_TRUE(list->FindRow(16)->enabled());
    script->UnplugPad(Next());
    // No key is pressed here: the row has to turn grey from the unplugging alone, while the group
    // is open.
    Frames(1);
    EXPECT_FALSE(list->FindRow(16)->enabled()) << "grey in the next frame";

    // Moved off the first row, so that index 0 after the cancel is a real reset and not a
    // leftover.
    list->SetCursor(2);
    Press(KeyCode::Backspace);
    EXPECT_EQ(title->state(), TitleMenu::kOtherGroup);
    EXPECT_EQ(list->CursorIndex(), 0);
    EXPECT_EQ(sounds.played.back(), CommonSe::Cancel);

    Choose(12);
    // Command 20 stands in both groups. Chosen in Settings it must go up a single level, to Other.
    Choose(20);
    EXPECT_EQ(title->state(), TitleMenu::kOtherGroup);
    EXPECT_EQ(Shown(), (Commands{12, 14, 15, 20}));
    EXPECT_EQ(list->CursorIndex(), 0);

    // Closing the settings window comes back to the Settings group at the row that opened it.
    Choose(12);
    Choose(17);
    EXPECT_TRUE(title->settingsHost->isShown());
    Press(KeyCode::Backspace);
    Frames(1);
    EXPECT_EQ(title->state(), TitleMenu::kSettings);
    EXPECT_EQ(list->CursorIndex(), 1);
}

TEST_F(TitleMenuTest, TheWebLinkOpensTheFirstLinkOnlyForLanguage1AndNeverANonHttpsText) {
    auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    messages->AddIfAbsent(TitleMenu::kFirstLinkKey, "https://example.org/kestrel");
    messages->AddIfAbsent(TitleMenu::kSecondLinkKey, "http://example.org/kestrel-de");
    OpenMenu();
    Choose(4);
    // The language is changed between two choices in the same open group, so the link has to be
    // picked when the row is decided, not when the menu is built.
    game::ConfigManager::Instance().SetLanguageId(1, "test");
    Choose(14);
    EXPECT_EQ(title->opened, (std::vector<std::string>{"https://example.org/kestrel"}));
    game::ConfigManager::Instance().SetLanguageId(2, "test");
    sounds.played.clear();
    Choose(14);
    EXPECT_EQ(title->opened.size(), 1u) << "the second link is not https: nothing opens";
    // The row still answers with its usual sounds although no link is opened.
    EXPECT_EQ(sounds.played, (Commands{CommonSe::Confirm, CommonSe::Cursor}));
}

TEST_F(TitleMenuTest, CancelInTheMainMenuFollowsTheRunsFlag) {
    OpenMenu();
    Choose(4);
    Press(KeyCode::Backspace);  // Other's cancel: back to the main menu
    Frames(2);
    ASSERT_EQ(title->state(), TitleMenu::kMainMenu);
    sounds.played.clear();
    Press(KeyCode::Backspace);
    Frames(2);
    EXPECT_EQ(title->state(), TitleMenu::kMainMenu) << "the flag is clear: cancel does nothing";
    EXPECT_TRUE(sounds.played.empty());

    // From here the same path runs again, into Other and back out by cancel, now with the flag
    // set; the second cancel then leaves the main menu.
    auto context = std::make_shared<game::RunContext>();
    context->cancelReturnsToTitle = true;
    game::SharedContext::Instance().SetCurrent(context);
    title->OnCommand(9, TitleMenu::kMainMenu, false, true);
    Choose(4);
    Press(KeyCode::Backspace);
    Frames(2);
    Press(KeyCode::Backspace);
    EXPECT_EQ(title->state(), TitleMenu::kPressAnyKey);
    EXPECT_EQ(sounds.played.back(), CommonSe::Cancel);
    // TearDown does not clear the shared context, so the flag would otherwise carry over into
    // later tests.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(TitleMenuTest, PausingFreezesEveryUpdate) {
    OpenMenu();
    title->SetPaused(true);
    // Paused twice but resumed once below: pausing is a flag, not a count that needs matching
    // calls.
    title->SetPaused(true);
    Press(KeyCode::DownArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(title->state(), TitleMenu::kMainMenu);
    // Read after the paused presses, so a result of exactly one more shows that the earlier
    // DownArrow is not replayed on resuming.
    const std::int32_t at = list->CursorIndex();
    title->SetPaused(false);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(list->CursorIndex(), at + 1) << "it resumes where it stopped";
}

TEST_F(TitleMenuTest, ScenesQuitAndTheTextViewer) {
    SetSave(true);
    game::SystemDataStore::Instance().AddCounters({{1, 1}});
    OpenMenu();
    Choose(3);
    Choose(7);
    EXPECT_EQ(title->left, (Commands{1})) << "scene set B";
    EXPECT_EQ(title->state(), TitleMenu::kSceneB);

    // The recording title stays alive after leaving for a scene, so the test can jump from kSceneB
    // straight to the Other group.
    title->OnCommand(4, TitleMenu::kMainMenu, false, true);
    Frames(2);
    Choose(15);
    EXPECT_EQ(title->state(), TitleMenu::kTextViewer);
    EXPECT_FALSE(title->firstBackdrop->activeSelf()) << "the viewer covers the title";
    // The viewer's close action runs once the title's parts are back and the viewer is closed.
    bool partsBack = false;
    std::int32_t viewerState = -1;
    // The menu's own action is copied first and called from the wrapper, because the menu still
    // needs it to get back to its group. Calling onClosed inside the wrapper instead would call
    // the wrapper again without end.
    const std::function<void()> closed = title->textViewer->onClosed;
    title->textViewer->onClosed = [&, closed] {
        partsBack = title->firstBackdrop->activeSelf();
        viewerState = title->textViewer->state();
        closed();
    };
    Press(KeyCode::Backspace);
    Frames(1);
    EXPECT_TRUE(partsBack);
    EXPECT_EQ(viewerState, game::TitleTextPanel::kClosed);
    EXPECT_EQ(title->state(), TitleMenu::kOtherGroup);
    EXPECT_EQ(list->CursorIndex(), 2) << "back on the viewer's row";
    EXPECT_TRUE(title->firstBackdrop->activeSelf());

    title->OnCommand(5, TitleMenu::kMainMenu, false, true);
    EXPECT_TRUE(eng::Application::quitRequested());
}

}  // namespace
