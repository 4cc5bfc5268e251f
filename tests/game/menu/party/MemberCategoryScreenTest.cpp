/*
 * Runs the member category screen with its tab row, lists, target panel, option picker and detail
 * page wired together over a sample party. The constructor writes the tables, SetUp fixes the
 * formation and builds the screen, and a test then links categories to a member and shows that
 * member's page. Input arrives as button clicks or direct calls on the panels, and a requested
 * state is read after a frame has run. Results are read from the screen's state, tabs, panels and
 * recorded sounds.
 */
#include "game/menu/party/MemberCategoryScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/apply/SavedCharacterEffect.h"
#include "game/data/hooks/CategoryTabRule.h"
#include "game/data/hooks/CategoryTabRuleProvider.h"
#include "game/data/hooks/MemberFilterProvider.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/PartsPanelView.h"
#include "game/menu/items/PartyMemberRow.h"
#include "game/menu/items/RowListView.h"
#include "game/menu/items/SlideInOption.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/menu/party/CategoryListPanel.h"
#include "game/menu/party/CategoryTabRow.h"
#include "game/menu/party/CharacterStatusPanel.h"
#include "game/menu/party/CharacterStatusView.h"
#include "game/menu/party/EntryListPanel.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/KindCell.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/menu/party/MemberOptionDetail.h"
#include "game/menu/party/MemberOptionDetailView.h"
#include "game/menu/party/MemberOptionPicker.h"
#include "game/menu/party/MemberOptionPickerView.h"
#include "game/menu/party/OptionEntryRow.h"
#include "game/menu/party/OptionListRow.h"
#include "game/menu/party/SlotEntryListPanel.h"
#include "game/menu/party/SlotEntryListView.h"
#include "game/menu/party/UseTargetPanel.h"
#include "game/menu/party/UseTargetPanelView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CommandEffectRules.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace member_category_test {

using game::CategoryTab;
using game::MemberCategoryScreen;
using member_menu_test::Label;
using testing_support::Child;
using CategoryScreen = member_menu_test::Recording<MemberCategoryScreen>;

constexpr int kBrannId = 2;
constexpr int kCelaId = 3;
// Not a character id like the two above: it is compared with the record ids in a member's list.
constexpr int kMendId = 5;

// A member rule that refuses the listed characters.
class RefusingMembers final : public game::MemberFilterProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The first argument is not looked at, so a listed character is refused for any action. An
    // empty list refuses nobody.
    bool AllowsAction(std::int32_t, std::int32_t characterId) const override {
        return std::find(refused.begin(), refused.end(), characterId) == refused.end();
    }
    // Public so a test can change the list while the rule is installed.
    std::vector<std::int32_t> refused;
};

// A tab rule hiding the member arrows on one category.
class FormationOrder final : public game::PlayModeProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // With this answer the page marks follow the member shown; without a provider they stay as the
    // opening left them.
    bool UsesFormationRoster() const override { return true; }
};

class HidingArrows final : public game::CategoryTabRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // One id alone is refused, so with hidden at 19 category 12 keeps its arrows. Left at 0 it
    // hides them for no category that the tests link.
    bool ShowArrows(std::int32_t categoryId) const override { return categoryId != hidden; }
    std::int32_t hidden = 0;
};

