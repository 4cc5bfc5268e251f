/*
 * Checks the mapping between C++ records and JSON text, mostly by writing a record, reading it
 * back and comparing. The records in jsontest are listed with FIELDS, after which ToJson, FromJson
 * and FromJsonInto accept them. Successful reads give an optional that is empty when the text
 * holds no record, while bad text raises an exception whose message names the field. ExpectError
 * carries the failure cases, and the last test reads a Document node by node without a record
 * type.
 */
#include "engine/json/JsonMapping.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace jsontest {

// Void is negative, so a round trip fails if enum values pass through an unsigned type.
enum class Element : int { Fire = 1, Ice = 2, Void = -7 };
// The underlying type sets the range accepted from JSON: 200 fits in uint8, while 256 is refused
// with an overflow error.
enum Rank : std::uint8_t { kRankLow = 0, kRankHigh = 200 };

// Both defaults differ from zero, so the tests can tell a field that kept its default from one
// that was zeroed.
struct Stats {
    int hp = 10;
    float speed = 1.5f;
    bool operator==(const Stats&) const = default;
};
// The list follows the order of the members, and the tests on written text expect the keys in that
// same order.
FIELDS(Stats, hp, speed);

// Gathers the supported kinds of field in one record: integers of several widths, floats, text,
// enums, a nested record and vectors of these. The defaulted equality compares member by member,
// so a single lost field fails the round trip.
struct Unit {
    bool active = false;
    std::int32_t level = 1;
    std::int64_t exp = 0;
    std::uint64_t gold = 0;
    float rate = 0.0f;
    double precise = 0.0;
    std::string name = "nobody";
    Element element = Element::Fire;
    Rank rank = kRankLow;
    std::uint8_t slot = 0;
    std::int16_t offset = 0;
    Stats stats;
    std::vector<int> skills;
    std::vector<std::string> tags;
    std::vector<Stats> history;
    // std::vector<bool> hands out proxy objects instead of bool references, so its elements cannot
    // be filled through a reference as those of the other vectors can.
    std::vector<bool> flags;
    std::vector<float> weights;
    std::vector<Element> resist;
    bool operator==(const Unit&) const = default;
};
FIELDS(Unit, active, level, exp, gold, rate, precise, name, element, rank, slot, offset, stats, skills, tags,
       history, flags, weights, resist);

// Declared out of alphabetical order on purpose.
struct Party {
    std::string zeta = "z";
    Stats lead;
    // The default is not empty, so a test can tell an array that was kept from one that was
    // cleared or replaced.
    std::vector<int> ids{3, 1};
    bool alpha = true;
    std::vector<Stats> reserve;
};
FIELDS(Party, zeta, lead, ids, alpha, reserve);

// A record without fields still has to be written as an object, {}, and not as nothing.
struct EmptyRecord {};
FIELDS(EmptyRecord);

// One member for each numeric range under test. Some tests fill it by position, so a change in the
// order of the members would silently move their values to other fields.
struct Numbers {
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    Rank rank = kRankLow;
    float f = 0.0f;
    double d = 0.0;
};
FIELDS(Numbers, i32, u32, i64, u64, rank, f, d);

struct TextRecord {
    std::string value;
};
FIELDS(TextRecord, value);

// Uses the engine's own value types as fields, which need no FIELDS line in this code.
struct Placement {
    eng::Vector3 position;
    eng::Vector2Int cell;
    eng::Color tint = eng::Color::white();
    eng::Color32 mark;
    eng::Rect area;
};
FIELDS(Placement, position, cell, tint, mark, area);

