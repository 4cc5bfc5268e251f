/*
 * Exercises a pager that shows an item's parameter page and then pages of the jobs that can take
 * it, along with its indicator, help window and parameter rows. The fixture builds the widget tree
 * by hand, registers the parts for member pages and installs a rule provider that turns the
 * parameter page on. Most tests call Show, press turn keys and read pages, triggers, sounds and
 * texts back. Master data, rules and owned items sit in shared instances, so rules must be set
 * before the Show that is to use them. Some tests skip the pager and feed the panel or its static
 * helpers hand-made records.
 */
#include "game/menu/owned/ItemDetailPager.h"
#include "game/menu/owned/ItemParameterPanel.h"
#include "game/menu/owned/MenuHelpWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/EquipParameterPane.h"
#include "game/menu/items/EquipmentRuleFixtures.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/InputAction.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace {

using eng::KeyCode;
using game::owned::DetailItem;
using game::owned::ItemDetailPager;
using Ids = std::vector<std::int32_t>;
using Names = std::vector<std::string>;

// Keeps the sound ids in order, so a test can compare a whole run of key presses, and an empty
// list proves that a key was ignored.
class RecordingPager : public ItemDetailPager {
public:
    Ids played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The hub's member order.
class Order final : public game::CharacterRulesProvider {
public:
    std::vector<std::int32_t> ids;
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> OrderIds() const override { return ids; }
};

// The sample's four jobs known, Ada in the party; the pager with a parameter page of two value rows, the
// three property rows, a linked row and two icon rows, and member pages made from registered parts.
class ItemDetailPagerTest : public slot_list_test::SlotListFixture {
protected:
    static constexpr std::int32_t kSword = 11;  // type flags 1: the warden only
    static constexpr std::int32_t kVest = 14;   // type flags 4: jobs 1 to 4
    static constexpr std::int32_t kCharm = 17;  // an attachment without type flags