// The screen with every panel over the sample party (all four in the formation, in their order). The
// category kind table knows kinds 1, 2 and 4; the command table adds 18 (kind 7, never a tab), 31 (shown as
// 7, the learned list: Magic's entries) and 19 (kind 4: the entry list).
class MemberCategoryScreenTest : public MemberMenuFixture {
protected:
    // gtest constructs the fixture before it calls SetUp, so the tables are on disk before the
    // set-up code runs.
    MemberCategoryScreenTest() {
        WriteTable("table87",
                   "header\n"
                   "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                   "2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                   "4,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
        // The sample's own commands are kept and three lines are appended, so Magic and the other
        // sample categories can still be linked.
        std::string commands = master_test::ReadFile(copy.root() / "master" / "command.csv");
        commands += party_test::Line<game::CommandRecord>({{0, 18}, {7, 7}}, {{0, "command.magic"}}) + "\n";
        commands += party_test::Line<game::CommandRecord>({{0, 31}, {7, 2}}, {{0, "command.magic"}}) + "\n";
        commands += party_test::Line<game::CommandRecord>({{0, 19}, {7, 4}}, {{0, "command.arts"}}) + "\n";
        WriteTable("command", commands);
    }

    void SetUp() override {
        MemberMenuFixture::SetUp();
        game::SavedCharacterEffect::Install();
        game::UserDataManager& store = game::UserDataManager::Instance();
        // Emptied first so that the formation holds exactly these four in this order; the arrow
        // tests count on Ada, Brann, Cela, Dorn.
        store.Formation().clear();
        // An entry stores the instance id, not the character id, hence the conversion through
        // InstanceId.
        for (int id : {panel_test::kAda, kBrannId, kCelaId, panel_test::kDorn})
            store.Formation().push_back(std::make_shared<game::FormationEntry>(
                std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, InstanceId(id)})));
        // MakeTargets gives the panel a parent for its rows but no rows; the builder registered
        // here under the panel's key is what makes them.
        game::items::MenuPartMaker::Instance().Register(game::UseTargetPanel::kRowKey,
                                                        game::items::MenuFramePrefabs::BuildPartyMemberRow);
        eng::GameObject* root = eng::GameObject::CreateUI("Screen");
        screen = root->AddComponent<CategoryScreen>();
        screen->previousButton = Child(root, "Previous")->AddComponent<eng::Button>();
        screen->nextButton = Child(root, "Next")->AddComponent<eng::Button>();
        screen->tabView = MakeTabView(root);
        screen->header = MakeHeader(root);
        auto* slots = Child(root, "Slots")->AddComponent<game::SlotEntryListPanel>();
        slots->view = MakeView<game::SlotEntryListView>();
        screen->slotPanel = slots;
        auto* entries = Child(root, "Entries")->AddComponent<game::EntryListPanel>();
        entries->view = MakeView<game::EntryListView>();
        screen->entryPanel = entries;
        screen->targetPanel = MakeTargets(root);
        screen->extraPanel = MakePicker(root);
        screen->extraDetailPanel = MakeDetail(root);
        screen->memberMarks = MakeMarks(root);
        // Counts requests to leave instead of closing anything, so a test can tell one request
        // from two.
        screen->AddLeaveRequestedHandler([this] { ++left; });
        // Opened after the panels are in place and before a member is chosen; a test picks one
        // with ShowMember.
        screen->Open();
    }

    // Five page marks, more than the party needs.
    static game::items::RowListView* MakeMarks(eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Marks");
        auto* group = object->AddComponent<game::items::RowGroup>();
        for (int i = 0; i < 5; ++i)
            group->rows.emplace_back(Child(object, "Mark")->AddComponent<eng::Image>());
        auto* marks = object->AddComponent<game::items::RowListView>();
        marks->group = group;
        return marks;
    }
    // Per mark: hidden, dim or active.
    std::string Marks() const {
        std::string shown;
        // The inactive check comes first, so a hidden mark gives '-' whatever its colour. A shown
        // mark is 'A' at alpha 1 exactly and 'd' at any other alpha: with three members and the
        // first current the string is "Add--".
        for (const auto& mark : screen->memberMarks->group->rows)
            shown += !mark->gameObject()->activeSelf() ? '-' : mark->color().a == 1.0f ? 'A' : 'd';
        return shown;
    }

    game::CategoryListPanel* MakeTabView(eng::GameObject* parent) {
        auto* panel = Child(parent, "Tabs")->AddComponent<game::CategoryListPanel>();
        eng::GameObject* root = panel->gameObject();
        // Rows and guides are added in step, so tab row i and guide i come from the same round.
        for (int i = 0; i < 4; ++i) {
            auto* row = Child(root, "Row")->AddComponent<game::CategoryTabRow>();
            row->caption.graphic = Child(row->gameObject(), "Graphic")->AddComponent<eng::Image>();
            row->caption.text = Child(row->gameObject(), "Text")->AddComponent<eng::Text>();
            row->caption.button = row->gameObject()->AddComponent<eng::Button>();
            row->caption.extra = Child(row->gameObject(), "Marker");
            panel->tabRows.emplace_back(row);
            auto* guide = Child(root, "Guide")->AddComponent<game::items::PartsPanel>();
            guide->view = game::items::PartsPanelView::BuildTree(guide->gameObject());
            panel->partsPanels.emplace_back(guide);
        }
        auto* list = Child(root, "Options")->AddComponent<game::items::SlideInPanel>();
        list->opener = Child(list->gameObject(), "Title")->AddComponent<eng::Button>();
        list->openerLabel = Child(list->gameObject(), "TitleLabel")->AddComponent<eng::Text>();
        list->listParent = Child(list->gameObject(), "List");
        // The template hangs beside the list parent and not in it, so it is not counted among the
        // options placed there.
        eng::GameObject* rowObject = Child(list->gameObject(), "Template");
        auto* option = rowObject->AddComponent<game::items::SlideInOption>();
        option->button = rowObject->AddComponent<eng::Button>();
        option->label = Child(rowObject, "Label")->AddComponent<eng::Text>();
        list->optionTemplate = rowObject;
        panel->optionPanel = list;
        panel->optionButton.idle = Child(root, "Idle");
        panel->optionButton.element = dynamic_cast<eng::RectTransform*>(Child(root, "Anchor")->transform());
        panel->backButton = Child(root, "Back")->AddComponent<eng::Button>();
        return panel;
    }
    static game::CharacterStatusPanel* MakeHeader(eng::GameObject* parent) {
        eng::GameObject* root = Child(parent, "Header");
        auto* panel = root->AddComponent<game::CharacterStatusPanel>();
        auto* view = Child(root, "View")->AddComponent<game::CharacterStatusView>();
        // Fourteen separate text objects, reached through the addresses of the view's fields. A
        // text left out would stay a null reference in the header.
        for (auto* text :
             {&view->subText, &view->nameText, &view->levelCaption, &view->levelValue, &view->hpCaption,
              &view->hpSeparator, &view->hpCurrent, &view->hpMax, &view->mpCaption, &view->mpSeparator,
              &view->mpCurrent, &view->mpMax, &view->classText, &view->kindText})
            *text = Child(root, "Text")->AddComponent<eng::Text>();
        panel->view = view;
        return panel;
    }
    static game::UseTargetPanel* MakeTargets(eng::GameObject* parent) {
        eng::GameObject* root = Child(parent, "Targets");
        auto* panel = root->AddComponent<game::UseTargetPanel>();
        auto* view = Child(root, "View")->AddComponent<game::UseTargetPanelView>();
        view->allButton = Child(view->gameObject(), "All")->AddComponent<eng::Button>();
        view->allCaption = Child(view->allButton->gameObject(), "Caption")->AddComponent<eng::Text>();
        view->rowParent = Child(view->gameObject(), "Rows");
        for (auto* text : {&view->guideText, &view->costCaption, &view->costText})
            *text = Child(view->gameObject(), "Text")->AddComponent<eng::Text>();
        panel->view = view;
        panel->nameLabel = Label(root, "Name");
        panel->descriptionText = Label(root, "Description");
        // The lambda captures nothing, so the panel can call it long after this function has
        // returned. It builds a cursor with a constraint but without a graphic, unlike the
        // picker's cursor below.
        panel->cursorFactory = [](eng::GameObject* cursorParent) {
            eng::GameObject* object = Child(cursorParent, "Cursor");
            auto* cursor = object->AddComponent<game::MenuCursor>();
            cursor->constraint = object->AddComponent<eng::PositionConstraint>();
            return cursor;
        };
        return panel;
    }
    static game::MemberOptionPicker* MakePicker(eng::GameObject* parent) {
        eng::GameObject* root = Child(parent, "Picker");
        auto* picker = root->AddComponent<game::MemberOptionPicker>();
        auto* view = root->AddComponent<game::MemberOptionPickerView>();
        game::RecyclingListView* scroll = list_test::MakeList(8, 2, 1);
        scroll->gameObject()->transform()->SetParent(root->transform(), false);
        // The rows already exist; each gets a KindCell for its parts and an OptionListRow that
        // points at that cell, on the same object as the button and animator.
        for (const auto& rect : scroll->rows) {
            eng::GameObject* rowObject = rect->gameObject();
            auto* cell = rowObject->AddComponent<game::KindCell>();
            eng::GameObject* labelObject = Child(rowObject, "Name");
            cell->nameLabel = labelObject->AddComponent<game::IconLabelView>();
            cell->nameLabel->label = labelObject->AddComponent<eng::Text>();
            cell->usableMark = Child(rowObject, "Usable");
            cell->heldMark = Child(rowObject, "Held");
            cell->button = rowObject->AddComponent<eng::Button>();
            cell->anchor = Child(rowObject, "Anchor");
            auto* row = rowObject->AddComponent<game::OptionListRow>();
            row->view = cell;
            row->animator = rowObject->AddComponent<eng::Animator>();
        }
        view->scroll = scroll;
        view->description = Label(root, "Description");
        view->decideLabel = Label(root, "Decide");
        view->decideButton = view->decideLabel->gameObject()->AddComponent<eng::Button>();
        view->costCaption = Label(root, "CostCaption");
        view->costNumber = Label(root, "Cost");
        picker->view = view;
        eng::GameObject* cursorObject = Child(root, "Cursor");
        picker->cursor = cursorObject->AddComponent<game::MenuCursor>();
        picker->cursor->constraint = cursorObject->AddComponent<eng::PositionConstraint>();
        picker->cursor->graphic = Child(cursorObject, "Graphic")->AddComponent<eng::Image>();
        return picker;
    }
    static game::MemberOptionDetail* MakeDetail(eng::GameObject* parent) {
        eng::GameObject* root = Child(parent, "Detail");
        auto* page = root->AddComponent<game::MemberOptionDetail>();
        auto* view = root->AddComponent<game::MemberOptionDetailView>();
        // Must run before the action button is made, since that button is put on the object of
        // actionLabel.
        for (auto* text : {&view->nameLabel, &view->captionA, &view->captionB, &view->captionC, &view->valueA,
                           &view->valueB, &view->valueC, &view->description, &view->actionLabel,
                           &view->costCaption, &view->costNumber})
            *text = Label(root, "Text");
        view->actionButton = view->actionLabel->gameObject()->AddComponent<eng::Button>();
        // Anchor, button and animator are one object here, so what is done to the title's object
        // reaches all three.
        view->titleAnchor = Child(root, "Title");
        view->titleButton = view->titleAnchor->AddComponent<eng::Button>();
        view->titleAnimator = view->titleAnchor->AddComponent<eng::Animator>();
        view->heldMarker = Child(root, "Held");
        view->usableMarker = Child(root, "Usable");
        view->rowCursorParent = Child(root, "RowCursors");
        // Three rows, each with an OptionEntryRow that points at a KindEntryRow on the same
        // object. The label and its text share that object too; progress, rate, mark and anchor
        // are children.
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* rowObject = Child(root, "Row");
            auto* row = rowObject->AddComponent<game::OptionEntryRow>();
            auto* parts = rowObject->AddComponent<game::KindEntryRow>();
            parts->nameLabel = rowObject->AddComponent<game::IconLabelView>();
            parts->nameLabel->label = rowObject->AddComponent<eng::Text>();
            parts->valueText = Label(rowObject, "Progress");
            parts->countText = Label(rowObject, "Rate");
            parts->completeMark = Child(rowObject, "Learned");
            parts->cursorAnchor = Child(rowObject, "Anchor");
            parts->button = rowObject->AddComponent<eng::Button>();
            row->view = parts;
            row->animator = rowObject->AddComponent<eng::Animator>();
            view->rows.emplace_back(row);
        }
        page->view = view;
        return page;
    }

    // Replaces a stored member's categories with exactly these, in this order. The page does not
    // see the change until its tabs are built again, so call it before ShowMember or follow it
    // with a member event.
    static void Link(int characterId, const std::vector<int>& categories) {
        game::OwnedCharacter* stored = game::CharacterLookup::Find(InstanceId(characterId));
        stored->LinkedRecords().clear();
        // An id must be in the command table; 18, 19 and 31 are there through the lines the
        // constructor appends.
        for (int id : categories)
            stored->LinkedRecords().push_back(game::MasterData::Instance()->Get<game::CommandRecord>(id));
    }
    // Finds the index that memberPosition expects, which follows the party order and not the
    // character id.
    static std::int32_t PositionOf(int characterId) {
        const game::UserDataManager& store = game::UserDataManager::Instance();
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(store.GetPartyEntries().size()); ++i)
            if (const auto member = store.GetPartyCharacterAt(i);
                member && member->GetCharacterId() == characterId)
                return i;
        // A failure is recorded but the function still returns 0, so the calling test goes on with
        // the first position.
        ADD_FAILURE() << "no party member " << characterId;
        return 0;
    }
    std::vector<std::int32_t> TabIds() const {
        std::vector<std::int32_t> ids;
        // The extra tab is listed as 0 and its record is not read; a category tab gives the id of
        // its record, so {0, 12} means the extra tab before category 12.
        for (const CategoryTab& tab : screen->tabs())
            ids.push_back(tab.kind == CategoryTab::kExtra ? 0 : tab.record->GetId());
        return ids;
    }
    // Shows the member's page and lets the requested state take effect.
    void ShowMember(int characterId) {
        // The position is set first, because activating the screen is what builds the page for a
        // newly chosen member.
        screen->memberPosition = PositionOf(characterId);
        screen->SetActive(true);
        Frames(1);
    }
    void Enter(std::int32_t state) {
        screen->SetRequestedState(state);
        Frames(1);
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_EQ(screen->state(), state);
    }
    // Dereferenced without a check, so the id must belong to a stored member.
    static game::OwnedCharacter& Stored(int characterId) {
        return *game::CharacterLookup::Find(InstanceId(characterId));
    }
    static std::int32_t Hp(int characterId) {
        return Character(characterId)->GetParameters()->GetCurrentHp();
    }
    static std::int32_t Mp(int characterId) {
        return Character(characterId)->GetParameters()->GetCurrentMp();
    }
    std::vector<std::int32_t> SlotIds() const {
        std::vector<std::int32_t> ids;
        // An empty slot becomes 0 rather than being dropped, so the positions in the result match
        // those in the panel.
        for (const auto& entry : screen->slotPanel->entries)
            ids.push_back(entry != nullptr && entry->GetFirst() != nullptr ? entry->GetFirst()->GetId() : 0);
        return ids;
    }

    CategoryScreen* screen = nullptr;
    int left = 0;
};

