/*
 * Runs the whole equipment screen, with its member page, candidate list and item detail, over a
 * small party, and checks how a choice travels between them. The fixture prepares party data and
 * item stocks first, then builds the parts by hand and joins them to the screen. Tests call Open,
 * act through buttons or direct calls, and read the outcome from the store, the rows, the recorded
 * sounds and the results handed back on leaving. Rules that differ from the default are installed
 * before Open, or before the screen is closed and opened again, so that opening takes them up.
 */
#include "game/menu/items/EquipmentScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/MemberFilterProvider.h"
#include "game/data/hooks/RulesProviderA.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/items/EquipmentCandidateList.h"
#include "game/menu/items/EquipmentItemDetail.h"
#include "game/menu/items/EquipmentMemberPage.h"
#include "game/menu/items/EquipmentRuleFixtures.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/ParameterComparison.h"
#include "game/menu/items/RowListView.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/EquipmentTestSupport.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/GuideTargetRegistry.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::UiColorTable;
using game::items::EquipmentCandidateList;
using game::items::EquipmentScreen;
using game::items::EquipmentScreenResult;
using game::items::ParameterCompareRow;
using testing_support::Child;
using namespace equipment_test;

// Works for any component with a virtual PlaySe of this signature, and the override keyword makes
// a mismatch fail to compile. The screen and the list are both wrapped, so their sounds are kept
// apart.
template <class T>
class Recording : public T {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The equipment screen built from code over the party data of the equipment tests: Ada in formation slot
// 0, an empty slot 1, Brann in slot 2, every test item owned twice, Ada holding sword A.
class EquipmentScreenTest : public EquipmentDataTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the store and the characters used below belong to
        // it.
        EquipmentDataTest::SetUp();
        // Loaded before the screen exists, since the tests expect a cursor on the page and in the
        // list once it has opened.
        cursor_test::LoadCursors(host, loader);
        Own(AllOwned(2));
        for (int record : {kAda, kBrann}) {
            OwnedCharacter& member = Member(record);
            GiveSlots(member, true);
        }
        // Cleared before refilling, so the formation holds exactly the three entries below
        // whatever it held before.
        store().Formation().clear();
        // These are character ids by formation index, and 0 marks the empty slot. Member index 2
        // is therefore character id 2, who is entry 1 of the store's character list, since that
        // list has no gap.
        for (std::int32_t id : {1, 0, 2}) {
            auto entry = std::make_shared<game::FormationEntry>();
            entry->SetCharacterId(id);
            store().Formation().push_back(entry);
        }
        // Puts sword A into Ada's slot 1 before the screen is built, so it counts as the equipped
        // item from the first opening.
        game::CharacterEquipment::EquipById(1, 1, Owned(SwordA), false, true);
        game::items::MenuPartMaker::Instance().Register(EquipmentCandidateList::kRowKey,
                                                        game::items::MenuFramePrefabs::BuildItemListRow);

