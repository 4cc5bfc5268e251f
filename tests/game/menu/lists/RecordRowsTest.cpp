/*
 * Tests the record rows with a name, value, count and gauge, and the section panel that holds such
 * rows. The fixture installs a count limit of 10, builds one complete row and resets it, so each
 * test starts from the same state. Most tests give the row an entry or a highlight and read its
 * labels; the last puts the row into a panel and checks that a refresh resets it.
 */
#include "game/menu/lists/RecordRows.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/IconLabelView.h"

namespace {

using game::UiColorTable;
using game::lists::RecordProgressRow;
using testing_support::Child;

// A row with all its parts, the count limit 10 and two abilities to make entries of.
class RecordRowsTest : public battle_menu_test::BattleMenuFixture {
protected:
    RecordRowsTest() {
        // The limit comes from a provider in the service hub, not from the row. It decides below
        // from which count on the number disappears.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH,
                                                 std::make_shared<party_test::LearnLimit>(10));
        eng::GameObject* object = eng::GameObject::CreateUI("RecordRow");
        row = object->AddComponent<RecordProgressRow>();
        auto* view = object->AddComponent<game::lists::RecordProgressRowView>();
        eng::GameObject* name = Child(object, "Name");
        view->namePart = name->AddComponent<game::IconLabelView>();
        view->namePart->label = Child(name, "Text")->AddComponent<eng::Text>();
        view->namePart->icon = Child(name, "Icon")->AddComponent<eng::Image>();
        view->captionLabel = Child(object, "Caption")->AddComponent<eng::Text>();
        view->valueLabel = Child(object, "Value")->AddComponent<eng::Text>();
        view->progressLabel = Child(object, "Progress")->AddComponent<eng::Text>();
        view->countLabel = Child(object, "Count")->AddComponent<eng::Text>();
        view->countPrefixLabel = Child(object, "Prefix")->AddComponent<eng::Text>();
        row->view = view;
        row->gauge = game::GaugeView::AddTo(Child(object, "Gauge"));
        abilities.Add({{0, 1}, {4, 4}});
        // Reset runs only after the view, the gauge and the labels are all in place.
        row->Reset();
    }
    // The same ability fills both places of the pair, so entries differ only in their count.
    std::shared_ptr<game::IdPairRecord> Entry(std::int32_t count) const {
        return std::make_shared<game::IdPairRecord>(abilities.Find(1), abilities.Find(1), count);
    }
    bool Active(const eng::Ref<eng::Text>& label) const { return label->gameObject()->activeSelf(); }

    RecordProgressRow* row = nullptr;
};

TEST_F(RecordRowsTest, TheCountShowsWithItsPrefixOnlyBetweenZeroAndTheLimit) {
    struct Case {
        std::int32_t count;
        bool shown;
    };
    // The cases sit on both edges: 0 and 10 are hidden, 1 and 9 are shown. All use the same row,
    // so going from 9 to 10 also proves that the labels are switched off again.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{9, true}, Case{10, false}, Case{12, false}}) {
        row->SetEntry(Entry(c.count), nullptr, true);
        EXPECT_EQ(Active(row->view->countLabel), c.shown) << c.count;
        EXPECT_EQ(Active(row->view->countPrefixLabel), c.shown) << c.count;
        // The text is compared only while the label is shown; what a hidden label holds is left
        // open.
        if (c.shown) {
            EXPECT_EQ(row->view->countLabel->text(), std::to_string(c.count));
        }
    }
}

// The last argument of SetEntry asks for the value. With false, the caption and value labels stay
// hidden although the entry is the same.
TEST_F(RecordRowsTest, TheValueShowsOnlyWhenAskedAndANullEntryChangesNothingElse) {
    row->SetEntry(Entry(3), nullptr, false);
    EXPECT_FALSE(Active(row->view->captionLabel));
    EXPECT_FALSE(Active(row->view->valueLabel));
    row->SetEntry(Entry(3), nullptr, true);
    EXPECT_TRUE(Active(row->view->valueLabel));
    EXPECT_EQ(row->view->valueLabel->text(), "0");

    // False would hide the value of a real entry. With a null entry the call forgets the old one
    // but stops short of the labels, so value and count remain visible.
    row->SetEntry(nullptr, nullptr, false);
    EXPECT_EQ(row->entry(), nullptr);
    EXPECT_TRUE(Active(row->view->valueLabel)) << "a null entry leaves the labels as they were";
    EXPECT_TRUE(Active(row->view->countLabel));
}