// More fields than a 64-entry preprocessor list could take.
struct Wide {
    // Each default equals the number in the member's name, so a field that is skipped or swapped
    // shows up as a wrong number.
    int f0 = 0, f1 = 1, f2 = 2, f3 = 3, f4 = 4, f5 = 5, f6 = 6, f7 = 7, f8 = 8, f9 = 9, f10 = 10, f11 = 11,
        f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20, f21 = 21,
        f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30, f31 = 31,
        f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40, f41 = 41,
        f42 = 42, f43 = 43, f44 = 44, f45 = 45, f46 = 46, f47 = 47, f48 = 48, f49 = 49, f50 = 50, f51 = 51,
        f52 = 52, f53 = 53, f54 = 54, f55 = 55, f56 = 56, f57 = 57, f58 = 58, f59 = 59, f60 = 60, f61 = 61,
        f62 = 62, f63 = 63, f64 = 64, f65 = 65, f66 = 66, f67 = 67, f68 = 68, f69 = 69, f70 = 70, f71 = 71,
        f72 = 72, f73 = 73, f74 = 74, f75 = 75, f76 = 76, f77 = 77, f78 = 78, f79 = 79, f80 = 80, f81 = 81,
        f82 = 82, f83 = 83, f84 = 84, f85 = 85, f86 = 86, f87 = 87, f88 = 88, f89 = 89, f90 = 90, f91 = 91,
        f92 = 92, f93 = 93, f94 = 94, f95 = 95, f96 = 96, f97 = 97, f98 = 98, f99 = 99;
};
FIELDS(Wide, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20,
       f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40,
       f41, f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60,
       f61, f62, f63, f64, f65, f66, f67, f68, f69, f70, f71, f72, f73, f74, f75, f76, f77, f78, f79, f80,
       f81, f82, f83, f84, f85, f86, f87, f88, f89, f90, f91, f92, f93, f94, f95, f96, f97, f98, f99);

}  // namespace jsontest

namespace eng::Json {
namespace {

using namespace jsontest;

// Gives every field of Unit a value other than its default, so that a field dropped in writing or
// reading cannot pass unnoticed. The numbers favour the ends of their ranges, where a conversion
// through a narrower type or a double would lose digits.
Unit FullUnit() {
    Unit u;
    u.active = true;
    u.level = std::numeric_limits<std::int32_t>::min();
    u.exp = std::numeric_limits<std::int64_t>::min();
    u.gold = std::numeric_limits<std::uint64_t>::max();
    u.rate = 0.1f;
    u.precise = 1.0 / 3.0;
    // Mixes a quote, a newline and a backslash, which need escaping, with multi-byte UTF-8, which
    // is kept as it is.
    u.name = "Ayla \"the brave\"\n\\ 勇者";
    u.element = Element::Void;
    u.rank = kRankHigh;
    u.slot = 255;
    u.offset = -32768;
    u.stats = {99, -2.25f};
    u.skills = {1, -2, 3};
    // An empty string and strings holding JSON punctuation must stay plain text and not split the
    // array or open an object.
    u.tags = {"", "a,b", "{}"};
    u.history = {{1, 0.5f}, {2, 1e-7f}};
    u.flags = {true, false, true};
    // The largest float, negative zero and the smallest subnormal, since 1e-45f rounds to about
    // 1.4e-45.
    u.weights = {3.4028235e38f, -0.0f, 1e-45f};
    u.resist = {Element::Ice, Element::Void};
    return u;
}

// Reads text as T and passes only if an Exception is thrown whose message contains fragment. The
// handler for Exception has to stand before the general one, because handlers are tried in order
// and the general one would otherwise take the expected error too. A class derived from Exception
// also passes.
template <typename T, typename Exception>
void ExpectError(const std::string& text, const std::string& fragment) {
    try {
        (void)FromJson<T>(text);
        ADD_FAILURE() << "no error for " << text;
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << text << " -> " << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "wrong kind of error for " << text << ": " << e.what();
    }
}

TEST(JsonMappingTest, EveryFieldTypeSurvivesARoundTrip) {
    Unit original = FullUnit();
    std::optional<Unit> copy = FromJson<Unit>(ToJson(original));
    // Stops the test here on an empty result, since the lines below dereference the optional.
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, original);
    // Equality treats -0.0 and 0.0 as the same, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(copy->weights[1]));
    // And the text of the copy is the same text.
    EXPECT_EQ(ToJson(*copy), ToJson(original));

