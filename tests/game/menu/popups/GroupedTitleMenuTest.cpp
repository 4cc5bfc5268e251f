/*
 * Runs the grouped title menu through its states, from notice and splash to the command groups,
 * launches and side panels, with sounds, web links and launches recorded instead of carried out. A
 * test first stores what the menu starts from, such as return parameters, language or news values,
 * then calls Build(), which wires the objects and sets the menu up. From there frames move the
 * automatic states on, while clicks, panel closes and direct state requests do the rest. A second
 * fixture switches real scene modes to check when the menu reports itself busy.
 */
#include "game/menu/popups/GroupedTitleMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/items/FieldLoadScreen.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/TextLinesViewer.h"
#include "game/menu/popups/GroupedTitleMenuParts.h"
#include "game/menu/popups/SettingsPanel.h"
#include "game/menu/popups/TitleCommandButton.h"
#include "game/menu/popups/TitleCommandList.h"
#include "game/menu/popups/TitleLauncher.h"
#include "game/menu/save/WebPagePopup.h"
#include "game/menu/title/NewGameStartController.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneOnlyController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneTestSupport.h"
#include "game/system/scenes/StartupState.h"
#include "game/system/web/PrefsStore.h"
#include "game/ui/title/TitleMenuLink.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/UiObjects.h"

