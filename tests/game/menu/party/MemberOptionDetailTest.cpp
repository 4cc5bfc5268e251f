/*
 * Drives the option detail page over a view built by hand and checks how an option item is given,
 * taken back or moved between two party members. A decision made through the page or its button
 * leaves the change to the next Tick, so the tests call Tick themselves and look at the page
 * between steps. Results are read from the page's state and holder, from the view's texts and
 * markers, and from the option id saved on the owned characters. The popup that asks before a swap
 * comes from a prefab which the fixture loads up front.
 */
#include "game/menu/party/MemberOptionDetail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/MemberOptionDetailView.h"
#include "game/menu/party/OptionEntryRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::MemberOptionDetail;

// Overrides the sound hook, so ids are kept in call order and a test can compare a whole run of
// inputs with one list, for example 2, 902, 2, 2.
class RecordingDetail : public MemberOptionDetail {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Character list rules: the learn limit, and option 51's linked entry (the sample's ability 14) and extra
// text.
class OptionRules final : public game::CharacterListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t LimitValue() const override { return limit; }
    // Ids other than 51 answer 0 here and an empty text below, so a linked cost or extra text on
    // the page can only come from a question about option 51.
    std::int32_t LinkedEntryId(std::int32_t id) const override { return id == 51 ? linked : 0; }
    std::string CharacterText(std::int32_t id) const override { return id == 51 ? "item.herb_tonic" : ""; }
    // Set by a test before the provider is installed. With a limit of 2, a progress of 2 counts as
    // learned and a progress of 0 does not.
    std::int32_t limit = 0;
    std::int32_t linked = 14;
};

// Returns a child without any widget: callers add the component they need, and the markers and
// anchors use the bare object.
eng::GameObject* DetailPart(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    part->transform()->SetParent(parent->transform(), false);
    return part;
}

// The sample's Ember Stone (item 51, an option item) teaches Ember (catalogue 27, ability 7) at rate 3 and
// Spark (catalogue 29) at rate 5 through the source table the game constant names; the page has three rows.
class MemberOptionDetailTest : public EntryPanelFixture {
protected:
    MemberOptionDetailTest() {
        // In these rows int02 holds the item id, int03 the rate and int05 the catalogue id: 51, 3,
        // 27 and then 51, 5, 29. Both name item 51, so one option fills two rows of the page.
        WriteTable("table75",
                   "id,int01,int02,int03,int04,int05,int06,int07,int08\n"
                   "1,2,51,3,0,27,0,0,0\n2,2,51,5,0,29,0,0,0\n");
        // The number must match the table name written above, because the page finds its source
        // rows through this constant. Both tables are written in the constructor, so they are in
        // place before SetUp runs.
        WriteTable("game_constant", ConstantsWithEntryTable(75));
    }