TEST_F(MemberCategoryScreenTest, TabsSkipKindSevenShowThirtyOneAsSevenAndPutTheExtraTabFirst) {
    // The linked order is kept: of 12, 18, 31, 19, 11 the kinds of 18 and 11 are dropped and 31
    // appears as 7, which leaves 12, 7, 19.
    Link(panel_test::kAda, {12, 18, 31, 19, 11});
    ShowMember(panel_test::kAda);
    EXPECT_EQ(TabIds(), (std::vector<std::int32_t>{12, 7, 19}))
        << "18 is of kind 7, 11 of a kind no row names";
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kList);

    game::UserDataManager::Instance().OptionSourceIds() = {1};
    EXPECT_EQ(MemberCategoryScreen::BuildTabs(Stored(panel_test::kAda)).front().kind, CategoryTab::kExtra);
    // The source ids are still {1}, so the member's own lists alone take the extra tab away.
    InstallOwnLists();
    EXPECT_EQ(MemberCategoryScreen::BuildTabs(Stored(panel_test::kAda)).front().kind, CategoryTab::kCategory)
        << "a member with lists of its own has no extra tab";
}

TEST_F(MemberCategoryScreenTest, AMemberWithoutUsableCategoriesShowsAnEmptyTabRowOnTabZero) {
    // Both linked categories are dropped, so the index stays 0 over an empty list; it is no proof
    // that tab 0 exists.
    Link(panel_test::kAda, {18, 11});
    ShowMember(panel_test::kAda);
    EXPECT_TRUE(screen->tabs().empty());
    EXPECT_EQ(screen->tabIndex(), 0);
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kList);
    EXPECT_FALSE(screen->slotPanel->gameObject()->activeSelf());
    EXPECT_FALSE(screen->entryPanel->gameObject()->activeSelf());
}