namespace {

using game::GroupedTitleMenu;
using game::TitleCommandButton;
using testing_support::Child;

// Opens and activations go into the same list, so a test that compares the whole list also proves
// that nothing else was called.
class RecordingTitleLauncher : public game::TitleLauncher {
public:
    std::vector<std::string> calls;
    // Stays false in these tests, so a launch never reports its end and the menu can be observed
    // in its launch state.
    bool done = false;
    void OpenFirst() override { calls.push_back("first"); }
    void OpenSecond() override { calls.push_back("second"); }
    void OpenThird() override { calls.push_back("third"); }
    void SetActive(bool active) override { calls.push_back(active ? "on" : "off"); }
    bool IsDone() const override { return done; }
    std::int32_t Value() const override { return 5; }
};

// Records the menu's own sounds only. The buttons of this fixture are plain ones, so their click
// sounds do not appear in `played`.
class RecordingTitleMenu : public GroupedTitleMenu {
public:
    std::vector<std::int32_t> played;
    std::vector<std::string> opened;
    // Answers the scene check with yes, so the menu can be set up without a scene being loaded.
    bool ready = true;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    bool SceneReady() const override { return ready; }
};

// A run's mode handler that keeps the screen object it is handed.
class RecordingModeHandler : public game::ModeHandler {
public:
    // Null until the menu hands itself over, which lets a test pin down the moment of the
    // handover.
    eng::GameObject* screen = nullptr;
    void AttachScreenObject(eng::GameObject* object) override { screen = object; }
};

// Installs a recording mode handler in the shared context for the guard's life.
struct ModeHandlerGuard {
    // The context takes ownership, so this pointer is taken before the move and is valid only
    // while the handler stays installed.
    RecordingModeHandler* handler = nullptr;
    ModeHandlerGuard() {
        auto made = std::make_unique<RecordingModeHandler>();
        handler = made.get();
        game::SharedContext::Instance().SetHandler(std::move(made));
    }
    // The context is shared by all tests; a handler left behind would change how the splash
    // behaves in later ones.
    ~ModeHandlerGuard() { game::SharedContext::Instance().SetHandler(nullptr); }
    // A copy would remove the handler when it dies, while the first guard still relies on it.
    ModeHandlerGuard(const ModeHandlerGuard&) = delete;
    ModeHandlerGuard& operator=(const ModeHandlerGuard&) = delete;
};

// The grouped menu as its prefab lays it out, with the button and side panel prefabs under the sample's asset
// names, the sample's texts and saves (none), the cursors and a recording launcher.
class GroupedTitleMenuTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        game::AssetLoader* loader = game::AssetLoader::Instance().get();
        cursor_test::LoadCursors(host, loader);
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/TitleCommandButton", [](eng::GameObject* root) {
            auto* button = root->AddComponent<TitleCommandButton>();
            button->label = Child(root, "Label")->AddComponent<eng::Text>();
            button->button = root->AddComponent<eng::Button>();
            button->cursorAnchor = Child(root, "Anchor");
            button->relay = root->AddComponent<eng::EventTrigger>();
        });
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/GroupedTitleLoadPanel", [](eng::GameObject* root) {
            root->AddComponent<game::FieldLoadScreen>();
        });
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/GroupedTitleStartPanel", [](eng::GameObject* root) {
            root->AddComponent<game::NewGameStartController>();
        });
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/GroupedTitleTextPanel", [](eng::GameObject* root) {
            root->AddComponent<game::TextLinesViewer>();
        });
        // The text panel is not loaded here because Build() loads it on request, which lets one
        // test leave it out.
        for (const char* key : {"TitleCommandButton", "GroupedTitleLoadPanel", "GroupedTitleStartPanel"})
            Load(key);
    }
    // Looks the asset name up by key and runs the host until the loader has it. The ASSERT macros
    // need a void function and leave only this helper on failure; the caller carries on, with the
    // failure recorded under the key.
    void Load(const char* key) {
        game::AssetLoader* loader = game::AssetLoader::Instance().get();
        const std::string name = game::NameMapTable::Instance().GetName<eng::GameObject>("ui_popup", key);
        ASSERT_FALSE(name.empty()) << key;
        loader->TryLoadByName<eng::GameObject>("ui_popup", name, false);
        ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoadedByName("ui_popup", name); }, 10)) << key;
    }
    // Through the title scene's link (`throughLink`) the menu takes the container as its panel root.
    void Build(bool withTextPanel = true, bool throughLink = false) {
        if (withTextPanel)
            Load("GroupedTitleTextPanel");
        eng::GameObject* root = eng::GameObject::CreateUI("Title");
        auto* parts = root->AddComponent<game::GroupedTitleMenuParts>();
        parts->prompt = Child(root, "Prompt");
        parts->menuFrame = Child(root, "Frame");
        parts->menuWindow = Child(root, "Window");
        parts->hint = Child(root, "Hint");
        parts->firstLabel = Child(root, "First")->AddComponent<eng::Text>();
        parts->secondLabel = Child(root, "Second")->AddComponent<eng::Text>();
        parts->newsButton = popup_test::MakeButton(root, "News");
        parts->linkButton = popup_test::MakeButton(root, "Link");
        parts->secondLinkButton = popup_test::MakeButton(root, "SecondLink");
        parts->titleLogo = Child(root, "Logo")->AddComponent<eng::Image>();
        parts->subLogo = Child(root, "SubLogo")->AddComponent<eng::Image>();
        eng::GameObject* commands = Child(root, "Commands");
        auto* layout = commands->AddComponent<game::TitleCommandLayout>();
        // As in the layout array, group numbers in these tests start at 0, while the object names
        // start at 1.
        for (std::size_t g = 0; g < 4; ++g)
            layout->groups[g] = Child(commands, ("Group" + std::to_string(g + 1)).c_str());
        auto* list = commands->AddComponent<game::TitleCommandList>();
        list->layout = layout;
        menu = root->AddComponent<RecordingTitleMenu>();
        // The menu's references are all filled in before Setup, which builds the buttons and
        // creates the side panels from them.
        menu->view = parts;
        menu->commandList = list;
        menu->fullScreenButton = Child(root, "FullScreen")->AddComponent<eng::Button>();
        // Hidden while a side panel or the settings are open and shown again afterwards; the tests
        // look at the first of the two.
        menu->menuObjects = {Child(root, "MenuA"), Child(root, "MenuB")};
        menu->noticePanel = Child(root, "Notice")->AddComponent<game::WebPagePopup>();
        menu->launcher = &launcher;
        menu->links.noticePrefix = "https://news.example.org/";
        // {0} is the notice id and {1} the language code, so id 12 in German gives "de/12" after
        // the prefix.
        menu->links.noticeFormat = "{1}/{0}";
        eng::GameObject* settingsObject = Child(root, "Settings");
        menu->settingsPanel = settingsObject->AddComponent<game::SettingsPanel>();
        container = Child(root, "Panels");
        if (throughLink) {
            menu->panelRoot = container;
            // The cast makes the call through the link type, as the title scene does. No parent is
            // passed, so the panels have to go under panelRoot, which is why that is set first.
            static_cast<game::TitleMenuLink*>(menu)->Setup(nullptr);
        } else {
            menu->Setup(container);
        }
    }
    game::TitleCommandList* List() const { return menu->commandList.get(); }
    // Presses a button as the player would and lets the lock go, so calls can follow one another.
    // The type must have a button. Tests about two presses in quick succession call OnClick()
    // directly instead.
    void Click(std::int32_t type) {
        List()->ButtonOf(type)->button->Click();
        Frames(2);  // the press lock lets go once the pointer is up
    }
    bool GroupShown(std::size_t group) const { return List()->layout->groups[group]->activeSelf(); }
    // Matches any part of any console entry, so a test needs to know only the telling piece of a
    // message.
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }
    // Leaves scene parameters as a finished launch would, and has to run before Build(). With -1
    // the parameters exist but carry no launch command, which is a different case from having no
    // parameters at all.
    static void ReturnWith(std::int32_t value) {
        auto parameters = std::make_shared<game::ParameterSet>();
        if (value != -1)
            parameters->SetInt(GroupedTitleMenu::kLaunchCommandKey, value);
        game::SceneRegistry::Instance().SetParameters(parameters);
    }

    // News for language 5 and a fader over the screen: the splash arms the fader's reveal callback.
    game::UiFader* ArmNewsAndFader() {
        game::PrefsStore::SetInt(game::PrefsStore::keyNoticeIsNew, 1);
        game::PrefsStore::SetInt(game::PrefsStore::keyNoticeId, 12);
        // The list holds language codes, each closed by a comma; language 5 set below is the one
        // with the code "de".
        game::PrefsStore::SetString(game::PrefsStore::keyNoticeLanguages, "de,");
        game::ConfigManager::Instance().SetLanguageId(5);
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        auto* fader = overlay->AddComponent<game::UiFader>();
        fader->graphic = overlay->AddComponent<eng::Image>();
        // The graphic is assigned first so that Init finds it.
        fader->Init();
        return fader;
    }

    RecordingTitleLauncher launcher;
    RecordingTitleMenu* menu = nullptr;
    eng::GameObject* container = nullptr;
};

