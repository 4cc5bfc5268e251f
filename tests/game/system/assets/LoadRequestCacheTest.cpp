/*
 * Checks that the cache starts one load per key. The first request for a key stores its arguments
 * and hands a fresh request object to the loader callback; a later one with the same key does
 * neither. The callback here records what it receives, so the tests can compare the calls made
 * with what the cache keeps.
 */
#include "game/system/assets/LoadRequestCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using game::AssetLoadRequest;

struct LoaderCall {
    std::int32_t stateSeen = -1;
    std::string group;
    std::string name;
};

TEST(LoadRequestCacheTest, AKeyStartsOneLoadWhateverItsLaterArguments) {
    game::LoadRequestCache<std::int32_t, std::string, std::string> cache;
    std::vector<LoaderCall> calls;
    const auto loader = [&calls](AssetLoadRequest& request, const std::string& group,
                                 const std::string& name) {
        // The state is recorded before it is changed, so stateSeen tells what the cache handed
        // over.
        calls.push_back({request.state, group, name});
        request.state = AssetLoadRequest::kLoading;
    };

    cache.Request(7, "faces", "ada", loader);
    cache.Request(7, "faces", "cela", loader);
    ASSERT_EQ(calls.size(), 1u) << "the second call with the key starts nothing";
    EXPECT_EQ(calls[0].stateSeen, AssetLoadRequest::kIdle);
    EXPECT_EQ(calls[0].group, "faces");
    EXPECT_EQ(calls[0].name, "ada");
    ASSERT_EQ(cache.pending().size(), 1u);
    EXPECT_EQ(cache.pending()[0]->state, AssetLoadRequest::kLoading)
        << "the loader's request is the one kept";
    ASSERT_EQ(cache.arguments().size(), 1u);
    EXPECT_EQ(cache.arguments().at(7).second, "ada") << "the first arguments stay";

    // The same arguments were ignored under key 7; under a new key they start a load, so the key
    // alone decides.
    cache.Request(8, "faces", "cela", loader);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].name, "cela");
    EXPECT_EQ(cache.pending().size(), 2u);
    EXPECT_EQ(cache.arguments().size(), 2u);
}

}  // namespace
