/*
 * Checks that null, empty text and the placeholder count as no text, for C strings and std::string
 * alike.
 */
#include "game/core/StringUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::StringUtil;

TEST(StringUtilTest, IsNullOrPlaceholder) {
    const char* none = nullptr;
    EXPECT_TRUE(StringUtil::IsNullOrPlaceholder(none));
    EXPECT_TRUE(StringUtil::IsNullOrPlaceholder(""));
    EXPECT_TRUE(StringUtil::IsNullOrPlaceholder(std::string()));
    EXPECT_TRUE(StringUtil::IsNullOrPlaceholder(StringUtil::Placeholder));
    EXPECT_TRUE(StringUtil::IsNullOrPlaceholder(std::string(StringUtil::Placeholder)));
    // Near misses: the whole string has to match, so a space next to the dashes already makes it
    // ordinary text.
    for (const char* text : {"a", " ", "--", "---- ", " ---", "\xE3\x83\xBC"})
        EXPECT_FALSE(StringUtil::IsNullOrPlaceholder(text)) << text;
}

}  // namespace