TEST_F(GroupedTitleMenuTest, AFreshStartWaitsForTheNoticeThenShowsTheSplash) {
    Build();
    // No scene parameters were left, so the menu starts at the notice and not in the return state.
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kNotice);
    EXPECT_FALSE(menu->HasReturned());
    ASSERT_NE(menu->firstPanel(), nullptr);
    ASSERT_NE(menu->secondPanel(), nullptr);
    ASSERT_NE(menu->thirdPanel(), nullptr);
    EXPECT_EQ(menu->firstPanel()->transform()->parent(), container->transform());
    // One frame enters the splash and turns the full-screen button on; the prompt needs a second
    // one.
    Frames(1);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kSplash);
    EXPECT_TRUE(menu->fullScreenButton->gameObject()->activeSelf());
    Frames(1);
    EXPECT_TRUE(menu->view->prompt->activeSelf());

    // The state changes within the click, without another frame. Sound 2 is the menu's own, and
    // both prompt and full-screen button go away so that the face cannot be pressed again.
    menu->fullScreenButton->Click();
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kTopGroup);
    EXPECT_EQ(menu->played, std::vector<std::int32_t>{2});
    EXPECT_FALSE(menu->view->prompt->activeSelf());
    EXPECT_FALSE(menu->fullScreenButton->gameObject()->activeSelf());
}

// The title scene sets the menu up through its link: the side panels go under the prefab's panel root, and
// the face takes no click before the splash (state 0) has shown the prompt.
TEST_F(GroupedTitleMenuTest, SetUpThroughTheTitleScenesLinkTheMenuTakesInputOnlyFromTheSplash) {
    Build(true, true);
    ASSERT_NE(menu->secondPanel(), nullptr);
    EXPECT_EQ(menu->secondPanel()->transform()->parent(), container->transform());
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kNotice);
    // The full-screen button exists already during the notice, but a press there must neither
    // change the state nor play a sound.
    menu->fullScreenButton->Click();
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kNotice);
    EXPECT_TRUE(menu->played.empty());
    // The first frame enters the splash, the second shows the prompt. After one alone the click
    // below would come too early.
    Frames(2);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kSplash);
    menu->fullScreenButton->Click();
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kTopGroup);
}