    std::optional<Unit> defaults = FromJson<Unit>(ToJson(Unit{}));
    ASSERT_TRUE(defaults.has_value());
    EXPECT_EQ(*defaults, Unit{});
}

TEST(JsonMappingTest, WritesCompactTextInDeclarationOrder) {
    EXPECT_EQ(ToJson(Stats{}), R"({"hp":10,"speed":1.5})");
    EXPECT_EQ(ToJson(Party{}),
              R"({"zeta":"z","lead":{"hp":10,"speed":1.5},"ids":[3,1],"alpha":true,"reserve":[]})");
    EXPECT_EQ(ToJson(EmptyRecord{}), "{}");

    Party party;
    party.reserve = {{1, 2.0f}, {-3, 0.25f}};
    party.lead.speed = 1.0f;
    // A float with a whole value is written without a fraction: 1.0f becomes 1 and 2.0f becomes 2.
    EXPECT_EQ(ToJson(party), R"({"zeta":"z","lead":{"hp":10,"speed":1},"ids":[3,1],"alpha":true,)"
                             R"("reserve":[{"hp":1,"speed":2},{"hp":-3,"speed":0.25}]})");

    Numbers numbers{-1,
                    4000000000u,
                    std::numeric_limits<std::int64_t>::min(),
                    std::numeric_limits<std::uint64_t>::max(),
                    kRankHigh,
                    -0.0f,
                    1e300};
    // Negative zero is the exception among whole floats and keeps its fraction as -0.0. The 64-bit
    // limits appear digit for digit, which they would not after a detour through double.
    EXPECT_EQ(ToJson(numbers),
              R"({"i32":-1,"u32":4000000000,"i64":-9223372036854775808,"u64":18446744073709551615,)"
              R"("rank":200,"f":-0.0,"d":1e+300})");
}

TEST(JsonMappingTest, EngineValueTypesMapToObjectsOfTheirComponents) {
    Placement p;
    p.position = {1.5f, -2.0f, 0.1f};
    p.cell = {3, -4};
    p.mark = {1, 2, 3, 255};
    p.area = {0.0f, 1.0f, 640.0f, 480.0f};
    std::string text = ToJson(p);
    // The tint was never assigned, so its four ones come from the default in Placement.
    EXPECT_EQ(
        text,
        R"({"position":{"x":1.5,"y":-2,"z":0.1},"cell":{"x":3,"y":-4},"tint":{"r":1,"g":1,"b":1,"a":1},)"
        R"("mark":{"r":1,"g":2,"b":3,"a":255},"area":{"x":0,"y":1,"width":640,"height":480}})");
    std::optional<Placement> back = FromJson<Placement>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->position, p.position);
    EXPECT_EQ(back->cell, p.cell);
    EXPECT_EQ(back->tint, p.tint);
    EXPECT_EQ(back->mark, p.mark);
    EXPECT_EQ(back->area, p.area);
    // The value 256 is one more than a byte holds. The message joins the outer and inner names
    // with a dot, which leads to the component and not just to the field.
    ExpectError<Placement, OverflowException>(R"({"mark":{"a":256}})", "'mark.a' of Placement");
}

TEST(JsonMappingTest, WideRecordsKeepAllTheirFieldsInOrder) {
    std::string text = ToJson(Wide{});
    // The first 20 characters end right after the key f2 and its colon, so this covers the opening
    // brace and the first two whole fields.
    EXPECT_EQ(text.substr(0, 20), R"({"f0":0,"f1":1,"f2":)");
    EXPECT_NE(text.find(R"("f98":98,"f99":99})"), std::string::npos);
    Wide changed;
    changed.f0 = -1;
    changed.f99 = -99;
    std::optional<Wide> back = FromJson<Wide>(ToJson(changed));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->f0, -1);
    // An untouched field from beyond the first 64 entries must come back with its own value.
    EXPECT_EQ(back->f64, 64);
    EXPECT_EQ(back->f99, -99);
}

