#include "game/menu/party/ResultWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/RecordTextRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/party/ResultWindowFixture.h"
#include "game/menu/title/StatChangeRow.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace {

using result_test::Member;

// A kind rule that names the text of kind 7 only.
class KindSevenText final : public game::RecordTextRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::string GetTextKey(std::int32_t value) const override { return value == 7 ? "title.new_game" : ""; }
};

class ResultWindowTest : public ResultWindowFixture {
protected:
    void SetUp() override {
        ResultWindowFixture::SetUp();
        MakeWindow();
        // The battle result window shows its page view before it opens a page.
        page->gameObject()->SetActive(true);
        Rows().gameObject()->SetActive(true);
    }

    std::shared_ptr<game::BattleRewardResult> Result(std::vector<game::MemberChange> members) {
        auto result = std::make_shared<game::BattleRewardResult>();
        result->points = {120, 45, 3};
        result->changes = std::move(members);
        return result;
    }
    // The page view is stepped as the battle result window steps it.
    void TickDriven() override { page->Tick(); }
    const std::string& GuideKey() const { return page->guideEntry->textKey(); }
    static const std::string& Key(std::int32_t place) { return game::MessageKeys::At(place); }
};

TEST_F(ResultWindowTest,
       AGainCountsFiveUnitsAFrameAfterHalfASecondAndFromNineHundredAHundredAndTwentiethOfIt) {
    struct Case {
        std::int32_t gain, perFrame;
    };
    for (const Case& c : {Case{900, 7}, Case{899, 5}, Case{2400, 20}}) {
        auto result = Result({Member("Ada", 100, 100 + c.gain)});
        Rows().SetEntries(result.get());
        Rows().StartCounting();
        const std::string start = std::to_string(c.gain);
        ASSERT_EQ(GainText(0), start);
        Frames(28);
        EXPECT_EQ(GainText(0), start) << "the count waits half a second";
        int frames = 0;
        while (GainText(0) == start && frames++ < 5)
            Frames(1);
        EXPECT_EQ(GainText(0), std::to_string(c.gain - c.perFrame)) << c.gain;
        Frames(1);
        EXPECT_EQ(GainText(0), std::to_string(c.gain - 2 * c.perFrame)) << c.gain;
        EXPECT_FALSE(Rows().IsDone());
        Rows().SkipCounting();
    }
}

TEST_F(ResultWindowTest, ARowWithoutGainIsDoneAtOnceAndAnEmptyPlaceHasNoRow) {
    auto result = Result({Member("Ada", 40, 40)});
    Rows().SetEntries(result.get());
    const std::string remaining = RemainingText(0);
    Rows().StartCounting();
    EXPECT_TRUE(Rows().IsDone());
    Frames(40);
    EXPECT_EQ(GainText(0), "0");
    EXPECT_EQ(RemainingText(0), remaining);
    EXPECT_EQ(Rows().rows[1]->entry(), nullptr);
    EXPECT_FALSE(Rows().rows[1]->view->nameText->gameObject()->activeSelf()) << "the second place is empty";
}

TEST_F(ResultWindowTest, SkippingShowsZeroAndTheRemainingLessTheGainOrTheMarkerForAChangedMember) {
    auto result = Result({Member("Ada", 100, 1000), Member("Brann", 100, 1000, true)});
    Rows().SetEntries(result.get());
    Rows().StartCounting();
    Frames(35);
    ASSERT_FALSE(Rows().IsDone());
    Rows().SkipCounting();
    EXPECT_TRUE(Rows().IsDone());
    const game::GainRow& ada = *Rows().rows[0];
    EXPECT_EQ(GainText(0), "0");
    EXPECT_EQ(RemainingText(0), std::to_string(ada.remaining() - ada.gain()));
    EXPECT_EQ(GainText(1), "0");
    EXPECT_FALSE(Rows().rows[1]->view->remainingText->gameObject()->activeSelf());
    EXPECT_TRUE(Rows().rows[1]->view->reachedMarker->gameObject()->activeSelf());
    const std::string after = GainText(0);
    Frames(10);
    EXPECT_EQ(GainText(0), after) << "the stopped counts change nothing more";
}