TEST_F(GroupedTitleMenuTest, AMissingSidePanelPrefabIsAnErrorNamingItsKey) {
    // Without the prefab loaded the menu still gets through set-up; the panel stays null and the
    // console names group and key.
    Build(false);
    EXPECT_EQ(menu->thirdPanel(), nullptr);
    EXPECT_TRUE(LogHas("ui_popup/GroupedTitleTextPanel"));
}

TEST_F(GroupedTitleMenuTest,
       ReturningFromTheSecondLaunchShowsGroupTwoOnItsButtonAndCancelGoesToCommandThree) {
    // Command 7 is the one that starts the second launch, so its number is what a return from that
    // launch carries.
    ReturnWith(7);
    Build();
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kReturn);
    Frames(1);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kSecondGroup);
    EXPECT_FALSE(GroupShown(0));
    EXPECT_TRUE(GroupShown(1));
    EXPECT_FALSE(GroupShown(2));
    // The top position is filled in although the player never chose it in this run: command 3,
    // which leads to the second group, is at index 2 among 1 to 5.
    EXPECT_EQ(List()->rememberedTop(), 2);
    // Command 7 is at index 1 among 6, 7, 8, 9.
    EXPECT_EQ(List()->CursorIndex(), 1);
    EXPECT_EQ(List()->cursor()->transform()->parent(), List()->ButtonOf(7)->GetCursorAnchor()->transform());

    // Cancelling acts at once, with no frame in between. The cursor then goes to index 1, the
    // button of command 2, and not to the remembered 2.
    List()->cancelAction();
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kTopGroup);
    EXPECT_TRUE(GroupShown(0));
    EXPECT_EQ(List()->CursorIndex(), 1) << "no save: the load panel blocks entry, the cursor rests on 1";
}

TEST_F(GroupedTitleMenuTest, ReturnDataWithoutALaunchCommandWaitsForTheNotice) {
    ReturnWith(-1);
    Build();
    // On a fresh start this one frame would already lead to the splash. The mere presence of
    // parameters, even without a command, holds the menu at the notice.
    Frames(1);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kNotice);
}

TEST_F(GroupedTitleMenuTest, CommandOneDoesNothingWhileTheLoadPanelBlocksEntry) {
    Build();
    // Requesting the state directly skips notice and splash, so the test does not depend on their
    // frames.
    menu->RequestState(GroupedTitleMenu::kTopGroup);
    EXPECT_EQ(List()->CursorIndex(), 1);
    // A disabled button still reports its click to the list's decide action, so the menu has to
    // turn the command down itself.
    Click(1);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kTopGroup);
    EXPECT_EQ(menu->played, (std::vector<std::int32_t>{}));
    EXPECT_FALSE(List()->ButtonOf(1)->enabledFlag());
}

// Two things can stop a second decision: the press lock and the menu's state. Clearing the lock
// between the clicks leaves only the state, which has moved to the launch after command 7, so
// command 8 must not reach the launcher.
TEST_F(GroupedTitleMenuTest, TwoQuickDecisionsInGroupTwoLaunchOnce) {
    Build();
    menu->RequestState(GroupedTitleMenu::kTopGroup);
    Click(3);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kSecondGroup);
    EXPECT_EQ(List()->rememberedTop(), 2);
    List()->ButtonOf(7)->OnClick();
    TitleCommandButton::ClearLock();
    List()->ButtonOf(8)->OnClick();
    EXPECT_EQ(launcher.calls, std::vector<std::string>{"second"});
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kLaunchSecond);
}

TEST_F(GroupedTitleMenuTest, TheTextViewerReturnsToGroupThreeWhereItsDecisionsKeepWorking) {
    Build();
    menu->RequestState(GroupedTitleMenu::kTopGroup);
    Click(4);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kThirdGroup);
    Click(15);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kThirdPanel);
    EXPECT_TRUE(menu->thirdPanel()->gameObject()->activeSelf());
    EXPECT_FALSE(menu->menuObjects[0]->activeSelf());
    // Closing reports back to the menu directly. It lands in a state of its own, not in
    // kThirdGroup, so the commands of the third group have to be accepted in both; the click on 20
    // proves it for the later one.
    menu->thirdPanel()->Close();
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kAfterThirdPanel);
    EXPECT_TRUE(GroupShown(2));
    Click(20);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kTopGroup);
    EXPECT_TRUE(GroupShown(0));
}

