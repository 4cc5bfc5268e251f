/*
 * Fills an equipment parameter pane from a hand-made weapon and checks the values, element icons,
 * provider row and flag rows it shows, plus the bounded wait on its animator. The fixture builds
 * rows of known types and resets them, and Weapon supplies an item whose record columns the tests
 * know. Fill is called again on the same pane after the weapon or the installed rules change, so
 * the tests also cover the clearing of earlier results.
 */
#include "game/menu/items/EquipParameterPane.h"
#include "game/menu/items/EquipmentRuleFixtures.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/items/MenuFrameFixture.h"
#include "game/state/owned/OwnedItem.h"
#include "support/EngineTest.h"

namespace {

using game::items::EquipFlagRow;
using game::items::EquipIconRow;
using game::items::EquipParameterPane;
using game::items::EquipParameterRow;
using game::items::EquipParameterRows;
using game::items::EquipProviderRow;
using testing_support::Child;

class EquipParameterPaneTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Pane");
        pane = root->AddComponent<EquipParameterPane>();
        pane->rows = root->AddComponent<EquipParameterRows>();
        // The order fixes the indices used by Parameter: 0 is type 16, 1 is type 7 and 2 is type
        // 0. The first two match the bonuses that Weapon sets, and type 0 is there to show that
        // Fill leaves such a row alone.
        for (int type : {16, 7, 0}) {
            auto* row = Child(root, "Parameter" + std::to_string(type))->AddComponent<EquipParameterRow>();
            row->type = type;
            row->signText = Child(row->gameObject(), "Sign")->AddComponent<eng::Text>();
            row->valueText = Child(row->gameObject(), "Value")->AddComponent<eng::Text>();
            pane->rows->parameterRows.emplace_back(row);
        }
        for (int type : {1, 2, 3}) {
            auto* row = Child(root, "Flag" + std::to_string(type))->AddComponent<EquipFlagRow>();
            row->type = type;
            pane->rows->flagRows.emplace_back(row);
        }
        provider = Child(root, "Provider")->AddComponent<EquipProviderRow>();
        provider->nameText = Child(provider->gameObject(), "Name")->AddComponent<eng::Text>();
        provider->valueText = Child(provider->gameObject(), "Value")->AddComponent<eng::Text>();
        pane->rows->providerRows.emplace_back(provider);
        for (int type : {2, 3, 4, 5}) {
            auto* row = Child(root, "Icons" + std::to_string(type))->AddComponent<EquipIconRow>();
            row->type = type;
            // Icon indices start at 1, which leaves 0 free to mean that no icon is lit in the
            // element test.
            for (int index = 1; index <= 10; ++index)
                row->icons.push_back({index, Child(row->gameObject(), "Icon")->AddComponent<eng::Image>()});
            pane->rows->iconRows.emplace_back(row);
        }
        // Runs after the last row is added, so that it reaches all of them and a test starts from
        // cleared rows.
        pane->rows->ResetAll();
    }

    // A piece of kind-2 equipment: attack bonus (kind 16, column 10) 5, kind 7 (column 9) -3, element
    // column 4 as given.
    std::unique_ptr<game::OwnedItem> Weapon(std::int32_t element) {
        // The value 70 in column 3 of the content record matches column 0 of the equipment record.
        // The fixture owns both records because OwnedItem is built from raw pointers. A second
        // call replaces them, so an item from an earlier call must be dropped by then.
        item = master_test::MakeRecord<game::ContentRecord>({{0, 700}, {2, 2}, {3, 70}});
        weapon = master_test::MakeRecord<game::EquipmentRecord>({{0, 70}, {10, 5}, {9, -3}, {4, element}});
        return std::make_unique<game::OwnedItem>(item.get(), weapon.get(), 1, nullptr);
    }

    EquipParameterRow* Parameter(std::size_t i) const { return pane->rows->parameterRows[i].get(); }
    EquipIconRow* Icons(std::size_t i) const { return pane->rows->iconRows[i].get(); }
    EquipFlagRow* Flag(std::size_t i) const { return pane->rows->flagRows[i].get(); }

    EquipParameterPane* pane = nullptr;
    EquipProviderRow* provider = nullptr;
    std::unique_ptr<game::ContentRecord> item;
    std::unique_ptr<game::EquipmentRecord> weapon;
};

TEST_F(EquipParameterPaneTest, ValuesShowTheirSignAndMagnitudeAndATypeZeroRowStaysUntouched) {
    auto owned = Weapon(3);
    pane->Fill(*owned);
    // The bonuses 5 and -3 show as "5" and "3": the value text holds the magnitude, and the colour
    // of the text differs with the sign.
    EXPECT_EQ(Parameter(0)->valueText->text(), "5");
    EXPECT_EQ(Parameter(1)->valueText->text(), "3");
    EXPECT_NE(Parameter(0)->valueText->color(), Parameter(1)->valueText->color());
    EXPECT_EQ(Parameter(2)->valueText->text(), "");
}

