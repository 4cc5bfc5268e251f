/*
 * Checks the static functions of QueryPredicates against small inputs built by hand: records made
 * from column values, bare characters, a hook with and without a provider, and a set of text entry
 * callbacks. The first two tests compare plain answers, including those for missing records and
 * captures. The last two follow control outward, into a provider registered in the shared hub and
 * through callbacks that log the order in which they run.
 */
#include "game/state/party/QueryPredicates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/ValueScaleHook.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/UnitScaleHolder.h"
#include "support/EngineTest.h"

namespace {

using game::QueryPredicates;

using QueryPredicatesTest = EngineTest;

TEST_F(QueryPredicatesTest, LearnEntriesAreMatchedAndSelectedByTheirRecordsAndInts) {
    // MakeRecord takes pairs of column index and value, so this record has 7 in column 0. The
    // entry below gets plain pointers, and the records stay owned by these locals.
    const auto ability = master_test::MakeRecord<game::AbilityRecord>({{0, 7}});
    const auto book = master_test::MakeRecord<game::ContentRecord>({{0, 27}});
    const game::IdPairRecord entry(ability.get(), book.get(), 4);
    const game::IdPairRecord orphan(nullptr, nullptr, 0);  // its ability record is gone

    // Columns 0, 1 and 3 hold the different values 1, 12 and 7, so reading the wrong column would
    // change an answer.
    const auto naming7 = master_test::MakeRecord<game::ContentRecord>({{0, 1}, {1, 12}, {3, 7}});
    const auto naming8 = master_test::MakeRecord<game::ContentRecord>({{0, 2}, {3, 8}});
    EXPECT_TRUE(QueryPredicates::FirstRecordIdEqualsColumn3(entry, *naming7));
    EXPECT_FALSE(QueryPredicates::FirstRecordIdEqualsColumn3(entry, *naming8));
    // With no ability record there is no id to compare, and the answer has to be false instead of
    // a read through null.
    EXPECT_FALSE(QueryPredicates::FirstRecordIdEqualsColumn3(orphan, *naming7));
    EXPECT_TRUE(QueryPredicates::SecondIntEquals(entry, 27));
    // 7 is the id of the entry's first record, so a match here would mean the wrong side was
    // compared.
    EXPECT_FALSE(QueryPredicates::SecondIntEquals(entry, 7));
    EXPECT_EQ(QueryPredicates::Column1(*naming7), 12);
    EXPECT_EQ(QueryPredicates::FirstIntField(entry), 7);
    EXPECT_EQ(QueryPredicates::SecondField(entry), 27);
    EXPECT_EQ(game::UnitScaleHolder{}.value, 1.0f);
}

TEST_F(QueryPredicatesTest, TheListFiltersOfOtherComponents) {
    struct SignCase {
        std::int32_t kind, value;
        bool expected;
    };
    // Kind 0 accepts values above zero, kind 1 values below zero, and kind 2 neither; zero fails
    // for all three.
    for (const SignCase& c : {SignCase{0, 1, true}, SignCase{0, 0, false}, SignCase{0, -1, false},
                              SignCase{1, -1, true}, SignCase{1, 0, false}, SignCase{1, 5, false},
                              SignCase{2, 1, false}, SignCase{2, -1, false}, SignCase{2, 0, false}})
        EXPECT_EQ(QueryPredicates::HasSignOfKind(c.kind, c.value), c.expected) << c.kind << " " << c.value;

    game::OwnedCharacter ada;
    ada.SetId(4);
    // A separate object with the same id: the match must go by id, not by address.
    game::OwnedCharacter twin;
    twin.SetId(4);
    game::OwnedCharacter other;
    other.SetId(5);
    EXPECT_TRUE(QueryPredicates::MatchesCharacterId(&ada, &twin));
    EXPECT_FALSE(QueryPredicates::MatchesCharacterId(&ada, &other));
    EXPECT_FALSE(QueryPredicates::MatchesCharacterId(&ada, nullptr)) << "nothing captured";

    EXPECT_TRUE(QueryPredicates::StartsWithCaptured("emberford", std::string("ember")));
    EXPECT_FALSE(QueryPredicates::StartsWithCaptured("ember", std::string("emberford")));
    // A missing prefix is an error and must not count as a prefix that fits every text.
    EXPECT_THROW(QueryPredicates::StartsWithCaptured("ember", std::nullopt), eng::ArgumentNullException);
    const auto record = master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {6, 33}});
    EXPECT_TRUE(QueryPredicates::MatchesColumn6(*record, 33));
    EXPECT_FALSE(QueryPredicates::MatchesColumn6(*record, 0));
}

