#include "game/core/common/TypeUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Offered {
    virtual ~Offered() = default;
};
struct Speaks : virtual Offered {};
struct Counts : virtual Offered {};
struct Draws : virtual Offered {};
struct SpeaksAndCounts final : Speaks, Counts {};

TEST(TypeUtilTest, AnObjectReachesTheCallbackOfEveryTypeItIsInTheCallersOrder) {
    const std::shared_ptr<Offered> object = std::make_shared<SpeaksAndCounts>();
    std::vector<std::string> reached;
    game::TypeUtil::IfIs<Counts>(object, [&](const std::shared_ptr<Counts>& as) {
        EXPECT_EQ(dynamic_cast<Offered*>(as.get()), object.get());
        reached.push_back("counts");
    });
    game::TypeUtil::IfIs<Draws>(object, [&](const std::shared_ptr<Draws>&) { reached.push_back("draws"); });
    game::TypeUtil::IfIs<Speaks>(object,
                                 [&](const std::shared_ptr<Speaks>&) { reached.push_back("speaks"); });
    EXPECT_EQ(reached, (std::vector<std::string>{"counts", "speaks"}));
}

TEST(TypeUtilTest, NoObjectOrNoCallbackDoesNothing) {
    int calls = 0;
    game::TypeUtil::IfIs<Speaks>(std::shared_ptr<Offered>(),
                                 [&](const std::shared_ptr<Speaks>&) { ++calls; });
    EXPECT_EQ(calls, 0);
    const std::shared_ptr<Offered> object = std::make_shared<SpeaksAndCounts>();
    EXPECT_NO_THROW(
        game::TypeUtil::IfIs<Speaks>(object, std::function<void(const std::shared_ptr<Speaks>&)>()));
}

}  // namespace