    // The order matters: first the base data, then the popup prefab and its factory, then the view
    // with its parts, and last the page that works on them.
    void SetUp() override {
        EntryPanelFixture::SetUp();
        // The prefab is registered under the address the registry gives for ButtonPopup, so a load
        // through that address gets the object BuildButtonPopup fills. An empty address ends the
        // setup here.
        const std::string address =
            game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ButtonPopup");
        ASSERT_FALSE(address.empty());
        eng::PrefabCatalog::Register(address,
                                     [](eng::GameObject* root) { popup_test::BuildButtonPopup(root); });
        eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
        auto* factory = roots->AddComponent<game::PrefabFactory>();
        factory->Blocker = eng::GameObject::CreateUI("Blocker");
        factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
        factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
        // Loading is a coroutine and needs the host to run until it finishes. Doing it now lets
        // the tests expect a popup right after a single Tick.
        eng::Coroutine load = factory->StartCoroutine(factory->Load<game::ButtonPopup>());
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));

        eng::GameObject* root = eng::GameObject::CreateUI("OptionDetail");
        page = root->AddComponent<RecordingDetail>();
        view = root->AddComponent<game::MemberOptionDetailView>();
        // Each text gets an object of its own, because visibility is checked per object: the cost
        // can be hidden while the description stays shown.
        const auto text = [root](const char* name) {
            return DetailPart(root, name)->AddComponent<eng::Text>();
        };
        view->nameLabel = text("Name");
        view->captionA = text("CaptionA");
        view->captionB = text("CaptionB");
        view->captionC = text("CaptionC");
        view->valueA = text("ValueA");
        view->valueB = text("ValueB");
        view->valueC = text("ValueC");
        view->description = text("Description");
        view->actionLabel = text("ActionLabel");
        view->actionButton = view->actionLabel->gameObject()->AddComponent<eng::Button>();
        view->costCaption = text("CostCaption");
        view->costNumber = text("Cost");
        view->titleAnchor = DetailPart(root, "Title");
        view->titleButton = view->titleAnchor->AddComponent<eng::Button>();
        view->titleAnimator = view->titleAnchor->AddComponent<eng::Animator>();
        view->heldMarker = DetailPart(root, "Held");
        view->usableMarker = DetailPart(root, "Usable");
        view->rowCursorParent = DetailPart(root, "RowCursors");
        // Three rows for two taught entries leave rows[2] as the spare one that has to be hidden.
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* rowObject = DetailPart(root, "Row");
            auto* row = rowObject->AddComponent<game::OptionEntryRow>();
            auto* parts = rowObject->AddComponent<game::KindEntryRow>();
            parts->nameLabel = rowObject->AddComponent<game::IconLabelView>();
            parts->nameLabel->label = rowObject->AddComponent<eng::Text>();
            parts->valueText = DetailPart(rowObject, "Progress")->AddComponent<eng::Text>();
            parts->countText = DetailPart(rowObject, "Rate")->AddComponent<eng::Text>();
            parts->completeMark = DetailPart(rowObject, "Learned");
            parts->cursorAnchor = DetailPart(rowObject, "Anchor");
            parts->button = rowObject->AddComponent<eng::Button>();
            // Both components sit on the same object: the OptionEntryRow is what the page
            // addresses, and it shows its entry through the KindEntryRow's parts.
            row->view = parts;
            row->animator = rowObject->AddComponent<eng::Animator>();
            view->rows.emplace_back(row);
        }
        // The page receives the view only when all the parts above are assigned, and Initialize
        // runs after that.
        page->view = view;
        page->Initialize();
        page->onChanged = [this] { ++changed; };
        page->onClosed = [this] { ++closed; };
        // The id has to agree with int02 of the source table and with the id OptionRules answers
        // for; the two texts are plain literals the tests compare with.
        ember.id = 51;
        ember.nameText = "Ember Stone";
        ember.descriptionText = "A warm stone.";
    }

    void Open(int characterId) {
        page->Open(Character(characterId), game::UserDataManager::Instance().GetCharacters(true), ember);
    }
    // Looks the character up again by instance id instead of asking page->character(), so the
    // assertions see what reached the party data and not just the page's own copy.
    static std::int32_t OptionOf(int characterId) {
        return game::CharacterLookup::Find(InstanceId(characterId))->GetSavedIntB();
    }
    bool Shown(const eng::Component* part) const { return part->gameObject()->activeSelf(); }
    // A cursor follows the first source of its constraint. Without a source the result is null, so
    // index 0 of an empty list is never read.
    static eng::Transform* Target(const game::MenuCursor* cursor) {
        const auto* constraint = cursor->constraint.get();
        return constraint->sourceCount() > 0 ? constraint->GetSource(0).sourceTransform.get() : nullptr;
    }

    RecordingDetail* page = nullptr;
    game::MemberOptionDetailView* view = nullptr;
    game::NamedEntry ember;
    // Counts onChanged calls: a give followed by a take-back makes 2, and a swap that is turned
    // down leaves it at 0.
    int changed = 0;
    int closed = 0;
};

