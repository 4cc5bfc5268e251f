/*
 * Checks a row that turns a type number into texts: types 1 to 4 show a decimal counter, type 7
 * shows two counts from an installed provider, and an unknown type shows nothing. The fixture
 * stores a different number in the user data for types 1 to 3, so a mixed-up type shows up as a
 * wrong number. Refresh reads the sources again, so a test changes the type or the provider first
 * and refreshes after. The percentage is plain arithmetic and runs without the engine fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/RecordCountsProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/PlayRecordLabels.h"
#include "game/ui/managers/PlayRecordRow.h"
#include "support/EngineTest.h"

namespace {

using game::PlayRecordRow;

// The two counts differ so that value and total cannot be swapped unnoticed.
class TwoCounts final : public game::RecordCountsProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetFirstCount() const override { return 3; }
    std::int32_t GetSecondCount() const override { return 12; }
};

class PlayRecordRowTest : public EngineTest {
protected:
    PlayRecordRowTest() {
        row = eng::GameObject::CreateUI("Row")->AddComponent<PlayRecordRow>();
        row->labels = row->gameObject()->AddComponent<game::PlayRecordLabels>();
        game::PlayRecordLabels& labels = *row->labels;
        // Each text gets an object of its own, because showing and hiding are checked on the
        // text's object; on a shared one, hiding one text would hide them all.
        for (eng::Ref<eng::Text>* text : {&labels.titleText, &labels.valueText, &labels.separatorText,
                                          &labels.totalText, &labels.unitText})
            *text = eng::GameObject::CreateUI("Text")->AddComponent<eng::Text>();
        game::UserDataManager& user = game::UserDataManager::Instance();
        user.SetVictoryCount(7);
        user.SetBattleCount(11);
        user.SetSaveCount(2);
    }
    std::string Value() const { return row->labels->valueText->text(); }
    PlayRecordRow* row;
};

TEST_F(PlayRecordRowTest, EachTypeShowsItsCounterAsADecimalNumber) {
    // The fixture sets nothing for type 4: a zero is still shown as "0" with its text active.
    for (const auto& [type, shown] : {std::tuple{1, "7"}, {2, "11"}, {3, "2"}, {4, "0"}}) {
        row->type = type;
        row->Refresh();
        EXPECT_EQ(Value(), shown) << type;
        EXPECT_TRUE(row->labels->valueText->gameObject()->activeSelf());
    }
}

TEST_F(PlayRecordRowTest, TheLastTypeShowsTheProvidersTwoCountsAndAClearHidesEveryText) {
    row->type = 7;
    row->Refresh();
    EXPECT_EQ(Value(), "0");  // no provider
    EXPECT_EQ(row->labels->totalText->text(), "0");
    game::ServiceHub::Instance().InstallProvider(std::make_shared<TwoCounts>());
    // The same row goes from 0 and 0 to 3 and 12, so the provider is looked up at the refresh and
    // not kept from before.
    row->Refresh();
    EXPECT_EQ(Value(), "3");
    EXPECT_EQ(row->labels->totalText->text(), "12");
    EXPECT_TRUE(row->labels->separatorText->gameObject()->activeSelf());

    row->Clear();
    EXPECT_FALSE(row->labels->valueText->gameObject()->activeSelf());
    EXPECT_EQ(row->labels->totalText->text(), "");
    EXPECT_EQ(row->labels->unitText->color(), game::UiColorTable::GetColor(3));
    row->type = 9;  // no such type: an empty title and no value
    row->Refresh();
    EXPECT_EQ(row->labels->titleText->text(), "");
    EXPECT_FALSE(row->labels->valueText->gameObject()->activeSelf());
}

TEST(PlayRecordPercentage, IsTruncatedTowardZeroAndNeverNegative) {
    // 2 of 3 is 66.67 and gives 66, without rounding up. 7 of 4 gives 175, so there is no cap at
    // 100. A counter of -1 gives 0, and so does a limit of 0, which must not be divided by.
    for (const auto& [counter, limit, percent] :
         {std::tuple{1, 3, 33}, {2, 3, 66}, {3, 3, 100}, {0, 5, 0}, {-1, 3, 0}, {5, 0, 0}, {7, 4, 175}})
        EXPECT_EQ(PlayRecordRow::Percentage(counter, limit), percent) << counter << "/" << limit;
}

}  // namespace
