// Finding a member's list element by instance id, where an element's slot may be empty.

#include "game/state/owned/CharacterQueries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

using game::CharacterQueries;
using game::OwnedCharacter;

// Only the id is filled in, since the comparisons under test depend on nothing else.
OwnedCharacter Made(std::int32_t id) {
    game::CharacterSaveBlock block;
    block.Id = id;
    return OwnedCharacter(std::move(block));
}

TEST(CharacterQueriesTest, EmptySlotsMatchOnlyEachOther) {
    const OwnedCharacter ada = Made(11);
    const OwnedCharacter adaAgain = Made(11);
    const OwnedCharacter cela = Made(12);
    struct Case {
        const OwnedCharacter* reference;
        const OwnedCharacter* element;
        bool matches;
    };
    // Two empty slots match, an empty slot against a real element does not, and ada matches
    // adaAgain because both carry id 11.
    const Case cases[] = {
        {nullptr, nullptr, true}, {nullptr, &ada, false}, {&ada, nullptr, false},
        {&ada, &adaAgain, true},  {&ada, &cela, false},
    };
    // The first call binds the reference and the second tests an element. The message prints 0 for
    // an empty slot, as there is no object to ask for an id.
    for (const Case& c : cases)
        EXPECT_EQ(CharacterQueries::SameCharacterOptional(c.reference)(c.element), c.matches)
            << (c.reference ? c.reference->GetId() : 0) << " against "
            << (c.element ? c.element->GetId() : 0);

    // This form takes references, so it has no empty-slot case to cover.
    EXPECT_TRUE(CharacterQueries::SameCharacter(ada)(adaAgain)) << "the instance id decides, not the object";
    EXPECT_FALSE(CharacterQueries::SameCharacter(ada)(cela));
}

}  // namespace