// With no holder there is nobody to ask, so the decision goes straight to kApply. Ada's saved id
// runs from 0 to 51 and back to 0, with one onChanged call for each change.
TEST_F(MemberOptionDetailTest, AnOptionNobodyHoldsIsGivenAtOnceAndTheOwnOneIsTakenBack) {
    Open(panel_test::kAda);
    EXPECT_EQ(page->state(), MemberOptionDetail::kBrowse);
    EXPECT_EQ(page->holder(), nullptr);
    EXPECT_FALSE(view->heldMarker->activeSelf());
    EXPECT_EQ(view->actionLabel->text(), game::FixedText::Get(MemberOptionDetail::kGivePlace));
    EXPECT_EQ(view->nameLabel->text(), "Ember Stone");
    EXPECT_EQ(view->captionA->text(), game::FixedText::Get(600));

    // The owner's input runs the action the page set.
    view->actionButton->onClick.Invoke();
    EXPECT_EQ(page->played, std::vector<std::int32_t>{2});
    EXPECT_EQ(page->pendingState, MemberOptionDetail::kApply);
    // The write and the onChanged call both belong to this Tick. The next one brings the page back
    // to kBrowse, and only then are holder, marker and label checked.
    page->Tick();
    EXPECT_EQ(OptionOf(panel_test::kAda), 51);
    EXPECT_EQ(changed, 1);
    page->Tick();
    EXPECT_EQ(page->state(), MemberOptionDetail::kBrowse) << "back to browsing after the change";
    // Ids are compared rather than pointers, so the check does not depend on both calls returning
    // the same object.
    EXPECT_EQ(page->holder()->GetId(), page->character()->GetId());
    EXPECT_TRUE(view->heldMarker->activeSelf());
    EXPECT_EQ(view->actionLabel->text(), game::FixedText::Get(MemberOptionDetail::kTakeBackPlace));

    // Deciding again takes it back (state 3 again, no popup).
    page->decideAction();
    page->Tick();
    EXPECT_EQ(page->popup(), nullptr);
    // A saved id of 0 stands for no option held.
    EXPECT_EQ(OptionOf(panel_test::kAda), 0);
    EXPECT_EQ(changed, 2);

    // Cancelling needs no Tick: sound 902 and the onClosed call are both expected as soon as the
    // action returns.
    page->cancelAction();
    EXPECT_EQ(page->played.back(), 902);
    EXPECT_EQ(closed, 1);
}

// Covers both answers to the swap question on the same page, the refusal first, so that the second
// attempt also shows the page can ask again after being turned down.
TEST_F(MemberOptionDetailTest, AnOptionAnotherMemberHoldsAsksFirstAndMovesOnlyOnTheFirstButton) {
    // Written before Open, which fetches the character list: the holder is already expected when
    // Open returns.
    game::CharacterLookup::Find(InstanceId(3))->SaveBlock().SavedIntB = 51;  // Cela holds it
    Open(panel_test::kAda);
    ASSERT_NE(page->holder(), nullptr);
    EXPECT_TRUE(view->heldMarker->activeSelf());
    page->Decide();
    page->Tick();
    ASSERT_EQ(page->state(), MemberOptionDetail::kConfirmSwap);
    game::ButtonPopup* popup = page->popup();
    ASSERT_NE(popup, nullptr);
    // The caption names the member who would lose the option, not the one who would receive it.
    EXPECT_EQ(*popup->GetCaption(), page->holder()->GetName());
    EXPECT_EQ(popup->GetFirstButton()->label->text(), game::FixedText::Get(177));
    EXPECT_EQ(popup->GetSecondButton()->label->text(), game::FixedText::Get(178));

    // 178: back to browsing, nothing moved.
    popup->GetSecondButton()->button->onClick.Invoke();
    // The popup is gone as soon as its button is clicked, while the return to kBrowse waits for
    // the Tick below.
    EXPECT_EQ(page->popup(), nullptr);
    page->Tick();
    EXPECT_EQ(page->state(), MemberOptionDetail::kBrowse);
    EXPECT_EQ(OptionOf(3), 51);
    EXPECT_EQ(OptionOf(panel_test::kAda), 0);
    EXPECT_EQ(changed, 0);

    // 177: taken from Cela and given to Ada.
    page->Decide();
    page->Tick();
    // The popup is fetched from the page again, because the pointer taken earlier belongs to the
    // one that was closed by the refusal.
    page->popup()->GetFirstButton()->button->onClick.Invoke();
    page->Tick();
    EXPECT_EQ(OptionOf(3), 0);
    EXPECT_EQ(OptionOf(panel_test::kAda), 51);
    // The swap changes two members' saved ids but is reported once.
    EXPECT_EQ(changed, 1);
    // One sound per input: 2 for the first Decide, 902 for the refusal, 2 for the second Decide
    // and 2 for the accepting button. The Ticks in between add none.
    EXPECT_EQ(page->played, (std::vector<std::int32_t>{2, 902, 2, 2}));
    // The extra Tick lets the page settle after the change before the holder is read, as in the
    // give test.
    page->Tick();
    EXPECT_EQ(page->holder()->GetId(), InstanceId(panel_test::kAda));
}

