/*
 * Checks how name, type and text triples are turned into typed fields of an object. A triple's
 * name may first pass a filter, then the object's property table finds the field, and the text is
 * converted by the type name. Triples that do not fit are skipped, while a malformed filter
 * throws. The last test looks at the defaults that remain where no property is given.
 */
#include "game/core/mapfile/PropertyApplier.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapLayerSettings.h"
#include "game/core/mapfile/MapObjectDef.h"

namespace {

using game::MapObjectDef;
using game::MapProperty;
using game::PropertyApplier;

TEST(PropertyApplierTest, ValuesAreConvertedByTheirTypeNameAndAFaultSkipsOnlyThatProperty) {
    MapObjectDef def(4);
    // The triples are applied in list order, good and bad ones mixed, so the fields set after a
    // faulty entry show that the run goes on.
    PropertyApplier::Apply(def, {{"textA", "string", "abc"},
                                 {"type", "int", "abc"},
                                 {"linkId", "int", "12"},
                                 {"timeSeconds", "float", "2.5"},
                                 {"highlight", "bool", "TRUE"},
                                 {"initialSwitch", "bool", "false"},
                                 {"directionFlags", "int", "4"},
                                 {"nameValue", "string", "7"},
                                 {"unknownField", "int", "1"},
                                 {"copyA", "vector", "1"},
                                 {"linkId", "int", "13"}});
    EXPECT_EQ(def.textA, "abc");
    EXPECT_EQ(def.type, 0) << "a text that is no integer leaves the field";
    EXPECT_EQ(def.linkId, 13) << "the later property of a field wins";
    EXPECT_FLOAT_EQ(def.timeSeconds, 2.5f);
    EXPECT_TRUE(def.highlight);
    ASSERT_TRUE(def.initialSwitch.has_value());
    EXPECT_FALSE(*def.initialSwitch);
    // This field is optional and equals 4 only when it holds a value, so the check also proves
    // that it was set.
    EXPECT_EQ(def.directionFlags, 4);
    EXPECT_EQ(def.nameValue, 0) << "a text value does not fit an int field";
    // "vector" is not a type name the applier converts, so the field keeps its 0.
    EXPECT_EQ(def.copyA, 0);
}

TEST(PropertyApplierTest, AColourIsAlphaFirstInHexPairs) {
    // The pairs read 80, FF, 00, 00 as alpha, red, green, blue; hex 80 is 128, hence an alpha of
    // 128/255.
    const auto color = PropertyApplier::ParseColor("#80FF0000");
    ASSERT_TRUE(color.has_value());
    EXPECT_FLOAT_EQ(color->a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(color->r, 1.0f);
    EXPECT_FLOAT_EQ(color->g, 0.0f);
    EXPECT_FLOAT_EQ(color->b, 0.0f);
    // Three pairs are not enough: there is no short form with an implied alpha.
    EXPECT_FALSE(PropertyApplier::ParseColor("#80FF00").has_value());
    EXPECT_FALSE(PropertyApplier::ParseColor("80FF0000z").has_value());
}

TEST(PropertyApplierTest, AFilterKeepsNamesWithItsPrefixAndSuffixAndStripsThem) {
    // The text before % must open the name and the text after it must close it; what lies between
    // is the field name. With "bg%_1", "bgidList_1" becomes idList. An empty filter leaves names
    // as they are.
    struct Case {
        const char* filter;
        const char* name;
        bool applied;
    } cases[] = {{"a%", "aidList", true},    {"a%", "xaidList", false},     {"%_1", "idList_1", true},
                 {"%_1", "idList_2", false}, {"bg%_1", "bgidList_1", true}, {"%", "idList", true},
                 {"", "idList", true}};
    for (const Case& c : cases) {
        MapObjectDef def;
        PropertyApplier::Apply(def, {{c.name, "string", "3"}}, c.filter);
        // Each case starts with a new definition whose idList is empty, so "3" can only come from
        // this Apply.
        EXPECT_EQ(def.idList == "3", c.applied) << c.filter << " " << c.name;
    }
    // A second target type with its own table shows that Apply needs no more than a Properties()
    // function. The filter "a%" cuts "abc" down to "bc".
    struct Bc {
        std::string bc;
        static const game::PropertyTable<Bc>& Properties() {
            static const game::PropertyTable<Bc> table = [] {
                game::PropertyTable<Bc> t;
                t.Add("bc", &Bc::bc);
                return t;
            }();
            return table;
        }
    } target;
    PropertyApplier::Apply(target, {{"abc", "string", "set"}}, "a%");
    EXPECT_EQ(target.bc, "set");
    EXPECT_THROW(PropertyApplier::Apply(target, {{"abc", "string", "x"}}, "nopercent"),
                 eng::ArgumentException);
}

TEST(PropertyApplierTest, NewDefinitionsAndLayerSettingsStartFromTheirDefaults) {
    const MapObjectDef def(9);
    EXPECT_EQ(def.objectId, 9);
    EXPECT_FLOAT_EQ(def.timeSeconds, 1.0f);
    EXPECT_EQ(def.objectIndex, -1);
    EXPECT_EQ(def.copyE, 15);
    EXPECT_EQ(def.limitA, 2147483647);
    EXPECT_EQ(def.limitB, 2147483647);
    // No value is different from 0 here, so a reader can tell an unset field from one set to 0.
    EXPECT_FALSE(def.directionFlags.has_value());

    // The number 3 comes from the end of the layer's name, while the index 2 is passed in
    // separately.
    const game::MapLayerSettings settings("plane_3", 2,
                                          {{"scaleX", "float", "0.5"}, {"colorB", "color", "#FF000000"}});
    EXPECT_EQ(settings.number, 3);
    EXPECT_EQ(settings.layerIndex, 2);
    EXPECT_FLOAT_EQ(settings.scaleX, 0.5f);
    EXPECT_FLOAT_EQ(settings.scaleY, 1.0f);
    EXPECT_FLOAT_EQ(settings.colorB.b, 0.0f);
    EXPECT_FLOAT_EQ(settings.factorC, 0.994f);
}

}  // namespace
