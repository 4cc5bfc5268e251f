// The web code's small helpers: result codes, the play counter, Unix times, query strings, the client state.

#include "game/system/web/WebRequestUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/platform/UrlText.h"
#include "game/system/web/PrefsStore.h"
#include "support/EngineTest.h"

namespace {

using game::WebRequestUtil;
using Pairs = std::map<std::string, std::string>;

class WebRequestUtilTest : public EngineTest {};

TEST_F(WebRequestUtilTest, EveryResultKindHasItsCode) {
    // Kinds 6, -1 and 256 have no code of their own and fall back to 1031; 256 sits just below the
    // run that starts at 257. Kind 2 gives 0, the same code as kind 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},      {1, 1001}, {2, 0},      {3, 1022},
                                                           {4, 1012},   {5, 1021}, {257, 1011}, {258, 1023},
                                                           {259, 1024}, {6, 1031}, {-1, 1031},  {256, 1031}};
    for (const auto& [kind, code] : cases)
        EXPECT_EQ(game::RequestResultCodes::ToCode(kind), code) << "kind " << kind;
}

TEST_F(WebRequestUtilTest, ThePlayCounterRunsFromOneToTenAndRoundsAtTenAndZero) {
    struct Case {
        std::int32_t stored;
        std::int32_t next;
        bool round;
    };
    // The round flag is read before the counter advances, so it belongs to the stored number: at 9
    // it is still false though the next number is 10. Both 10 and 0 are followed by 1.
    for (const Case c : {Case{10, 1, true}, Case{0, 1, true}, Case{1, 2, false}, Case{9, 10, false}}) {
        SCOPED_TRACE(c.stored);
        game::PrefsStore::SetInt(game::PrefsStore::keyLaunchCounter, c.stored);
        EXPECT_EQ(WebRequestUtil::GetPlayCount(), c.stored);
        EXPECT_EQ(WebRequestUtil::IsPlayCountRound(), c.round);
        WebRequestUtil::AdvancePlayCount();
        EXPECT_EQ(WebRequestUtil::GetPlayCount(), c.next);
    }
}

TEST_F(WebRequestUtilTest, UnixMillisecondsAreLimitedToTheEpochAndTheLargestDateTime) {
    const eng::DateTime epoch(1970, 1, 1);
    EXPECT_EQ(WebRequestUtil::FromUnixMilliseconds(-5), epoch);
    EXPECT_EQ(WebRequestUtil::FromUnixMilliseconds(0), epoch);
    // 1767225600 s after the epoch is the start of 2026, and the remaining 123 ms must survive the
    // conversion.
    EXPECT_EQ(WebRequestUtil::FromUnixMilliseconds(1767225600123), eng::DateTime(2026, 1, 1, 0, 0, 0, 123));
    // The largest 64-bit number lies far past year 9999. It is cut to the last whole millisecond a
    // DateTime can hold instead of overflowing.
    const eng::DateTime last = WebRequestUtil::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(last, eng::DateTime(9999, 12, 31, 23, 59, 59, 999));
}

TEST_F(WebRequestUtilTest, AQueryKeepsWhatParsesAndNeverThrows) {
    // One leading question mark is dropped before decoding, so "%3Fq" keeps its own as "?q". A
    // piece without an equals sign is left out, as "b" is, and the later of two equal keys wins.
    // Only the first equals sign splits: "k=a=b" gives "a=b". A plus becomes a space, a broken
    // escape such as "%zz" stays as written, and an empty key or value is kept.
    const std::pair<const char*, Pairs> cases[] = {
        {"?a=1&b=x%20y", {{"a", "1"}, {"b", "x y"}}},
        {"a=1&b&a=2", {{"a", "2"}}},
        {"?a=1&b&a=2", {{"a", "2"}}},
        {"", {}},
        {"?", {}},
        {"k=a=b&%3Fq=%zz+1&=e", {{"k", "a=b"}, {"?q", "%zz 1"}, {"", "e"}}},
        {"a=1&&b=", {{"a", "1"}, {"b", ""}}},
    };
    for (const auto& [text, pairs] : cases)
        EXPECT_EQ(WebRequestUtil::ParseQuery(text), pairs) << text;
}

TEST_F(WebRequestUtilTest, TheClientStateStartsUnsetAndClearsItsRequest) {
    game::WebClientState& state = game::WebClientState::Instance();
    EXPECT_EQ(&state, &game::WebClientState::Instance());
    EXPECT_EQ(state.status, -1);
    EXPECT_EQ(state.endpoint, game::WebClientState::kDefaultText);
    // Both fields are moved off their starting values first, so that the checks after Clear cannot
    // pass by themselves.
    state.request = std::make_shared<int>(3);
    state.retries = 4;
    state.Clear();
    EXPECT_EQ(state.request, nullptr);
    EXPECT_EQ(state.retries, 0);
}

}  // namespace