        eng::GameObject* root = eng::GameObject::CreateUI("Equipment");
        screen = root->AddComponent<Recording<EquipmentScreen>>();
        screen->memberPage = BuildMemberPage(Child(root, "Member"));
        list = Child(root, "Candidates")->AddComponent<Recording<EquipmentCandidateList>>();
        // A 200-high viewport with rows 40 apart: five lines show.
        listView = list_test::MakeList(0, 5, 1);
        listView->transform()->SetParent(list->transform(), false);
        // Ten pooled rows for five visible lines. The scrolling test lowers this below the number
        // of entries so that some of them have no row.
        listView->poolSize = 10;
        list->listView = listView;
        list->cursorParent = Child(list->gameObject(), "Cursor");
        list->decideButton = popup_test::MakeButton(list->gameObject(), "Decide");
        screen->candidateList = list;
        screen->itemDetail = BuildDetail(Child(root, "Detail"));
        // Adds one element each time the screen hands back, and a null one if the argument is
        // absent or of another type. The size counts the exits and a null element means leaving
        // without a result.
        screen->SubscribeBack([this](const game::items::MenuGroupItem::Argument& argument) {
            results.push_back(std::dynamic_pointer_cast<EquipmentScreenResult>(argument));
        });
    }
    // Static and free of fixture state, so that the guide target test can build a second page that
    // belongs to no screen.
    static game::items::EquipmentMemberPage* BuildMemberPage(eng::GameObject* root) {
        auto* page = root->AddComponent<game::items::EquipmentMemberPage>();
        auto* header = Child(root, "Header")->AddComponent<game::items::EquipmentHeaderView>();
        header->nameText = Child(root, "Name")->AddComponent<eng::Text>();
        header->previousArrow = Child(root, "Previous")->AddComponent<eng::Button>();
        header->nextArrow = Child(root, "Next")->AddComponent<eng::Button>();
        header->firstButton = popup_test::MakeButton(root, "Auto");
        header->secondButton = popup_test::MakeButton(root, "Unequip");
        page->header = header;
        eng::GameObject* dots = Child(root, "Dots");
        auto* group = dots->AddComponent<game::items::RowGroup>();
        // Four dots for a party of two, so a count of shown dots can tell members from available
        // dots.
        for (int i = 0; i < 4; ++i)
            group->rows.emplace_back(Child(dots, "Dot")->AddComponent<eng::Image>());
        page->pageDots = dots->AddComponent<game::items::RowListView>();
        page->pageDots->group = group;
        // Six rows to match the six slot ids of the default variant. A test with a shorter slot
        // list leaves the last rows without an entry.
        for (int i = 0; i < 6; ++i) {
            eng::GameObject* rowObject = Child(root, "Slot");
            auto* row = rowObject->AddComponent<game::items::EquipmentSlotRow>();
            // A child apart from the row object: the cursor is attached to this root, while hiding
            // a slot switches off the row object as a whole.
            row->root = Child(rowObject, "Root");
            row->label = Child(rowObject, "Label")->AddComponent<eng::Text>();
            row->button = rowObject->AddComponent<eng::Button>();
            page->slotRows.emplace_back(row);
        }
        return page;
    }
    static game::items::EquipmentItemDetail* BuildDetail(eng::GameObject* root) {
        auto* detail = root->AddComponent<game::items::EquipmentItemDetail>();
        detail->descriptionText = Child(root, "Description")->AddComponent<eng::Text>();
        detail->toggleButton = Child(root, "Toggle")->AddComponent<eng::Button>();
        detail->toggleArrow = Child(root, "Arrow");
        auto* panel = Child(root, "Panel")->AddComponent<game::items::ParameterComparisonPanel>();
        // The order makes CompareRow(0) the attack row and CompareRow(1) the defence row. Type 10
        // is the one that HandRules answers through GetBonus10.
        for (std::int32_t type : {10, 11}) {
            eng::GameObject* rowObject = Child(panel->gameObject(), "Row");
            auto* row = rowObject->AddComponent<ParameterCompareRow>();
            row->parameterType = type;
            row->nameText = Child(rowObject, "Name")->AddComponent<eng::Text>();
            row->arrow = Child(rowObject, "Arrow")->AddComponent<eng::Image>();
            row->newValueText = Child(rowObject, "New")->AddComponent<eng::Text>();
            row->currentValueText = Child(rowObject, "Now")->AddComponent<eng::Text>();
            panel->rows.emplace_back(row);
        }
        detail->comparisonPanel = panel;
        return detail;
    }
    // Set up with no frame and opened in the mode.
    void Open(std::int32_t mode = 3) {
        // The mode is set between set-up and opening, so the screen already knows it when it opens
        // and decides on arrows and dots.
        screen->SetupWithFrame(nullptr);
        screen->SetMode(mode);
        screen->SetOpen(true);
    }
    game::items::EquipmentMemberPage& Page() const { return *screen->memberPage; }
    ParameterCompareRow& CompareRow(int i) const { return *screen->itemDetail->comparisonPanel->rows[i]; }
    // Looks at the object's own switch and ignores its parents, so a part can count as shown
    // inside a hidden panel.
    static bool Shown(const eng::Component* part) { return part->gameObject()->activeSelf(); }
    // Gives the index of the first entry with this id, or -1. Callers check for -1 first, because
    // as a vector index it would turn into a huge number.
    int EntryIndex(int id) const {
        for (std::size_t i = 0; i < list->entries().size(); ++i)
            if (list->entries()[i].masterId == id)
                return static_cast<int>(i);
        return -1;
    }

    Recording<EquipmentScreen>* screen = nullptr;
    Recording<EquipmentCandidateList>* list = nullptr;
    game::RecyclingListView* listView = nullptr;
    std::vector<std::shared_ptr<EquipmentScreenResult>> results;
};

// Attack as the rules make it here: the id of the item in the first hand.
class HandRules final : public game::RulesProviderA {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetBonus10(const BonusSetTable&, const game::OwnedCharacter* owner) const override {
        // A missing owner or an empty first slot gives 0. Otherwise the bonus is the item's own
        // id, so swapping in an item with a higher id must read as an increase.
        if (owner == nullptr)
            return 0;
        const auto found = owner->Equipment().find(1);
        return found == owner->Equipment().end() ? 0 : found->second->GetId();
    }
};