    void SetUp() override {
        // The base runs first, because the lines below already read user data and master data.
        SlotListFixture::SetUp();
        auto& jobs = game::UserDataManager::Instance().KnownJobs();
        // Emptied first, so that exactly jobs 1 to 4 are known, in ascending order. An order other
        // than that in the captions must then come from the pager.
        jobs.clear();
        for (std::int32_t id = 1; id <= 4; ++id)
            jobs.push_back(game::MasterData::Instance()->Get<game::Table23Record>(id));
        auto& parts = game::items::MenuPartMaker::Instance();
        // Both parts are registered before the first Show, which builds the member pages from
        // them. The Animator sits on the page's root, where the page turn sets its slide triggers.
        parts.Register(ItemDetailPager::kEntryPageKey, [](eng::GameObject* root) {
            auto* page = root->AddComponent<game::items::MemberCardPage>();
            page->owner = root;
            root->AddComponent<eng::Animator>();
        });
        parts.Register(game::items::MemberCardPage::kCardKey, [](eng::GameObject* root) {
            auto* card = root->AddComponent<game::items::MemberCard>();
            // Captions reads this text back, so it is how the tests see which job a card stands
            // for.
            card->nameText = popup_test::Child(root, "Name")->AddComponent<eng::Text>();
            card->face = popup_test::Child(root, "Face")->AddComponent<eng::Image>();
        });

        eng::GameObject* root = eng::GameObject::CreateUI("Detail");
        pager = root->AddComponent<RecordingPager>();
        pager->emptyPageMessage = popup_test::Child(root, "EmptyPage");
        pager->emptyPageMessage->AddComponent<eng::Text>();
        pager->pageContainer = popup_test::Child(root, "Pages");
        eng::GameObject* panelObject = popup_test::Child(root, "Parameters");
        panel = panelObject->AddComponent<game::owned::ItemParameterPanel>();
        panel->animator = panelObject->AddComponent<eng::Animator>();
        auto* rows = panelObject->AddComponent<game::items::EquipParameterRows>();
        // The order matters to the tests: kind 10 is parameterRows[0] and kind 13 is
        // parameterRows[1].
        for (std::int32_t type : {10, 13}) {
            auto* row =
                popup_test::Child(panelObject, "Value")->AddComponent<game::items::EquipParameterRow>();
            row->type = type;
            row->valueText = popup_test::Child(row->gameObject(), "Number")->AddComponent<eng::Text>();
            rows->parameterRows.emplace_back(row);
        }
        // The types start at 1 and the list at 0, so flagRows[2] is the row of type 3.
        for (std::int32_t type : {1, 2, 3}) {
            auto* row = popup_test::Child(panelObject, "Flag")->AddComponent<game::items::EquipFlagRow>();
            row->type = type;
            rows->flagRows.emplace_back(row);
        }
        auto* linked =
            popup_test::Child(panelObject, "Linked")->AddComponent<game::items::EquipProviderRow>();
        linked->nameText = popup_test::Child(linked->gameObject(), "Name")->AddComponent<eng::Text>();
        linked->valueText = popup_test::Child(linked->gameObject(), "Value")->AddComponent<eng::Text>();
        rows->providerRows.emplace_back(linked);
        for (std::int32_t type : {1, 2}) {
            auto* row = popup_test::Child(panelObject, "Icons")->AddComponent<game::items::EquipIconRow>();
            row->type = type;
            // The icon numbers are out of order on purpose of the lookup: IsLit is asked for the
            // number, so icon 5 must be found although it is second in the list. No image is
            // attached; the tests read only the lit state.
            for (std::int32_t index : {1, 5, 3})
                row->icons.push_back({index, nullptr, false});
            rows->iconRows.emplace_back(row);
        }
        panel->rows = rows;
        pager->parameterPanel = panel;
        eng::GameObject* indicatorObject = popup_test::Child(root, "Indicator");
        indicator = indicatorObject->AddComponent<game::lists::PageIndicator>();
        indicator->currentText = popup_test::Child(indicatorObject, "Current")->AddComponent<eng::Text>();
        indicator->totalText = popup_test::Child(indicatorObject, "Total")->AddComponent<eng::Text>();
        pager->indicator = indicator;
        eng::GameObject* helpObject = popup_test::Child(root, "Help");
        help = helpObject->AddComponent<game::owned::MenuHelpWindow>();
        help->helpText = popup_test::Child(helpObject, "Text")->AddComponent<eng::Text>();
        help->frame = popup_test::Child(helpObject, "Frame");
        // Setup comes once the parts are wired, and the two callbacks are set before a test can
        // call Show.
        pager->Setup(help);
        pager->closeCallback = [this] { ++closed; };
        pager->detailCallback = [this](bool detail) { details.push_back(detail); };
        // Kept in a member so that a test can change the rules after SetUp. The parameter page is
        // on from here; tests that want it off clear the flag before they call Show.
        variant = equipment_rules_test::InstallVariant();
        variant->parameterPage = true;
    }
    // The tap is set for the coming frame and a single tick reads it. That starts a page turn but
    // does not finish it: the turn then runs on through frames alone, without further ticks.
    void Press(KeyCode key) {
        Frames(1);
        script->Tap(key, Next());
        Frames(1);
        pager->Tick();
    }
    // A turn key, then frames until the turn has ended.
    void Turn(KeyCode key) {
        Press(key);
        // The limit of 20 frames keeps a turn that never ends from hanging the test; the assert
        // then reports how many are still running.
        for (int i = 0; i < 20 && pager->turnsRunning() > 0; ++i)
            Frames(1);
        ASSERT_EQ(pager->turnsRunning(), 0);
    }
    // Gives "1/2" for the first of two pages, and a bare "/" when both numbers are empty.
    std::string Indicator() const {
        return indicator->currentText->text() + "/" + indicator->totalText->text();
    }
    // Id and kind together name the item: kind 2 goes with equipment, 3 with attachments such as
    // the charm, 1 with the potion. Adding the piece to the party is a separate step that the
    // tests do themselves where an owned piece is needed.
    static DetailItem Item(std::int32_t id, std::int32_t kind) {
        DetailItem item;
        item.id = id;
        item.kind = kind;
        item.name = "Piece";
        item.description = "A piece.";
        item.count = 1;
        return item;
    }
    static DetailItem Charm() { return Item(kCharm, 3); }
    // Every member page's entry captions, page by page.
    std::vector<Names> Captions() const {
        // The outer list follows the pages and the inner one the cards, so one comparison covers
        // both paging and order. The parameter page is not among them.
        std::vector<Names> pages;
        for (const auto& page : pager->entryPages()) {
            Names names;
            for (const auto& card : page->cards())
                names.push_back(card->nameText->text());
            pages.push_back(names);
        }
        return pages;
    }
    // Built from the job's record and the message table, so the expected captions follow the
    // sample's texts.
    static std::string JobName(std::int32_t id) {
        return game::MessageTable::Instance()->Get(
            game::MasterData::Instance()->Get<game::Table23Record>(id)->GetString0(), true);
    }