TEST(JsonMappingTest, AbsentKeysNullsAndMissingRecordsKeepDefaults) {
    // Covers the ways a value can be missing: a key left out, a null for a field, a null inside an
    // array, and a nested record with only some of its keys. The unknown key holds nested values
    // that must be skipped as a whole.
    std::optional<Unit> unit = FromJson<Unit>(
        R"({"level":5,"name":null,"stats":{"speed":4},"unknown":{"deep":[1,2,{"x":null}]},"skills":[7,null,9],)"
        R"("history":[{"hp":3},null]})");
    ASSERT_TRUE(unit.has_value());
    EXPECT_EQ(unit->level, 5);
    EXPECT_EQ(unit->name, "nobody");  // null keeps the default
    // The nested object gives only speed, so hp stays at 10.
    EXPECT_EQ(unit->stats, (Stats{10, 4.0f}));
    // A null array element keeps its place and takes the element type's default: 0 for an int
    // here, and hp 10 with speed 1.5 for a Stats below.
    EXPECT_EQ(unit->skills, (std::vector<int>{7, 0, 9}));
    EXPECT_EQ(unit->history, (std::vector<Stats>{{3, 1.5f}, {10, 1.5f}}));
    EXPECT_EQ(unit->gold, 0u);
    EXPECT_EQ(unit->element, Element::Fire);

    std::optional<Party> party = FromJson<Party>("{}");
    ASSERT_TRUE(party.has_value());
    EXPECT_EQ(party->lead, Stats{});
    EXPECT_EQ(party->ids, (std::vector<int>{3, 1}));

    // A repeated key: the last one counts.
    EXPECT_EQ(FromJson<Stats>(R"({"hp":1,"hp":2})")->hp, 2);
}

TEST(JsonMappingTest, EmptyTextAndNullMeanNoRecord) {
    // Besides blank text and null, the last entry is a lone UTF-8 byte order mark, which also
    // counts as empty text.
    for (const char* text : {"", "   ", "\n\t\r ", "null", " null ", "\xEF\xBB\xBF"}) {
        EXPECT_FALSE(FromJson<Stats>(text).has_value()) << '"' << text << '"';
        // These values differ from the defaults of Stats, so a reset of the target would show, not
        // just a write.
        Stats kept{42, 7.0f};
        EXPECT_FALSE(FromJsonInto(text, kept));
        EXPECT_EQ(kept, (Stats{42, 7.0f}));
    }
}

TEST(JsonMappingTest, FromJsonIntoOverwritesOnlyPresentFields) {
    Party party;
    party.zeta = "kept";
    party.lead = {50, 3.0f};
    party.ids = {9, 9, 9};
    ASSERT_TRUE(FromJsonInto(R"({"lead":{"hp":7},"ids":[1]})", party));
    EXPECT_EQ(party.zeta, "kept");
    EXPECT_EQ(party.lead, (Stats{7, 3.0f}));      // nested records are overwritten field by field
    EXPECT_EQ(party.ids, (std::vector<int>{1}));  // arrays are replaced

    // A failure part-way leaves the record as it was.
    EXPECT_THROW(FromJsonInto(R"({"zeta":"changed","lead":{"hp":"x"}})", party), ArgumentException);
    // The key zeta comes before the bad hp in the text, so writing straight into the target would
    // already have left "changed" here.
    EXPECT_EQ(party.zeta, "kept");
}

