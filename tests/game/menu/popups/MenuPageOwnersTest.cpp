#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordHolder.h"
#include "game/data/master/RecordPredicates.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/popups/MenuHostPage.h"
#include "game/menu/popups/MenuListPage.h"
#include "game/menu/popups/MenuPageHost.h"
#include "game/menu/popups/RecordSelectPanel.h"
#include "game/menu/popups/RecordUseScreen.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::MenuHostPage;
using game::MenuPageHost;
using game::RecordSelectPanel;
using game::RecordUseScreen;

class MenuPageOwnersTest : public save_flow_test::SaveFlowFixture {
protected:
    void TearDown() override { game::BuildVariantHolder::Instance().Install(nullptr); }
    void LoadTextPanelAsPage() {
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/GroupedTitleTextPanel",
                                     [](eng::GameObject* root) { root->AddComponent<MenuHostPage>(); });
        game::AssetLoader* loader = game::AssetLoader::Instance().get();
        const std::string name =
            game::NameMapTable::Instance().GetName<eng::GameObject>("ui_popup", "GroupedTitleTextPanel");
        ASSERT_FALSE(name.empty());
        loader->TryLoadByName<eng::GameObject>("ui_popup", name, false);
        ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoadedByName("ui_popup", name); }, 10));
    }
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }
};

// A page the sample's asset-name table names (the popup group's text panel) stands in for a menu page.
TEST_F(MenuPageOwnersTest, AHostWaitsForAMadePageButWritesAnEmptyEntryAtOnceForAMissingOne) {
    LoadTextPanelAsPage();

    eng::GameObject* root = eng::GameObject::CreateUI("Host");
    auto* pageHost = root->AddComponent<MenuPageHost>();
    pageHost->pageGroup = "ui_popup";
    pageHost->pageParent = root;
    pageHost->pageSuffix = "Panel";
    pageHost->kindKeys = {{2, "GroupedTitleText"}, {3, "NoSuchPage"}};

    // Kind 3's prefab is missing: the entry is written at once, empty, and the key is named.
    eng::Routine missing = pageHost->LoadPageRoutine(3);
    EXPECT_FALSE(missing.MoveNext());
    ASSERT_EQ(pageHost->pages.count(3), 1u);
    EXPECT_EQ(pageHost->pages[3].get(), nullptr);
    EXPECT_TRUE(LogHas("the page ui_popup/NoSuchPagePanel is not loaded"));

    // The fixed loader makes kind 2's page and waits until it reports ready, then stores it under entry 0.
    pageHost->StartCoroutine(pageHost->LoadFixedPageRoutine());
    Frames(3);
    EXPECT_EQ(pageHost->pages.count(0), 0u);
    MenuHostPage* page = root->GetComponentInChildren<MenuHostPage>(true);
    ASSERT_NE(page, nullptr);
    page->MarkReady();
    Frames(2);
    ASSERT_EQ(pageHost->pages.count(0), 1u);
    EXPECT_EQ(pageHost->pages[0].get(), page->gameObject());
}

class SixthVariant final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 6; }
};

// The keyed loader takes the single page's key, and in build variant 6 the variant's key.
TEST_F(MenuPageOwnersTest, TheKeyedLoaderUsesTheVariantsKeyInVariantSix) {
    LoadTextPanelAsPage();
    eng::GameObject* root = eng::GameObject::CreateUI("Host");
    auto* pageHost = root->AddComponent<MenuPageHost>();
    pageHost->pageGroup = "ui_popup";
    pageHost->singlePageKey = "NoSuchPage";
    pageHost->variantPageKey = "GroupedTitleTextPanel";

    eng::Routine plain = pageHost->LoadKeyedPageRoutine(root, 7);
    EXPECT_FALSE(plain.MoveNext());
    EXPECT_EQ(pageHost->pages[7].get(), nullptr);
    EXPECT_TRUE(LogHas("the page ui_popup/NoSuchPage is not loaded"));

    game::BuildVariantHolder::Instance().Install(std::make_unique<SixthVariant>());
    pageHost->StartCoroutine(pageHost->LoadKeyedPageRoutine(root, 7));
    Frames(1);
    MenuHostPage* page = root->GetComponentInChildren<MenuHostPage>(true);
    ASSERT_NE(page, nullptr);
    page->MarkReady();
    Frames(2);
    EXPECT_EQ(pageHost->pages[7].get(), page->gameObject());
}

