/*
 * Checks URL escaping against expected texts, then undoes it to show that nothing is lost.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/UrlText.h"

namespace {

using eng::UrlText;

TEST(UrlTextEscapeTest, OnlyTheUnreservedBytesStayAndEveryOtherBecomesItsPercentCode) {
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"", ""},
        {"zh-Hans_1.0~", "zh-Hans_1.0~"},
        {"en/../x?y", "en%2F..%2Fx%3Fy"},
        {"a b&c=d#e%", "a%20b%26c%3Dd%23e%25"},
        {"\xC3\xA9", "%C3%A9"},
    };
    // Escaping works on bytes, not characters: the last case is one accented letter in UTF-8 and
    // becomes two percent codes.
    for (const auto& c : cases) {
        EXPECT_EQ(UrlText::EscapeURL(c.text), c.escaped) << c.text;
        EXPECT_EQ(UrlText::UnEscapeURL(UrlText::EscapeURL(c.text)), c.text) << c.text;
    }
}

}  // namespace