TEST_F(EquipmentScreenTest, TheComparisonShowsUpDownOrEqualAndTheEquippedItemShowsCurrentValuesOnly) {
    // Installed before Open, so that no value is worked out under other rules.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, std::make_shared<HandRules>());
    Open();
    struct Case {
        int item;
        bool up;
        bool down;
    };
    // Ada holds sword A (attack 10): sword B raises her attack, the empty hand lowers it.
    const Case cases[] = {{SwordB, true, false}, {EmptyHand, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        screen->itemDetail->Show(0, 2, c.item, 1);
        ParameterCompareRow& attack = CompareRow(0);
        // std::stoi throws on text that holds no number, so a blank value fails the test here
        // instead of passing as 0.
        const int now = std::stoi(attack.currentValueText->text());
        const int next = std::stoi(attack.newValueText->text());
        EXPECT_EQ(next > now, c.up);
        EXPECT_EQ(next < now, c.down);
        EXPECT_TRUE(Shown(attack.arrow.get()));
        // The arrow is one image turned by 45 degrees either way, so direction and colour are
        // checked separately, and the new value must take the arrow's colour.
        EXPECT_FLOAT_EQ(attack.arrowAngle(), c.up ? 45.0f : -45.0f);
        EXPECT_EQ(attack.arrow->color(),
                  UiColorTable::GetColor(c.up ? UiColorTable::kIncrease : UiColorTable::kWarning));
        EXPECT_EQ(attack.newValueText->color(), attack.arrow->color());
        ParameterCompareRow& defence = CompareRow(1);
        EXPECT_EQ(defence.currentValueText->text(), defence.newValueText->text()) << "a sword leaves defence";
        // An unchanged value loses its arrow but keeps the new number. For the item already worn,
        // checked further down, the new number goes as well.
        EXPECT_FALSE(Shown(defence.arrow.get()));
        EXPECT_TRUE(Shown(defence.newValueText.get()));
    }

    screen->itemDetail->Show(0, 2, SwordA, 1);
    EXPECT_FALSE(Shown(CompareRow(0).newValueText.get())) << "the equipped item: current values only";
    EXPECT_FALSE(Shown(CompareRow(0).arrow.get()));
    EXPECT_TRUE(Shown(CompareRow(0).currentValueText.get()));
    EXPECT_EQ(In(*store().Characters()[0], 1), SwordA) << "comparing changes nothing";
}

TEST_F(EquipmentScreenTest, SlotRowsFollowTheSlotListAndAMissingEntryHidesTheRow) {
    equipment_rules_test::InstallVariant()->slotIds = {1, 0, 3};
    Open();
    // The 0 in the middle hides row 1 but keeps its place, so slot 3 sits on row 2. Rows 3 to 5
    // have no entry in the list and are hidden too.
    const bool shown[] = {true, false, true, false, false, false};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Page().slotRows[i]->gameObject()->activeSelf(), shown[i]);
    }
    EXPECT_EQ(Page().slotRows[4]->slotId(), 0);
    EXPECT_EQ(Page().slotRows[0]->label->text(), Owned(SwordA)->GetPlainName());
    EXPECT_TRUE(Page().slotRows[0]->selected()) << "slot 1 is highlighted on opening";
    ASSERT_NE(Page().cursor(), nullptr);
    EXPECT_EQ(Page().cursor()->transform()->parent(), Page().slotRows[0]->root->transform());
}

TEST_F(EquipmentScreenTest, MemberSteppingWrapsAndSkipsEmptyFormationSlots) {
    Open();
    std::vector<std::int32_t> changed;
    // Puts a recorder in place of the page's callback, so this part tests the page's own stepping
    // without the screen reacting.
    Page().onMemberChanged = [&](std::int32_t index) { changed.push_back(index); };
    Page().header->nextArrow->Click();
    Page().header->nextArrow->Click();
    Page().header->previousArrow->Click();
    Page().header->previousArrow->Click();
    // From index 0 the next arrow skips the empty slot 1 and reports 2, then wraps to 0. The
    // previous arrow does the same the other way round, 2 and then 0.
    EXPECT_EQ(changed, (std::vector<std::int32_t>{2, 0, 2, 0}));

    // Through the screen: the pages show the member stepped to, with a dot per member.
    Page().onMemberChanged = [this](std::int32_t index) { screen->OnMemberChanged(index); };
    Page().NextMember();
    EXPECT_EQ(screen->memberIndex(), 2);
    EXPECT_EQ(Page().header->nameText->text(), store().Characters()[1]->GetName());
    // Two of the four dots are on: the empty formation slot gets none.
    EXPECT_EQ(Page().pageDots->shownCount(), 2);
}

