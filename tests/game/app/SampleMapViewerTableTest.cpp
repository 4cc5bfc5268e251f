// The map viewer's maps in the sample's map screen file: the two sample maps read as the viewer's entries,
// and a damaged record is refused with a line naming the map and the field.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Errors.h"
#include "game/app/SampleMapScreenTable.h"
#include "game/menu/items/MapEntry.h"
#include "support/EngineTest.h"

namespace {

using game::SampleMapScreenTable;

// Reads the whole file into one string. If the file cannot be opened the result is empty and no
// error is raised here, so trouble shows up in the test that parses the text.
std::string SampleMapFile() {
    std::ifstream file(testing_support::SampleDataRoot() / "ui" / "map_screen.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(SampleMapViewerTableTest, EmberfordAndMistwoodRoadReadAsTheViewersEntries) {
    const std::string text = SampleMapFile();
    // The lookup picks one record by its map name and returns an optional, which is asserted
    // before anything in it is read.
    const std::optional<SampleMapScreenTable::ViewerMap> town =
        SampleMapScreenTable::FindViewerMapInText(text, "emberford");
    ASSERT_TRUE(town.has_value());
    ASSERT_NE(town->data.current, nullptr);
    EXPECT_EQ(town->data.current->direction, 3);
    EXPECT_TRUE(town->data.showAll);
    // The size is fatal because the lines below index the list directly.
    ASSERT_EQ(town->data.places.size(), 3u);
    EXPECT_FALSE(town->data.places[2]->visited) << "the elder's house is not visited yet";
    // Vectors compare in order, so 11 must stay before 10 as in the file; a reader that sorted the
    // attributes would fail.
    EXPECT_EQ(town->data.places[1]->attributes, (std::vector<std::int32_t>{11, 10}));
    EXPECT_EQ(town->picture, "ui/area_map/pictures/emberford");

    const std::optional<SampleMapScreenTable::ViewerMap> road =
        SampleMapScreenTable::FindViewerMapInText(text, "mistwood_road");
    ASSERT_TRUE(road.has_value());
    ASSERT_EQ(road->data.extras.size(), 2u);
    EXPECT_TRUE(road->data.extras[1]->arrowHidden);
    // A map without a viewer record gives an empty optional and not an exception, which is kept
    // for damaged text.
    EXPECT_FALSE(SampleMapScreenTable::FindViewerMapInText(text, "lantern_shrine").has_value());
}

TEST(SampleMapViewerTableTest, ADamagedViewerRecordNamesTheMapAndTheField) {
    struct Case {
        const char* text;
        const char* named;
    };
    // The records are named "m" because the loop asks for that map. In the last two cases the text
    // fails as a whole, before a record could be matched.
    const Case cases[] = {
        {R"({"viewerMaps": [{"map": "m", "places": [{"visited": 1}]}]})",
         "the viewer map 'm''s place's 'visited'"},
        {R"({"viewerMaps": [{"map": "m", "current": {"numbers": [1, 2]}}]})",
         "'numbers' is not a list of four"},
        {R"({"viewerMaps": [{"map": "m", "extras": [{"attributes": ["x"]}]}]})",
         "'attributes' holds something"},
        {R"({"viewerMaps": 3})", "'viewerMaps' is not a list"},
        {R"(not json)", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        try {
            SampleMapScreenTable::FindViewerMapInText(c.text, "m");
            ADD_FAILURE() << c.text << " was read";
        } catch (const eng::FormatException& error) {
            // The fragment is searched for inside the message, so the wording around it may change
            // without breaking the test.
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