    RecordingPager* pager = nullptr;
    game::owned::ItemParameterPanel* panel = nullptr;
    game::lists::PageIndicator* indicator = nullptr;
    game::owned::MenuHelpWindow* help = nullptr;
    std::shared_ptr<equipment_rules_test::EquipmentVariant> variant;
    int closed = 0;
    std::vector<bool> details;
};

TEST_F(ItemDetailPagerTest, AnItemListingNobodyShowsTheParameterPageAndOneEmptyPageAndTurnsBothWays) {
    // The charm has no type flags, so no job is listed. With the parameter page on, one empty
    // member page still follows it, which makes 2 pages.
    pager->Show(Charm(), false);
    EXPECT_EQ(pager->pageCount(), 2);
    EXPECT_TRUE(pager->indicatorShown());
    EXPECT_TRUE(pager->parameterPageShown());
    EXPECT_FALSE(pager->emptyMessageShown()) << "page 0 is the parameter page";
    EXPECT_EQ(Indicator(), "1/2");

    Turn(KeyCode::Alpha3);  // forward
    EXPECT_EQ(pager->pageIndex(), 1);
    EXPECT_FALSE(pager->parameterPageShown());
    EXPECT_TRUE(pager->emptyMessageShown()) << "the empty member page";
    EXPECT_EQ(pager->emptyPageMessage->GetComponent<eng::Text>()->text(),
              game::MessageTable::Instance()->Get(
                  game::MessageKeys::At(game::MessageKeys::ItemDetailEmptyPage), true));
    EXPECT_FALSE(pager->emptyPageMessage->GetComponent<eng::Text>()->text().empty());
    EXPECT_EQ(Indicator(), "2/2");
    Turn(KeyCode::Alpha3);
    EXPECT_EQ(pager->pageIndex(), 0) << "forward from the final page wraps to 0";
    Turn(KeyCode::Alpha2);  // backward
    EXPECT_EQ(pager->pageIndex(), 1) << "backward from 0 wraps to the final page";
    // One sound for each of the three turns, the same in both directions and for a wrap.
    EXPECT_EQ(pager->played, (Ids{2, 2, 2}));
}

TEST_F(ItemDetailPagerTest, APageTurnSlidesTheOldPageOutBeforeTheNewOneComesIn) {
    game::PartyRules::AddItemById(kVest, 1);
    pager->Show(Item(kVest, 2), false);
    ASSERT_EQ(pager->pageCount(), 2);
    // Show has already built the member page, so its animator can be fetched before the turn that
    // brings the page in.
    eng::Animator* entryAnimator = pager->entryPages()[0]->gameObject()->GetComponent<eng::Animator>();
    // Press and not Turn, to stop in the middle: the old page has its trigger, while the index has
    // not moved yet.
    Press(KeyCode::Alpha3);
    EXPECT_TRUE(panel->animator->IsTriggerSet(eng::Animator::StringToHash("OutForward")));
    EXPECT_EQ(pager->pageIndex(), 0) << "the page changes once the old page has left";
    for (int i = 0; i < 20 && pager->turnsRunning() > 0; ++i)
        Frames(1);
    EXPECT_EQ(pager->turnsRunning(), 0);
    EXPECT_EQ(pager->pageIndex(), 1);
    EXPECT_TRUE(entryAnimator->IsTriggerSet(eng::Animator::StringToHash("InForward")));
    EXPECT_TRUE(entryAnimator->IsTriggerSet(eng::Animator::StringToHash("Settle")));
}

TEST_F(ItemDetailPagerTest, ASecondTurnKeyWhileAPageTurnsIsIgnored) {
    pager->Show(Charm(), false);
    ASSERT_EQ(pager->pageCount(), 2);
    Press(KeyCode::Alpha3);
    ASSERT_EQ(pager->turnsRunning(), 1);
    // This press falls into the running turn. Had it been taken or queued, two forward steps over
    // two pages would end at index 0 and leave two sounds.
    Press(KeyCode::Alpha3);
    EXPECT_EQ(pager->turnsRunning(), 1) << "no second turn starts";
    for (int i = 0; i < 20 && pager->turnsRunning() > 0; ++i)
        Frames(1);
    EXPECT_EQ(pager->pageIndex(), 1) << "two presses in one turn's frames move one page";
    EXPECT_EQ(pager->played, (Ids{2}));
    Turn(KeyCode::Alpha3);
    EXPECT_EQ(pager->pageIndex(), 0) << "once the turn has ended the key turns again";
}

TEST_F(ItemDetailPagerTest, TheIndicatorsSetupShowsTheSecondAndFourthDecorationsTheNumbersAndTheSeparator) {
    // The fixture leaves the decorations and the separator unset, so this test supplies them
    // itself.
    for (auto& decoration : indicator->decorations)
        decoration = popup_test::Child(indicator->gameObject(), "Decoration");
    indicator->separatorText =
        popup_test::Child(indicator->gameObject(), "Separator")->AddComponent<eng::Text>();
    // Seven flags in a fixed order: the four decorations, then the current number, the total and
    // the separator.
    const auto shown = [this] {
        std::vector<bool> parts;
        for (const auto& decoration : indicator->decorations)
            parts.push_back(decoration->activeSelf());
        for (const eng::Text* text :
             {indicator->currentText.get(), indicator->totalText.get(), indicator->separatorText.get()})
            parts.push_back(text->gameObject()->activeSelf());
        return parts;
    };
    // Numbers are set before Setup, so that there is something for it to empty.
    indicator->SetPages(3, 4);
    indicator->Setup();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true, true, true, true}));
    EXPECT_EQ(
        indicator->separatorText->text(),
        game::MessageTable::Instance()->Get(game::MessageKeys::At(game::MessageKeys::ValueSeparator), true));
    EXPECT_FALSE(indicator->separatorText->text().empty());
    EXPECT_EQ(Indicator(), "/") << "the numbers are emptied until the pager sets them";

    // Decoration numbers start at 1, so 1 shows decorations[0]. The 5 lies past the fourth and has
    // to be tolerated.
    indicator->ShowDecoration(1);
    indicator->ShowDecoration(5);
    EXPECT_TRUE(indicator->decorations[0]->activeSelf());
    indicator->Clear();
    // Clear hides the seven parts together, including the decoration just shown, and empties the
    // separator's text as well.
    EXPECT_EQ(shown(), std::vector<bool>(7, false));
    EXPECT_EQ(indicator->separatorText->text(), "");
}