// Goes through three stages on one open page: no provider, then moves between a row and the title,
// then a provider installed while the page is showing.
TEST_F(MemberOptionDetailTest, RowsShowTheTaughtEntriesAndTheCostFollowsTheLinkedEntry) {
    // Without a provider: no linked entry (cost hidden, on the title too), no extra text, the limit 0 makes
    // every row learned, the usable marker hidden.
    Open(panel_test::kAda);
    ASSERT_TRUE(view->rows[0]->gameObject()->activeSelf());
    ASSERT_TRUE(view->rows[1]->gameObject()->activeSelf());
    EXPECT_FALSE(view->rows[2]->gameObject()->activeSelf());
    EXPECT_EQ(view->rows[0]->view->countText->text(), "3");
    EXPECT_EQ(view->rows[1]->view->countText->text(), "5");
    EXPECT_TRUE(view->rows[0]->view->completeMark->activeSelf());
    EXPECT_TRUE(view->rows[1]->view->completeMark->activeSelf());
    EXPECT_FALSE(view->usableMarker->activeSelf());
    EXPECT_FALSE(Shown(view->costNumber.get()));
    EXPECT_FALSE(Shown(view->captionC.get()));
    EXPECT_FALSE(Shown(view->valueB.get()));
    EXPECT_TRUE(page->titleHighlighted());
    EXPECT_EQ(Target(page->pageCursor.get()), view->titleAnchor->transform());

    // A row click: the row's description and cost, the row cursor on it; the title again: the option's own,
    // still without a cost.
    view->rows[1]->view->button->onClick.Invoke();
    EXPECT_TRUE(view->rows[1]->highlighted());
    EXPECT_FALSE(page->titleHighlighted());
    EXPECT_NE(view->description->text(), "A warm stone.");
    // A row has a cost even without a provider, since it comes from the row's own entry. Only the
    // title depends on the linked entry.
    EXPECT_TRUE(Shown(view->costNumber.get()));
    EXPECT_EQ(Target(page->rowCursor.get()), view->rows[1]->view->cursorAnchor->transform());
    // There are two cursors: the page cursor marks the title and the row cursor marks the rows.
    // Choosing a row hides the graphic of the first.
    EXPECT_FALSE(page->pageCursor->IsGraphicShown());
    view->titleButton->onClick.Invoke();
    EXPECT_FALSE(view->rows[1]->highlighted());
    EXPECT_EQ(view->description->text(), "A warm stone.");
    EXPECT_FALSE(Shown(view->costNumber.get())) << "no linked entry: no cost on the title";

    // With the rules: a row whose progress equals the limit is learned, one below it is not; the linked
    // entry's cost and the extra text show.
    auto rules = std::make_shared<OptionRules>();
    rules->limit = 2;
    game::ServiceHub::Instance().InstallProvider(rules);
    // Inside this test the name hides the fixture's ember: here it is the entry taught by the
    // first row, not the option item. Its two ids are reused below, so the new progress record
    // matches what that row looks up.
    const auto& ember = view->rows[0]->data().entry;
    // The page's own copy of Ada learns Ember up to 2.
    const_cast<game::OwnedCharacter*>(page->character())
        ->Pairs()
        .push_back(std::make_shared<game::IdPairRecord>(ember->GetFirst(), ember->GetSecond(), 2));
    // Provider and progress were changed while the page was open, so the test leaves kBrowse and
    // enters it again to have the rows and the title filled from the new values.
    page->SetState(0);
    page->SetState(MemberOptionDetail::kBrowse);
    EXPECT_EQ(view->rows[0]->view->valueText->text(), "2");
    EXPECT_TRUE(view->rows[0]->view->completeMark->activeSelf()) << "the progress equals the limit";
    EXPECT_FALSE(view->rows[1]->view->completeMark->activeSelf()) << "a fresh entry, progress 0";
    // The title had no cost a moment ago; it has one now that LinkedEntryId(51) answers 14.
    EXPECT_TRUE(Shown(view->costNumber.get()));
    EXPECT_FALSE(view->costNumber->text().empty());
    EXPECT_TRUE(Shown(view->valueB.get()));
    // The provider returns a text key, not the words themselves, and the page is expected to
    // resolve it before showing it.
    EXPECT_EQ(view->valueB->text(), game::FixedText::OfKey("item.herb_tonic"));
}