TEST_F(EquipmentScreenTest, TheEmptyEntryComesFirstAndDecidingFollowsTheEquipRules) {
    Open();
    ASSERT_FALSE(list->entries().empty());
    EXPECT_EQ(list->entries().front().masterId, EmptyHand) << "the slot's empty entry is row 0";
    ASSERT_TRUE(list->currentEntry().has_value());

    // The equipped item: sound 4, still reported, nothing equipped anew.
    const int swordA = EntryIndex(SwordA);
    ASSERT_GE(swordA, 0);
    int reported = 0;
    // The counter takes over the list's callback, so the decide below is seen here and can be
    // counted.
    list->onDecided = [&](const game::ItemRowRecord*, bool) { ++reported; };
    list->Decide(list->entries()[swordA]);
    EXPECT_EQ(list->played.back(), 4);
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(list->decideEnabled()) << "the decide button is off on the equipped item";

    // Another item: a first click makes it current, a second one equips it.
    screen->SetOpen(false);
    // Closing and opening again puts the list back to a fresh start, so that the next decide on
    // sword B is a first click.
    screen->SetOpen(true);
    const int swordB = EntryIndex(SwordB);
    ASSERT_GE(swordB, 0);
    list->Decide(list->entries()[swordB]);
    EXPECT_EQ(list->played.back(), 2);
    EXPECT_EQ(In(*store().Characters()[0], 1), SwordA) << "a first click only moves the current entry";
    // The index is looked up again instead of reusing swordB, so the test does not rely on the
    // list keeping its order after the first decide.
    list->Decide(list->entries()[EntryIndex(SwordB)]);
    EXPECT_EQ(In(*store().Characters()[0], 1), SwordB);
    EXPECT_EQ(Page().slotRows[0]->label->text(), Owned(SwordB)->GetPlainName());
}

TEST_F(EquipmentScreenTest, ADecideWithNoCharacterIsRefused) {
    Open();
    // A copy, not a reference, so the entry stays valid whatever happens to the list once the
    // formation is gone.
    const game::ItemRowRecord entry = list->entries().front();
    store().Formation().clear();
    int reported = 0;
    list->onDecided = [&](const game::ItemRowRecord*, bool) { ++reported; };
    list->Decide(entry);
    // Sound 4 is the one also played for the equipped item, but here the decide is not reported.
    // The count tells the two cases apart.
    EXPECT_EQ(list->played.back(), 4);
    EXPECT_EQ(reported, 0);
    // Without a character the list has no entries at all, not even the empty one that otherwise
    // comes first.
    EXPECT_TRUE(list->BuildEntries(1).empty());
}

TEST_F(EquipmentScreenTest, PickerModesHideArrowsAndDotsAndCancelHandsTheMemberBack) {
    struct Case {
        std::int32_t mode;
        bool arrows;
        bool member;
    };
    // Modes 0 and 3 let the player step through members and leave without a result. Modes 11 and
    // 12 drop the stepping and hand back the member on show.
    const Case cases[] = {{0, true, false}, {3, true, false}, {11, false, true}, {12, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // All cases share one screen and one subscription, so the earlier exits are dropped before
        // the count of one is checked.
        results.clear();
        Open(c.mode);
        EXPECT_EQ(Shown(Page().header->nextArrow.get()), c.arrows);
        EXPECT_EQ(Page().pageDots->gameObject()->activeSelf(), c.arrows);
        // Called directly, since the arrows that would step the member are hidden in modes 11 and
        // 12.
        screen->OnMemberChanged(2);
        EXPECT_TRUE(screen->Decide());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0] != nullptr, c.member) << "mode 3 leaves with no result";
        if (c.member) {
            // This 2 is the formation index and the one checked below is the character id. They
            // are equal for Brann because the empty slot takes up index 1.
            EXPECT_EQ(results[0]->memberIndex, 2);
            EXPECT_EQ(results[0]->flag, 0);
            ASSERT_NE(results[0]->character, nullptr);
            EXPECT_EQ(results[0]->character->GetId(), 2);
        }
        // Leaving also puts the member back to 0 and closes the screen, which the next case relies
        // on when it opens again.
        EXPECT_EQ(screen->memberIndex(), 0);
        EXPECT_EQ(screen->CurrentState(), EquipmentScreen::kClosed);
    }
}