TEST_F(ItemDetailPagerTest, MemberPagesListTheKnownJobsTheTypeFlagsMarkInTheHubsOrder) {
    game::PartyRules::AddItemById(kSword, 1);
    game::PartyRules::AddItemById(kVest, 1);
    // Captions come from the job records here, so each listed job has one whether or not a
    // character holds it.
    variant->namesFromRecords = true;
    struct Case {
        std::int32_t item;
        bool rule;
        std::int32_t perPage;
        std::vector<Names> captions;
        std::int32_t pages;
    };
    // The order below names 3 and 1. Jobs 2 and 4 are missing from it and come first, in ascending
    // order; then 3 and 1 follow as the order has them.
    const Names all{JobName(2), JobName(4), JobName(3), JobName(1)};
    auto rules = equipment_rules_test::Install<equipment_rules_test::CardRules>();
    equipment_rules_test::Install<Order>()->ids = {3, 1};
    // The sword marks job 1, so it fills one page. The vest marks four jobs: 3 per page splits
    // them into 3 and 1, two pages without the parameter page, while 4 or 12 per page needs one
    // page and the parameter page makes it two. The case with 4 checks that an exact fit adds no
    // empty page.
    for (const Case& c :
         {Case{kSword, false, 12, {{JobName(1)}}, 1}, Case{kVest, true, 12, {all}, 2},
          Case{kVest, false, 3, {{all[0], all[1], all[2]}, {all[3]}}, 2}, Case{kVest, true, 4, {all}, 2}}) {
        SCOPED_TRACE(testing::Message()
                     << "item " << c.item << ", rule " << c.rule << ", per page " << c.perPage);
        // Rule and page size change before Show, which builds the pages anew. One pager serves the
        // four cases, so cards left from the case before would show up in the captions.
        variant->parameterPage = c.rule;
        rules->entriesPerPage = c.perPage;
        pager->Show(Item(c.item, 2), false);
        EXPECT_EQ(Captions(), c.captions) << "ids out of the order first, then in the order's";
        EXPECT_EQ(pager->pageCount(), c.pages);
        // A single page needs no indicator.
        EXPECT_EQ(pager->indicatorShown(), c.pages > 1);
        EXPECT_EQ(pager->parameterPageShown(), c.rule);
    }
}

TEST_F(ItemDetailPagerTest, CaptionsFromGivenNamesNeedAShownMemberOfThatJob) {
    game::PartyRules::AddItemById(kVest, 1);
    const auto active = game::UserDataManager::Instance().GetCharacters(false);
    ASSERT_FALSE(active.empty());
    // Read from the data, so the expected captions below do not depend on a fixed job number for
    // Ada.
    const std::int32_t adaJob = active.front()->GetProgressId();
    auto context = std::make_shared<game::RunContext>();
    // Another list stands first, so the pager has to find the icon list by its name and not by its
    // place. That list has two names, which shows that entries do not take them in turn.
    context->namedNameLists = {{"Other", {"x"}}, {ItemDetailPager::kIconListName, {"job_icon", "second"}}};
    game::SharedContext::Instance().SetCurrent(context);
    auto rules = equipment_rules_test::Install<equipment_rules_test::CardRules>();
    // A job needs both the item's type flag and this rule: the vest marks 1 to 4, the rule refuses
    // 3, and 1, 2 and 4 are left.
    rules->listed = [](std::int32_t id) { return id != 3; };
    pager->Show(Item(kVest, 2), false);
    ASSERT_EQ(pager->entryPages().size(), 1u);
    // No order is installed in this test, so the jobs stay in ascending order. A job that is not
    // Ada's keeps its card but gets an empty caption.
    Names expected;
    for (std::int32_t job : {1, 2, 4})
        expected.push_back(job == adaJob ? "Ada" : "");
    EXPECT_EQ(Captions(), std::vector<Names>{expected}) << "job 3 is not listed; only Ada lends her name";
    const auto entries = pager->BuildEntryLists();
    ASSERT_TRUE(entries.has_value());
    for (const auto& entry : entries->front()) {
        EXPECT_EQ(entry.spriteName, "job_icon") << "the icon list's first name for every entry";
        EXPECT_TRUE(entry.canEquip);
    }

    // This rule only decides who may lend a name. The three cards stay, as the listing does not
    // depend on it.
    rules->joins = [](std::int32_t) { return false; };
    pager->Show(Item(kVest, 2), false);
    EXPECT_EQ(Captions(), (std::vector<Names>{{"", "", ""}})) << "no shown member: empty captions";
}