TEST_F(MemberCategoryScreenTest, ARememberedTabPastTheRebuiltListFallsBackToTheFirst) {
    game::ConfigManager::Instance().SetSwitch2(true);
    // The tabs are 12, 7 and 19, so index 2 is 19, a command of kind 4.
    Link(panel_test::kAda, {12, 31, 19});
    ShowMember(panel_test::kAda);
    screen->tabView->OnTabClicked(2);
    EXPECT_EQ(screen->tabIndex(), 2);
    EXPECT_TRUE(screen->entryPanel->gameObject()->activeSelf())
        << "a category of kind 4 lists in the entry list";
    EXPECT_FALSE(screen->slotPanel->gameObject()->activeSelf());

    // The same position again rebuilds the page, and the index comes from memory. After the links
    // shrink to {12}, the remembered 2 is past a list of one and the index becomes 0.
    screen->OnMemberEvent(screen->memberPosition);
    EXPECT_EQ(screen->tabIndex(), 2) << "remembered for the member";
    Link(panel_test::kAda, {12});
    screen->OnMemberEvent(screen->memberPosition);
    EXPECT_EQ(screen->tabIndex(), 0);
    EXPECT_EQ(TabIds(), (std::vector<std::int32_t>{12}));
}

TEST_F(MemberCategoryScreenTest, CancelStepsBackByStateAndLeavesFromTheListsOnce) {
    Link(panel_test::kDorn, {31});
    ShowMember(panel_test::kDorn);
    // Each pair is a state and the one that cancel leads to. Enter puts the screen into the first
    // by request, so the pairs do not depend on each other.
    const std::vector<std::pair<std::int32_t, std::int32_t>> steps{
        {MemberCategoryScreen::kSecondPick, MemberCategoryScreen::kFirstPick},
        {MemberCategoryScreen::kFirstPick, MemberCategoryScreen::kList},
        {MemberCategoryScreen::kOptions, MemberCategoryScreen::kList},
        {MemberCategoryScreen::kTarget, MemberCategoryScreen::kList}};
    for (const auto& [from, to] : steps) {
        Enter(from);
        EXPECT_TRUE(screen->OnCancel()) << from;
        Frames(1);
        EXPECT_EQ(screen->state(), to) << from;
    }
    EXPECT_EQ(left, 0);
    // The last pair ended in kList, so this cancel is the first to reach the leave handler.
    EXPECT_TRUE(screen->OnCancel());
    EXPECT_EQ(left, 1) << "cancel in the list leaves";
    Enter(MemberCategoryScreen::kIdle);
    EXPECT_FALSE(screen->OnCancel()) << "idle takes no cancel";
    EXPECT_EQ(left, 1);
}