TEST(JsonMappingTest, TextThatIsNotAnObjectRaisesArgumentException) {
    ExpectError<Stats, ArgumentException>("{", "JSON text for Stats is not valid JSON");
    ExpectError<Stats, ArgumentException>(R"({"hp":})", "parse error");
    ExpectError<Stats, ArgumentException>("hello", "not valid JSON");
    // A second value after the first complete one makes the whole text invalid; it is not ignored.
    ExpectError<Stats, ArgumentException>("{} {}", "not valid JSON");
    ExpectError<Stats, ArgumentException>(R"({"hp":1,})", "not valid JSON");
    // This text is valid JSON, so the message speaks of the kind that was found and not of a parse
    // error.
    ExpectError<Stats, ArgumentException>("[1,2]", "JSON text for Stats: expected an object, found an array");
    ExpectError<Stats, ArgumentException>("12", "found a number");
    ExpectError<Stats, ArgumentException>(R"("text")", "found a string");
    // A hostile nesting depth is refused, not followed down the stack.
    ExpectError<Stats, ArgumentException>(std::string(100000, '[') + std::string(100000, ']'), "nesting");
}

TEST(JsonMappingTest, ValuesOfTheWrongKindNameTheirField) {
    ExpectError<Unit, ArgumentException>(
        R"({"level":"5"})", "JSON field 'level' of Unit: expected an integer (int32), found a string");
    ExpectError<Unit, ArgumentException>(R"({"active":1})",
                                         "'active' of Unit: expected a boolean, found a number");
    ExpectError<Unit, ArgumentException>(R"({"name":5})", "'name' of Unit: expected a string");
    ExpectError<Unit, ArgumentException>(R"({"stats":[1]})",
                                         "'stats' of Unit: expected an object, found an array");
    ExpectError<Unit, ArgumentException>(R"({"stats":{"hp":true}})", "'stats.hp' of Unit");
    ExpectError<Unit, ArgumentException>(R"({"skills":{"a":1}})", "'skills' of Unit: expected an array");
    // Array positions in a path count from zero: the first element is a valid empty object, so the
    // error belongs to history[1].
    ExpectError<Unit, ArgumentException>(R"({"history":[{},{"speed":"fast"}]})",
                                         "'history[1].speed' of Unit");
    ExpectError<Unit, ArgumentException>(R"({"rate":"0.5"})", "'rate' of Unit: expected a number (float)");
    // The number itself is quoted in the message, because "found a number" would not explain why
    // 2.5 does not fit an integer.
    ExpectError<Unit, ArgumentException>(R"({"level":2.5})",
                                         "'level' of Unit: expected an integer (int32), found 2.5");
    // 1e-1 is 0.1, so the field refuses it instead of rounding it to 0.
    ExpectError<Unit, ArgumentException>(R"({"gold":1e-1})", "'gold'");
}

TEST(JsonMappingTest, IntegersOutOfTheirFieldsRangeRaiseOverflowException) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Many rows lie one step past a limit: int32 ends at 2147483647, so 2147483648 must fail. The
    // message repeats the number as the text wrote it, so 1e20 is not expanded. The last row is
    // too large even for a double, and its message names the record but no field.
    const Case cases[] = {
        {R"({"i32":2147483648})", "'i32' of Numbers: 2147483648 is out of range for int32"},
        {R"({"i32":-2147483649})", "-2147483649 is out of range for int32"},
        {R"({"u32":-1})", "'u32' of Numbers: -1 is out of range for uint32"},
        {R"({"u32":4294967296})", "out of range for uint32"},
        {R"({"i64":9223372036854775808})", "out of range for int64"},
        {R"({"i64":-9223372036854775809})", "out of range for int64"},
        {R"({"u64":18446744073709551616})", "18446744073709551616 is out of range for uint64"},
        {R"({"u64":-1})", "out of range for uint64"},
        {R"({"u64":1e20})", "1e20 is out of range for uint64"},
        {R"({"rank":256})", "'rank' of Numbers: 256 is out of range for uint8"},
        {R"({"i32":3e9})", "out of range for int32"},
        {R"({"f":1e39})", "'f' of Numbers: 1e39 is out of range for float"},
        {R"({"d":1e309})", "JSON text for Numbers has a number out of range"},
    };
    for (const Case& c : cases) {
        ExpectError<Numbers, OverflowException>(c.text, c.fragment);
    }
}

