/*
 * Follows the shop's member panel from loading its rows, through filling them and marking how an
 * item compares with what each member wears, to the slide that ends a refresh. The order matters:
 * Load steps Initialize to its end, SetMembers then fills the rows, and ShowItem marks them.
 * Attack comes from a small rules provider put into the shared service hub, and rows come from a
 * copier that builds them in code and records each requested key. The panel, its view and the
 * copied keys live in the fixture, where the tests read them back.
 */
#include "game/menu/popups/ShopDetailPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/RulesProviderA.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/popups/ShopDetailPanelView.h"
#include "game/menu/popups/ShopMemberRow.h"
#include "game/menu/popups/ShopMemberRowView.h"
#include "game/menu/title/ShopMemberFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/UiObjects.h"

namespace {

using game::ShopDetailPanel;
using game::ShopMemberRow;
using testing_support::Child;

// The sample's Bronze Sword (attack 12) and Hunting Knife (attack 9), both for members of progress 1.
constexpr std::int32_t kSwordGoods = 11;
// With 9 against the sword's 12, swapping the knife for the sword raises the hand sum by 3; the
// "up" marks below rest on that difference.
constexpr std::int32_t kKnifeGoods = 13;

// Attack as the rules make it here: the sum of the weapons' values in the two hands.
class DetailHandSumRules final : public game::RulesProviderA {
public:
    std::int32_t VariantId() const override { return 0; }
    // A missing owner gives 0, and a hand that is empty or holds an item without a kind-two detail
    // adds nothing. The sword in hand 1 with hand 2 empty gives 12 + 0 = 12.
    std::int32_t GetBonus10(const BonusSetTable&, const game::OwnedCharacter* owner) const override {
        std::int32_t sum = 0;
        if (owner != nullptr)
            for (std::int32_t hand : {1, 2})
                if (const auto found = owner->Equipment().find(hand); found != owner->Equipment().end())
                    if (const game::EquipmentRecord* detail = found->second->GetKindTwoDetail())
                        sum += detail->GetEffectiveValue();
        return sum;
    }
};

// A member row as its prefab lays it out (no sprite), and the row list.
eng::GameObject* CopyDetailPrefab(const std::string& key, eng::GameObject* parent,
                                  std::vector<std::string>& keys) {
    // Recorded before anything is made, so the vector keeps the order of the requests: the row
    // list first, then the rows.
    keys.push_back(key);
    eng::GameObject* made = Child(parent, key);
    // The list is a bare object that only serves as a parent; any other key yields a member row.
    if (key == ShopDetailPanel::kRowListKey)
        return made;
    auto* view = made->AddComponent<game::ShopMemberRowView>();
    view->nameLabel = Child(made, "Name")->AddComponent<eng::Text>();
    view->upMark = Child(made, "Up");
    view->downMark = Child(made, "Down");
    view->equippedMark = Child(made, "Equipped");
    view->statusLabel = Child(made, "Status")->AddComponent<eng::Text>();
    // The row is handed over with its view already set, since loading clears the row's parts and
    // Marks reads them through it.
    made->AddComponent<ShopMemberRow>()->view = view;
    return made;
}

// The sample's tables, a weapon detail panel over its view, and members of the sample's first character.
class ShopDetailPanelTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        // User data is a singleton, so members and formation left by an earlier test have to go
        // before new ones are stored.
        game::UserDataManager::Instance().Clear();
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA,
                                                 std::make_shared<DetailHandSumRules>());
        eng::GameObject* root = eng::GameObject::CreateUI("Detail");
        view = root->AddComponent<game::ShopDetailPanelView>();
        view->listParent = Child(root, "List")->transform();
        view->startAnchor = Child(root, "Start")->transform();
        view->endAnchor = Child(root, "End")->transform();
        view->body = Child(root, "Body")->transform();
        view->frame = Child(root, "Frame");
        view->startAnchor->set_localPosition(eng::Vector3(-200.0f, 0.0f, 0.0f));
        // The end anchor is off the origin, so a body found at (0, 10, 0) has really been moved
        // there.
        view->endAnchor->set_localPosition(eng::Vector3(0.0f, 10.0f, 0.0f));
        panel = root->AddComponent<ShopDetailPanel>();
        panel->view = view;
        // This margin is the last term of the frame height worked out in the party frame test.
        panel->frameMargin = 5.0f;
        panel->prefabCopier = [this](const std::string& key, eng::GameObject* parent) {
            return CopyDetailPrefab(key, parent, copiedKeys);
        };
    }
    void TearDown() override {
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, nullptr);
    }

    // Runs the loading routine; answers the frames it paused.
    int Load(std::int32_t kind) {
        int pauses = 0;
        // The routine is stepped here instead of being started on the host, so no engine frames
        // pass and each true from MoveNext is one pause.
        eng::Routine load = panel->Initialize(kind);
        while (load.MoveNext())
            ++pauses;
        return pauses;
    }
    // Stored members of progress 1; the first `party` of them in the formation.
    std::vector<std::shared_ptr<game::OwnedCharacter>> Members(int count, int party) {
        // The lambda gives every member progress 1, the progress the two sample weapons are meant
        // for.
        return shop_members::StoredMembers(*data, count, party, [](int) { return 1; });
    }
    std::shared_ptr<game::OwnedItem> Item(std::int32_t id) const {
        return game::PartyRules::CreateOwnedItem(data->Get<game::ContentRecord>(id), 1);
    }
    // An unset reference counts as hidden, so a row view lacking a mark can still be read.
    static bool Shown(const eng::Ref<eng::GameObject>& part) { return part && part->activeSelf(); }
    // Joins the names of all visible marks, so comparing with "up" also proves that the other two
    // are hidden; two marks at once would read "upequipped".
    std::string Marks(std::size_t row) const {
        const game::ShopMemberRowView& parts = *panel->RowAt(row)->view;
        return std::string(Shown(parts.upMark) ? "up" : "") + (Shown(parts.downMark) ? "down" : "") +
               (Shown(parts.equippedMark) ? "equipped" : "");
    }

    std::vector<std::string> copiedKeys;
    game::ShopDetailPanelView* view = nullptr;
    ShopDetailPanel* panel = nullptr;
};