TEST_F(ItemDetailPagerTest, WithoutTheParameterPageAnItemListingNobodyHasNoPageAndDoesNotTurn) {
    variant->parameterPage = false;
    // With neither a parameter page nor a listed job there are 0 pages. The empty message shows
    // all the same, and the turn key must do nothing: no sound and no turn.
    pager->Show(Charm(), false);
    EXPECT_EQ(pager->pageCount(), 0);
    EXPECT_FALSE(pager->indicatorShown());
    EXPECT_TRUE(pager->emptyMessageShown());
    Press(KeyCode::Alpha3);
    EXPECT_TRUE(pager->played.empty());
    EXPECT_EQ(pager->turnsRunning(), 0);
    EXPECT_FALSE(pager->BuildEntryLists().has_value()) << "the charm has no type flags record";
    EXPECT_TRUE(
        ItemDetailPager::HasMarkedMembers(game::MasterData::Instance()->Get<game::EquipmentRecord>(1)));
    // Null is a valid argument and counts as marking nobody, so callers need not test for a
    // missing record.
    EXPECT_FALSE(ItemDetailPager::HasMarkedMembers(nullptr));
}

TEST_F(ItemDetailPagerTest, TheParameterPageShowsTheRulesFlagsAndLinkedRows) {
    game::PartyRules::AddItemById(kSword, 1);
    // The rules answer by item id. Those left unset, such as the one for the second flag and, at
    // first, the one for the linked record, count as no answer.
    auto pane = equipment_rules_test::Install<equipment_rules_test::PaneRules>();
    pane->flagA = [](std::int32_t id) { return id == kSword; };
    pane->flagC = [](std::int32_t) { return 1; };
    pager->Show(Item(kSword, 2), false);
    const auto& rows = *panel->rows;
    // The rows are filled from an owned piece, which the sword has since it was added above. The
    // expected number is computed from that same piece.
    ASSERT_NE(pager->shownItem(), nullptr);
    EXPECT_EQ(rows.parameterRows[0]->valueText->text(),
              std::to_string(game::items::EquipParameterPane::ParameterOf(*pager->shownItem(), 10)));
    // Row 0 follows flagA, which is true for the sword only. Row 2 takes more than its rule: flagC
    // gives 1 for the charm too, yet the charm leaves the row dark.
    EXPECT_TRUE(rows.flagRows[0]->enabledLook());
    EXPECT_FALSE(rows.flagRows[1]->enabledLook()) << "the second flag has no answer";
    EXPECT_TRUE(rows.flagRows[2]->enabledLook()) << "a piece of equipment takes the mark";
    EXPECT_FALSE(rows.providerRows[0]->gameObject()->activeSelf()) << "no linked record: hidden";

    // From here on there is a linked record whatever the item, so the row appears and shows the 7
    // from linkedValue.
    pane->linkedRecord = [](std::int32_t) { return 21; };
    pane->linkedValue = [](std::int32_t, std::int32_t) { return 7; };
    pager->Show(Charm(), false);
    EXPECT_FALSE(rows.flagRows[0]->enabledLook());
    EXPECT_FALSE(rows.flagRows[2]->enabledLook()) << "an attachment never takes the mark";
    EXPECT_TRUE(rows.flagRows[2]->gameObject()->activeSelf());
    EXPECT_TRUE(rows.providerRows[0]->gameObject()->activeSelf());
    EXPECT_EQ(rows.providerRows[0]->valueText->text(), "7");
    for (const auto& row : rows.iconRows)
        for (std::int32_t index : {1, 5, 3})
            EXPECT_FALSE(row->IsLit(index)) << "the charm's element set lists nothing";

    // With no piece behind the item, shownItem goes back to null and the third flag stays dark,
    // although flagC would still answer 1.
    pager->Show(Item(1, 1), false);  // a potion: no piece
    EXPECT_EQ(pager->shownItem(), nullptr);
    EXPECT_FALSE(rows.flagRows[2]->enabledLook());
}

