/*
 * Drives a panel that shows each party unit twice, as a full row and as a compact row. The fixture
 * assembles the panel, its view and the two row containers by hand and hands it row makers, so a
 * test first runs the build coroutine and then binds units with SetUnits. A unit's slot picks its
 * row; gauges, highlights and markers are then addressed by unit, not by row number. The
 * expectations read the rows and their views directly. Members and units belong to the fixture,
 * and the panel is given plain pointers to them.
 */
#include "game/menu/lists/PartyStatusPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleMenuParts.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/StatusLine.h"

namespace {

using battle_menu_test::TestUnit;
using game::GaugeView;
using game::UiColorTable;
using game::lists::CompactStatusRow;
using game::lists::PartyStatusPanel;
using game::lists::PartyStatusRow;
using testing_support::Child;

using battle_menu_test::MakeCompactRow;
using battle_menu_test::MakeFullRow;

class PartyStatusPanelTest : public battle_menu_test::BattleMenuFixture {
protected:
    // Five members are made, one more than the four rows the largest build asks for, so a test can
    // bind too many units. Ids run from 100 to 104 and names from Member0 to Member4.
    PartyStatusPanelTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Panel");
        panel = object->AddComponent<PartyStatusPanel>();
        auto* view = object->AddComponent<game::lists::PartyStatusPanelView>();
        view->firstContainer = Child(object, "Full");
        view->secondContainer = Child(object, "Compact");
        panel->view = view;
        panel->fullRowMaker = MakeFullRow;
        panel->compactRowMaker = MakeCompactRow;
        // The lambda reads the flag at the moment the rule is asked, so a test can switch
        // firstOnly halfway through without installing the rule again.
        game::lists::BattleMenuRules::Current().firstMemberOnly = [this] { return firstOnly; };
        for (int i = 0; i < 5; ++i) {
            members.push_back(std::make_unique<game::OwnedCharacter>());
            members.back()->SetId(100 + i);
            members.back()->SetName("Member" + std::to_string(i));
        }
        // Conditions by key (int 1) and display group (int 2), with a name key (text 0).
        conditions.Add({{0, 1}, {1, 4}, {2, 1}}, {{0, "weak"}});
        // Groups decide who reaches the condition line: records 2 and 3 have groups 0 and 4, which
        // it leaves out, while records 1 and 4 have groups 1 and 2 and land in its two lists. The
        // colours are a separate matter: record 2 greys a row although its name is not listed.
        conditions.Add({{0, 2}, {1, 511}, {2, 0}}, {{0, "grey"}});
        conditions.Add({{0, 3}, {1, 5}, {2, 4}}, {{0, "out"}});
        conditions.Add({{0, 4}, {1, 60}, {2, 2}}, {{0, "sixty"}});
    }

    // Starts the build as a coroutine and runs the host until it ends. The limit grows with the
    // row count, 2 * 4 + 5 = 13 for four rows, so a build that never finishes fails the test
    // instead of hanging it. A failed ASSERT leaves only this helper; the calling test goes on.
    void Build(std::int32_t count) {
        const eng::Coroutine build = panel->StartCoroutine(panel->BuildRows(count));
        ASSERT_TRUE(host.RunUntil([&] { return build.IsFinished(); }, 2 * count + 5));
    }
    // Makes a new unit on each call, even for the same member and slot. The heap object keeps its
    // address when the vector grows, so pointers returned earlier stay valid. The member index
    // must be 0 to 4.
    TestUnit* Unit(std::int32_t member, std::int32_t slot) {
        units.push_back(std::make_unique<TestUnit>(0, slot, members[static_cast<std::size_t>(member)].get()));
        return units.back().get();
    }
    static eng::Color Entry(std::int32_t entry) { return UiColorTable::GetColor(entry); }

