/*
 * Checks four small value holders for their starting contents and for what they share with the
 * code that made them. Literals, vectors and closure values are copied in, so later changes
 * outside do not reach them, while a closure's owner is kept as a pointer and stays shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/math/Vector.h"
#include "game/core/KeyedCache.h"
#include "game/core/LiteralHolder.h"
#include "game/core/PairClosure.h"
#include "game/core/Vector3Property.h"

namespace {

using FirstHolder = game::LiteralHolder<"first literal">;
using SecondHolder = game::LiteralHolder<"second">;

struct ClosureOwner {
    int calls = 0;
};

TEST(SmallHoldersTest, EachLiteralHolderStartsWithItsOwnLiteralAndKeepsItsTextToItself) {
    // The literal is part of the type, so two holders with different texts are unrelated types.
    static_assert(!std::is_same_v<FirstHolder, SecondHolder>);
    FirstHolder first;
    SecondHolder second;
    EXPECT_EQ(first.text, "first literal");
    EXPECT_EQ(second.text, "second");

    first.text = "changed";
    EXPECT_EQ(FirstHolder().text, "first literal");
}

TEST(SmallHoldersTest, AVector3PropertyIsZeroUntilSetAndAnswersWhatWasSet) {
    game::Vector3Property property;
    EXPECT_EQ(property.Get(), eng::Vector3::zero());

    eng::Vector3 source(1.5f, -2.0f, 3.25f);
    property.Set(source);
    // Changing the source after Set must not show in the property, which holds its own copy.
    source.x = 9.0f;
    EXPECT_EQ(property.Get(), eng::Vector3(1.5f, -2.0f, 3.25f));
}

TEST(SmallHoldersTest, APairClosureKeepsItsOwnerAndACopyOfItsValueForTheLaterCallback) {
    ClosureOwner owner;
    std::string value = "made with";
    game::PairClosure<ClosureOwner, std::string> closure(&owner, value);
    // Changed between making the closure and running the callback, so a closure that kept a
    // reference would return the new text.
    value = "changed later";

    // The lambda copies the closure, but the copied pointer still leads to the same owner, whose
    // call count goes up.
    auto callback = [closure] {
        ++closure.owner->calls;
        return closure.value;
    };
    EXPECT_EQ(callback(), "made with");
    EXPECT_EQ(owner.calls, 1);

    // A default closure has a null owner, so a callback has to check it before use, and its int
    // value is zero rather than uninitialised.
    const game::PairClosure<ClosureOwner, int> empty;
    EXPECT_EQ(empty.owner, nullptr);
    EXPECT_EQ(empty.value, 0);
}

TEST(SmallHoldersTest, AKeyedCacheStartsWithItsOwnEmptyDictionary) {
    game::KeyedCache<int, std::string> first;
    game::KeyedCache<int, std::string> second;
    EXPECT_TRUE(first.GetEntries().empty());

    // GetEntries gives a reference to the cache's own dictionary, so this insert is kept; the
    // second cache stays empty because nothing is shared between them.
    first.GetEntries()[4] = "four";
    EXPECT_EQ(first.GetEntries().at(4), "four");
    EXPECT_TRUE(second.GetEntries().empty());
}

}  // namespace