TEST_F(EquipmentScreenTest, WithCursorMemoryAMemberReopensOnTheSlotChosenBefore) {
    // Switched on before the first opening, so the slot clicked below is remembered.
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    Open();
    // With the default slot list, row 2 stands for slot 3.
    Page().slotRows[2]->button->Click();
    EXPECT_EQ(screen->slot(), 3);
    screen->SetOpen(false);
    screen->SetOpen(true);
    EXPECT_EQ(screen->slot(), 3);
    // The memory is kept by member: the slot 3 chosen for the first one must not carry over to the
    // second.
    screen->OnMemberChanged(2);
    EXPECT_EQ(screen->slot(), 1) << "a member never seen starts at slot 1";

    // The memory goes off again so that the remembered slot 3 cannot take the place of the slot a
    // locked member starts on.
    game::ConfigManager::Instance().SetCursorMemoryOn(false);
    equipment_rules_test::Install<equipment_rules_test::ChangeRules>()->locked = [](std::int32_t) {
        return true;
    };
    screen->SetOpen(false);
    screen->SetOpen(true);
    EXPECT_EQ(screen->slot(), EquipmentScreen::kLockedSlot) << "a locked member starts on the accessories";
}

// The notice hook names the piece put on: the notice shows (caption by the saved setting), the piece is
// equipped all the same, and the page takes back requests until the notice is closed.
TEST_F(EquipmentScreenTest, ANoticeShowsWhenTheHookNamesThePieceAndEquippingGoesOn) {
    // The popup's builder is entered under the address that the registry gives for it, and this
    // has to happen before the factory loads it.
    eng::PrefabCatalog::Register(
        game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ButtonPopup"),
        [](eng::GameObject* root) { popup_test::BuildButtonPopup(root); });
    eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
    auto* factory = roots->AddComponent<game::PrefabFactory>();
    // The factory's blocker and panel layer are assigned before loading starts.
    factory->Blocker = eng::GameObject::CreateUI("Blocker");
    factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
    bool loaded = false;
    // The factory and the flag go in as parameters, since a coroutine frame keeps those but not
    // the captures of a temporary lambda.
    factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
        co_yield f->Load<game::ButtonPopup>();
        *flag = true;
    }(factory, &loaded));
    // Stops the test if loading does not finish in time, because without the loaded popup the
    // notice checks below would tell nothing.
    ASSERT_TRUE(host.RunUntil([&] { return loaded; }, 30));

    equipment_rules_test::Install<equipment_rules_test::ChangeRules>()->notice = [](std::int32_t id) {
        return id == SwordB;
    };
    // The caption depends on this saved setting: with 0 the notice carries the first text, which
    // is compared below.
    game::ConfigManager::Instance().SetSavedSettingValue(0);
    Open();
    const game::ItemRowRecord swordB = list->entries()[EntryIndex(SwordB)];
    list->Decide(swordB);
    EXPECT_FALSE(screen->IsNoticeOpen()) << "a first click equips nothing and shows nothing";
    list->Decide(list->entries()[EntryIndex(SwordB)]);
    // An assertion that stops the test, because the lines after it dereference the notice.
    ASSERT_TRUE(screen->IsNoticeOpen());
    EXPECT_EQ(*screen->notice()->GetCaption(), game::FixedText::Get(game::MessageKeys::EquipNoticeFirst));
    EXPECT_EQ(In(*store().Characters()[0], 1), SwordB);
    // While the notice is open the screen keeps back requests to itself. Closing the notice
    // through its button must release them.
    EXPECT_TRUE(screen->IsHandlingBack());
    screen->notice()->GetFirstButton()->button->Click();
    EXPECT_FALSE(screen->IsNoticeOpen());
    EXPECT_FALSE(screen->IsHandlingBack());
}

