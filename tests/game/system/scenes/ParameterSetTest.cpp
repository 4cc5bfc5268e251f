/*
 * Stores values of several types in one parameter set and reads them back by type, checking that a
 * missing key, a mismatched type or a key held in the integer table yields the requested type's
 * default instead of an exception.
 */
#include "game/system/scenes/ParameterSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(ParameterSetTest, TypedReadsOfTheObjectTableAnswerTheDefaultForAMissingOrMistypedEntry) {
    game::ParameterSet parameters;
    parameters.SetObject("count", 3);
    parameters.SetObject("name", std::string("Ada"));
    parameters.SetObject("flag", true);
    auto shared = std::make_shared<int>(9);
    parameters.SetObject("shared", shared);
    // SetInt fills a table of its own, so the typed object read of this key finds nothing and
    // answers 0, not 5.
    parameters.SetInt("number", 5);

    EXPECT_EQ(parameters.Get<int>("count"), 3);
    EXPECT_EQ(parameters.Get<std::string>("name"), "Ada");
    EXPECT_TRUE(parameters.Get<bool>("flag"));
    EXPECT_EQ(parameters.Get<std::shared_ptr<int>>("shared"), shared);
    EXPECT_EQ(parameters.Get<int>("name"), 0) << "a text read as an integer";
    EXPECT_FALSE(parameters.Get<bool>("count"));
    EXPECT_EQ(parameters.Get<std::shared_ptr<int>>("missing"), nullptr);
    EXPECT_EQ(parameters.Get<int>("number"), 0) << "the integer table is not the object table";
}

}  // namespace