    PartyStatusPanel* panel = nullptr;
    std::vector<std::unique_ptr<game::OwnedCharacter>> members;
    // Declared after members and so destroyed before them, since each unit is built over a raw
    // pointer to one of them.
    std::vector<std::unique_ptr<TestUnit>> units;
    bool firstOnly = false;
};

// The steps share one panel and build on each other: the rejected list must leave the first
// binding in place, and the later steps bind units of that same first list again.
TEST_F(PartyStatusPanelTest, RowsAreBuiltOnceAndBoundBySlot) {
    Build(4);
    panel->Clear();
    Build(4);
    EXPECT_EQ(panel->rows().size(), 4u) << "a second build keeps one set of rows";
    EXPECT_EQ(panel->compactRows().size(), 4u);
    // The container is counted too, because row objects left over from the first build would not
    // show in the size of the row list.
    EXPECT_EQ(panel->view->GetFirstContainer()->transform()->childCount(), 4);

    // List order and slot order differ on purpose. bound[0] has slot 3, so Member0 must appear on
    // row 3, and bound[2] has slot 0, so it must appear on row 0.
    const PartyStatusPanel::UnitList bound{Unit(0, 3), Unit(1, 1), Unit(2, 0), Unit(3, 2)};
    panel->SetUnits(bound, false);
    for (std::int32_t i = 0; i < 4; ++i) {
        ASSERT_NE(panel->rows()[i]->Data(), nullptr);
        EXPECT_EQ(panel->rows()[i]->Data()->GetSlotIndex(), i);
        EXPECT_EQ(panel->compactRows()[i]->unit()->GetSlotIndex(), i);
    }
    EXPECT_EQ(panel->rows()[3]->view->nameText->text(), "Member0");

    // Emptied first, so that the single error counted below can come only from the oversized list.
    console().Clear();
    panel->SetUnits({Unit(0, 0), Unit(1, 1), Unit(2, 2), Unit(3, 3), Unit(4, 4)}, false);
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
    EXPECT_EQ(panel->Units(), bound) << "five units on four rows change nothing";
    EXPECT_EQ(panel->rows()[0]->Data(), bound[2]);

    // These two units have slots 0 and 2, which leaves row 1 without a unit. It must lose both its
    // data and its name text from the earlier binding.
    panel->SetUnits({bound[2], bound[3]}, true);
    EXPECT_EQ(panel->rows()[1]->Data(), nullptr) << "a slot without a unit is cleared";
    EXPECT_EQ(panel->rows()[1]->view->nameText->text(), "");

    // With the rule on, the slot no longer decides: bound[0] has slot 3 but goes to row 0, and row
    // 3 ends up empty.
    firstOnly = true;
    panel->SetUnits(bound, true);
    EXPECT_EQ(panel->rows()[0]->Data(), bound[0]) << "the first unit with a member, on row 0 only";
    EXPECT_EQ(panel->rows()[3]->Data(), nullptr);
}

