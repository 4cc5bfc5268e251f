/*
 * Checks the list logic shared by the party option pages, from plain helpers on entry vectors up
 * to a complete page driven by clicks. The first group covers NamedEntry lists and the tick of a
 * StatefulListController. The second gives an option item to a character and takes it away, builds
 * the entries an option brings from a source table, and moves a KindAssignScreen between its
 * header and rows. Items are named by id throughout, with 51 as the option item, and the tables
 * and providers a test depends on are put in place before the calls that read them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/RecordTextRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/KindAssignScreen.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/NamedEntryListController.h"
#include "game/menu/party/StatefulListController.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::NamedEntry;
using game::NamedEntryListController;

class OptionListBasesTest : public EntryPanelFixture {};

// The first argument holds the owned ids and the second the ids to list. The result follows the
// order of the second, and an id without a record, such as 999, still takes its place in the list.
TEST_F(OptionListBasesTest, NamedEntriesFollowTheIdsAndAreThereOnlyWhenOwned) {
    const std::vector<NamedEntry> entries = NamedEntryListController::BuildNamedEntries({2}, {1, 2, 999});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].id, 1);
    EXPECT_FALSE(entries[0].present);
    EXPECT_TRUE(entries[1].present);
    EXPECT_FALSE(entries[0].nameText.empty()) << "item 1's name";
    EXPECT_TRUE(entries[2].nameText.empty()) << "no record: empty texts";
    EXPECT_TRUE(entries[2].descriptionText.empty());
}

TEST_F(OptionListBasesTest, ADescriptionShowsOnlyForAPresentEntry) {
    std::vector<NamedEntry> list{{1, true, "A", "first", false}, {2, false, "B", "second", false}};
    auto* label = eng::GameObject::CreateUI("Description")->AddComponent<eng::Text>();
    struct Case {
        std::int32_t index;
        const char* shown;
    };
    // Index 0 is present and 1 is absent. 5 lies past the end of the two entries and -1 before the
    // start; both must empty the label instead of reading the list.
    for (const Case& c : {Case{0, "first"}, Case{1, ""}, Case{5, ""}, Case{-1, ""}}) {
        // Reset on each pass, so an empty text has to come from the call and not from the case
        // before.
        label->set_text("old");
        NamedEntryListController::SetDescriptionText(c.index, list, label);
        EXPECT_EQ(label->text(), c.shown) << c.index;
    }
}

TEST_F(OptionListBasesTest, OnlyTheMarkedEntryIsCurrent) {
    std::vector<NamedEntry> list(3);
    list[0].current = true;
    // The returned pointer refers to the element inside the list, so it stays valid only while the
    // vector is not resized.
    EXPECT_EQ(NamedEntryListController::MarkCurrent(2, list), &list[2]);
    EXPECT_FALSE(list[0].current);
    EXPECT_TRUE(list[2].current);
    // The list has indices 0 to 2, so 3 matches nothing. The old flag is cleared even then, which
    // leaves the list with no current entry.
    EXPECT_EQ(NamedEntryListController::MarkCurrent(3, list), nullptr) << "past the end";
    EXPECT_FALSE(list[2].current) << "every flag cleared";
}

// A page whose first state asks for the second from its update.
class TwoStepPage : public game::StatefulListController {
public:
    // Logs the number of each state as it is entered, so order and repeats both show.
    std::vector<int> entered;

protected:
    void EnterClosed() override { entered.push_back(0); }
    void EnterFirst() override { entered.push_back(1); }
    // Only leaves a request here; the state changes when Tick picks the request up after the
    // handler returns.
    void UpdateFirst() override { pendingState = 2; }
    void EnterSecond() override { entered.push_back(2); }
};

TEST_F(OptionListBasesTest, AHandlersRequestTakesEffectInTheSameTick) {
    auto* page = eng::GameObject::Create("Page")->AddComponent<TwoStepPage>();
    // Before Init a tick must do nothing, not even enter the closed state.
    page->Tick();
    EXPECT_TRUE(page->entered.empty()) << "nothing before Init";
    page->Init();
    page->SetState(1);
    page->Tick();
    EXPECT_EQ(page->state(), 2);
    // The closed state is entered first, then state 1, whose update asks for 2. A single tick
    // after SetState is enough to reach 2, so the page never waits a frame between the two.
    EXPECT_EQ(page->entered, (std::vector<int>{0, 1, 2}));
}

}  // namespace

namespace {

// Dorn, without command 7, takes and gives up the sample's Ember Stone (item 51, an option item).
class OptionPageBaseTest : public EntryPanelFixture {
protected:
    // Removes command 7 from Dorn's records in place and leaves his other commands alone, so its
    // later presence can only come from the page.
    void SetUp() override {
        EntryPanelFixture::SetUp();
        std::erase_if(Dorn().LinkedRecords(),
                      [](const game::MasterRecord* command) { return command->GetId() == 7; });
    }
    // Compares by record id, not by pointer.
    static bool HasCommand(const game::OwnedCharacter& character, std::int32_t id) {
        const auto& commands = character.LinkedRecords();
        return std::any_of(commands.begin(), commands.end(),
                           [id](const game::MasterRecord* command) { return command->GetId() == id; });
    }
    // Looks Dorn up by instance id on each call, so the checks read the state held by the game and
    // not a copy kept by the test.
    game::OwnedCharacter& Dorn() const { return *game::CharacterLookup::Find(InstanceId(panel_test::kDorn)); }
    // Created by the member initialiser, so the page already exists when SetUp begins.
    game::StatefulListController* page =
        eng::GameObject::Create("Page")->AddComponent<game::StatefulListController>();
};

TEST_F(OptionPageBaseTest,
       TakingAnOptionGivesCommandSevenAndGivingItUpTakesItBackUnlessABasicEntryIsComplete) {
    // The limit decides when an entry is complete, so it is installed before the pairs are judged.
    // With a limit of 3, a pair with value 3 is complete and one with value 2 is still learning.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH,
                                             std::make_shared<party_test::LearnLimit>(3));
    // The id held here is the item that ApplyKindToCharacter gives to the character.
    page->kindHolder.id = 51;
    ASSERT_FALSE(HasCommand(Dorn(), 7));
    page->ApplyKindToCharacter(Dorn());
    EXPECT_EQ(Dorn().GetSavedIntB(), 51);
    EXPECT_TRUE(HasCommand(Dorn(), 7));
    // Applying the same option again must not add a second copy of command 7.
    page->ApplyKindToCharacter(Dorn());
    EXPECT_EQ(std::count_if(Dorn().LinkedRecords().begin(), Dorn().LinkedRecords().end(),
                            [](const game::MasterRecord* c) { return c->GetId() == 7; }),
              1)
        << "command 7 once";

    // A complete entry of ability kind 2 (Guard) keeps command 7; one still learning does not.
    Dorn().Pairs().push_back(Entry(2, 3));
    // Giving up clears the saved id to 0 in either case, but takes command 7 away only if no
    // complete entry of the basic kind needs it.
    game::StatefulListController::ResetCharacter(Dorn());
    EXPECT_EQ(Dorn().GetSavedIntB(), 0);
    EXPECT_TRUE(HasCommand(Dorn(), 7));
    // Lowers the same pair from 3 to 2, below the limit. The next reset removes command 7 although
    // the saved id was already 0, so the removal does not depend on an option being held.
    Dorn().Pairs().back()->SetValue(2);
    game::StatefulListController::ResetCharacter(Dorn());
    EXPECT_FALSE(HasCommand(Dorn(), 7));
}

TEST_F(OptionPageBaseTest, AnItemThatIsNoOptionChangesNothing) {
    page->kindHolder.id = 1;  // the Herb Tonic
    // The count is taken before the call, so the check covers the whole command list and not just
    // command 7.
    const std::size_t commands = Dorn().LinkedRecords().size();
    page->ApplyKindToCharacter(Dorn());
    EXPECT_EQ(Dorn().GetSavedIntB(), 0);
    EXPECT_EQ(Dorn().LinkedRecords().size(), commands) << "no command 7 for a refused option";
}

// The option 51's value text is the Herb Tonic's name.
class ValueTexts final : public game::RecordTextRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Returns a message key and not the text itself. Values other than 51 get an empty key.
    std::string GetTextKey(std::int32_t value) const override { return value == 51 ? "item.herb_tonic" : ""; }
};

// The option 51 teaches through a source table named by the game constant: Ember (catalogue 27, ability 7)
// at 3; a row naming a missing catalogue record, a row of another kind, another option's row and a catalogue
// record that is no ability item are left out.
class OptionEntrySourceTest : public EntryPanelFixture {
protected:
    // The tables are written in the constructor, which gtest runs before SetUp, so they are in
    // place when the base set-up starts.
    OptionEntrySourceTest() {
        // As the checks below use them, int01 is the row's kind, int02 the option, int03 the value
        // and int05 the catalogue id. Row 1 (2, 51, 3, 27) is the only one kept for option 51. Row
        // 2 names catalogue 999, row 3 has kind 1, row 4 belongs to option 52 and row 5 points at
        // catalogue 1.
        WriteTable("table75",
                   "id,int01,int02,int03,int04,int05,int06,int07,int08\n"
                   "1,2,51,3,0,27,0,0,0\n2,2,51,5,0,999,0,0,0\n3,1,51,4,0,27,0,0,0\n"
                   "4,2,52,1,0,27,0,0,0\n5,2,51,2,0,1,0,0,0\n");
        // The number must match the table written above, because this constant is how the source
        // table is found.
        WriteTable("game_constant", ConstantsWithEntryTable(75));
    }
};

TEST_F(OptionEntrySourceTest, TheOptionsEntriesComeFromItsSourceRowsAndReuseTheOwnersPair) {
    game::NamedEntry ember;
    ember.id = 51;
    const auto owner = Character(panel_test::kAda);
    // Counted beforehand so that errors logged during set-up do not matter. Exactly one more is
    // expected: the other rows that are left out are skipped without a message.
    const std::size_t errors = console().Count(eng::LogType::Error);
    const auto list = game::StatefulListController::BuildEntryList(*owner, ember);
    EXPECT_EQ(console().Count(eng::LogType::Error), errors + 1) << "the missing catalogue record is named";
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].value, 3);
    ASSERT_NE(list[0].entry->GetFirst(), nullptr);
    EXPECT_EQ(list[0].entry->GetFirst()->GetId(), 7);
    EXPECT_EQ(list[0].entry->GetSecond()->GetId(), 27);
    // Compares the pointers. Each build makes a new pair as long as the owner holds none for this
    // ability.
    EXPECT_EQ(game::StatefulListController::BuildEntryList(*owner, ember)[0].entry == list[0].entry, false)
        << "a fresh pair while the owner has none";

    // The owner's own learned pair for the ability is the one listed.
    auto own = std::make_shared<game::IdPairRecord>(list[0].entry->GetFirst(), list[0].entry->GetSecond(), 5);
    // Has the same two records as the listed pair but its own value, 5. The next build must return
    // this very object, so progress made by the owner is what the list shows.
    owner->Pairs().push_back(own);
    EXPECT_EQ(game::StatefulListController::BuildEntryList(*owner, ember)[0].entry, own);

    game::NamedEntry none;
    // No source row names option 53, so the list is empty.
    none.id = 53;
    EXPECT_TRUE(game::StatefulListController::BuildEntryList(*owner, none).empty());
}

// Goes through one visit to the page: open on the header, install the text provider, click a row,
// click back to the header and decide there. The cursor index is -1 on the header and counts rows
// from 0.
TEST_F(OptionEntrySourceTest, TheOptionPageListsTheEntriesTheOptionBringsAndMovesBetweenHeaderAndRows) {
    eng::GameObject* root = eng::GameObject::CreateUI("OptionPage");
    auto* page = root->AddComponent<game::KindAssignScreen>();
    // Makes a named UI object under the page's root; every part of the page and its rows comes
    // from here.
    const auto part = [root](const char* name) {
        eng::GameObject* made = eng::GameObject::CreateUI(name);
        made->transform()->SetParent(root->transform(), false);
        return made;
    };
    page->header = part("Header")->AddComponent<eng::Text>();
    page->description = part("Description")->AddComponent<eng::Text>();
    page->headerAnchor = part("HeaderAnchor");
    page->headerButton = page->headerAnchor->AddComponent<eng::Button>();
    page->costCaption = part("CostCaption")->AddComponent<eng::Text>();
    page->costText = part("Cost")->AddComponent<eng::Text>();
    page->valueCaption = part("ValueCaption")->AddComponent<eng::Text>();
    page->valueText = part("Value")->AddComponent<eng::Text>();
    page->ruleMark = part("RuleMark");
    // Three rows are built although the option brings one entry, so the test can see the unused
    // rows being switched off.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* rowObject = part("Row");
        auto* row = rowObject->AddComponent<game::KindEntryRow>();
        // Label, text and button sit on the row object itself, while count, value, mark and anchor
        // are objects of their own under the root.
        row->nameLabel = rowObject->AddComponent<game::IconLabelView>();
        row->nameLabel->label = rowObject->AddComponent<eng::Text>();
        row->countText = part("Count")->AddComponent<eng::Text>();
        row->valueText = part("Value")->AddComponent<eng::Text>();
        row->completeMark = part("Complete");
        row->cursorAnchor = part("Anchor");
        row->button = rowObject->AddComponent<eng::Button>();
        page->rows.emplace_back(row);
    }
    eng::GameObject* cursorObject = part("Cursor");
    page->cursor = cursorObject->AddComponent<game::MenuCursor>();
    page->cursor->constraint = cursorObject->AddComponent<eng::PositionConstraint>();
    // Called once all parts are assigned, since the clicks below act through the buttons given
    // above.
    page->Setup();

    game::NamedEntry ember;
    ember.id = 51;
    ember.nameText = "Ember Stone";
    ember.descriptionText = "A warm stone.";
    const auto ada = Character(panel_test::kAda);
    page->Open(ada, game::UserDataManager::Instance().GetCharacters(true), ember);
    EXPECT_EQ(page->ActiveRowCount(), 1);
    EXPECT_FALSE(page->rows[1]->gameObject()->activeSelf());
    // The 3 is the int03 value of the one source row that belongs to option 51.
    EXPECT_EQ(page->rows[0]->countText->text(), "3");
    EXPECT_FALSE(page->rows[0]->nameLabel->label->text().empty());
    EXPECT_EQ(page->cursorIndex(), -1) << "the cursor starts on the header";
    EXPECT_EQ(page->header->text(), "Ember Stone");
    EXPECT_FALSE(page->ruleMark->activeSelf()) << "no rule provider";
    EXPECT_FALSE(page->costText->gameObject()->activeSelf()) << "the option brings no extra entry";
    EXPECT_FALSE(page->valueText->gameObject()->activeSelf()) << "no rule names the option's value text";
    auto texts = std::make_shared<ValueTexts>();
    game::ServiceHub::Instance().InstallProvider(texts);
    // Enters the state again so that the page asks the provider just installed; the value text was
    // hidden before and now appears.
    page->SetState(1);
    EXPECT_TRUE(page->valueText->gameObject()->activeSelf());
    EXPECT_FALSE(page->valueText->text().empty());

    // A single click on a row only moves the cursor there, and the description, cost and cursor
    // constraint follow it.
    page->rows[0]->button->onClick.Invoke();
    EXPECT_EQ(page->cursorIndex(), 0);
    EXPECT_TRUE(page->rows[0]->highlighted());
    EXPECT_NE(page->description->text(), "A warm stone.") << "the entry's own description";
    EXPECT_TRUE(page->costText->gameObject()->activeSelf()) << "the entry's cost";
    EXPECT_EQ(page->cursor->constraint->GetSource(0).sourceTransform.get(),
              page->rows[0]->cursorAnchor->transform());

    // A click on the header moves there first; a second one decides (nobody holds the option: it applies).
    page->headerButton->onClick.Invoke();
    EXPECT_EQ(page->cursorIndex(), -1);
    EXPECT_EQ(page->description->text(), "A warm stone.");
    EXPECT_FALSE(page->rows[0]->highlighted());
    page->headerButton->onClick.Invoke();
    // The second click on the header decides, and this tick lets the page carry the decision out.
    page->Tick();
    // Looked up again by id, so the check reads the character held by the game.
    EXPECT_EQ(game::CharacterLookup::Find(ada->GetId())->GetSavedIntB(), 51);
}

}  // namespace