// The scroll routine acts in the same frame when the row is shown, else after scrolling the item to the top.
TEST_F(MenuPageOwnersTest, TheListScrollActsAtOnceWhenTheRowIsShown) {
    game::RecyclingListView* list = list_test::MakeList(9, 4, 1);
    list->scrollRect->set_verticalNormalizedPosition(1.0f);
    list->Initialize(20, [](std::int32_t, eng::GameObject*) {});
    auto* page = list->gameObject()->AddComponent<game::MenuListPage>();
    page->list = list;
    int done = 0;
    ASSERT_NE(list->GetRowById(1), nullptr);
    eng::Routine shown = page->ScrollToRowRoutine(1, [&done] { ++done; });
    EXPECT_FALSE(shown.MoveNext());
    EXPECT_EQ(done, 1);

    ASSERT_EQ(list->GetRowById(15), nullptr);
    eng::Routine far = page->ScrollToRowRoutine(15, [&done] { ++done; });
    EXPECT_TRUE(far.MoveNext());
    EXPECT_EQ(done, 1);
    EXPECT_NE(list->GetRowById(15), nullptr);
    EXPECT_FALSE(far.MoveNext());
    EXPECT_EQ(done, 2);
}

// An owner whose sounds are kept in place of played.
template <class Owner>
class SoundRecording : public Owner {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};
using RecordingSelectPanel = SoundRecording<RecordSelectPanel>;
using RecordingUseScreen = SoundRecording<RecordUseScreen>;

TEST_F(MenuPageOwnersTest, TheSelectPanelIgnoresIdZeroAndItsToggleSwitchesTheDescription) {
    eng::GameObject* root = eng::GameObject::CreateUI("Select");
    auto* panel = root->AddComponent<RecordingSelectPanel>();
    panel->decideButton = root->AddComponent<eng::Button>();
    eng::GameObject* toggle = eng::GameObject::CreateUI("Toggle");
    toggle->transform()->SetParent(root->transform(), false);
    panel->detailButton = toggle->AddComponent<game::LabeledButton>();
    panel->detailButton->button = toggle->AddComponent<eng::Button>();
    panel->detailIcon = toggle->transform();
    panel->description = root->AddComponent<eng::Text>();
    panel->textsOf = [](std::int32_t id) -> std::optional<RecordSelectPanel::RecordTexts> {
        if (id == 5)
            return RecordSelectPanel::RecordTexts{"A herb.", "Heals 30."};
        if (id == 6)
            return RecordSelectPanel::RecordTexts{"A stone.", "  \t"};
        return std::nullopt;
    };
    panel->entryIds = {0, 5, 6, 9};
    std::vector<std::int32_t> decided;
    eng::Routine setup = panel->SetupRoutine([&decided](std::int32_t id) { decided.push_back(id); }, 4);
    EXPECT_TRUE(setup.MoveNext());
    EXPECT_FALSE(setup.MoveNext());
    EXPECT_EQ(panel->kind(), 4);

    panel->cursorIndex = 0;
    panel->decideButton->Click();
    EXPECT_TRUE(decided.empty());
    panel->cursorIndex = 1;
    panel->decideButton->Click();
    EXPECT_EQ(decided, std::vector<std::int32_t>{5});

    struct Step {
        std::int32_t cursor;
        bool shown;
        const char* text;
        float angle;
    };
    for (const Step& step : {Step{1, true, "Heals 30.", 180.0f}, Step{1, false, "A herb.", 0.0f},
                             Step{2, true, "A stone.", 180.0f}, Step{3, false, "", 0.0f}}) {
        SCOPED_TRACE(step.text);
        panel->cursorIndex = step.cursor;
        panel->detailButton->button->Click();
        EXPECT_EQ(panel->detailShown(), step.shown);
        EXPECT_EQ(panel->description->text(), step.text);
        EXPECT_NEAR(panel->detailIcon->localRotation().eulerAngles().z, step.angle, 0.01f);
    }
    EXPECT_EQ(panel->sounds, (std::vector<std::int32_t>{2, 2, 2, 2}));
}