TEST_F(MemberCategoryScreenTest, TheExtraTabRefusesADecideWithoutAnOptionAndCancelLeavesFromIt) {
    game::UserDataManager::Instance().OptionSourceIds() = {1};
    Link(panel_test::kAda, {12});
    ShowMember(panel_test::kAda);
    ASSERT_EQ(TabIds(), (std::vector<std::int32_t>{0, 12}));
    screen->tabView->OnTabClicked(0);
    Frames(1);
    ASSERT_EQ(screen->state(), MemberCategoryScreen::kExtra);
    EXPECT_TRUE(screen->extraPanel->gameObject()->activeSelf());

    // Nothing is chosen in an empty list: refused, the list stays.
    game::UserDataManager::Instance().OptionSourceIds().clear();
    // The panel keeps its own entries, so they are cleared along with the source ids; otherwise an
    // option could still be chosen.
    screen->extraPanel->entries.clear();
    // Emptied here so that the last sound read below was played by the refusals.
    screen->played.clear();
    screen->extraPanel->decideCallback();
    Frames(1);
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kExtra);
    // The detail asked for with no option chosen goes back as well.
    Enter(MemberCategoryScreen::kExtra);
    screen->SetRequestedState(MemberCategoryScreen::kExtraDetail);
    // Two frames, one for the requested detail and one for the way back to the extra tab.
    Frames(2);
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kExtra);
    EXPECT_EQ(screen->played.back(), 4);
    EXPECT_TRUE(screen->OnCancel());
    EXPECT_EQ(left, 1);
}