TEST(JsonMappingTest, IntegralNumbersWithFractionOrExponentAreAccepted) {
    // What counts is the value and not the spelling: 3.0 is the integer 3, 1e2 is 100 and 2.00e2
    // is 200, which also fits the uint8 behind rank.
    std::optional<Numbers> n = FromJson<Numbers>(
        R"({"i32":3.0,"u32":1e2,"i64":-9223372036854775808,"u64":18446744073709551615,"rank":2.00e2,)"
        R"("f":16777216,"d":-0})");
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->i32, 3);
    EXPECT_EQ(n->u32, 100u);
    EXPECT_EQ(n->i64, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(n->u64, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(n->rank, kRankHigh);
    // 16777216 is 2^24, which a float holds exactly, so an integer in the text converts without
    // rounding.
    EXPECT_EQ(n->f, 16777216.0f);

    // Exact even beyond double precision: 2^63 - 1 written with a fraction.
    EXPECT_EQ(FromJson<Numbers>(R"({"i64":9223372036854775807.000})")->i64,
              std::numeric_limits<std::int64_t>::max());
    // Too small for a float becomes zero rather than an error.
    EXPECT_EQ(FromJson<Numbers>(R"({"f":1e-50})")->f, 0.0f);
}

TEST(JsonMappingTest, FloatTextReadsBackToTheSameBits) {
    // Values that suffer first from too few digits or a lost sign: both zeros, the range limits,
    // subnormals and infinities. A float cannot hold 16777217, so that entry is already 16777216
    // before it is written.
    const float awkward[] = {0.1f,
                             1e-7f,
                             3.4028235e38f,
                             -3.4028235e38f,
                             -0.0f,
                             0.0f,
                             1.0f,
                             1.0f / 3.0f,
                             16777217.0f,
                             123456792.0f,
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::min(),
                             1e20f,
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (float value : awkward) {
        Numbers n;
        n.f = value;
        // The widened value differs from the nearest double to the same decimal: 0.1f becomes
        // about 0.10000000149, so this field needs more digits than f does.
        n.d = static_cast<double>(value);
        std::optional<Numbers> back = FromJson<Numbers>(ToJson(n));
        ASSERT_TRUE(back.has_value());
        // Comparing bits tells -0.0 from 0.0, which an ordinary comparison would call equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back->f), std::bit_cast<std::uint32_t>(value)) << ToJson(n);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back->d), std::bit_cast<std::uint64_t>(n.d)) << ToJson(n);
    }
    EXPECT_EQ(ToJson(Numbers{0, 0, 0, 0, kRankLow, 0.1f, 0.1}),
              R"({"i32":0,"u32":0,"i64":0,"u64":0,"rank":0,"f":0.1,"d":0.1})");
    // The exponent is written with at least two digits, hence 1e-07 and not 1e-7.
    EXPECT_NE(ToJson(Numbers{0, 0, 0, 0, kRankLow, 1e-7f, 0}).find(R"("f":1e-07)"), std::string::npos);

    // JSON has no number for NaN, so the field is written as the string "NaN", and a float field
    // accepts that string when read.
    Numbers nan;
    nan.f = std::numeric_limits<float>::quiet_NaN();
    std::string text = ToJson(nan);
    EXPECT_NE(text.find(R"("f":"NaN")"), std::string::npos);
    EXPECT_TRUE(std::isnan(FromJson<Numbers>(text)->f));

    // Random bit patterns across the whole float and double ranges.
    std::mt19937_64 bits(20240601);
    for (int i = 0; i < 20000; ++i) {
        Numbers n;
        // The cast keeps the low 32 of the 64 random bits, and the double below takes a fresh
        // draw. Each round uses two draws even when it is skipped, so the fixed seed gives the
        // same values on each run.
        n.f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        n.d = std::bit_cast<double>(static_cast<std::uint64_t>(bits()));
        // The word NaN carries no payload bits, so a random NaN could fail the bit comparison
        // below.
        if (std::isnan(n.f) || std::isnan(n.d)) {
            continue;
        }
        std::optional<Numbers> back = FromJson<Numbers>(ToJson(n));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->f), std::bit_cast<std::uint32_t>(n.f)) << ToJson(n);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back->d), std::bit_cast<std::uint64_t>(n.d)) << ToJson(n);
    }
}

