/*
 * Checks how an amount becomes a level number and a gauge filled by the part of that level already
 * covered. Each test writes its own level table and top level, loads the data and then calls the
 * shared text helper, directly or through a row that passes on its entry's count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/lists/RecordRows.h"
#include "game/ui/widgets/CharacterStatusText.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace {

// A main curve of three levels (reached at 0, 100 and 250) and a job curve that must not be read, with the
// top level set by the constant.
class RecordProgressTest : public CopiedDataTest {
protected:
    // Has to run before anything is shown, as the tables are written first and then loaded. The
    // argument is the top level, which may lie above the last level in the table.
    void Load(std::int32_t topLevel) {
        // Curve 101 reaches level 2 at 10 already, so reading it by mistake would show level 2 for
        // an amount of 40, where curve 1 gives level 1.
        WriteTable("table22",
                   "id,curve,group,level,threshold\n"
                   "1,1,1,1,0\n"
                   "2,1,1,2,100\n"
                   "3,1,1,3,250\n"
                   "10,101,1,1,0\n"
                   "11,101,1,2,10\n");
        WriteTable("game_constant", "id,key,value,value2\n4,MaxLevel," + std::to_string(topLevel) + ",0\n");
        ASSERT_TRUE(LoadAll());
    }
    eng::Text* label = eng::GameObject::CreateUI("Level")->AddComponent<eng::Text>();
    game::GaugeView* gauge = game::GaugeView::AddTo(eng::GameObject::CreateUI("Gauge"));
};

TEST_F(RecordProgressTest, TheLevelAndTheCoveredPartOfItFollowTheMainCurve) {
    Load(3);
    struct Case {
        std::int32_t amount;
        const char* level;
        float fill;
    };
    // Level 2 runs from 100 to 250, so 175 covers 75 of 150, or 0.5. At 100 the new level starts
    // empty, and from 250 on the top level shows a full gauge.
    for (const Case& c : {Case{0, "1", 0.0f}, Case{40, "1", 0.4f}, Case{99, "1", 0.99f}, Case{100, "2", 0.0f},
                          Case{175, "2", 0.5f}, Case{250, "3", 1.0f}, Case{900, "3", 1.0f}}) {
        // Moves the gauge off the last result; otherwise the full gauge left by 250 would also
        // pass for 900.
        game::GaugeView::SetValue(gauge, -1.0f);
        game::CharacterStatusText::ShowValueAndGauge(c.amount, label, gauge);
        EXPECT_EQ(label->text(), c.level) << c.amount;
        EXPECT_NEAR(gauge->value(), c.fill, 1e-5f) << c.amount;
    }
    // Label and gauge are both optional; the call just has to come through without them.
    game::CharacterStatusText::ShowValueAndGauge(40, nullptr, nullptr);
}

TEST_F(RecordProgressTest, ALastLevelBelowTheTopConstantShowsAnEmptyGauge) {
    // The table ends at level 3 but the top is 99, so 300 is past the last threshold without being
    // at the top. With a top of 3 the gauge would be full.
    Load(99);
    game::CharacterStatusText::ShowValueAndGauge(300, label, gauge);
    EXPECT_EQ(label->text(), "3");
    EXPECT_EQ(gauge->value(), 0.0f) << "nothing more is needed, yet the level is not the top";
}

TEST_F(RecordProgressTest, ARowShowsItsEntrysCountAsProgressAndANullEntryChangesNothing) {
    Load(3);
    eng::GameObject* object = eng::GameObject::CreateUI("Row");
    auto* row = object->AddComponent<game::lists::RecordProgressRow>();
    row->view = object->AddComponent<game::lists::RecordProgressRowView>();
    row->view->progressLabel = label;
    row->gauge = gauge;
    // Both records of the pair are null because the progress needs only the count, which is taken
    // as the amount.
    const game::IdPairRecord entry(nullptr, nullptr, 175);
    row->ShowProgress(&entry);
    EXPECT_EQ(label->text(), "2");
    EXPECT_NEAR(gauge->value(), 0.5f, 1e-5f);

    row->ShowProgress(nullptr);
    EXPECT_EQ(label->text(), "2");
    EXPECT_NEAR(gauge->value(), 0.5f, 1e-5f);
}

}  // namespace