// The set-up resets the view and the list, makes the kind's element on the field actor and the cursor on its
// parent, both hidden; a kind whose element is missing is named. Without its own texts the toggle reads the
// content table.
TEST_F(MenuPageOwnersTest, TheSelectPanelsSetUpMakesItsCursorAndItsKindsElementHidden) {
    LoadTextPanelAsPage();
    cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
    struct Case {
        std::int32_t kind;
        bool elementMade;
    };
    for (const Case& c : {Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.kind);
        eng::GameObject* root = eng::GameObject::CreateUI("Select");
        auto* panel = root->AddComponent<RecordingSelectPanel>();
        panel->decideButton = root->AddComponent<eng::Button>();
        panel->description = root->AddComponent<eng::Text>();
        panel->labels = {eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>()};
        panel->labels[0]->set_text("stale");
        panel->parts = {eng::GameObject::CreateUI("Part")};
        panel->parts[0]->SetActive(false);
        panel->cursorParent = eng::GameObject::CreateUI("CursorParent");
        panel->fieldActor = eng::GameObject::CreateUI("FieldActor");
        panel->elementGroup = "ui_popup";
        panel->kindKeys = {{4, "GroupedTitleText"}, {5, "NoSuchElement"}};
        panel->elementSuffix = "Panel";
        panel->entryIds = {2, 0};
        panel->cursorIndex = 1;
        std::vector<std::int32_t> decided;

        eng::Routine setup =
            panel->SetupRoutine([&decided](std::int32_t id) { decided.push_back(id); }, c.kind);
        EXPECT_TRUE(setup.MoveNext());
        EXPECT_EQ(panel->labels[0]->text(), "");
        EXPECT_TRUE(panel->parts[0]->activeSelf());
        EXPECT_EQ(panel->cursorIndex, 0);
        EXPECT_EQ(panel->cursor(), nullptr) << "the cursor comes a frame later";
        ASSERT_EQ(panel->elements().size(), c.elementMade ? 1u : 0u);
        if (c.elementMade) {
            EXPECT_EQ(panel->elements()[0]->transform()->parent(), panel->fieldActor->transform());
            EXPECT_FALSE(panel->elements()[0]->activeSelf());
        } else {
            EXPECT_TRUE(LogHas("RecordSelectPanel: the element ui_popup/NoSuchElementPanel is not loaded"));
        }
        EXPECT_FALSE(setup.MoveNext());
        ASSERT_NE(panel->cursor(), nullptr);
        EXPECT_EQ(panel->cursor()->transform()->parent(), panel->cursorParent->transform());
        EXPECT_FALSE(panel->cursor()->gameObject()->activeSelf());

        panel->rowPicked(3);
        panel->decideButton->Click();
        EXPECT_EQ(decided, (std::vector<std::int32_t>{3, 2}));
    }

    // The content table's texts: record 2 as an owned item describes itself; an id of no record shows
    // nothing.
    const auto item =
        game::PartyRules::CreateOwnedItem(game::MasterData::Instance()->Get<game::ContentRecord>(2), 0);
    ASSERT_NE(item, nullptr);
    const auto texts = RecordSelectPanel::ContentTexts(2);
    ASSERT_TRUE(texts.has_value());
    EXPECT_FALSE(texts->description.empty());
    EXPECT_EQ(texts->description, item->GetDescription());
    EXPECT_EQ(texts->extra, item->GetParameterText());
    EXPECT_FALSE(RecordSelectPanel::ContentTexts(99999).has_value());
}

TEST_F(MenuPageOwnersTest, AChosenEntryAsksForTheStateOfItsKindOrIsRefused) {
    eng::GameObject* root = eng::GameObject::CreateUI("Use");
    auto* screen = root->AddComponent<RecordingUseScreen>();
    screen->firstPopup = eng::GameObject::CreateUI("First");
    screen->secondPopup = eng::GameObject::CreateUI("Second");
    screen->entries = {{11, 1}, {12, RecordUseScreen::kAreaKind}, {13, 1}};
    screen->usable = [](const RecordUseScreen::Entry& entry) { return entry.recordId != 13; };
    bool variant = false;
    screen->variantRule = [&variant] { return variant; };

    struct Case {
        std::int32_t id;
        bool variant;
        std::int32_t state;
        std::int32_t sound;
    };
    // Starting from state 2 each time; a refused or unknown entry leaves the request as it was.
    for (const Case& c : {Case{11, false, 6, 2}, Case{12, false, 9, 2}, Case{12, true, 4, 2},
                          Case{13, false, 2, 4}, Case{99, false, 2, 4}}) {
        SCOPED_TRACE(c.id);
        screen->requestedState = 2;
        screen->sounds.clear();
        variant = c.variant;
        screen->OnEntryChosen(c.id);
        EXPECT_EQ(screen->selectedId, c.id);
        EXPECT_EQ(screen->requestedState, c.state);
        EXPECT_EQ(screen->sounds, std::vector<std::int32_t>{c.sound});
    }

    screen->OnCountPopupBack();
    EXPECT_FALSE(screen->firstPopup->activeSelf());
    EXPECT_EQ(screen->requestedState, 3);
    screen->OnFirstPopupBack();
    EXPECT_EQ(screen->requestedState, 2);
    variant = true;
    screen->OnSecondPopupBack();
    EXPECT_FALSE(screen->secondPopup->activeSelf());
    EXPECT_EQ(screen->requestedState, 4);
    EXPECT_EQ(screen->sounds.back(), RecordUseScreen::kBackSound);
}