// The sample's own option data: its constants name table 52, whose rows give each hero's option item one
// taught entry; Cela holds the Spark Stone (item 53, teaching Spark at rate 4) and Ada asks for it.
class MemberOptionDetailSampleTest : public MemberOptionDetailTest {
protected:
    // Runs after the base constructor and replaces the two tables written there with the sample's
    // files, still before SetUp.
    MemberOptionDetailSampleTest() {
        for (const char* table : {"table75", "game_constant"})
            WriteTable(table, master_test::ReadFile(testing_support::SampleDataRoot() / "master" /
                                                    (std::string(table) + ".csv")));
    }
};

// Repeats the swap on the sample's tables, so the table number, the taught entry and the item
// texts all come from data and not from literals in the test.
TEST_F(MemberOptionDetailSampleTest, CelasOptionGoesToAdaAfterTheSwapPopup) {
    game::CharacterLookup::Find(InstanceId(3))->SaveBlock().SavedIntB = 53;
    game::NamedEntry spark;
    spark.id = 53;
    spark.nameText = game::FixedText::OfKey("item.spark_stone");
    spark.descriptionText = game::FixedText::OfKey("item.spark_stone.detail");
    // Guards the name check below, which two empty strings would also pass.
    ASSERT_FALSE(spark.nameText.empty());
    // Calls the page directly, because the fixture's Open hands over the Ember Stone each time.
    page->Open(Character(panel_test::kAda), game::UserDataManager::Instance().GetCharacters(true), spark);
    EXPECT_EQ(view->nameLabel->text(), spark.nameText);
    // One taught entry, Spark at rate 4.
    ASSERT_TRUE(view->rows[0]->gameObject()->activeSelf());
    EXPECT_FALSE(view->rows[1]->gameObject()->activeSelf());
    EXPECT_EQ(view->rows[0]->view->countText->text(), "4");
    ASSERT_NE(page->holder(), nullptr);
    EXPECT_EQ(page->holder()->GetId(), InstanceId(3));

    page->Decide();
    page->Tick();
    ASSERT_EQ(page->state(), MemberOptionDetail::kConfirmSwap);
    ASSERT_NE(page->popup(), nullptr);
    page->popup()->GetFirstButton()->button->onClick.Invoke();
    page->Tick();
    // The former holder falls back to 0 before Ada is checked for 53, so a copy left with both
    // members would fail here.
    EXPECT_EQ(OptionOf(3), 0);
    EXPECT_EQ(OptionOf(panel_test::kAda), 53);
    EXPECT_EQ(changed, 1);
}

}  // namespace