TEST_F(GroupedTitleMenuTest, CommandFourteenOpensTheLanguagesWebLink) {
    Build();
    menu->RequestState(GroupedTitleMenu::kTopGroup);
    for (std::int32_t language : {1, 2}) {
        game::ConfigManager::Instance().SetLanguageId(language);
        // Called directly because button 14 belongs to the third group while the top group is
        // showing. It also avoids the press lock between the two passes.
        menu->OnDecide(14);
    }
    const game::MessageTable& messages = *game::MessageTable::Instance();
    // Language 1 opens the first link and language 2 the second, both taken from the message
    // table, and the menu stays where it was.
    EXPECT_EQ(menu->opened, (std::vector<std::string>{messages.Get("title.link.first", false),
                                                      messages.Get("title.link.second", false)}));
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kTopGroup);
}

TEST_F(GroupedTitleMenuTest, APausedMenuNeitherUpdatesNorChangesState) {
    Build();
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kNotice);
    menu->Pause(true);
    // Pausing twice and releasing once must be enough: the pause is a switch, not a count.
    menu->Pause(true);
    // Unpaused, the first of these frames would already have entered the splash.
    Frames(2);
    menu->Pause(false);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kNotice);
    Frames(1);
    EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kSplash);
}

// Language (18) is in group 3, display (19) in group 4.
TEST_F(GroupedTitleMenuTest, TheSettingsCommandsOpenThePanelAndClosingItReturnsToTheTop) {
    Build();
    menu->RequestState(GroupedTitleMenu::kTopGroup);
    // The second pass starts from the state the first one left, so it also checks that the menu
    // can open the settings again after a close.
    for (std::int32_t type : {18, 19}) {
        Click(4);
        // Command 19 lies one group deeper: 4 opens the third group, then 12 the fourth.
        if (type == 19) {
            Click(12);
            EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kFourthGroup);
            EXPECT_TRUE(GroupShown(3));
        }
        Click(type);
        EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kSettings) << type;
        EXPECT_TRUE(menu->settingsPanel->gameObject()->activeSelf()) << type;
        EXPECT_FALSE(menu->menuObjects[0]->activeSelf()) << type;
        // The same panel serves both commands; its own state tells them apart, 1 for language and
        // 2 for display.
        EXPECT_EQ(menu->settingsPanel->CurrentState(), type == 18 ? 1 : 2);
        menu->settingsPanel->CloseAndNotify();
        EXPECT_EQ(menu->CurrentState(), GroupedTitleMenu::kTopGroup) << type;
        EXPECT_TRUE(menu->menuObjects[0]->activeSelf()) << type;
        EXPECT_TRUE(GroupShown(0)) << type;
        // The panel was reached through the third group, but closing goes to the top and must not
        // bring that group back.
        EXPECT_FALSE(GroupShown(2)) << type;
    }
}

TEST_F(GroupedTitleMenuTest, LanguagesTenAndElevenHideTheLinkButtonUntilTheSplashShowsTheTitleButtons) {
    // Set before Build() because the link button is already hidden during set-up. Only language 10
    // is run here.
    game::ConfigManager::Instance().SetLanguageId(10);
    Build();
    EXPECT_FALSE(menu->view->linkButton->gameObject()->activeSelf());
    EXPECT_FALSE(menu->view->newsButton->gameObject()->activeSelf());
    // The title buttons appear together with the prompt, on the second frame. News stays hidden
    // since it also depends on a stored notice id.
    Frames(2);
    EXPECT_TRUE(menu->view->linkButton->gameObject()->activeSelf());
    EXPECT_FALSE(menu->view->newsButton->gameObject()->activeSelf()) << "no news value stored";
}