TEST_F(ShopDetailPanelTest, LoadingMakesTwentyClearedRowsOfItsKindOverFivePauses) {
    EXPECT_EQ(Load(2), 5);
    ASSERT_EQ(panel->RowCount(), 20u);
    EXPECT_EQ(panel->rowKind(), 2);
    ASSERT_NE(panel->rowList(), nullptr);
    EXPECT_EQ(panel->rowList()->transform()->parent(), view->listParent.get());
    EXPECT_EQ(copiedKeys.front(), ShopDetailPanel::kRowListKey);
    EXPECT_EQ(copiedKeys.back(), "shop_gear_pointer_member");
    // The last row stands for the end of the batch: it hangs under the list object, not directly
    // under the view's parent.
    EXPECT_EQ(panel->RowAt(19)->transform()->parent(), panel->rowList()->transform());
    EXPECT_FALSE(panel->RowAt(0)->view->nameLabel->gameObject()->activeSelf());
    EXPECT_EQ(Marks(0), "");

    // Without a list parent the routine ends at once and makes nothing.
    eng::GameObject* other = eng::GameObject::CreateUI("Other");
    // The fixture's pointer is moved to the new panel so that Load and the checks below act on it.
    // It has neither a view nor a copier, and the routine must end before needing either.
    panel = other->AddComponent<ShopDetailPanel>();
    EXPECT_EQ(Load(4), 0);
    EXPECT_EQ(panel->RowCount(), 0u);
    // Filling such a panel throws instead of doing nothing, so a load that found its list parent
    // has to come before SetMembers.
    EXPECT_THROW(panel->SetMembers(Members(1, 1)), eng::NullReferenceException);
}