TEST_F(MemberCategoryScreenTest, RearrangingPicksTwoEntriesAndTheSameEntryTwiceChangesNothing) {
    // Dorn's learned list of category 7: his learn entries.
    game::OwnedCharacter& dorn = Stored(panel_test::kDorn);
    // Category 31 lists under id 7, so the member's pairs are stored under that category to give
    // the page something to rearrange.
    dorn.PairGroups()[Category(7)] = dorn.Pairs();
    Link(panel_test::kDorn, {31});
    ShowMember(panel_test::kDorn);
    ASSERT_EQ(TabIds(), (std::vector<std::int32_t>{7}));
    ASSERT_GE(screen->slotPanel->entries.size(), 2u);
    screen->tabView->onTabFlag(true);
    ASSERT_EQ(screen->state(), MemberCategoryScreen::kOptions);
    screen->tabView->onTabValue(game::CategoryListPanel::kRearrangeKind);
    Frames(1);
    ASSERT_EQ(screen->state(), MemberCategoryScreen::kFirstPick);
    const std::vector<std::int32_t> before = SlotIds();

    // Held as a copy, so the later clicks name the same entry even if the panel's list is filled
    // anew.
    const auto first = screen->slotPanel->entries[0];
    screen->slotPanel->OnRowClicked(first);
    Frames(1);
    ASSERT_EQ(screen->state(), MemberCategoryScreen::kSecondPick);
    EXPECT_EQ(screen->pickedEntry(), first);
    screen->slotPanel->OnRowClicked(first);
    Frames(1);
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kFirstPick);
    EXPECT_EQ(SlotIds(), before) << "the same entry twice";

    screen->slotPanel->OnRowClicked(screen->slotPanel->entries[0]);
    Frames(1);
    screen->slotPanel->OnRowClicked(screen->slotPanel->entries[1]);
    Frames(1);
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kFirstPick);
    // From a, b, c the expected order is b, a, c: the two picked change places and the others
    // stay.
    std::vector<std::int32_t> swapped = before;
    std::swap(swapped[0], swapped[1]);
    EXPECT_EQ(SlotIds(), swapped);
}