TEST_F(MenuPageOwnersTest, ASecondListEntryIsTakenOnlyWhenEnabled) {
    eng::GameObject* root = eng::GameObject::CreateUI("Use");
    auto* screen = root->AddComponent<RecordingUseScreen>();
    screen->secondEntries = {{0, 1}, {21, 1}, {22, 1}};

    struct Case {
        const char* name;
        bool withRule;
        std::int32_t id;
        bool taken;
    };
    // Without a rule of its own the screen asks the game rules: an entry naming no record is refused.
    for (const Case& c : {Case{"default, record", false, 21, true}, Case{"default, id 0", false, 0, false},
                          Case{"unknown id", false, 99, false}, Case{"rule refuses", true, 22, false},
                          Case{"rule accepts", true, 21, true}}) {
        SCOPED_TRACE(c.name);
        screen->enabled = nullptr;
        if (c.withRule)
            screen->enabled = [](const RecordUseScreen::Entry& entry) { return entry.recordId != 22; };
        screen->requestedState = 2;
        screen->selectedId = 5;
        screen->secondPanelFlag = true;
        screen->sounds.clear();
        screen->OnSecondEntryChosen(c.id);
        EXPECT_EQ(screen->sounds, std::vector<std::int32_t>{c.taken ? 2 : 4});
        EXPECT_EQ(screen->requestedState, c.taken ? 7 : 2);
        EXPECT_EQ(screen->selectedId, c.taken ? c.id : 5);
        EXPECT_EQ(screen->secondPanelFlag, !c.taken);
    }
}

// The apply and count handlers run the selected entry's rules; a refusing rule changes nothing.
TEST_F(MenuPageOwnersTest, TheApplyAndCountHandlersMoveOnOnlyWhenTheSelectedEntrysRuleAccepts) {
    eng::GameObject* root = eng::GameObject::CreateUI("Use");
    auto* screen = root->AddComponent<RecordingUseScreen>();
    screen->firstPopup = eng::GameObject::CreateUI("First");
    screen->entries = {{11, 1}};
    screen->secondEntries = {{21, RecordUseScreen::kAreaKind}};
    screen->areaValueA = 3;
    screen->areaValueB = 8;
    bool variant = false;
    bool accept = true;
    std::vector<std::string> calls;
    screen->variantRule = [&variant] { return variant; };
    screen->firstApply = [&](const RecordUseScreen::Entry& entry, std::int32_t value) {
        calls.push_back("first " + std::to_string(entry.recordId) + " " + std::to_string(value));
        return accept;
    };
    screen->areaApply = [&](const RecordUseScreen::Entry& entry, std::int32_t a, std::int32_t b) {
        calls.push_back("area " + std::to_string(entry.recordId) + " " + std::to_string(a) + " " +
                        std::to_string(b));
        return accept;
    };
    screen->countRule = [&](const RecordUseScreen::Entry& entry, std::int32_t count) {
        calls.push_back("count " + std::to_string(entry.recordId) + " " + std::to_string(count));
        return accept;
    };

    enum class Handler { kFirst, kSecond, kCount };
    struct Case {
        const char* name;
        Handler handler;
        std::int32_t selected;
        bool variant;
        bool accept;
        const char* call;
        std::int32_t state;  // from 5; 5 when nothing moves on
        bool popupHidden;
    };
    for (const Case& c : {
             Case{"first applied", Handler::kFirst, 11, false, true, "first 11 4", 2, true},
             Case{"first refused", Handler::kFirst, 11, false, false, "first 11 4", 5, false},
             Case{"second, plain", Handler::kSecond, 11, false, true, "first 11 1", 2, false},
             Case{"second, area", Handler::kSecond, 21, true, true, "area 21 3 8", 2, false},
             Case{"second refused", Handler::kSecond, 21, true, false, "area 21 3 8", 5, false},
             Case{"count applied", Handler::kCount, 11, false, true, "count 11 4", 3, true},
             Case{"count refused", Handler::kCount, 11, false, false, "count 11 4", 5, false},
             Case{"nothing selected", Handler::kFirst, 77, false, true, "", 5, false},
         }) {
        SCOPED_TRACE(c.name);
        screen->selectedId = c.selected;
        screen->requestedState = 5;
        screen->firstPopup->SetActive(true);
        screen->sounds.clear();
        calls.clear();
        variant = c.variant;
        accept = c.accept;
        if (c.handler == Handler::kFirst)
            screen->OnFirstApply(4);
        else if (c.handler == Handler::kSecond)
            screen->OnSecondApply();
        else
            screen->OnCount(4);
        EXPECT_EQ(calls, std::string(c.call).empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.call});
        const bool movedOn = c.state != 5;
        EXPECT_EQ(screen->requestedState, c.state);
        EXPECT_EQ(screen->sounds, movedOn ? std::vector<std::int32_t>{RecordUseScreen::kAppliedSound}
                                          : std::vector<std::int32_t>{});
        EXPECT_EQ(screen->firstPopup->activeSelf(), !c.popupHidden);
    }
    EXPECT_TRUE(LogHas("no entry holds the selected record 77"));
}