TEST_F(PartyStatusPanelTest, ConditionsColourTheNumbersAndFillTheConditionLine) {
    Build(1);
    // The expected colours are entry numbers of the colour table, turned into colours by Entry. HP
    // is kept apart from the other texts because a warning colours the HP number alone.
    struct Case {
        std::vector<std::int32_t> ids;
        std::int32_t fullHp, fullOthers, compactHp, compactOthers;
    };
    const std::int32_t normal = UiColorTable::kNormalText;
    const std::int32_t grey = UiColorTable::kDimmed;
    const std::int32_t warning = UiColorTable::kWarning;
    // Condition 1 alone turns HP to the warning colour in both rows. Adding 2 greys the full row,
    // while the compact row still shows the warning. Condition 3 greys both rows and wins over 1,
    // and condition 4 colours nothing.
    for (const Case& c :
         {Case{{1}, warning, normal, warning, normal}, Case{{1, 2}, grey, grey, warning, normal},
          Case{{3, 1}, grey, grey, grey, grey}, Case{{4}, normal, normal, normal, normal}}) {
        // A fresh unit for each case, so conditions from the case before do not add up.
        TestUnit* unit = Unit(0, 0);
        for (std::int32_t id : c.ids)
            unit->status.Conditions().push_back(conditions.Find(id));
        panel->SetUnits({unit}, false);
        const auto* full = panel->rows()[0]->view.get();
        const auto* compact = panel->compactRows()[0]->view.get();
        EXPECT_EQ(full->hpText->color(), Entry(c.fullHp)) << c.ids.size() << " " << c.ids[0];
        for (const eng::Text* text : {full->maxHpText.get(), full->mpText.get(), full->hpLabel.get()})
            EXPECT_EQ(text->color(), Entry(c.fullOthers)) << c.ids[0];
        EXPECT_EQ(compact->hpText->color(), Entry(c.compactHp)) << c.ids[0];
        EXPECT_EQ(compact->maxHpText->color(), Entry(c.compactOthers)) << c.ids[0];
    }
    // The condition line starts again from idle: groups 0 and 4 stay off it, group 1's name shows first.
    panel->ClearConditions();
    TestUnit* unit = Unit(0, 0);
    for (std::int32_t id : {1, 2, 3, 4})
        unit->status.Conditions().push_back(conditions.Find(id));
    panel->SetUnits({unit}, false);
    // Full and compact rows have separate condition lines and both must sort the same four records
    // alike: record 1 in the first list, record 4 in the second, 2 and 3 in neither.
    for (const game::StatusLine* line :
         {panel->rows()[0]->conditionLine.get(), panel->compactRows()[0]->conditionLine.get()}) {
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->CurrentState(), 2);
        EXPECT_EQ(line->groupOneTexts(), game::StatusLine::Records{conditions.Find(1)});
        EXPECT_EQ(line->groupTwoTexts(), game::StatusLine::Records{conditions.Find(4)});
        EXPECT_TRUE(line->iconEntries().empty());
        EXPECT_TRUE(line->label.text->isActiveAndEnabled()) << "the label shows the names";
    }
}

// The unit sits in slot 1, so row 1 is the one that moves and the empty row 0 can serve later as
// the row that must not.
TEST_F(PartyStatusPanelTest, GaugesTakePercentAsAFractionAndShowTheFullMarkFromOne) {
    Build(2);
    TestUnit* unit = Unit(1, 1);
    panel->SetUnits({unit}, false);
    const auto* full = panel->rows()[1]->view.get();
    const auto* compact = panel->compactRows()[1]->view.get();
    struct Case {
        float percent, value;
        bool mark;
    };
    // Past 100 the fill image stays full.
    for (const Case& c : {Case{0, 0, false}, Case{50, 0.5f, false}, Case{100, 1, true}, Case{250, 1, true}}) {
        // One call has to reach both the full and the compact row. 50 becomes 0.5 without the
        // mark, 100 becomes 1 with it, and 250 is held at 1.
        panel->SetTimeGauge(unit, c.percent);
        EXPECT_FLOAT_EQ(full->timeGauge->value(), c.value) << c.percent;
        EXPECT_EQ(full->gaugeFullMark->gameObject()->activeSelf(), c.mark) << c.percent;
        EXPECT_FLOAT_EQ(compact->timeGauge->value(), c.value) << c.percent;
        EXPECT_EQ(compact->gaugeFullMark->gameObject()->activeSelf(), c.mark) << c.percent;
    }
    // The charge flag is stored apart from the gauge value: a charge of 0 empties the gauge, yet
    // the row still counts as charging.
    panel->SetChargeGauge(unit, 0, true);
    EXPECT_TRUE(panel->rows()[1]->ChargeActive()) << "the flag is kept although the gauge empties";
    EXPECT_FLOAT_EQ(full->chargeGauge->value(), 0.0f);
    // This unit was never bound, although row 0 exists for its slot. Looking the row up by slot
    // would show 0.8 there; the gauge must stay at 0.
    panel->SetTimeGauge(Unit(2, 0), 80);
    EXPECT_FLOAT_EQ(panel->rows()[0]->view->timeGauge->value(), 0.0f)
        << "a member without a row changes nothing";
}