TEST_F(GroupedTitleMenuTest, AStoredNewsValueShowsTheNewsButtonWhichOpensTheNoticeForTheLanguage) {
    // The flag for a new notice is left out: an id and a matching language are enough for the
    // button.
    game::PrefsStore::SetInt(game::PrefsStore::keyNoticeId, 12);
    game::PrefsStore::SetString(game::PrefsStore::keyNoticeLanguages, "de,");
    game::ConfigManager::Instance().SetLanguageId(5);
    Build();
    Frames(2);
    ASSERT_TRUE(menu->view->newsButton->gameObject()->activeSelf());
    menu->view->newsButton->button->Click();
    EXPECT_TRUE(menu->noticePanel->IsOpen());
    EXPECT_EQ(menu->noticePanel->address(), "https://news.example.org/de/12");
    // An open notice counts as busy by itself; no scene mode is involved here.
    EXPECT_TRUE(menu->IsBusy());
}

TEST_F(GroupedTitleMenuTest, WithNewsTheSplashsRevealOpensTheNoticeThatContinuesTheTitleSequence) {
    game::UiFader* fader = ArmNewsAndFader();
    std::int32_t continued = 0;
    // The stored action refers to a local of this test, which is why it is taken out again at the
    // end.
    game::StartupState::SetContinueAction([&continued] { ++continued; });
    Build();
    // Entering the splash sets the fader's callback, so it can be fired only after this frame.
    Frames(1);
    ASSERT_EQ(menu->CurrentState(), GroupedTitleMenu::kSplash);
    ASSERT_TRUE(fader->onRevealed);
    fader->FireRevealed();
    EXPECT_TRUE(menu->noticePanel->IsOpen());
    EXPECT_EQ(continued, 0) << "the sequence goes on when the notice closes";
    // Only the close by the player moves the title sequence on, and exactly once.
    menu->noticePanel->CloseByPlayer();
    EXPECT_EQ(continued, 1);
    game::StartupState::SetContinueAction(nullptr);
}

TEST_F(GroupedTitleMenuTest, TheSplashHandsTheMenuToTheRunsModeHandlerWhichKeepsTheNoticeShut) {
    game::UiFader* fader = ArmNewsAndFader();
    // Apart from the continue action, this guard is what differs from the test above. It stands
    // before Build() so that the handler is there when the splash begins.
    ModeHandlerGuard guard;
    Build();
    EXPECT_EQ(guard.handler->screen, nullptr) << "handed over on entering the splash, not at set-up";
    Frames(1);
    ASSERT_EQ(menu->CurrentState(), GroupedTitleMenu::kSplash);
    EXPECT_EQ(guard.handler->screen, menu->gameObject());
    ASSERT_TRUE(fader->onRevealed);
    // The callback is armed and fires as usual, yet the notice must stay shut because a mode
    // handler is present. The new notice flag alone would have opened it.
    fader->FireRevealed();
    EXPECT_FALSE(menu->noticePanel->IsOpen());
    EXPECT_FALSE(menu->IsBusy());
}

// The menu's busy answer beyond the notice: the loading set (the title's scene set) as the current mode.
class GroupedTitleMenuSceneTest : public scene_test::SceneFixture {};

TEST_F(GroupedTitleMenuSceneTest, IsBusyFollowsTheLoadingSetsModeFlagOnlyWhileThatSetIsCurrent) {
    // The menu is not set up and has no notice panel, so the busy answer must cope with that and
    // rest on the current mode alone.
    auto* menu = eng::GameObject::CreateUI("Title")->AddComponent<GroupedTitleMenu>();
    EXPECT_FALSE(menu->IsBusy()) << "no current mode";

    std::shared_ptr<game::SceneSetControllerE> loading = ChangeTo<game::SceneSetControllerE>();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(menu->IsBusy());
    loading->modeFlag = true;
    EXPECT_TRUE(menu->IsBusy());
    // Both flags are swapped before asking: if the menu read the scene flag, it would still answer
    // busy.
    loading->sceneFlag = true;
    loading->modeFlag = false;
    EXPECT_FALSE(menu->IsBusy()) << "the title's ready flag is not its busy flag";

    // Raised again before the mode changes, so a stale look at the old set would answer busy. The
    // shared pointer keeps that set alive, and only its no longer being current can make the
    // answer false.
    loading->modeFlag = true;
    ASSERT_NE(ChangeTo<game::SceneOnlyController>(), nullptr);
    EXPECT_FALSE(menu->IsBusy()) << "another mode is current";
}

}  // namespace
