#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "game/core/mapfile/LayerEffectSet.h"
#include "game/core/mapfile/MapLayerProperties.h"
#include "game/core/mapfile/MapLayerPropertySets.h"

namespace {

using game::LayerEffectParams;
using game::LayerEffectSet;
using game::MapLayerProperties;
using game::MapProperty;
using Properties = std::vector<MapProperty>;

TEST(MapLayerPropertiesTest, AnEmptyListKeepsTheDefaults) {
    const MapLayerProperties none{Properties{}};
    EXPECT_FALSE(none.HasEffect());
    EXPECT_TRUE(none.effectNames.empty());
    EXPECT_EQ(none.zoomX, 1.0f);
    EXPECT_EQ(none.zoomY, 1.0f);
    EXPECT_EQ(none.fogColour, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(none.handle, 0);

    const LayerEffectParams params;
    EXPECT_EQ(params.waveHeight, 0.05f);
    EXPECT_EQ(params.driftX, -0.01f);
    EXPECT_EQ(params.refraction, 1.235f);
    EXPECT_EQ(params.deepColour, eng::Color(0.01f, 0.02f, 0.2f, 1.0f));
    EXPECT_EQ(params.foamColour, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(params.sparkleSpeed, 0.16f);
}

TEST(MapLayerPropertiesTest, TheEffectSwitchesDecideHasEffect) {
    struct Case {
        Properties properties;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{{"effectStrength", "float", "0.001"}}, true}, {{{"effectStrength", "float", "-1"}}, false},
        {{{"useMask", "bool", "true"}}, false},         {{{"useFog", "bool", "true"}}, true},
        {{{"useShadow", "bool", "true"}}, true},        {{{"customEffect", "bool", "true"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties[0].name + "=" + c.properties[0].value);
        EXPECT_EQ(MapLayerProperties(c.properties).HasEffect(), c.expected);
    }
}

TEST(MapLayerPropertiesTest, TheEffectNamesListTheNonEmptyNamesInOrder) {
    EXPECT_TRUE(MapLayerProperties(Properties{{"primaryEffect", "string", ""}}).effectNames.empty());
    EXPECT_EQ(MapLayerProperties(Properties{{"secondaryEffect", "string", "rain"}}).effectNames,
              std::vector<std::string>{"rain"});
    EXPECT_EQ(MapLayerProperties(
                  Properties{{"secondaryEffect", "string", "rain"}, {"primaryEffect", "string", "mist"}})
                  .effectNames,
              (std::vector<std::string>{"mist", "rain"}));
}

TEST(MapLayerPropertiesTest, BadPropertiesAreSkippedAndTheOthersStillApply) {
    const MapLayerProperties layer(Properties{{"noSuchField", "float", "3"},
                                              {"depth", "float", "not a number"},
                                              {"sortShift", "int", "7"},
                                              {"fogColour", "color", "#80FF0000"}});
    EXPECT_EQ(layer.depth, 0.0f);
    EXPECT_EQ(layer.sortShift, 7);
    EXPECT_FLOAT_EQ(layer.fogColour.a, 128.0f / 255.0f);
    EXPECT_EQ(layer.fogColour.r, 1.0f);
    EXPECT_EQ(layer.fogColour.g, 0.0f);
}

TEST(LayerEffectSetTest, AVariantsOwnValueOverridesTheBaseForThatVariantOnly) {
    const LayerEffectSet set(Properties{{"refraction", "float", "2.5"},
                                        {"dusk_refraction", "float", "4"},
                                        {"night_surfaceTexture", "string", "moon"}});
    EXPECT_EQ(set.base.refraction, 2.5f);
    EXPECT_EQ(set.variants[0].refraction, 2.5f);
    EXPECT_EQ(set.variants[1].refraction, 2.5f);
    EXPECT_EQ(set.variants[2].refraction, 4.0f);
    EXPECT_EQ(set.variants[3].refraction, 2.5f);
    EXPECT_EQ(set.variants[3].GetTextField("surfaceTexture"), "moon");
    EXPECT_EQ(set.base.GetTextField("surfaceTexture"), "");
    EXPECT_THROW(set.base.GetTextField("refraction"), eng::ArgumentException);
    EXPECT_EQ(set.base.waveHeight, 0.05f) << "every other field keeps its default";

    for (const std::string& pattern : LayerEffectSet::VariantPatterns())
        EXPECT_NE(pattern.find('%'), std::string::npos);
    LayerEffectParams params;
    EXPECT_THROW(params.Apply({{"waveHeight", "float", "1"}}, "no_mark"), eng::ArgumentException);
    EXPECT_EQ(params.waveHeight, 0.05f) << "nothing applied";
}

TEST(MapLayerPropertySetsTest, TheTwoLayersOfTheMapGiveTheSets) {
    game::TileMapDocument map;
    EXPECT_FALSE(game::MapLayerPropertySets::FromMap(map).properties->HasEffect()) << "no layers: defaults";
    EXPECT_EQ(game::MapLayerPropertySets::FromMap(map).effects, nullptr);
}

}  // namespace