TEST_F(MemberCategoryScreenTest, ShowingTheSameMemberAgainKeepsTheStateAnotherRebuilds) {
    Link(panel_test::kDorn, {31});
    Link(panel_test::kAda, {12});
    ShowMember(panel_test::kDorn);
    // A state other than kList is needed, because kList is also what a rebuilt page shows.
    Enter(MemberCategoryScreen::kOptions);
    screen->SetActive(false);
    EXPECT_FALSE(screen->nextButton->gameObject()->activeSelf());
    screen->SetActive(true);
    Frames(1);
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kOptions);
    EXPECT_TRUE(screen->nextButton->gameObject()->activeSelf());

    // The position changes while the screen is inactive, so activating it meets another member and
    // builds the page from the start.
    screen->SetActive(false);
    ShowMember(panel_test::kAda);
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kList);
    EXPECT_EQ(TabIds(), (std::vector<std::int32_t>{12}));
}

TEST_F(MemberCategoryScreenTest, TheArrowsStepToAllowedMembersAndStayWhenEveryOtherIsRefused) {
    ShowMember(panel_test::kAda);
    // The test keeps its own pointer to the installed rule, so changing refused later changes what
    // the hub's rule answers.
    auto rule = std::make_shared<RefusingMembers>();
    rule->refused = {kBrannId};
    game::ServiceHub::Instance().InstallProvider(rule);
    // No frame is run after the click, so member and state must be right when it returns.
    screen->nextButton->Click();
    EXPECT_EQ(screen->CurrentMember()->GetCharacterId(), kCelaId) << "Brann is passed over";
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kList) << "rebuilt at once";
    screen->previousButton->Click();
    EXPECT_EQ(screen->CurrentMember()->GetCharacterId(), panel_test::kAda);

    rule->refused = {kBrannId, kCelaId, panel_test::kDorn};
    screen->played.clear();
    screen->nextButton->Click();
    EXPECT_EQ(screen->CurrentMember()->GetCharacterId(), panel_test::kAda);
    // The sounds of one click on next: the list was cleared just before, and previous is clicked
    // after the check.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4, 2}));
    screen->previousButton->Click();
    EXPECT_EQ(screen->CurrentMember()->GetCharacterId(), panel_test::kAda);
}

TEST_F(MemberCategoryScreenTest, InFormationOrderTheMarksFollowTheCurrentMember) {
    game::UserDataManager& store = game::UserDataManager::Instance();
    store.Formation().pop_back();
    // Characters outside the formation are made inactive, Dorn among them, which leaves three
    // members for the marks.
    for (const auto& character : store.Characters())
        if (!store.IsInFormation(character->GetId()))
            character->SetActive(false);
    // Outside formation order the marks stay as the opening left them.
    ShowMember(panel_test::kAda);
    screen->nextButton->Click();
    EXPECT_EQ(Marks(), "AAAAA");

    game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookB, std::make_shared<FormationOrder>());
    screen->OnMemberEvent(0);
    EXPECT_EQ(Marks(), "Add--") << "three members, the first active";
    screen->nextButton->Click();
    EXPECT_EQ(Marks(), "dAd--");
    screen->previousButton->Click();
    // From index 1 the first click goes to 0 and the second wraps to 2.
    screen->previousButton->Click();
    EXPECT_EQ(Marks(), "ddA--") << "back past the first to the last";
    // The members now take positions 0 to 2, so 3 matches no mark and the string from the wrap
    // stays.
    screen->OnMemberEvent(3);
    EXPECT_EQ(Marks(), "ddA--") << "a key past the marks colours none";
}