TEST_F(ItemDetailPagerTest, ElementIconsLightFromTheEquipmentColumnOrTheAttachmentsElementSet) {
    // An equipment piece lights its element (column 4) in icon row 1 only.
    auto content = master_test::MakeRecord<game::ContentRecord>({{0, 700}, {2, 2}, {3, 70}});
    // Each pair is a column and its value. The content's kind 2 and link 70 lead to this record,
    // whose column 4 holds element 3.
    auto weapon = master_test::MakeRecord<game::EquipmentRecord>({{0, 70}, {4, 3}});
    // The item is given raw pointers, so the records stay in local owners for as long as the piece
    // is used.
    game::OwnedItem piece(content.get(), weapon.get(), 1, nullptr);
    panel->SetItem(&piece);
    const auto& rows = *panel->rows;
    EXPECT_TRUE(rows.iconRows[0]->IsLit(3));
    EXPECT_FALSE(rows.iconRows[0]->IsLit(1));
    EXPECT_FALSE(rows.iconRows[1]->IsLit(3)) << "row 2 stays dark";

    // The sample's element set 201: value 2 in the row of kind 1 (row 2), value 1 in the row of kind 4
    // (row 3, which this panel lacks: skipped).
    auto charm = master_test::MakeRecord<game::ContentRecord>({{0, 701}, {2, 3}, {3, 71}});
    // Column 17 names the element set, here 201. An attachment gets its icons through that set and
    // not from a column of its own.
    auto attachment = master_test::MakeRecord<game::Table11Record>({{0, 71}, {17, 201}});
    game::OwnedItem held(charm.get(), attachment.get(), 1, nullptr);
    // The same panel takes a second item without a reset between them, so icon 3 in row 1, lit for
    // the piece, must be put out by SetItem itself.
    panel->SetItem(&held);
    // The icon number is not the set's raw value: it is icon 5 that lights for value 2.
    EXPECT_TRUE(rows.iconRows[1]->IsLit(5));
    for (std::int32_t index : {1, 5, 3})
        EXPECT_FALSE(rows.iconRows[0]->IsLit(index)) << "the first lighting was switched off";
    EXPECT_FALSE(rows.iconRows[1]->IsLit(1));
}

TEST_F(ItemDetailPagerTest, TheIndicatorShowsTheTurnKeysAndPlaysAnArrowOnlyWhileItsAnimatorsRun) {
    auto* backwardKeys =
        popup_test::Child(indicator->gameObject(), "Back")->AddComponent<game::KeyGuideEntry>();
    auto* forwardKeys =
        popup_test::Child(indicator->gameObject(), "Next")->AddComponent<game::KeyGuideEntry>();
    indicator->backwardKeys = backwardKeys;
    indicator->forwardKeys = forwardKeys;
    pager->ShowKeyGuides();
    // Slot 9 turns backward and slot 10 forward. The keys are compared by address, so FromSlot has
    // to hand out the same object for a slot each time.
    EXPECT_EQ(backwardKeys->keys(), (std::vector<const game::InputAction*>{&game::InputAction::FromSlot(9)}));
    EXPECT_EQ(forwardKeys->keys(), (std::vector<const game::InputAction*>{&game::InputAction::FromSlot(10)}));
    // The entry shows its keys without a caption.
    EXPECT_EQ(forwardKeys->textKey(), "");

    auto* forward = popup_test::Child(indicator->gameObject(), "ForwardArrow")->AddComponent<eng::Animator>();
    auto* backward =
        popup_test::Child(indicator->gameObject(), "BackwardArrow")->AddComponent<eng::Animator>();
    indicator->forwardArrow = forward;
    indicator->backwardArrow = backward;
    const int trigger = eng::Animator::StringToHash(game::lists::PageIndicator::kArrowTrigger);
    // The forward animator keeps running, so if its arrow does not play, that can only be due to
    // the other one.
    backward->set_enabled(false);
    indicator->PlayForward();
    indicator->PlayBackward();
    EXPECT_FALSE(forward->IsTriggerSet(trigger)) << "the forward arrow needs the backward one running too";
    EXPECT_FALSE(backward->IsTriggerSet(trigger));
    // Nothing but this switch changes before the same two calls are made again, so it alone
    // accounts for the triggers.
    backward->set_enabled(true);
    indicator->PlayForward();
    indicator->PlayBackward();
    EXPECT_TRUE(forward->IsTriggerSet(trigger));
    EXPECT_TRUE(backward->IsTriggerSet(trigger));
}