TEST_F(RecordRowsTest, TheSameNameIsWrittenOnce) {
    row->view->SetName("Herb");
    EXPECT_EQ(row->view->namePart->label->text(), "Herb");
    // The foreign text shows whether the view writes. Giving it "Herb" again must leave the text
    // alone, while "Tonic" differs from the last name given and is written.
    row->view->namePart->label->set_text("changed elsewhere");
    row->view->SetName("Herb");
    EXPECT_EQ(row->view->namePart->label->text(), "changed elsewhere");
    row->view->SetName("Tonic");
    EXPECT_EQ(row->view->namePart->label->text(), "Tonic");
}

TEST_F(RecordRowsTest, ADisabledRowStaysGreyHighlightedOrNotAndItsIconTurnsGrey) {
    struct Case {
        bool enabled, highlighted;
        std::int32_t colour;
    };
    // Being disabled outranks the highlight: a disabled row is dimmed in both states, while an
    // enabled one switches between the normal and the highlight colour.
    for (const Case& c :
         {Case{true, false, UiColorTable::kNormalText}, Case{true, true, UiColorTable::kHighlight},
          Case{false, true, UiColorTable::kDimmed}, Case{false, false, UiColorTable::kDimmed}}) {
        // The flag is set before SetHighlighted, and the colours are read only after both.
        row->enabled = c.enabled;
        row->SetHighlighted(c.highlighted);
        EXPECT_EQ(row->view->namePart->label->color(), UiColorTable::GetColor(c.colour));
        EXPECT_EQ(row->view->countLabel->color(), UiColorTable::GetColor(c.colour));
        // The icon follows the enabled flag alone, so a highlighted row keeps its icon in the
        // normal colour.
        EXPECT_EQ(row->view->namePart->icon->color(),
                  UiColorTable::GetColor(c.enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    }
}

TEST_F(RecordRowsTest, ThePanelRefreshResetsItsRowsAndShowsBothSections) {
    eng::GameObject* object = eng::GameObject::CreateUI("Panel");
    auto* panel = object->AddComponent<game::lists::RecordSectionPanel>();
    auto* view = object->AddComponent<game::lists::RecordSectionPanelView>();
    // The labels start switched off, so finding them active later proves that the refresh turned
    // them on.
    const auto hiddenLabel = [object](const char* name) {
        auto* label = Child(object, name)->AddComponent<eng::Text>();
        label->gameObject()->SetActive(false);
        return label;
    };
    view->sectionACaption = hiddenLabel("ACaption");
    view->sectionALabel1 = hiddenLabel("A1");
    view->sectionALabel2 = hiddenLabel("A2");
    view->sectionBCaption = hiddenLabel("BCaption");
    view->sectionBLabel = hiddenLabel("B");
    view->rows.emplace_back(row);
    panel->view = view;
    // Filled with a count of 3, the row has its count label showing before the refresh; only then
    // does the hidden label below prove a reset.
    row->SetEntry(Entry(3), nullptr, true);
    // Set before the refresh on purpose: the refresh empties the section texts, so a caller has to
    // write them afterwards.
    panel->SetSectionATexts("one", "two");
    panel->Refresh();
    EXPECT_FALSE(Active(row->view->countLabel)) << "the row was reset";
    EXPECT_TRUE(Active(view->sectionALabel1) && Active(view->sectionBLabel) && Active(view->sectionACaption));
    EXPECT_EQ(view->sectionALabel1->text(), "");
    EXPECT_EQ(view->sectionBLabel->color(), UiColorTable::GetColor(UiColorTable::kCaption));
    // A colour given after the refresh replaces the caption colour on the section's labels.
    panel->SetSectionAColor(UiColorTable::Get(UiColorTable::kHighlight));
    EXPECT_EQ(view->sectionALabel2->color(), UiColorTable::GetColor(UiColorTable::kHighlight));
}

}  // namespace