TEST_F(MemberCategoryScreenTest, TheTabRuleHidesTheArrowsForItsCategory) {
    Link(panel_test::kAda, {12, 19});
    auto rule = std::make_shared<HidingArrows>();
    rule->hidden = 19;
    game::ServiceHub::Instance().InstallProvider(rule);
    // Category 12 is tab 0 and 19 is tab 1, so the arrows show until the tab of 19 is clicked.
    ShowMember(panel_test::kAda);
    EXPECT_TRUE(screen->nextButton->gameObject()->activeSelf());
    screen->tabView->OnTabClicked(1);
    EXPECT_FALSE(screen->nextButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->previousButton->gameObject()->activeSelf());
}

TEST_F(MemberCategoryScreenTest, CelasMendFromHerAbilitiesHealsAHurtAdaAndAFullAdaIsRefused) {
    // Mend restores 30 HP (effect set 9, kind 1): Ada lacks exactly that.
    constexpr std::int32_t kMendAmount = 30;
    const std::int32_t fullHp = Character(panel_test::kAda)->GetParameters()->GetMaxHp();
    // Hurt by exactly the amount Mend gives, so one use reaches the maximum and the second use
    // meets full HP.
    Stored(panel_test::kAda).GetParameters()->SetCurrentHp(fullHp - kMendAmount);
    ShowMember(kCelaId);
    ASSERT_FALSE(screen->tabs().empty());
    ASSERT_EQ(screen->tabs()[0].record->GetId(), panel_test::kMagic) << "her abilities: the sample's Magic";
    const std::int32_t cost = game::CommandEffectRules::CostOf(*Character(kCelaId), kMendId);
    // A cost of 0 would make the later MP checks hold without anything being paid.
    ASSERT_GT(cost, 0);
    const std::int32_t mpBefore = Mp(kCelaId);

    // Mend decided in her list, then Ada's row clicked in the target panel.
    const auto useOnAda = [&] {
        const auto& listed = screen->slotPanel->entries;
        // The list can hold empty slots, so entry and record are checked before the id is read.
        const auto mend = std::find_if(listed.begin(), listed.end(), [](const auto& entry) {
            return entry != nullptr && entry->GetFirst() != nullptr && entry->GetFirst()->GetId() == kMendId;
        });
        ASSERT_NE(mend, listed.end());
        // On the first call the screen is in the list and Mend has to be chosen; on the second the
        // target panel is still open, so the choice is skipped.
        if (screen->state() == MemberCategoryScreen::kList) {
            screen->slotPanel->Select(static_cast<std::int32_t>(mend - listed.begin()), 0);
            screen->slotPanel->Decide();
            Frames(1);
        }
        ASSERT_EQ(screen->state(), MemberCategoryScreen::kTarget);
        const auto& rows = screen->targetPanel->rows();
        const auto ada = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
            return row->character() != nullptr && row->character()->GetCharacterId() == panel_test::kAda;
        });
        ASSERT_NE(ada, rows.end());
        (*ada)->OnClick();
    };
    useOnAda();
    EXPECT_EQ(Mp(kCelaId), mpBefore - cost);
    EXPECT_EQ(Hp(panel_test::kAda), fullHp) << "raised by Mend's 30";
    EXPECT_EQ(screen->header->character()->GetParameters()->GetCurrentMp(), mpBefore - cost)
        << "the header shows what the use cost";
    EXPECT_EQ(screen->state(), MemberCategoryScreen::kTarget) << "she can pay again: the targets stay";

    // Full HP: the same use plays 4 and changes nothing.
    const std::size_t refusals = Sounds(4);
    useOnAda();
    EXPECT_EQ(Sounds(4), refusals + 1);
    EXPECT_EQ(Mp(kCelaId), mpBefore - cost);
    EXPECT_EQ(Hp(panel_test::kAda), fullHp);
}

}  // namespace member_category_test