TEST_F(EquipmentScreenTest, TheCurrentEntrysRowIsScrolledIntoViewAFrameAfterItChanges) {
    // A window of two rows, so most entries start below it and the pool cannot hold them all.
    for (eng::Transform* part : {listView->transform(), listView->scrollRect->viewport->transform()})
        dynamic_cast<eng::RectTransform*>(part)->set_sizeDelta({334.0f, 80.0f});
    listView->rowCount = 2;
    listView->poolSize = 7;
    Open();
    const auto count = static_cast<std::int32_t>(list->entries().size());
    // The test needs more entries than pooled rows. With fewer, the last entry could have a row
    // from the start and scrolling would prove nothing.
    ASSERT_GT(count, listView->poolSize);
    // Rows appear with the next frame after opening, so one has to pass before RowAt can be asked.
    // It gives null for an entry that has no row at the moment.
    host.RunFrames(1);
    ASSERT_NE(list->RowAt(0), nullptr);
    EXPECT_EQ(list->RowAt(count - 1), nullptr) << "the last entry has no row yet";

    struct Case {
        const char* what;
        std::int32_t index;
        float position;
    };
    // The last row is placed by scrolling it to the top of the window, which clamps at the end; the first
    // row, above the window then, is scrolled to the top.
    const Case cases[] = {{"last", count - 1, 0.0f}, {"first", 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->SetCurrentEntry(list->entries()[static_cast<std::size_t>(c.index)]);
        // The cursor index changes at once, while the row is brought into view a frame later,
        // hence the frame run after this check.
        EXPECT_EQ(list->cursorIndex(), c.index);
        host.RunFrames(1);
        game::items::ItemListRow* row = list->RowAt(c.index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(listView->GetRowVisibility(row->gameObject()), 0);
        EXPECT_FLOAT_EQ(listView->scrollRect->verticalNormalizedPosition(), c.position);
        EXPECT_TRUE(row->selected());
        // Seven rows serve a longer list and are used for different entries in turn, so a
        // highlight left on a row would appear on the wrong item. Entries without a row are
        // skipped.
        for (std::int32_t i = 0; i < count; ++i) {
            if (i != c.index && list->RowAt(i) != nullptr) {
                EXPECT_FALSE(list->RowAt(i)->selected()) << i;
            }
        }
        EXPECT_TRUE(list->cursor()->gameObject()->activeSelf());
    }

    // Losing the focus hides the cursor; the next-frame routine shows it again a frame later.
    list->OnFocusChanged(false);
    list->StartCoroutine(EquipmentCandidateList::ShowCursorNextFrame(list));
    EXPECT_FALSE(list->cursor()->gameObject()->activeSelf());
    host.RunFrames(1);
    EXPECT_TRUE(list->cursor()->gameObject()->activeSelf());
}

TEST_F(EquipmentScreenTest, AMemberTheFilterBarsFromChangingEquipmentGetsGreyRowsAndNoDecide) {
    // Refuses action kind 3 for whichever member is asked about and allows the other kinds, so the
    // effect seen here comes from that one kind.
    struct NoChanges final : game::MemberFilterProvider {
        std::int32_t VariantId() const override { return 0; }
        bool AllowsAction(std::int32_t kind, std::int32_t) const override { return kind != 3; }
    };
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookG, std::make_shared<NoChanges>());
    Open();
    const int swordB = EntryIndex(SwordB);
    ASSERT_GE(swordB, 0);
    int reported = 0;
    list->onDecided = [&](const game::ItemRowRecord*, bool) { ++reported; };
    // Drops the sounds recorded so far, since the list is compared as a whole afterwards.
    list->played.clear();
    // Decides twice because the first click on another item normally just makes it current and the
    // second equips it. Here both are refused with sound 4, and the first does not play the usual
    // 2.
    list->Decide(list->entries()[static_cast<std::size_t>(swordB)]);
    list->Decide(list->entries()[static_cast<std::size_t>(EntryIndex(SwordB))]);
    EXPECT_EQ(list->played, (std::vector<std::int32_t>{4, 4}));
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(In(*store().Characters()[0], 1), SwordA);
    EXPECT_FALSE(list->decideEnabled());
}

TEST_F(EquipmentScreenTest, TheFirstCommandButtonIsRegisteredAsTheScreensGuideTargetOnce) {
    Open();
    const auto& targets =
        game::GuideTargetRegistry::Instance().Get(game::items::EquipmentMemberPage::kRegistryKey);
    // Must hold before front is used, and it shows that opening the screen registers the button
    // once.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets.front().button.get(), Page().header->firstButton->button.get());
    // A second page does not add its button.
    auto* other = BuildMemberPage(Child(eng::GameObject::CreateUI("Other"), "Member"));
    // Initialised directly, without a screen. The key already has a target, so the number
    // registered stays at one.
    other->Init();
    EXPECT_EQ(
        game::GuideTargetRegistry::Instance().Get(game::items::EquipmentMemberPage::kRegistryKey).size(), 1u);
}

}  // namespace