TEST_F(PartyStatusPanelTest, HighlightsAndMarkersFollowTheMember) {
    Build(3);
    const PartyStatusPanel::UnitList bound{Unit(0, 0), Unit(1, 1), Unit(2, 2)};
    panel->SetUnits(bound, false);
    // Lighting the second unit has to put out the first, which is why the flags of all three rows
    // are collected and compared together.
    panel->SetCompactHighlight(bound[0], true);
    panel->SetCompactHighlight(bound[2], true);
    std::vector<bool> lit;
    for (const auto& row : panel->compactRows())
        lit.push_back(row->highlighted());
    EXPECT_EQ(lit, (std::vector<bool>{false, false, true})) << "exactly one compact row";
    // Unlike the compact rows, lighting a second full row leaves the first one lit.
    panel->SetHighlight(bound[0], true);
    panel->SetHighlight(bound[1], true);
    EXPECT_TRUE(panel->rows()[0]->highlighted()) << "full-row highlights add up";
    EXPECT_EQ(panel->rows()[1]->view->nameText->color(), Entry(UiColorTable::kHighlight));

    // The list is the whole set of marked units, not an addition. An empty list therefore takes
    // the marker off row 1 even though the flag is still true.
    panel->SetMarkers({bound[1]}, true);
    EXPECT_TRUE(panel->rows()[1]->view->marker->gameObject()->activeSelf());
    EXPECT_FALSE(panel->rows()[0]->view->marker->gameObject()->activeSelf());
    panel->SetMarkers({}, true);
    EXPECT_FALSE(panel->rows()[1]->view->marker->gameObject()->activeSelf());
}

// Uses a single compact row without a panel and calls its view directly, to tell SetVisible, which
// keeps the texts, from Show, which clears them.
TEST_F(PartyStatusPanelTest, ACompactRowShownVisibleKeepsItsTextsAndShowsNoMpPart) {
    CompactStatusRow* row = MakeCompactRow(eng::GameObject::CreateUI("Rows"));
    game::lists::CompactStatusRowView& view = *row->view;
    // An unset part counts as not shown. The test looks at the object's own active flag, so the
    // state of its parents does not matter.
    const auto shown = [](const auto& part) { return part && part->gameObject()->activeSelf(); };
    // The name is written before the row is made visible; were SetVisible to clear the texts, the
    // name would be gone at the check below.
    view.Clear();
    view.SetName("Ada");
    view.SetVisible(true);
    EXPECT_TRUE(shown(view.nameText));
    EXPECT_EQ(view.nameText->text(), "Ada") << "showing does not clear first";
    EXPECT_TRUE(shown(view.hpText));
    EXPECT_TRUE(shown(view.maxHpText));
    EXPECT_TRUE(shown(view.hpLabel));
    EXPECT_FALSE(shown(view.mpText)) << "the MP part stays hidden";
    EXPECT_TRUE(shown(view.timeGauge));

    view.Show();
    EXPECT_TRUE(shown(view.mpText)) << "the full show does show it";
    EXPECT_EQ(view.nameText->text(), "") << "and clears first";

    // Hiding the row first gives the last check its worth: the HP label can be active again only
    // because the final SetVisible turned it on.
    view.SetVisible(false);
    EXPECT_FALSE(shown(view.nameText));
    eng::Object::DestroyImmediate(view.timeGauge->gameObject());
    // The reference is emptied along with the object, so the view meets a gauge that is not set
    // and must still go on to its labels.
    view.timeGauge = nullptr;
    view.SetVisible(true);
    EXPECT_TRUE(shown(view.hpLabel)) << "a row without a gauge shows its texts";
}

}  // namespace