TEST_F(ResultWindowTest, DecideWaitsForTheGateSkipsTheCountRestartsTheGateAndThenEndsThePageOnce) {
    int done = 0;
    page->ShowGainPage(Result({Member("Ada", 100, 1000)}), false, [&] { ++done; });
    EXPECT_EQ(GuideKey(), Key(game::MessageKeys::GuideLastPage));
    Step(3);
    Decide();
    EXPECT_FALSE(Rows().IsDone()) << "inside the first 0.23 s";
    PassGate();
    Decide();
    EXPECT_TRUE(Rows().IsDone()) << "the counts are skipped";
    EXPECT_EQ(done, 0);
    Step(2);
    Decide();
    EXPECT_EQ(done, 0) << "the gate started again";
    PassGate();
    script->Hold(eng::KeyCode::Return, Next(), Next() + 5);
    Step(6);
    EXPECT_EQ(done, 1) << "a held Decide ends the page once";
}

TEST_F(ResultWindowTest, DetailPagesWalkTheChangedMembersWithTheNextPageGuideUntilTheLast) {
    int done = 0;
    auto result = Result({Member("Ada", 1, 2, true), Member("Brann", 1, 1), Member("Cela", 1, 2, true)});
    page->ShowLevelUpPages(result, false, [&] { ++done; });
    ASSERT_EQ(page->detailEntries().size(), 2u);
    EXPECT_EQ(page->detailPanel->header->nameText->text(), "Ada");
    EXPECT_EQ(GuideKey(), Key(game::MessageKeys::GuideNextPage));
    PassGate();
    Decide();
    EXPECT_EQ(page->detailPanel->header->nameText->text(), "Cela");
    EXPECT_EQ(GuideKey(), Key(game::MessageKeys::GuideLastPage));
    Decide();
    EXPECT_EQ(done, 0) << "the gate restarted with the page";
    PassGate();
    Decide();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(page->CurrentState(), 0);

    done = 0;
    page->ShowLevelUpPages(Result({Member("Ada", 1, 1)}), true, [&] { ++done; });
    EXPECT_EQ(done, 1) << "no changed member: done on entry";
}

TEST_F(ResultWindowTest, TheGrowthSummaryShowsThePointsAloneAndEndsOnDecide) {
    int done = 0;
    page->ShowGrowthSummary(Result({Member("Ada", 1, 2)}), true, [&] { ++done; });
    EXPECT_EQ(GuideKey(), Key(game::MessageKeys::GuideNextPage));
    EXPECT_TRUE(page->pointsPanel->gameObject()->activeSelf());
    EXPECT_FALSE(page->gainRowsPanel->gameObject()->activeSelf());
    EXPECT_EQ(page->pointsPanel->value1->text(), "120");
    Step(2);
    Decide();
    EXPECT_EQ(done, 0);
    PassGate();
    script->Hold(eng::KeyCode::Return, Next(), Next() + 3);
    Step(4);
    EXPECT_EQ(done, 1);
}

TEST_F(ResultWindowTest, ARiseShowsTheNewValueInTheIncreaseColourTiltedAndOtherwiseOnlyTheOldValue) {
    game::title::StatChangeRow& row = *page->detailPanel->rows[0];
    struct Case {
        std::int32_t oldValue, newValue;
        bool rises;
    };
    for (const Case& c : {Case{10, 12, true}, Case{12, 12, false}, Case{12, 10, false}}) {
        row.Reset();
        row.SetValues(c.oldValue, c.newValue);
        const game::title::StatChangeRowView& view = *row.view;
        EXPECT_EQ(view.oldValueLabel->text(), std::to_string(c.oldValue));
        EXPECT_TRUE(view.oldValueLabel->gameObject()->activeSelf());
        EXPECT_EQ(view.newValueLabel->gameObject()->activeSelf(), c.rises)
            << c.oldValue << "->" << c.newValue;
        EXPECT_EQ(view.riseIndicator->gameObject()->activeSelf(), c.rises);
        const std::int32_t colour = c.rises ? game::UiColorTable::kIncrease : game::UiColorTable::kNormalText;
        EXPECT_EQ(view.newValueLabel->color(), game::UiColorTable::GetColor(colour));
        EXPECT_EQ(view.riseIndicator->color(), game::UiColorTable::GetColor(colour));
        EXPECT_TRUE(view.riseIndicator->transform()->localRotation() ==
                    eng::Quaternion::Euler(0.0f, 0.0f, c.rises ? 45.0f : 0.0f));
    }
}