TEST_F(ItemDetailPagerTest, TheKind13RowOfAPieceLinkedToASpecialEffectSetShowsTheRulesValue) {
    // The two sets go straight into the loaded table. They share code 33 and differ in column 1,
    // their kind, with 62 against 1, so only the kind can make the two pieces behave differently.
    auto& effectSets = *game::MasterData::Instance()->GetTable<game::EffectSetRecord>()->records;
    effectSets.Put(master_test::MakeRecord<game::EffectSetRecord>({{0, 900}, {1, 62}, {2, 33}}));
    effectSets.Put(master_test::MakeRecord<game::EffectSetRecord>({{0, 901}, {1, 1}, {2, 33}}));
    auto content = master_test::MakeRecord<game::ContentRecord>({{0, 700}, {2, 2}, {3, 70}});
    // Column 20 links a piece to its effect set: 900 for this one and 901 for the plain one.
    auto special = master_test::MakeRecord<game::EquipmentRecord>({{0, 70}, {20, 900}});
    auto plain = master_test::MakeRecord<game::EquipmentRecord>({{0, 71}, {20, 901}});
    game::OwnedItem linked(content.get(), special.get(), 1, nullptr);
    game::OwnedItem unlinked(content.get(), plain.get(), 1, nullptr);
    using game::owned::ItemParameterPanel;
    // Asked before PaneRules is installed, as the install below would give the row its value.
    EXPECT_EQ(ItemParameterPanel::ValueOf(linked, 13), 0) << "no provider: the default 0";
    auto pane = equipment_rules_test::Install<equipment_rules_test::PaneRules>();
    // Only code 33 has an answer, so a 45 in the row proves that the code was taken from the
    // linked set; another code would give -1.
    pane->special = [](std::int32_t code) { return code == 33 ? 45 : -1; };
    panel->SetItem(&linked);
    EXPECT_EQ(panel->rows->parameterRows[1]->valueText->text(), "45");
    EXPECT_EQ(ItemParameterPanel::ValueOf(linked, 10),
              game::items::EquipParameterPane::ParameterOf(linked, 10))
        << "only kind 13 takes the special value";
    // The rule has a value for code 33 here too, yet it is not used: the set's kind is checked
    // first, and the row falls back to the piece's own parameter.
    EXPECT_EQ(ItemParameterPanel::ValueOf(unlinked, 13),
              game::items::EquipParameterPane::ParameterOf(unlinked, 13))
        << "an effect set of another kind keeps the piece's own value";
}

