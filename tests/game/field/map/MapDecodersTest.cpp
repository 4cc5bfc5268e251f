#include "game/field/map/MapDecoders.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "game/field/map/MapDocumentReader.h"
#include "game/field/map/MapObjectLayer.h"
#include "support/EngineTest.h"

namespace {

using game::MapDecoders;

using MapDecodersTest = EngineTest;

// An object map of one object of the type given, its other fields as given.
std::shared_ptr<game::MapDocument> Objects(const std::string& type, const std::string& fields) {
    return game::MapDocumentReader::ReadMapDocument(
        R"({"layers": [{"id": 1, "name": "ground", "type": "objectgroup", "objects": [{"id": 4, "name": "gate", )" +
            fields + R"(, "properties": [{"name": "type", "type": "int", "value": ")" + type + R"("}]}]}]})",
        "objects");
}

TEST_F(MapDecodersTest, AnObjectBeyondThePixelsAMapHoldsIsRefusedNamingTheObjectAndTheField) {
    // The float of a size or place that no int holds was cast all the same (undefined behaviour).
    game::MapRect area(0, 0, 4, 4);
    const auto fits = Objects("6", R"("x": 32, "y": 16, "width": 2147483520, "height": 16)");
    const auto objects = MapDecoders::DecodeObjects(*fits, area);
    const auto& decoded = dynamic_cast<const game::MapObjectLayer&>(*objects->at(0));
    EXPECT_EQ(decoded.objects.at(0)->width, 2147483520);

    const struct {
        const char* type;
        const char* fields;
        const char* error;
    } cases[] = {
        {"6", R"("x": 32, "y": 16, "width": 8.9e30, "height": 16)", "map object 4 ('gate'): its width"},
        {"6", R"("x": 32, "y": 16, "width": 16, "height": -2147483904)", "map object 4 ('gate'): its height"},
        {"27", R"("x": 3e9, "y": 16, "width": 64, "height": 64)", "map object 4 ('gate'): its x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const auto document = Objects(c.type, c.fields);
        try {
            MapDecoders::FindArea(*document, area);
            MapDecoders::DecodeObjects(*document, area);
            ADD_FAILURE() << "decoded";
        } catch (const eng::FormatException& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
    EXPECT_EQ(area, game::MapRect(0, 0, 4, 4)) << "a refused area object leaves the area as it was";
}

}  // namespace