// The detail page's Max HP and Max MP rows show the maxima a level raised, not the HP and MP the battle
// left the member with.
TEST_F(ResultWindowTest, TheDetailRowsOfHpAndMpShowTheMaximaNotTheCurrentValues) {
    auto member = Member("Cela", 1, 2, true);
    for (const auto& side : {member.before, member.after})
        side->SetCharacterRecord(data->Get<game::CharacterRecord>(3), true);
    for (const auto& [side, maxHp, maxMp, hp, mp] :
         {std::tuple{member.before, 85, 40, 30, 12}, std::tuple{member.after, 91, 43, 30, 12}}) {
        side->GetParameters()->SetBaseValue(game::ParameterKind::MaxHp, maxHp);
        side->GetParameters()->SetBaseValue(game::ParameterKind::MaxMp, maxMp);
        side->GetParameters()->SetCurrentHp(hp);
        side->GetParameters()->SetCurrentMp(mp);
    }
    page->ShowLevelUpPages(Result({member}), false, [] {});
    const auto values = [&](std::int32_t kind) {
        for (const auto& row : page->detailPanel->rows)
            if (row->GetParameterType() == kind)
                return std::pair{row->view->oldValueLabel->text(), row->view->newValueLabel->text()};
        return std::pair{std::string("no row"), std::string()};
    };
    EXPECT_EQ(values(2), (std::pair<std::string, std::string>{"85", "91"}));
    EXPECT_EQ(values(3), (std::pair<std::string, std::string>{"40", "43"}));
    EXPECT_TRUE(console().Contains("Result: Cela's page shows Max HP 85 -> 91, Max MP 40 -> 43"));
}

// The detail page's rule text: hidden for a member without kind, and for a kind the hub's rule names no key
// for; otherwise shown with the key's text in the running language.
TEST_F(ResultWindowTest, TheRuleTextShowsTheTextTheHubsRuleNamesForTheMembersKind) {
    auto member = Member("Ada", 1, 2, true);
    auto result = Result({member});
    auto* title = page->detailPanel->header->titlePart.get();
    page->ShowLevelUpPages(result, false, [] {});
    EXPECT_FALSE(title->activeSelf()) << "kind 0";
    member.before->SetSavedIntB(7);
    page->ShowLevelUpPages(result, false, [] {});
    EXPECT_FALSE(title->activeSelf()) << "no rule installed";

    game::ServiceHub::Instance().GetSideHook<game::RecordTextRule>().SetProvider(
        std::make_shared<KindSevenText>());
    page->ShowLevelUpPages(result, false, [] {});
    EXPECT_TRUE(title->activeSelf());
    EXPECT_EQ(page->detailPanel->header->valueText->text(), messages->Get("title.new_game"));
    EXPECT_EQ(page->detailPanel->header->valueText->text(), "New Game");

    game::ConfigManager::Instance().SetLanguageId(static_cast<std::int32_t>(game::LanguageId::German));
    messages->Reset();
    const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
    ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
    page->ShowLevelUpPages(result, false, [] {});
    EXPECT_EQ(page->detailPanel->header->valueText->text(), "Neues Spiel") << "the same key in German";
    member.before->SetSavedIntB(8);
    page->ShowLevelUpPages(result, false, [] {});
    EXPECT_FALSE(title->activeSelf()) << "a kind the rule names no key for";
}

}  // namespace