TEST_F(EquipParameterPaneTest, AWeaponLightsTheIconOfItsElementInTheFirstRowOnly) {
    struct Case {
        std::int32_t element;
        std::int32_t lit;  // 0: none lit
    };
    // The element is not the icon index: 2 lights icon 5 and 8 lights icon 10, while 0 and 9 light
    // none.
    for (const Case& c : {Case{1, 1}, Case{2, 5}, Case{8, 10}, Case{0, 0}, Case{9, 0}}) {
        auto owned = Weapon(c.element);
        pane->Fill(*owned);
        // Checking all ten icons after each Fill also proves that the icon lit by the previous
        // case has gone out.
        for (std::int32_t index = 1; index <= 10; ++index) {
            EXPECT_EQ(Icons(0)->IsLit(index), index == c.lit) << c.element << " icon " << index;
            EXPECT_FALSE(Icons(1)->IsLit(index));
        }
    }
}

TEST_F(EquipParameterPaneTest, ElementKindsChooseTheirIconRows) {
    // Indexed by kind: 1 to 4 give row types 2, 5, 4 and 3, and the kinds on either side give 0, a
    // type that no icon row here has.
    const std::vector<std::int32_t> expected{0, 2, 5, 4, 3, 0};
    for (std::int32_t kind = 0; kind <= 5; ++kind)
        EXPECT_EQ(EquipParameterPane::IconRowTypeOfKind(kind), expected[static_cast<std::size_t>(kind)]);
}

TEST_F(EquipParameterPaneTest, ProviderRowsHideWithoutALinkedRecordAndFlagsFollowTheRules) {
    auto owned = Weapon(1);
    // No pane rules have been installed by the test yet, so this Fill shows the state without a
    // link: provider row hidden, flags off.
    pane->Fill(*owned);
    EXPECT_FALSE(provider->gameObject()->activeSelf());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(Flag(i)->enabledLook()) << i;

    auto rules = equipment_rules_test::Install<equipment_rules_test::PaneRules>();
    // Answers a link for 700 alone, the value in column 0 of the weapon's content record, so a
    // pane that asked with another id would keep the provider row hidden.
    rules->linkedRecord = [](std::int32_t id) { return id == 700 ? 5 : 0; };
    rules->linkedValue = [](std::int32_t, std::int32_t) { return 42; };
    rules->flagA = [](std::int32_t) { return true; };
    rules->flagC = [](std::int32_t) { return 1; };
    pane->Fill(*owned);
    EXPECT_TRUE(provider->gameObject()->activeSelf());
    EXPECT_EQ(provider->valueText->text(), "42");
    EXPECT_TRUE(Flag(0)->enabledLook());
    // Neither of the two flag hooks set above lights this row, which shows that the flag rows are
    // decided one by one.
    EXPECT_FALSE(Flag(1)->enabledLook());
    EXPECT_TRUE(Flag(2)->enabledLook());

    // Flag row C needs a kind-2 detail record.
    owned->SetKindTwoDetail(nullptr);
    // The hook still answers 1, so the missing detail alone turns the flag off. The row changes
    // its look but stays active.
    pane->Fill(*owned);
    EXPECT_FALSE(Flag(2)->enabledLook());
    EXPECT_TRUE(Flag(2)->gameObject()->activeSelf());
}

TEST_F(EquipParameterPaneTest, AnAnimatorStuckInItsStateEndsTheWaitAfterItsBound) {
    auto* animator = pane->gameObject()->AddComponent<eng::Animator>();
    pane->animator = animator;
    eng::AnimatorStateInfo stuck;
    stuck.shortNameHash = eng::Animator::StringToHash(EquipParameterPane::kStates[1]);
    // Both hashes name the same state, so the animator appears to be in it whichever of the two is
    // compared, and nothing in the test ever moves it on.
    stuck.fullPathHash = stuck.shortNameHash;
    animator->SetCurrentStateInfo(0, stuck);
    bool ended = false;
    // The lambda captures nothing and takes pointers as parameters, because a coroutine keeps its
    // parameters in its frame, while captures would die with the temporary lambda at the end of
    // this statement.
    pane->StartCoroutine([](EquipParameterPane* p, bool* done) -> eng::Routine {
        co_yield p->Animate(1);
        *done = true;
    }(pane, &ended));
    // Cleared here so that the message found at the end must come from the wait itself.
    console().Clear();
    // Half the bound must not end the wait. The full bound after it makes one and a half in total,
    // which leaves room for a frame or so of start-up.
    Frames(EquipParameterPane::kAnimationWaitFrames / 2);
    EXPECT_FALSE(ended);
    Frames(EquipParameterPane::kAnimationWaitFrames);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(console().Contains(EquipParameterPane::kStates[1]));
}

}  // namespace