// Answers whether the element is twice the captured value.
class TwiceRule final : public game::ValueScaleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The test is lopsided on purpose of order: 3 and 6 pass because 6 is 2 * 3, while 6 and 3
    // would fail, so swapped arguments would show.
    bool Test(std::int32_t a, std::int32_t b) const override { return b == 2 * a; }
};

TEST_F(QueryPredicatesTest, TheCapturedHookIsAskedAndAnswersFalseWithoutAProvider) {
    const game::ValueScaleHook* hook = game::ServiceHub::Instance().Hook<game::ValueScaleHook>();
    ASSERT_NE(hook, nullptr);
    // This has to come before SetProvider, while the slot is still empty. The same hook pointer is
    // used afterwards, which shows that the provider is looked up when the question is asked.
    EXPECT_FALSE(QueryPredicates::AskCapturedHook(hook, 3, 6)) << "no provider";
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookM, std::make_shared<TwiceRule>());
    EXPECT_TRUE(QueryPredicates::AskCapturedHook(hook, 3, 6));
    EXPECT_FALSE(QueryPredicates::AskCapturedHook(hook, 3, 7));
    // The hook type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(QueryPredicates::AskCapturedHook<game::ValueScaleHook>(nullptr, 3, 6)) << "no holder";
}

TEST_F(QueryPredicatesTest, AFinishedTextEntryGoesThroughTheRulesThenCancelsOrSubmits) {
    std::vector<std::string> heard;
    game::TextEntryCompletion captured;
    captured.firstRule = [&](const std::string& text) {
        heard.push_back("first " + text);
        // For "Ada  " the last character that is not a space is at index 2, so the first 3 are
        // kept. A text of spaces alone gives npos, and npos + 1 wraps to 0, which leaves an empty
        // text.
        return text.substr(0, text.find_last_not_of(' ') + 1);  // trailing spaces go
    };
    captured.secondRule = [&](const std::string& text) {
        heard.push_back("second " + text);
        return text;
    };
    captured.lookup = [&](const std::string& text) {
        heard.push_back("lookup " + text);
        return text == "Nobody" ? std::string() : text;  // a name the rules refuse
    };
    captured.finishEntry = [&] { heard.push_back("finish"); };
    captured.cancel = [&] { heard.push_back("cancel"); };
    captured.submit = [&](const std::string& text) { heard.push_back("submit " + text); };

    QueryPredicates::CompleteTextEntry(captured, "Ada  ");
    // Each step gets the result of the one before: the first rule sees the trailing spaces, the
    // second rule and the lookup see the trimmed text.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first Ada  ", "second Ada", "lookup Ada", "finish", "submit Ada"}));
    heard.clear();
    QueryPredicates::CompleteTextEntry(captured, "Nobody");
    EXPECT_EQ(heard.back(), "cancel");
    // An empty lookup result turns the submit into a cancel, but finish still runs, as the entry
    // just before the last.
    EXPECT_EQ(heard[heard.size() - 2], "finish") << "the handler is told before the cancel";

    // Without rules the text goes through as it is; without actions nothing happens.
    game::TextEntryCompletion bare;
    // No callback is set here, so the missing ones have to be skipped, not called.
    EXPECT_NO_THROW(QueryPredicates::CompleteTextEntry(bare, ""));
    std::string submitted;
    bare.submit = [&](const std::string& text) { submitted = text; };
    QueryPredicates::CompleteTextEntry(bare, " x ");
    // The spaces survive because trimming was the work of the first rule in the other capture, not
    // of CompleteTextEntry.
    EXPECT_EQ(submitted, " x ");
}

}  // namespace