TEST_F(ItemDetailPagerTest, TheEntryListTestsAnswerWithAndWithoutTheirProviders) {
    using Pager = ItemDetailPager;
    // Two jobs, so that the listing rule below, which accepts only 3, can be seen to say yes to
    // one and no to the other.
    const auto* job1 = game::MasterData::Instance()->Get<game::Table23Record>(1);
    const auto* job3 = game::MasterData::Instance()->Get<game::Table23Record>(3);
    ASSERT_NE(job1, nullptr);
    ASSERT_NE(job3, nullptr);
    const auto active = game::UserDataManager::Instance().GetCharacters(false);
    ASSERT_FALSE(active.empty());
    const game::OwnedCharacter& ada = *active.front();

    // Without a member-card provider no job is listed and every character may lend its name.
    EXPECT_FALSE(Pager::IsListedByHook(*job1));
    EXPECT_FALSE(Pager::IsListedByHook(*job3));
    EXPECT_TRUE(Pager::IsCharacterAllowed(ada));
    game::PartyRules::AddItemById(kVest, 1);
    variant->parameterPage = false;
    pager->Show(Item(kVest, 2), false);
    EXPECT_TRUE(pager->entryPages().empty()) << "no provider lists a job, so the vest lists nobody";

    auto rules = equipment_rules_test::Install<equipment_rules_test::CardRules>();
    rules->listed = [](std::int32_t id) { return id == 3; };
    std::vector<std::int32_t> asked;
    // Refuses and notes the id it was given. The single entry checked below shows that one call
    // asks once, and with the character record id rather than the progress id.
    rules->joins = [&asked](std::int32_t id) {
        asked.push_back(id);
        return false;
    };
    EXPECT_FALSE(Pager::IsListedByHook(*job1));
    EXPECT_TRUE(Pager::IsListedByHook(*job3));
    EXPECT_FALSE(Pager::IsCharacterAllowed(ada));
    EXPECT_EQ(asked, Ids{Pager::CharacterRecordId(ada)}) << "the rule is asked for the character record id";
    EXPECT_EQ(Pager::CharacterRecordId(ada), ada.GetCharacterId());

    EXPECT_TRUE(Pager::MatchesRecordId(
        ada, *game::MasterData::Instance()->Get<game::Table23Record>(ada.GetProgressId())));
    // The counterexample must be a job Ada does not have: job 3 if hers is 1, and job 1 otherwise.
    EXPECT_FALSE(Pager::MatchesRecordId(ada, ada.GetProgressId() == 1 ? *job3 : *job1));
    EXPECT_TRUE(Pager::HasName(ItemDetailPager::kIconListName, "ItemDetailEntryIcons"));
    EXPECT_FALSE(Pager::HasName("itemdetailentryicons", ItemDetailPager::kIconListName))
        << "exact comparison";

    // The shown item: the vest (kind 2), not the sword nor a piece of another kind with the vest's id.
    pager->Show(Item(kVest, 2), false);
    game::PartyRules::AddItemById(kSword, 1);
    const auto& items = game::UserDataManager::Instance().GetItemsA();
    // Id and kind are tested apart, since either one alone may fit an item that is not shown. Only
    // an item that passes both counts, and there must be exactly one.
    int shown = 0;
    for (const auto& owned : items) {
        // An entry may be null, and the two tests take a reference, so it is skipped before it is
        // dereferenced.
        if (!owned)
            continue;
        const bool value = pager->MatchesShownValue(*owned);
        EXPECT_EQ(value, owned->GetId() == kVest);
        EXPECT_EQ(pager->MatchesShownKind(*owned), owned->GetKind() == 2);
        shown += value && pager->MatchesShownKind(*owned) ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
}

// A plain TEST without the fixture is enough, as these helpers work only on the objects passed to
// them and need no loaded tables.
TEST(ItemParameterPanelTest, TheCoversTestsTakeTheRowKindAndTheAttachmentsElementSet) {
    game::items::EquipIconRow row;
    row.type = 5;
    EXPECT_TRUE(game::owned::ItemParameterPanel::IsEntryKind(row, 5));
    EXPECT_FALSE(game::owned::ItemParameterPanel::IsEntryKind(row, 1));

    const auto attachment = master_test::MakeRecord<game::Table11Record>({{0, 30}, {17, 9}});
    struct Case {
        std::int32_t column1;
        bool matches;
    };
    for (const Case& c : {Case{9, true}, Case{8, false}, Case{0, false}}) {
        // Column 1 has to equal the attachment's column 17, which is 9. The case with 0 shows that
        // an unset link does not match just anything.
        const auto element = master_test::MakeRecord<game::Table39Record>({{0, 40}, {1, c.column1}, {3, 2}});
        EXPECT_EQ(game::owned::ItemParameterPanel::MatchesLinkedRecord(*element, *attachment), c.matches)
            << "element set " << c.column1;
    }
}

TEST(ItemParameterPanelTest, IconRowOfEachElementValue) {
    // The place in this list is the element value: 2 gives expected[2], which is 5. Values 1 to 4
    // give 2, 5, 4 and 3, so the row is not simply the value plus one, and both 0 and 5 give 0.
    const std::vector<std::int32_t> expected{0, 2, 5, 4, 3, 0};
    for (std::int32_t value = 0; value <= 5; ++value)
        EXPECT_EQ(game::owned::ItemParameterPanel::IconRowOfElement(value),
                  expected[static_cast<std::size_t>(value)]);
}

TEST_F(ItemDetailPagerTest, TheToggleNeedsADetailTextAndCancelHandsBack) {
    DetailItem item = Charm();
    item.description = "A charm.";
    // White space alone counts as blank: this text is not empty, but there is nothing in it to
    // read.
    item.detailText = "  \n";
    pager->Show(item, false);
    EXPECT_EQ(help->text(), "A charm.");
    // Emptied after Show, so that an entry found below can only come from the key.
    details.clear();
    Press(KeyCode::Q);
    EXPECT_TRUE(pager->played.empty()) << "a blank detail text neither toggles nor sounds";
    EXPECT_TRUE(details.empty());

    item.detailText = "Lights the way.";
    pager->Show(item, false);
    Press(KeyCode::Q);
    EXPECT_TRUE(pager->detailed());
    EXPECT_EQ(help->text(), "Lights the way.");
    EXPECT_EQ(details.back(), true);
    // The list was still empty after the blank text, so this one sound belongs to the toggle that
    // worked.
    EXPECT_EQ(pager->played, Ids{2});

    Press(KeyCode::Backspace);
    EXPECT_EQ(closed, 1);
    // Cancel has its own sound, 902, and closes straight from the detail text without going back
    // to the description first.
    EXPECT_EQ(pager->played, (Ids{2, 902}));
}

TEST_F(ItemDetailPagerTest, TheHelpWindowKeepsAPinnedTextUntilAForcedOneAndShowsItsFrameOnlyForText) {
    // Initialize leaves the window without text, and so without its frame.
    help->Initialize();
    EXPECT_FALSE(help->frame->activeSelf());
    EXPECT_EQ(help->text(), "");
    help->SetPinnedText("Learned.", false);
    EXPECT_TRUE(help->pinned());
    EXPECT_TRUE(help->frame->activeSelf());
    // The last argument forces the text. Unforced, it leaves the pinned one in place; forced, as
    // in the next call, it replaces the text and ends the pin, even when the new text is empty.
    help->SetText("Other", false, false);
    EXPECT_EQ(help->text(), "Learned.") << "a pinned text ignores an unforced one";
    help->SetText("", false, true);
    EXPECT_FALSE(help->pinned());
    EXPECT_EQ(help->helpText->text(), "");
    EXPECT_FALSE(help->frame->activeSelf()) << "no frame for an empty text";
}

}  // namespace
