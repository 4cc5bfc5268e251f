/*
 * Runs the set-up coroutine of GuideHost on prefabs assembled in code and checks which pages each
 * entry kind yields, on which frame the parts are made and how the menu then reacts to keys.
 * BuildingHost supplies the entry set and the prefab copies the coroutine asks for, and logs the
 * frames and the sounds. The fixture loads the cursors and the row prefab before it creates a
 * menu, and Build pumps the coroutine to its end. Tests that show pages or press keys call Open
 * after that. Some tests create further hosts on the fixture's layout.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/MenuSidePanel.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/EquipScreen.h"
#include "game/menu/options/EquipSlotPanel.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsPage.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/TabChoiceRow.h"
#include "game/menu/owned/FocusChain.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/SaveScreen.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/InputFixture.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/ui/managers/OptionListPanel.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::GuideHost;
using testing_support::Child;

// A host whose menu prefabs are built in code (a key left out of `missing` is made), whose entry set a test
// gives, and whose sounds and prefab copies are recorded with their frame.
class BuildingHost : public GuideHost {
public:
    // Handed to the set-up in this order, with duplicates and unknown kinds left in. It has to be
    // filled before InitRoutine starts.
    std::vector<int> kinds;
    // Keys whose copy comes back null and leaves no frame in madeAt.
    std::vector<std::string> missing;
    // Keys whose copy is a bare object: it exists and has its frame in madeAt, but carries no
    // component for the host to find.
    std::vector<std::string> noComponent;
    std::vector<std::int32_t> played;
    // Frame of the latest copy per key. A prefab copied several times, such as the equipment
    // screen for kinds 3, 11 and 12, keeps just its last frame, and reading a key that was not
    // copied with [] yields 0.
    std::map<std::string, std::int64_t> madeAt;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    std::vector<int> ReadEntrySet() const override { return kinds; }
    std::string FirstPrefabNotLoaded() const override { return ""; }
    // Gives one of three results for a key: null if it is in missing, a bare object if it is in
    // noComponent, otherwise an object with the component and children for that key. A key that
    // matches no branch comes back bare as well.
    eng::GameObject* CopyPrefab(const std::string& key, eng::GameObject* parent) override {
        if (std::find(missing.begin(), missing.end(), key) != missing.end())
            return nullptr;
        // Recorded after the null return and before a component is added, so a bare copy counts as
        // made and a refused one does not.
        madeAt[key] = eng::Time::frameCount();
        eng::GameObject* object = Child(parent, key.c_str());
        if (std::find(noComponent.begin(), noComponent.end(), key) != noComponent.end())
            return object;
        if (key == kCommandListKey) {
            auto* list = object->AddComponent<game::OptionListPanel>();
            list->container = Child(object, "Rows");
        } else if (key == kTopPanelKey) {
            object->AddComponent<game::MenuTopPanel>();
        } else if (key == kStatusPanelKey) {
            object->AddComponent<game::StatusSummaryPanel>();
        } else if (key == kKeyGuideKey) {
            object->AddComponent<game::KeyGuideBar>();
        } else if (key == kItemScreenKey) {
            object->AddComponent<game::owned::ItemMenuScreen>();
        } else if (key == kSaveScreenKey) {
            object->AddComponent<game::owned::SaveScreen>();
        } else if (key == kMemberCommandScreenKey) {
            object->AddComponent<game::MemberCommandScreen>();
        } else if (key == kEquipScreenKey) {
            auto* screen = object->AddComponent<game::options::EquipScreen>();
            auto* row = Child(object, "Choices")->AddComponent<game::options::TabChoiceRow>();
            // Items are made on demand under the object passed in. The lambda captures nothing, so
            // it stays valid after CopyPrefab has returned.
            row->makeItem = [](eng::GameObject* under) {
                auto* item = Child(under, "Choice")->AddComponent<game::options::TabChoiceItem>();
                item->firstMarker = Child(item->gameObject(), "Anchor");
                item->secondMarker = Child(item->gameObject(), "Marked");
                return item;
            };
            screen->choiceRow = row;
            screen->slotPanel = Child(object, "Slots")->AddComponent<game::options::EquipSlotPanel>();
        } else if (key == kOptionsPageKey) {
            // Page and screen sit on the same object. The page reaches the screen through its
            // options field, which is set once the rows are in place.
            auto* page = object->AddComponent<game::options::OptionsPage>();
            auto* screen = object->AddComponent<game::options::OptionsScreen>();
            screen->root = Child(object, "List");
            // Row 21 comes first, so it is the one under the cursor when the page opens; the test
            // of the return to the title confirms on it without moving.
            for (std::int32_t id : {21, 22}) {
                eng::GameObject* rowObject = Child(screen->root.get(), "Row");
                auto* row = rowObject->AddComponent<game::options::OptionRow>();
                auto* view = rowObject->AddComponent<game::options::OptionRowView>();
                view->firstAnchor = Child(rowObject, "Anchor");
                view->labelText = Child(rowObject, "Label")->AddComponent<eng::Text>();
                row->view = view;
                row->optionId = id;
                screen->rows.emplace_back(row);
            }
            page->options = screen;
        }
        return object;
    }
};

// Keeps one menu with a full layout ready, but not yet set up. Its routine starts in Build or in
// the test, so kinds, missing and noComponent can still be changed before that.
class GuideHostPagesTest : public InputFixture {
protected:
    GuideHostPagesTest() {
        // Registered before the load below asks for this row, so that the loader finds a prefab to
        // load.
        eng::PrefabCatalog::Register("ui/prefabs/ui_menu_window/MenuA/Window/OptionRow",
                                     [](eng::GameObject* root) {
                                         auto* row = root->AddComponent<game::OptionRow>();
                                         row->anchorNormal = Child(root, "Anchor");
                                         row->anchorDimmed = Child(root, "DimmedAnchor");
                                         row->label = Child(root, "Label")->AddComponent<eng::Text>();
                                     });
        game::AssetLoader* loader = cursor_test::LoadCursors(host);
        // The command list needs this row prefab for its rows, so it is loaded here for all the
        // tests. The wait below asks for it by the same group and name.
        loader->TryLoadByName<eng::GameObject>(game::OptionListPanel::kRowGroup, "MenuA/Window/OptionRow",
                                               false);
        host.RunUntil(
            [&] {
                return loader->IsLoadedByName(game::OptionListPanel::kRowGroup, "MenuA/Window/OptionRow");
            },
            10);

        eng::GameObject* root = eng::GameObject::CreateUI("Menu");
        menu = root->AddComponent<BuildingHost>();
        layout = root->AddComponent<game::GuideHostLayout>();
        layout->commandListParent = Child(root, "Commands");
        layout->pageParent = Child(root, "Pages");
        layout->infoPanelParent = Child(root, "Status");
        layout->guideSlot = Child(root, "GuideSlot");
        layout->openHidden = Child(root, "OpenHidden");
        // The layout holds the parents for the copied prefabs, so it is linked before a routine
        // can start.
        menu->layout = layout;
    }

    // Runs the set-up to its end.
    void Build(std::vector<int> kinds) {
        menu->kinds = std::move(kinds);
        // Starting the routine does not finish it: it waits frames between its steps, so the
        // frames are pumped below. The handle is kept in a member because Build does not check the
        // end itself; a test can assert IsFinished on it.
        routine = menu->StartCoroutine(menu->InitRoutine());
        host.RunUntil([this] { return routine.IsFinished(); }, 60);
    }
    // Looks for a substring in the entries logged so far, so a test can search for a key or a kind
    // inside a longer error text.
    bool ConsoleHas(const std::string& text) {
        for (const auto& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    void Press(eng::KeyCode key) {
        // The first frame passes without the key, the tap is scripted for the frame after it, and
        // Tick then reads that frame. The gap makes each call a fresh press, even when the same
        // key is used twice in a row, as with Return in the options test.
        Frames(1);
        script->Tap(key, Next());
        Frames(1);
        menu->Tick();
    }
    // Lists the keys in the order of the map, not of the entry set: kinds {1, 0, 9} come out as
    // {0, 1, 9}.
    std::vector<int> PageKinds() const {
        std::vector<int> kinds;
        for (const auto& [kind, chain] : menu->pages)
            kinds.push_back(kind);
        return kinds;
    }

    // Build, Press and PageKinds act on whichever host this points to. The test of the right arrow
    // key points it at a new host in each pass.
    BuildingHost* menu = nullptr;
    // Shared with the extra hosts that tests create, so one layout may serve several menus in a
    // test.
    game::GuideHostLayout* layout = nullptr;
    eng::Coroutine routine;
};

// Pages are keyed by kind while rows keep the order of the set: kind 9 is key 9 among the pages,
// but index 2 among the rows.
TEST_F(GuideHostPagesTest, TheSetUpBuildsTheColumnThePagesTheStatusPanelAndTheGuideAFrameApart) {
    Build({1, 0, 9});
    ASSERT_TRUE(routine.IsFinished());
    EXPECT_EQ(PageKinds(), (std::vector<int>{0, 1, 9}));
    EXPECT_EQ(menu->pages[0]->panelCount(), 1u);
    EXPECT_EQ(menu->pages[1]->panelCount(), 1u);
    EXPECT_EQ(menu->pages[9]->panelCount(), 1u);
    EXPECT_EQ(menu->saveScreen.get(),
              menu->saveScreen->gameObject()->GetComponent<game::owned::SaveScreen>());
    ASSERT_TRUE(menu->commandList);
    ASSERT_EQ(menu->commandList->rows.size(), 3u) << "a row per entry kind";
    EXPECT_EQ(menu->commandList->rows[2]->entry.id, 9);
    ASSERT_TRUE(menu->statusPanel);
    ASSERT_TRUE(menu->keyGuide);
    // The frames show the order of the set-up: the top panel and the command list share a frame,
    // the status panel comes after the save page, and the key guide follows exactly one frame
    // after the status panel.
    EXPECT_EQ(menu->madeAt[GuideHost::kTopPanelKey], menu->madeAt[GuideHost::kCommandListKey]);
    EXPECT_GT(menu->madeAt[GuideHost::kStatusPanelKey], menu->madeAt[GuideHost::kSaveScreenKey]);
    EXPECT_EQ(menu->madeAt[GuideHost::kKeyGuideKey], menu->madeAt[GuideHost::kStatusPanelKey] + 1);
    EXPECT_EQ(menu->state(), 0);
    EXPECT_EQ(menu->requestedState(), 0);
}

TEST_F(GuideHostPagesTest, AKind0DefinitionAddsNothingAndCostsNoFrameWhileAModePageCostsOne) {
    // Measures the frames from the start of a new host's set-up to its key guide. The guide is
    // made after the pages, so a frame that a page waits shows up in the result. A new host per
    // call starts with an empty madeAt.
    const auto setUpFrames = [this](std::vector<int> kinds) {
        eng::GameObject* root = eng::GameObject::CreateUI("Menu");
        auto* other = root->AddComponent<BuildingHost>();
        other->layout = layout;
        other->kinds = std::move(kinds);
        const std::int64_t start = eng::Time::frameCount();
        eng::Coroutine run = other->StartCoroutine(other->InitRoutine());
        host.RunUntil([&run] { return run.IsFinished(); }, 60);
        EXPECT_TRUE(run.IsFinished());
        return other->madeAt[GuideHost::kKeyGuideKey] - start;
    };
    // Kind 10 alone is the baseline, as it builds no page. {5, 8, 10} takes two frames more, one
    // for 5 and one for 8, while the two zeros in {0, 10, 0} take none.
    const std::int64_t plain = setUpFrames({10});
    EXPECT_EQ(setUpFrames({0, 10, 0}), plain);
    EXPECT_EQ(setUpFrames({5, 10}), plain + 1);
    EXPECT_EQ(setUpFrames({5, 8, 10}), plain + 2);
    EXPECT_EQ(setUpFrames({13, 10}), plain + 1) << "an unknown kind builds nothing and waits a frame";
}

TEST_F(GuideHostPagesTest, TheMemberSettingsKindsGetTheEquipmentScreen) {
    Build({3, 11, 12, 10});
    EXPECT_EQ(PageKinds(), (std::vector<int>{0, 3, 11, 12}));
    // Each of the three kinds has a screen of its own, though all are copied from one prefab key.
    // That is why showing page 11 below must leave the screen of kind 3 hidden.
    for (int kind : {3, 11, 12}) {
        ASSERT_NE(menu->equipScreens[kind].get(), nullptr) << kind;
        EXPECT_EQ(menu->equipScreens[kind]->state(), game::options::EquipScreen::kIdle) << "set up, idle";
    }
    // Showing the page shows the screen on its choice row with the page's kind.
    menu->Open(true);
    menu->ShowPage(11);
    game::options::EquipScreen* screen = menu->equipScreens[11].get();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->state(), game::options::EquipScreen::kChoice);
    EXPECT_EQ(screen->pageKind(), 11);
    EXPECT_FALSE(menu->equipScreens[3]->gameObject()->activeSelf());

    // Without its component the page is the missing-part error naming the key.
    eng::GameObject* root = eng::GameObject::CreateUI("Other");
    // A separate host is used because noComponent must be filled before the set-up, and the
    // fixture's menu has already been built. The failure comes before the page is stored, so kind
    // 3 has no entry.
    auto* other = root->AddComponent<BuildingHost>();
    other->layout = layout;
    other->kinds = {3};
    other->noComponent = {GuideHost::kEquipScreenKey};
    eng::Coroutine run = other->StartCoroutine(other->InitRoutine());
    host.RunUntil([&run] { return run.IsFinished(); }, 60);
    EXPECT_TRUE(ConsoleHas(GuideHost::kEquipScreenKey));
    // Asked with contains, because [] would insert an entry for the missing kind.
    EXPECT_FALSE(other->pages.contains(3));
}

TEST_F(GuideHostPagesTest, Kinds4And6GetAPanelThatShowsWithItsPageAndCancelsToTheRoot) {
    Build({4, 6, 10});
    EXPECT_EQ(PageKinds(), (std::vector<int>{0, 4, 6}));
    for (int kind : {4, 6}) {
        ASSERT_NE(menu->sidePanels[kind].get(), nullptr) << kind;
        EXPECT_FALSE(menu->sidePanels[kind]->gameObject()->activeSelf()) << "hidden until its page shows";
    }
    menu->Open(true);
    ASSERT_TRUE(menu->ShowPage(4));
    EXPECT_TRUE(menu->sidePanels[4]->gameObject()->activeSelf());
    EXPECT_FALSE(menu->sidePanels[6]->gameObject()->activeSelf());
    EXPECT_TRUE(menu->pages[4]->isActive());
    // Cancel runs the page's action (the return to the root).
    int back = 0;
    game::MenuSidePanel* panel = menu->sidePanels[4].get();
    // Replaces the page's own action with a counter, so Cancel is counted here and does not take
    // the host back to the root.
    panel->SetAction([&back] { ++back; });
    // The tap is scripted by hand because Press ends with the host's Tick. Here the panel is
    // stepped directly, so that the value Step returns can be checked: 4, the kind of its page.
    Frames(1);
    script->Tap(eng::KeyCode::Backspace, Next());
    Frames(1);
    EXPECT_EQ(panel->Step(), 4);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(ConsoleHas("page kind 4"));

    // Page 6 holds its own panel alone and shows it with its page.
    ASSERT_TRUE(menu->ShowPage(6));
    EXPECT_TRUE(menu->sidePanels[6]->gameObject()->activeSelf());
    EXPECT_FALSE(menu->sidePanels[4]->gameObject()->activeSelf());
    EXPECT_FALSE(ConsoleHas("page kind 6"));
}

TEST_F(GuideHostPagesTest, Kind2IsTheMemberCommandPageSetUpWithTheFrameAndShownWithItsPage) {
    Build({2, 4});
    EXPECT_EQ(PageKinds(), (std::vector<int>{0, 2, 4}));
    EXPECT_FALSE(menu->sidePanels.contains(2)) << "the member command page is a screen of its own";
    ASSERT_TRUE(menu->memberCommandPage);
    auto* screen = menu->memberCommandPage->GetComponent<game::MemberCommandScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->transform()->IsChildOf(menu->transform()));
    EXPECT_EQ(screen->state(), game::MemberCommandScreen::kIdle) << "set up";
    EXPECT_FALSE(screen->gameObject()->activeSelf()) << "hidden until its page shows";

    menu->Open(true);
    // Showing the page takes the screen from kIdle to kCommands, and showing page 4 later takes it
    // back, so its state follows the visible page without a separate call here.
    ASSERT_TRUE(menu->ShowPage(2));
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->state(), game::MemberCommandScreen::kCommands);
    // Idle means here that the page may be left, not that the screen is in kIdle: it is in
    // kCommands and the check still holds.
    EXPECT_TRUE(menu->AreAllPagesIdle()) << "its commands may be left";
    // Another page hides it and brings it back to idle.
    ASSERT_TRUE(menu->ShowPage(4));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->state(), game::MemberCommandScreen::kIdle);
}

// Kind 13 does not stop the set-up: kind 9 after it still gets its page. Page 0 exists although
// the set does not name it.
TEST_F(GuideHostPagesTest, AnUnknownKindGetsNoPage) {
    Build({13, 9});
    EXPECT_EQ(PageKinds(), (std::vector<int>{0, 9}));
}

// The first 1 stores its page and the second fails on the same key, so the page built first stays.
TEST_F(GuideHostPagesTest, ARepeatedKindIsTheDuplicateKeyErrorNamingIt) {
    menu->kinds = {1, 1};
    routine = menu->StartCoroutine(menu->InitRoutine());
    host.RunUntil([this] { return routine.IsFinished(); }, 60);
    EXPECT_TRUE(ConsoleHas("same key has already been added. Key: 1"));
    EXPECT_EQ(PageKinds(), (std::vector<int>{0, 1}));
}

TEST_F(GuideHostPagesTest, AMissingPagePrefabOrComponentIsANullReferenceNamingTheKey) {
    // The two passes fail in different ways, first with a null copy and then with an object that
    // lacks the component. Both must name the key and leave kind 9 without a page.
    for (bool prefabMissing : {true, false}) {
        SCOPED_TRACE(prefabMissing);
        eng::GameObject* root = eng::GameObject::CreateUI("Menu");
        auto* other = root->AddComponent<BuildingHost>();
        other->layout = layout;
        (prefabMissing ? other->missing : other->noComponent).push_back(GuideHost::kSaveScreenKey);
        other->kinds = {9};
        eng::Coroutine run = other->StartCoroutine(other->InitRoutine());
        host.RunUntil([&run] { return run.IsFinished(); }, 60);
        EXPECT_TRUE(ConsoleHas(GuideHost::kSaveScreenKey));
        EXPECT_FALSE(other->pages.contains(9));
    }
}

TEST_F(GuideHostPagesTest, AKind10EntryRaisesTheCloseRequestAndHasNoPage) {
    Build({1, 10});
    EXPECT_FALSE(menu->pages.contains(10));
    menu->Open(true);
    int requests = 0;
    // Added before the Tick, since entering the state is what raises the request. The handler runs
    // once for one entry.
    menu->AddCancelHandler([&requests] { ++requests; });
    menu->RequestState(GuideHost::kCloseEntry);
    menu->Tick();
    EXPECT_EQ(menu->state(), GuideHost::kCloseEntry);
    EXPECT_EQ(requests, 1);
}

TEST_F(GuideHostPagesTest, RightOnTheTopStateAsksForPage5WithSound2OnlyWhenTheSetHasIt) {
    // With {1, 5, 10} the right arrow enters the mode page and plays sound 2; with {1, 10} the
    // state stays 0 and the list of sounds stays empty.
    for (bool withPage5 : {true, false}) {
        SCOPED_TRACE(withPage5);
        eng::GameObject* root = eng::GameObject::CreateUI("Menu");
        // A new host per pass starts in state 0 with no sounds recorded, so the first pass cannot
        // affect the second.
        menu = root->AddComponent<BuildingHost>();
        menu->layout = layout;
        Build(withPage5 ? std::vector<int>{1, 5, 10} : std::vector<int>{1, 10});
        menu->Open(true);
        Press(eng::KeyCode::RightArrow);
        EXPECT_EQ(menu->state(), withPage5 ? GuideHost::kStatusMode : 0);
        EXPECT_EQ(menu->played, withPage5 ? std::vector<std::int32_t>{2} : std::vector<std::int32_t>{});
        if (withPage5) {
            EXPECT_EQ(menu->topPanel->mode(), GuideHost::kStatusMode);
            EXPECT_TRUE(menu->pages[5]->isActive());
            Press(eng::KeyCode::Backspace);
            EXPECT_EQ(menu->state(), 0) << "Cancel in the mode page hands the focus back";
        }
        // Closes this host before the next pass opens another one on the same layout.
        menu->Close();
    }
}

TEST_F(GuideHostPagesTest, CancelInTheQuickSaveStateClosesItAndReturnsToTheTopState) {
    Build({8, 10});
    ASSERT_TRUE(menu->quickSavePanel);
    menu->Open(true);
    menu->RequestState(GuideHost::kQuickSavePage);
    // A requested state takes effect at the end of a tick, so the first Tick enters the quick save
    // state and the second is the first to run inside it. The panel is in kConfirm after that.
    menu->Tick();
    menu->Tick();
    ASSERT_EQ(menu->state(), GuideHost::kQuickSavePage);
    EXPECT_FALSE(menu->quickSavePanel->done());
    EXPECT_EQ(menu->quickSavePanel->state(), game::SlotSaveConfirmPanel::kConfirm);
    Press(eng::KeyCode::Backspace);
    EXPECT_EQ(menu->state(), 0);
    EXPECT_TRUE(menu->quickSavePanel->done());
    EXPECT_EQ(menu->quickSavePanel->state(), game::SlotSaveConfirmPanel::kClosed);

    // The top state's input is live again: Cancel there asks to close the menu.
    int requests = 0;
    // Added after the first Cancel, so the count covers the second press alone. The first press
    // went to the panel.
    menu->AddCancelHandler([&requests] { ++requests; });
    Press(eng::KeyCode::Backspace);
    EXPECT_EQ(requests, 1);
}

TEST_F(GuideHostPagesTest, ShowPageSelectsTheKindsRowAndShowsOnlyItsPage) {
    Build({1, 5, 9, 10});
    menu->Open(true);
    // The rows hold the kinds 1, 5, 9 and 10, so the save page is row index 2. Kind 10 has a row
    // but no page, and ShowPage returns false for it.
    EXPECT_TRUE(menu->ShowPage(GuideHost::kSavePage));
    EXPECT_TRUE(menu->pages[9]->isActive());
    EXPECT_FALSE(menu->pages[0]->isActive());
    EXPECT_EQ(menu->commandList->cursorIndex(), 2);
    EXPECT_FALSE(menu->ShowPage(GuideHost::kCloseEntry));
}

// The main scene set's root as the options page's return to the title reaches it.
class RecordingOwner : public eng::MonoBehaviour, public game::MainSceneOwner {
public:
    // Keeps the requested state and changes no scene. The parameter set is ignored.
    void ChangeMainSceneState(int state, std::shared_ptr<game::ParameterSet>) override {
        states.push_back(state);
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return nullptr; }
    void EnqueueTask(game::TaskPtr) override {}
    bool RequestScene(const std::string&) override { return true; }
    std::string TypeName() const override { return "RecordingOwner"; }

    std::vector<int> states;
};

TEST_F(GuideHostPagesTest, TheOptionsPageReturnsToTheTitleFromTheMenu) {
    // The question is a ChoicePopup that the factory supplies, so its prefab is registered at the
    // address from the registry before the factory loads it.
    eng::PrefabCatalog::Register(
        game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ChoicePopup"),
        [](eng::GameObject* root) {
            popup_test::FillChoicePopup(root->AddComponent<game::ChoicePopup>(), true);
        });
    auto* factory = eng::GameObject::CreateUI("UiRoots")->AddComponent<game::PrefabFactory>();
    factory->Blocker = eng::GameObject::CreateUI("Blocker");
    factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
    factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
    eng::Coroutine load = factory->StartCoroutine(factory->Load<game::ChoicePopup>());
    host.RunUntil([&load] { return load.IsFinished(); }, 30);
    auto* owner = eng::GameObject::Create("Main")->AddComponent<RecordingOwner>();
    game::MainSceneOwner::SetCurrent(owner, owner);

    Build({1, 5, 7, 9, 10});
    ASSERT_NE(menu->optionsPage.get(), nullptr);
    menu->Open(true);
    // Two steps down from row 0 (kind 1) pass row 1 (kind 5) and reach row 2 (kind 7), the options
    // command.
    Press(eng::KeyCode::DownArrow);
    Press(eng::KeyCode::DownArrow);
    Press(eng::KeyCode::Return);  // the options command
    menu->Tick();
    ASSERT_EQ(menu->state(), GuideHost::kOptionsPage);
    EXPECT_EQ(menu->optionsPage->state(), game::options::OptionsPage::kSelect);

    Press(eng::KeyCode::Return);  // row 21: the question, on "no"
    game::options::OptionsScreen* screen = menu->optionsPage->options.get();
    ASSERT_TRUE(screen->IsPopupOpen());
    EXPECT_FALSE(menu->AreAllPagesIdle()) << "the menu key does not close the menu over the question";
    // Moves from "no" to the other answer, so that the Return after it confirms the change to the
    // title.
    Press(eng::KeyCode::LeftArrow);
    Press(eng::KeyCode::Return);
    EXPECT_FALSE(screen->IsPopupOpen());
    EXPECT_EQ(owner->states, std::vector<int>{14});
    // The current owner is static state that would outlast this test, so it is cleared for the
    // tests that follow.
    game::MainSceneOwner::SetCurrent(nullptr, nullptr);
}

}  // namespace