TEST(JsonMappingTest, StringsAreEscapedAndUtf8KeptAsIs) {
    // The value is a std::string because one row holds a zero byte. That row passes its length, 9,
    // since a string built from the literal alone would end after "nul".
    struct Case {
        std::string value;
        std::string written;
    };
    const Case cases[] = {
        {"plain", R"({"value":"plain"})"},
        {"say \"hi\"", R"({"value":"say \"hi\""})"},
        {"back\\slash", R"({"value":"back\\slash"})"},
        {"line\nbreak\ttab\r", R"({"value":"line\nbreak\ttab\r"})"},
        {std::string("nul\0bell\x07", 9), R"({"value":"nul\u0000bell\u0007"})"},
        {"\x1f", R"({"value":"\u001f"})"},
        {"勇者の剣 é ❤ 😀", R"({"value":"勇者の剣 é ❤ 😀"})"},
        {"a/b<>&'", R"({"value":"a/b<>&'"})"},
        // The last ASCII byte is written as it is, between runs of plain text.
        {"del\x7f\"end", "{\"value\":\"del\x7f\\\"end\"}"},
    };
    for (const Case& c : cases) {
        std::string text = ToJson(TextRecord{c.value});
        EXPECT_EQ(text, c.written);
        std::optional<TextRecord> back = FromJson<TextRecord>(text);
        ASSERT_TRUE(back.has_value());
        // The written text alone could match while reading is wrong, so each value must also
        // decode to its original bytes.
        EXPECT_EQ(back->value, c.value);
    }
    // Escapes written by others decode to UTF-8.
    EXPECT_EQ(FromJson<TextRecord>(R"({"value":"\u00e9\u52c7\ud83d\ude00"})")->value, "é勇😀");
    // Bytes that are not UTF-8 are replaced, so the text always reads back.
    std::string broken = ToJson(TextRecord{"ok\xff\xc3"});
    // Each of the two bad bytes becomes its own U+FFFD, EF BF BD in UTF-8. The second one, C3,
    // opens a two-byte sequence that the end of the string cuts off.
    EXPECT_EQ(broken, "{\"value\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"}");
    EXPECT_TRUE(FromJson<TextRecord>(broken).has_value());
}

TEST(JsonMappingTest, DocumentGivesGenericAccess) {
    Document document = Document::Parse(R"({"b":[1,"x",null],"a":{"k":true}})", "settings");
    JsonNode root = document.Root();
    ASSERT_TRUE(root.IsObject());
    ASSERT_EQ(root.Size(), 2u);
    // Members keep the order of the text, so b stays in front of a.
    EXPECT_EQ(root.KeyAt(0), "b");
    JsonNode list = root.Find("b");
    ASSERT_TRUE(list.IsArray());
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_TRUE(list.At(1).IsString());
    EXPECT_TRUE(list.At(2).IsNull());
    // A bad index throws, whereas a failed Find gives a node that is not present, even when it is
    // called on an array as below.
    EXPECT_THROW(list.At(3), IndexOutOfRangeException);
    EXPECT_FALSE(root.Find("missing").IsPresent());
    EXPECT_FALSE(list.Find("b").IsPresent());
    FieldPath at{nullptr, nullptr, 0, "settings"};
    // The path is built alongside the lookups, one Member call for each Find. Its temporaries live
    // until the end of the full expression, so they outlast the read.
    EXPECT_TRUE(root.Find("a").Find("k").ReadBool(at.Member("a").Member("k")));
    EXPECT_EQ(list.At(0).ReadInt(at.Member("b").Element(0), 0, 10, "int32"), 1);
    EXPECT_THROW(Document::Parse("{", "settings"), ArgumentException);
}

}  // namespace
}  // namespace eng::Json
