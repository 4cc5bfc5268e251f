/*
 * Checks the lookup of attributes attached to enumeration members, with a member's text falling
 * back to its name and then to its number. The declarations below supply the members, and
 * EnumAttributes reads them through the EnumDeclaration specialisations.
 */
#include "game/core/EnumAttributes.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <typeindex>

#include "support/EngineTest.h"

namespace {

enum class Fruit { Apple = 1, Pear = 2, Plum = 3 };
// Red shares the number 1 with Apple, so a cache keyed by the number alone would mix the two
// enumerations up.
enum class Colour { Red = 1, Green = 2 };

}  // namespace

// A specialisation of a template from namespace game cannot be placed in the unnamed namespace, so
// that namespace is closed around it. It also has to come before the first use that would
// instantiate it.
template <>
struct game::EnumDeclaration<Fruit> {
    static std::vector<EnumMemberDeclaration> Members() {
        // The three members cover the cases: Apple has both kinds of attribute, Pear has a text
        // that is empty, and Plum has none.
        return {{Fruit::Apple,
                 "Apple",
                 {EnumTextAttribute{"apple.png"}, EnumValueAttribute{std::type_index(typeid(int))}}},
                {Fruit::Pear, "Pear", {EnumTextAttribute{""}}},
                {Fruit::Plum, "Plum"}};
    }
};

template <>
struct game::EnumDeclaration<Colour> {
    static std::vector<EnumMemberDeclaration> Members() {
        return {{Colour::Red, "Red", {EnumTextAttribute{"red"}, EnumTextAttribute{"second"}}},
                {Colour::Green, "Green"}};
    }
};

namespace {

using game::EnumAttributes;
using EnumAttributesTest = EngineTest;

TEST_F(EnumAttributesTest, TextIsTheAttributesTextElseTheMembersOwnName) {
    EXPECT_EQ(EnumAttributes::GetText(Fruit::Apple), "apple.png");
    EXPECT_EQ(EnumAttributes::GetText(Fruit::Pear), "Pear");  // an empty text counts as unset
    EXPECT_EQ(EnumAttributes::GetText(Fruit::Plum), "Plum");
    EXPECT_EQ(EnumAttributes::GetText(static_cast<Fruit>(9)), "9");  // no such member
    EXPECT_EQ(EnumAttributes::GetText(Colour::Red), "red");          // the first attribute of the type
}

TEST_F(EnumAttributesTest, EqualNumbersOfTwoEnumerationsAreKeptApart) {
    EXPECT_EQ(EnumAttributes::GetText(Fruit::Apple), "apple.png");
    EXPECT_EQ(EnumAttributes::GetText(Colour::Red), "red");
    EXPECT_EQ(EnumAttributes::GetAttribute<game::EnumTextAttribute>(Colour::Green), nullptr);
    // The attribute itself is still found with its empty text; only GetText treats that as unset.
    EXPECT_EQ(EnumAttributes::GetAttribute<game::EnumTextAttribute>(Fruit::Pear)->text, "");
}

TEST_F(EnumAttributesTest, AValueIsFoundOnceAndAMissingOneStaysMissing) {
    const std::any value = EnumAttributes::GetValue(Fruit::Apple);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(std::any_cast<std::type_index>(value), std::type_index(typeid(int)));
    const auto* first = EnumAttributes::GetAttribute<game::EnumValueAttribute>(Fruit::Apple);
    EXPECT_EQ(EnumAttributes::GetAttribute<game::EnumValueAttribute>(Fruit::Apple), first);  // cached
    // The second round repeats the lookup after a miss, which must again give an empty value.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(EnumAttributes::GetValue(Fruit::Plum).has_value());
}

}  // namespace
