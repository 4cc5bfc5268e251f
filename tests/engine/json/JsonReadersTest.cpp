#include "engine/json/JsonReaders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"

namespace eng::Json {
namespace {

// Thirteen members, so that names are found through their sorted order, "b" and "k" given twice.
std::string WideObject() {
    return R"({"m":1,"b":2,"l":3,"c":4,"k":5,"d":6,"j":7,"e":8,"b":9,"i":10,"f":11,"k":12,"a":13})";
}

TEST(JsonReadersTest, TheFastReaderGivesTheReferenceTree) {
    const std::vector<std::string> texts = {
        // Integers as the reference reads them: negative ones signed, the rest unsigned, beyond 64 bits as
        // written.
        "[0,-0,7,-7,9223372036854775807,-9223372036854775808,18446744073709551615]",
        "[18446744073709551616,-9223372036854775809,123456789012345678901234567890]",
        "[0.5,-1.25e-3,1E+2,1e2,3.0,-0.0,2.50,1.7976931348623157e308,4.9e-324]",
        // Strings and names with escapes, empty ones, and UTF-8 as it is.
        R"({"":"","a\"b":"x\\y\/z\b\f\n\r\t","\u00e9":"\u52c7\ud83d\ude00\u0000end","勇者":"剣"})",
        "{\"k\":[true,false,null,{},[],[[]],{\"x\":{}}]}",
        " \t\r\n{ \"a\" : [ 1 , 2 ] , \"b\" : { } } \n",
        R"({"hp":1,"hp":2})",
        WideObject(),
        "[" + WideObject() + "," + WideObject() + "]",
    };
    for (const std::string& text : texts) {
        const std::optional<std::string> fast = Readers::FastListing(text);
        ASSERT_TRUE(fast.has_value()) << text;
        EXPECT_EQ(*fast, Readers::ReferenceListing(text)) << text;
    }
    // The last of a repeated name counts, among many members too.
    EXPECT_NE(Readers::FastListing(WideObject())->find("|0,8,2,3,11,5,6,7,8,9,10,11,12}"), std::string::npos)
        << *Readers::FastListing(WideObject());
}

TEST(JsonReadersTest, TheFastReaderLeavesWhatItCannotVouchForToTheReference) {
    const std::vector<std::string> texts = {
        // Not JSON.
        "[1 2]",
        "[1,]",
        R"({"a":1,})",
        "[01]",
        "[-]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[+1]",
        "[1x]",
        "[tru]",
        "[nulls]",
        "{} x",
        "[]]",
        "[}",
        R"({"a" 1})",
        "{1:2}",
        "[1,2",
        R"(["\ud800"])",
        R"(["\udc00"])",
        R"(["\x"])",
        "[\"a\x01\"]",
        "[\"\xff\"]",
        "[\"\xed\xa0\x80\"]",
        std::string("[1]\0", 4),
        // Numbers the reference reader rounds or refuses itself.
        "[1e309]",
        "[-1e400]",
        "[1e-400]",
        // A bare value at the top, and nesting past the limit.
        "12",
        R"("text")",
        "null",
        std::string(600, '[') + std::string(600, ']'),
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(Readers::FastListing(text).has_value()) << text;
    }
    EXPECT_EQ(Readers::ReferenceListing("[1e-400]"), "[f6:1e-400]");
    EXPECT_EQ(Readers::ReferenceListing(std::string(600, '[') + std::string(600, ']')),
              "error: nesting deeper than 512 levels");
}

TEST(JsonReadersTest, ALargeDocumentReadsAsBefore) {
    // A tile layer's size, with the shapes a map document has: many numbers, objects of properties.
    std::string text = R"({"layers":[{"name":"ground","data":[)";
    for (int i = 0; i < 70000; ++i)
        text += (i > 0 ? "," : "") + std::to_string(i * 37 % 1000);
    text += R"(]},{"objects":[)";
    for (int i = 0; i < 500; ++i)
        text += std::string(i > 0 ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"x":)" +
                std::to_string(i) + ".5" + R"(,"properties":[{"name":"type","value":"6"}]})";
    text += "]}]}";
    const std::optional<std::string> fast = Readers::FastListing(text);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(*fast, Readers::ReferenceListing(text));

    const Document document = Document::Parse(text, "map");
    const JsonNode data = document.Root().Find("layers").At(0).Find("data");
    ASSERT_EQ(data.Size(), 70000u);
    const FieldPath at{nullptr, nullptr, 0, "map"};
    EXPECT_EQ(data.At(69999).ReadInt(at, 0, 1000, "int32"), 69999 * 37 % 1000);
    EXPECT_EQ(document.Root().Find("layers").At(1).Find("objects").At(499).Find("x").ReadFloat(at), 499.5f);
}

TEST(JsonReadersTest, TextsLargerThanAThreadKeepsReadOneAfterAnother) {
    // Past what the reading thread keeps between texts, twice, then a small text again.
    const std::string large = R"({"s":")" + std::string(std::size_t{17} << 20, 'a') + R"(","n":[1,2]})";
    for (int round = 0; round < 2; ++round) {
        const Document document = Document::Parse(large, "large");
        const FieldPath at{nullptr, nullptr, 0, "large"};
        EXPECT_EQ(document.Root().Find("s").ReadString(at).size(), std::size_t{17} << 20);
        EXPECT_EQ(document.Root().Find("n").At(1).ReadInt(at, 0, 10, "int32"), 2);
    }
    EXPECT_EQ(Readers::FastListing(R"({"a":[1]})"), R"({1:a=[u1]|0})");
}

TEST(JsonReadersTest, TextsTheFastReaderLeavesKeepTheirMessages) {
    // The messages come from the reference reader, word for word.
    for (const char* text : {"[1 2]", "[01]", R"(["\ud800"])", "{} x"}) {
        try {
            (void)Document::Parse(text, "settings");
            ADD_FAILURE() << "no error for " << text;
        } catch (const ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), "JSON text for settings is not valid JSON: " +
                                                 Readers::ReferenceListing(text).substr(7))
                << text;
        }
    }
    EXPECT_THROW((void)Document::Parse("[1e309]", "settings"), OverflowException);
}

}  // namespace
}  // namespace eng::Json
