/*
 * Checks the part of the shop that shows party members next to a piece of gear: how many rows are
 * prepared, where the divider goes, which mark a preview ends with and how the panel slides in.
 * SetUp loads the sample tables, installs simple attack rules, registers test recipes for the row
 * prefabs, waits for them to load and builds a list that is not yet initialized. A test then calls
 * SetUpList with a layout kind, gives the list its members with ShowMembers and asks for a
 * preview. The rules, the name map and the registry are shared by the whole program, so TearDown
 * removes the rules and the name map again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/hooks/RulesProviderA.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/title/EquipPreviewRow.h"
#include "game/menu/title/EquipPreviewRowView.h"
#include "game/menu/title/ShopItemList.h"
#include "game/menu/title/ShopItemRow.h"
#include "game/menu/title/ShopItemRowView.h"
#include "game/menu/title/ShopMemberFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/UiObjects.h"

namespace {

using game::title::EquipPreviewRow;
using game::title::ShopItemList;
using testing_support::Child;

// The sample's Bronze Sword (attack 12) and Hunting Knife (attack 9), both for members of progress 1.
constexpr std::int32_t kSword = 11;
constexpr std::int32_t kKnife = 13;

// The key is what the name map is asked with. The address is what the registry must give for the
// resulting name, and it is also where the test registers its recipe.
struct PreviewPrefab {
    const char* key;
    const char* file;
    const char* address;
};
// The sample's names of the shop's row prefabs; the test's own recipes build them.
constexpr PreviewPrefab kItemsRow{"shop_items_row", "KeyShopItemsRow",
                                  "ui/prefabs/ui_menu_window/MenuA/Window/KeyShopItemsRow"};
constexpr PreviewPrefab kGearRow{"shop_gear_row", "KeyShopGearRow",
                                 "ui/prefabs/ui_menu_window/MenuA/Window/KeyShopGearRow"};
constexpr PreviewPrefab kMemberRow{"shop_gear_member", "KeyShopGearMember",
                                   "ui/prefabs/ui_menu_window/MenuA/Window/KeyShopGearMember"};
constexpr PreviewPrefab kMemberPanel{"shop_member_panel", "KeyShopMemberPanel",
                                     "ui/prefabs/ui_menu_window/MenuA/Window/KeyShopMemberPanel"};

// Reads the sample file whole and in binary, so no line ends are changed. A file that cannot be
// opened gives an empty text and no error.
std::string ReadPreviewSample(const std::string& file) {
    std::ifstream in(testing_support::SampleDataRoot() / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Attack as the rules make it here: the sum of the weapons' values in the two hands.
class HandSumRules final : public game::RulesProviderA {
public:
    std::int32_t VariantId() const override { return 0; }
    // A sword of 12 in hand 1 and a knife of 9 in hand 2 give 21. An empty hand, an item without
    // the equipment detail and a null owner add nothing.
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

// Turns the formation rule into a flag, so that a test can show the same list with the rule on and
// then off.
class FormationList : public ShopItemList {
public:
    bool formation = false;

protected:
    bool FormationMemberList() const override { return formation; }
};

// Serves for both the item row and the gear row, since these tests look at the member rows and
// need the others just to exist with their parts connected.
void BuildItemRow(eng::GameObject* root) {
    auto* parts = root->AddComponent<game::title::ShopItemRowView>();
    parts->cursorAnchor = Child(root, "Anchor");
    parts->parkedAnchor = Child(root, "Parked");
    auto* row = root->AddComponent<game::title::ShopItemRow>();
    row->view = parts;
    auto* label = Child(root, "Name")->AddComponent<game::IconLabelView>();
    label->label = Child(label->gameObject(), "Text")->AddComponent<eng::Text>();
    row->iconLabel = label;
}

// Builds a member row with its parts connected. The three marks are left as created and not hidden
// here, so a hidden mark in a test is the work of the list or the row.
void BuildMemberRow(eng::GameObject* root) {
    auto* parts = root->AddComponent<game::title::EquipPreviewRowView>();
    parts->frameGraphic = Child(root, "Frame")->AddComponent<eng::Image>();
    parts->betterMark = Child(root, "Better");
    parts->worseMark = Child(root, "Worse");
    parts->equippedMark = Child(root, "Equipped");
    parts->memberPart = dynamic_cast<eng::RectTransform*>(Child(root, "Member")->transform());
    parts->dividerPart = dynamic_cast<eng::RectTransform*>(Child(root, "Divider")->transform());
    // The two widths differ, so that the width test can tell which part the row took its size
    // from: 40 for the member, 8 for the divider.
    parts->memberPart->set_sizeDelta({40.0f, 10.0f});
    parts->dividerPart->set_sizeDelta({8.0f, 10.0f});
    auto* row = root->AddComponent<EquipPreviewRow>();
    row->view = parts;
}

// The sample's tables and cursors; the gear row, the member row and the member panel registered and
// loaded.
class EquipPreviewTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the sample data.
        ASSERT_TRUE(LoadAll());
        game::UserDataManager::Instance().Clear();
        // The parameter rules the compared values are read with.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA,
                                                 std::make_shared<HandSumRules>());
        cursor_test::LoadCursors(host, loader);
        // The name map and the registry must both be in place before the loop below, which goes
        // from key to name to address.
        game::NameMapTable::SetInstance(game::NameMapTable::FromJson(ReadPreviewSample("ui/name_map.json")));
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(ReadPreviewSample("registry.json")));
        std::vector<std::string> loaded;
        for (const PreviewPrefab& prefab : {kItemsRow, kGearRow, kMemberRow, kMemberPanel}) {
            const std::string name =
                game::NameMapTable::Instance().GetName<eng::GameObject>(ShopItemList::kRowGroup, prefab.key);
            // If the sample named another address, the recipes registered below would not be the
            // ones loaded, so a mismatch stops the test here.
            ASSERT_EQ(game::ObjectRegistry::Instance().GetAddress(ShopItemList::kRowGroup, name),
                      prefab.address);
            loaded.push_back(name);
        }
        eng::PrefabCatalog::Register(kItemsRow.address, BuildItemRow);
        eng::PrefabCatalog::Register(kGearRow.address, BuildItemRow);
        eng::PrefabCatalog::Register(kMemberRow.address, BuildMemberRow);
        eng::PrefabCatalog::Register(kMemberPanel.address, [](eng::GameObject*) {});
        // The loads start after the recipes are registered, since a load builds on what the
        // catalog holds at its address.
        for (const std::string& name : loaded)
            loader->TryLoadByName<eng::GameObject>(ShopItemList::kRowGroup, name, false);
        // The loads finish over several frames. The list takes its rows from these prefabs, so it
        // must not be initialized before the last of them is there.
        ASSERT_TRUE(host.RunUntil(
            [&] {
                // One name that is still loading is enough to go on waiting; the names were
                // collected from the prefab table above.
                for (const std::string& name : loaded)
                    if (!loader->IsLoadedByName(ShopItemList::kRowGroup, name))
                        return false;
                return true;
            },
            10));

        // The list gets its parents and the marker but is not initialized, because the layout kind
        // differs between tests and some checks need a list without rows.
        eng::GameObject* root = eng::GameObject::CreateUI("ShopList");
        list = root->AddComponent<FormationList>();
        list->cursorParent = Child(root, "Cursors");
        list->memberPanelParent = Child(root, "Members")->transform();
        marker = dynamic_cast<eng::RectTransform*>(Child(root, "Marker")->transform());
        list->partyMarker = marker;
    }
    // Both live in shared instances that outlast the fixture, so left in place they would reach
    // the tests that run afterwards.
    void TearDown() override {
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, nullptr);
        game::NameMapTable::SetInstance(nullptr);
    }

    // Steps the routine by hand instead of starting it on the host, so it is finished on return.
    // The result is the number of times it yielded, which the first test compares with the number
    // of rows prepared.
    int SetUpList(std::int32_t layoutKind) {
        int frames = 0;
        eng::Routine setup = list->Initialize(layoutKind);
        while (setup.MoveNext())
            ++frames;
        return frames;
    }
    // A stored character of the sample record with the progress id; the first `party` of them in the
    // formation.
    std::vector<std::shared_ptr<game::OwnedCharacter>> Members(int count, int party) {
        // The callback gives each member a progress id equal to its own id, so member 1 has
        // progress 1, the value the sword and the knife ask for.
        return shop_members::StoredMembers(*data, count, party, [](int id) { return id; });
    }
    std::shared_ptr<game::OwnedItem> Item(std::int32_t id) const {
        return game::PartyRules::CreateOwnedItem(data->Get<game::ContentRecord>(id), 1);
    }
    // Null counts as not shown, so an unset part can be asked about too. It reads the object's own
    // flag, so a hidden parent makes no difference.
    static bool Shown(eng::GameObject* object) { return object != nullptr && object->activeSelf(); }

    FormationList* list = nullptr;
    eng::RectTransform* marker = nullptr;
};

TEST_F(EquipPreviewTest, AnItemShopHasNoMemberPanelAndAGearShopMakesTwentyResetRows) {
    // The count of yields is the prepared item rows alone, which shows that the routine spent no
    // steps on member rows.
    EXPECT_EQ(SetUpList(1), ShopItemList::kPreparedRows) << "shop type 1 has no member panel";
    EXPECT_TRUE(list->memberRows().empty());
    EXPECT_EQ(list->memberPanel(), nullptr);

    // A second list on a new object keeps the rows of the first out of the counts; the fixture's
    // pointer is moved to it because SetUpList works through that pointer.
    eng::GameObject* other = eng::GameObject::CreateUI("GearList");
    list = other->AddComponent<FormationList>();
    list->cursorParent = Child(other, "Cursors");
    list->memberPanelParent = Child(other, "Members")->transform();
    EXPECT_EQ(SetUpList(2), ShopItemList::kPreparedRows + ShopItemList::kPreparedMemberRows);
    ASSERT_EQ(list->memberRows().size(), 20u);
    ASSERT_NE(list->memberPanel(), nullptr);
    EXPECT_EQ(list->memberRows()[0]->transform()->parent(), list->memberPanel()->transform());
    // The recipe leaves this mark on, so finding it hidden shows that the row was reset while it
    // was prepared.
    EXPECT_FALSE(Shown(list->memberRows()[0]->view->betterMark.get()));
    ASSERT_NE(list->cursor(), nullptr);
}

TEST_F(EquipPreviewTest, TheFormationRuleSetsADividerAfterTheLastPartyMemberAndMarksThePartyAFrameLater) {
    SetUpList(2);
    list->formation = true;
    // Of five members three are in the party, so rows 0 to 2 hold members 1 to 3, row 3 is the
    // divider, and members 4 and 5 move down by one to rows 4 and 5. Row 6 has nothing to show and
    // is hidden.
    list->ShowMembers(Members(5, 3));
    const auto& rows = list->memberRows();
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u}) {
        EXPECT_TRUE(rows[i]->gameObject()->activeSelf()) << "row " << i;
        EXPECT_TRUE(Shown(rows[i]->view->memberPart->gameObject())) << "row " << i;
    }
    EXPECT_EQ(rows[2]->character()->GetId(), 3);
    EXPECT_EQ(rows[4]->character()->GetId(), 4);
    EXPECT_EQ(rows[5]->character()->GetId(), 5);
    EXPECT_TRUE(rows[3]->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(rows[3]->view->dividerPart->gameObject()));
    EXPECT_FALSE(Shown(rows[3]->view->memberPart->gameObject()));
    EXPECT_FALSE(rows[6]->gameObject()->activeSelf());
    // Hidden by hand after ShowMembers has returned, so if it is on again after the frames, the
    // later placing must have done it.
    marker->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_TRUE(marker->gameObject()->activeSelf()) << "the party marker is placed a frame later";

    // Without the rule the characters follow one another and the marker is hidden at once.
    list->formation = false;
    // An empty list of members is valid input: it hides the rows filled before, and the marker
    // goes off within the call, with no frame needed.
    list->ShowMembers(Members(0, 0));
    EXPECT_FALSE(list->memberRows()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(marker->gameObject()->activeSelf());
}

TEST_F(EquipPreviewTest, TheFrameFitIsSkippedForACountPastTheMemberRows) {
    marker->set_sizeDelta({5.0f, 3.0f});
    // Called before SetUpList, so there are no member rows yet; the marker must keep its width of
    // 5 and nothing may throw.
    list->FitFrame(2);
    EXPECT_FLOAT_EQ(marker->sizeDelta().x, 5.0f) << "a list without member rows has nothing to span";
    SetUpList(2);
    // Twenty member rows are prepared, so 21 is the first count too large to span; the marker is
    // left as it is instead of being fitted to fewer rows.
    list->FitFrame(21);
    EXPECT_FLOAT_EQ(marker->sizeDelta().x, 5.0f);
    // A count within the rows shows the marker, so the calls above did nothing because of their
    // counts and not because fitting does not work here.
    list->FitFrame(1);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
}

TEST_F(EquipPreviewTest, TheRowIsAsWideAsItsVisiblePart) {
    eng::GameObject* root = eng::GameObject::CreateUI("MemberRow");
    // The row is built straight from the recipe, without a list, because FitWidth needs nothing
    // but the row's own view.
    BuildMemberRow(root);
    auto* row = root->GetComponent<EquipPreviewRow>();
    auto* own = dynamic_cast<eng::RectTransform*>(root->transform());
    own->set_sizeDelta({1.0f, 7.0f});
    // False takes the divider's width, 8, and true below takes the member's, 40. The starting
    // width of 1 matches neither.
    row->FitWidth(false);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 8.0f);
    EXPECT_FLOAT_EQ(own->sizeDelta().y, 7.0f) << "the height stays";
    row->FitWidth(true);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 40.0f);
    // Only the divider is removed, yet asking for the member's width must also do nothing: both
    // parts have to be there before the row is resized.
    row->view->dividerPart = nullptr;
    own->set_sizeDelta({1.0f, 7.0f});
    row->FitWidth(true);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 1.0f) << "nothing when a part is missing";
}

// Each case: what the member holds in the two hands, the article previewed, and the marks that end shown.
struct GearCase {
    const char* what;
    // An id of 0 stands for an empty hand, in this field and the next.
    std::int32_t hand1;
    std::int32_t hand2;
    // The progress id given to the member. The sword is for members of progress 1, so with 2 the
    // member may not use it.
    std::int32_t progress;
    std::int32_t article;
    bool better;
    bool worse;
    bool equipped;
};

TEST_F(EquipPreviewTest, AWeaponPreviewMarksTheLastSlotTriedUnlessOneWasBetterAndNeverChangesTheMember) {
    // The preview tries the hands in order. A knife of 9 against a sword of 12 is better and ends
    // the search. Otherwise the last hand decides: with the sword in hand 1 and hand 2 empty, the
    // knife is first lower, then the empty hand clears the mark. With the hands the other way
    // round, the empty hand comes first and the lower value last, so the worse mark stays. An
    // empty hand therefore does not count as better.
    const GearCase cases[] = {
        {"a stronger weapon than the held one is better and ends the search", kKnife, 0, 1, kSword, true,
         false, false},
        {"lower in the first hand, then an empty second hand: both marks hidden", kSword, 0, 1, kKnife, false,
         false, false},
        {"an empty first hand, then lower in the second: worse", 0, kSword, 1, kKnife, false, true, false},
        {"the article worn already shows the equipped mark alone", kSword, kKnife, 1, kSword, false, false,
         true},
        {"a member whose group may not use it stands neutral with no mark", kKnife, 0, 2, kSword, false,
         false, false},
    };
    SetUpList(2);
    for (const GearCase& c : cases) {
        // Empties the store so that each case starts with one new member and no gear from the case
        // before.
        game::UserDataManager::Instance().Clear();
        auto members = Members(1, 1);
        members[0]->SetProgressId(c.progress);
        if (c.hand1 != 0)
            members[0]->SetEquipment(1, Item(c.hand1));
        if (c.hand2 != 0)
            members[0]->SetEquipment(2, Item(c.hand2));
        // A copy and not a reference, taken before the preview, so that an article tried on the
        // member and not taken off again would show up in the comparison below.
        const auto before = members[0]->Equipment();
        list->ShowMembers(members);
        EquipPreviewRow& row = *list->memberRows()[0];
        list->ShowPreview(c.article);
        EXPECT_EQ(Shown(row.view->betterMark.get()), c.better) << c.what;
        EXPECT_EQ(Shown(row.view->worseMark.get()), c.worse) << c.what;
        EXPECT_EQ(Shown(row.view->equippedMark.get()), c.equipped) << c.what;
        ASSERT_EQ(members[0]->Equipment().size(), before.size()) << c.what;
        for (const auto& [slot, item] : before)
            EXPECT_EQ(members[0]->Equipment().find(slot)->second, item)
                << c.what << ": the member is unchanged";
    }

    list->ClearPreview();
    EXPECT_FALSE(Shown(list->memberRows()[0]->view->equippedMark.get()));
    EXPECT_FALSE(Shown(list->memberRows()[0]->view->betterMark.get()));
}

TEST_F(EquipPreviewTest, TheMembersWalkWhileThePanelSlidesInAndTheCallbackRunsOnArrival) {
    SetUpList(2);
    list->ShowMembers(Members(1, 1));
    int arrived = 0;
    list->SlideInMembers([&] { ++arrived; });
    // Gives a slide the chance to run before the count is checked. Without a mover the callback is
    // dropped altogether, so the caller must not rely on it being called.
    Frames(3);
    EXPECT_EQ(arrived, 0) << "without the mover and its anchors nothing moves and nothing is called";

    eng::GameObject* root = list->gameObject();
    // The mover and both anchors are needed; they are set after the first call to show that the
    // same list slides once they are there.
    list->memberMover = Child(root, "Mover")->transform();
    list->memberFromAnchor = Child(root, "From")->transform();
    list->memberToAnchor = Child(root, "To")->transform();
    // The slide goes from x = -100 to x = 20. The end is not 0, so a mover that was left where it
    // was created would not pass.
    list->memberFromAnchor->set_localPosition({-100.0f, 0.0f, 0.0f});
    list->memberToAnchor->set_localPosition({20.0f, 0.0f, 0.0f});
    list->SlideInMembers([&] { ++arrived; });
    // Waits for the callback instead of a fixed number of frames, so the test does not depend on
    // how long the slide takes. The mover must by then stand on the end anchor.
    EXPECT_TRUE(host.RunUntil([&] { return arrived == 1; }, 120));
    EXPECT_FLOAT_EQ(list->memberMover->localPosition().x, 20.0f);
}

}  // namespace