TEST_F(ShopDetailPanelTest, MembersFillRowsInOrderMoreRowsComeAndTheFrameSpansThePartyAtTheEndOfTheFrame) {
    Load(2);
    // One member more than the twenty loaded rows forces a new row, and a party of two makes row 1
    // the lowest one the frame has to enclose.
    const auto members = Members(21, 2);
    auto* bottom = dynamic_cast<eng::RectTransform*>(panel->RowAt(1)->transform());
    // The row's centre lies 40 below the anchor and half of its height of 20 reaches further down,
    // so its lower edge is at 50.
    bottom->set_anchoredPosition({0.0f, -40.0f});
    bottom->set_sizeDelta({100.0f, 20.0f});
    bottom->set_pivot({0.5f, 0.5f});
    auto* frame = dynamic_cast<eng::RectTransform*>(view->frame->transform());
    // The width of 300 must survive the resize; the height of 1 is only a start value that shows
    // when the frame is measured.
    frame->set_sizeDelta({300.0f, 1.0f});
    panel->SetMembers(members);
    ASSERT_EQ(panel->RowCount(), 21u);
    EXPECT_EQ(panel->RowAt(20)->character()->GetId(), 21);
    EXPECT_TRUE(panel->RowAt(20)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(frame->sizeDelta().y, 1.0f) << "the frame waits for the end of the frame";
    Frames(1);
    // 40 to the row's pivot, 10 for the half row below it and 5 of frameMargin make a height of
    // 55.
    EXPECT_EQ(frame->sizeDelta(), eng::Vector2(300.0f, 40.0f + 10.0f + 5.0f));
    EXPECT_TRUE(view->frame->activeSelf());

    // Fewer members hide the rows past them; with none of them in the party the frame is hidden at once.
    game::UserDataManager::Instance().Formation().clear();
    panel->SetMembers({members[0], members[1]});
    EXPECT_TRUE(panel->RowAt(1)->gameObject()->activeSelf());
    EXPECT_FALSE(panel->RowAt(2)->gameObject()->activeSelf());
    EXPECT_FALSE(view->frame->activeSelf());
}

TEST_F(ShopDetailPanelTest, ShowItemMarksEachMemberAndIgnoresIdZeroAndAGoodsIdWithoutARecord) {
    Load(2);
    const auto members = Members(3, 3);
    members[0]->SetEquipment(1, Item(kKnifeGoods));
    members[1]->SetEquipment(1, Item(kSwordGoods));
    panel->SetMembers(members);
    // Member 0 goes from 9 to 12 and gets the up mark, member 1 already wears this very goods id,
    // and member 2 has nothing to compare.
    panel->ShowItem(kSwordGoods);
    EXPECT_EQ(Marks(0), "up") << "a sword beats the knife held";
    EXPECT_EQ(Marks(1), "equipped") << "the member wearing it shows no compare mark";
    EXPECT_EQ(Marks(2), "") << "empty hands compare nothing";

    // Neither id changes the rows: the marks of the sword stay as they were and are not cleared.
    panel->ShowItem(0);
    panel->ShowItem(999);
    EXPECT_EQ(Marks(0), "up");
    EXPECT_EQ(Marks(1), "equipped");

    // An item that is no gear only lets the members stand.
    panel->ShowItem(1);
    EXPECT_EQ(Marks(0), "");
    EXPECT_EQ(Marks(1), "equipped") << "standing keeps the equipped mark";
}

TEST_F(ShopDetailPanelTest, RefreshSlidesTheBodyAndRunsDoneOnlyOnAnActivePanelWithBothAnchors) {
    Load(2);
    const auto members = Members(1, 1);
    members[0]->SetEquipment(1, Item(kKnifeGoods));
    panel->SetMembers(members);
    // Puts an up mark on the row, so that its absence after the slide shows the rows were reset.
    panel->ShowItem(kSwordGoods);
    int done = 0;
    panel->gameObject()->SetActive(false);
    // A refresh asked for while inactive is dropped, not postponed: switching the panel on again
    // and running thirty frames still leaves done at 0.
    panel->Refresh([&] { ++done; });
    panel->gameObject()->SetActive(true);
    Frames(30);
    EXPECT_EQ(done, 0) << "an inactive panel never calls done";

    panel->Refresh([&] { ++done; });
    // Waits for the callback itself, for at most 40 frames, so the test does not depend on the
    // exact length of the slide.
    ASSERT_TRUE(host.RunUntil([&] { return done == 1; }, 40));
    EXPECT_EQ(view->body->localPosition(), eng::Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(Marks(0), "") << "the rows stand again after the slide";
    // Further frames must not call done a second time.
    Frames(5);
    EXPECT_EQ(done, 1);

    // With the start anchor alone there is no slide, and done is left uncalled.
    view->endAnchor = nullptr;
    panel->Refresh([&] { ++done; });
    Frames(30);
    EXPECT_EQ(done, 1);
}

}  // namespace