TEST_F(MenuPageOwnersTest, ForwardersAndSelectorsAnswerFromTheirCapture) {
    eng::GameObject* root = eng::GameObject::CreateUI("Use");
    auto* screen = root->AddComponent<RecordingUseScreen>();
    std::vector<std::int32_t> shown;
    screen->showDetail = [&shown](std::int32_t id) { shown.push_back(id); };
    const RecordUseScreen::Entry entry{328, 1};
    screen->ForwardToDetail(7);
    screen->ForwardEntryToDetail(&entry);
    screen->ForwardEntryToDetail(nullptr);
    EXPECT_EQ(shown, (std::vector<std::int32_t>{7, 328, 0}));

    EXPECT_TRUE(RecordUseScreen::HasRecordId(328)(entry));
    EXPECT_FALSE(RecordUseScreen::LacksRecordId(328)(entry));
    EXPECT_TRUE(RecordUseScreen::LacksRecordId(1)(entry));

    game::CharacterSaveBlock block;
    block.CharacterId = 328;
    const game::OwnedCharacter character(std::move(block));
    EXPECT_TRUE(RecordUseScreen::EntryIsCharacter(&entry)(character));
    EXPECT_FALSE(RecordUseScreen::EntryIsCharacter(nullptr)(character));
    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 328}});
    game::RecordHolder offer;
    offer.Init(content.get(), 1, "Herb", "", 10, 0, 0);
    EXPECT_TRUE(RecordUseScreen::EntryIsOffer(&entry)(offer));
    const RecordUseScreen::Entry none{0, 0};
    EXPECT_FALSE(RecordUseScreen::EntryIsOffer(nullptr)(game::RecordHolder{})) << "no entry, no match";
    EXPECT_TRUE(RecordUseScreen::EntryIsOffer(&none)(game::RecordHolder{}));

    const auto named = master_test::MakeRecord<game::ContentRecord>({{0, 1}}, {{0, "herb"}});
    EXPECT_TRUE(game::RecordPredicates::String0Is("herb")(named.get()));
    EXPECT_FALSE(game::RecordPredicates::String0Is("stone")(named.get()));
    EXPECT_FALSE(game::RecordPredicates::String0Is("")(nullptr));
}

TEST_F(MenuPageOwnersTest, AValueForwarderRunsItsActionWithItsValueAndTheSoundFormPlaysFirst) {
    eng::GameObject* root = eng::GameObject::CreateUI("Select");
    auto* panel = root->AddComponent<RecordingSelectPanel>();
    std::vector<std::int32_t> values;
    const auto action = [&](std::int32_t value) {
        values.push_back(value);
        panel->sounds.push_back(-value);  // the order of sound and action, in one list
    };
    const std::function<void()> plain = panel->ValueForwarder(action, 3, false);
    const std::function<void()> sounding = panel->ValueForwarder(action, 4, true);
    plain();
    sounding();
    EXPECT_EQ(values, (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(panel->sounds, (std::vector<std::int32_t>{-3, 2, -4}));
    eng::Object::DestroyImmediate(root);
    sounding();
    EXPECT_EQ(values.size(), 2u) << "a destroyed panel forwards nothing";
}

}  // namespace
