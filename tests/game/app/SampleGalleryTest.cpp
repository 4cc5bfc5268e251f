// The sample gallery's file: foe pictures by entry and places in order, and every damaged form refused with
// the gallery named, so nothing half-read reaches the viewer; picture names never leave their folder.
#include "game/app/SampleGallery.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"

namespace {

using game::SampleGallery;

// Both lists are written out of numerical order on purpose of the check: foes are looked up by
// entry, so 4 before 1 makes no difference, while places keep the order of the file and map 2
// stays at index 0.
TEST(SampleGalleryTest, ReadsTheFoePicturesByEntryAndThePlacesInOrder) {
    const SampleGallery gallery = SampleGallery::Parse(
        R"({"foes": [{"entry": 4, "picture": "stone_beetle"}, {"entry": 1, "picture": "mire-rat"}],
            "places": [{"map": 2, "flag": 10, "picture": "road"}, {"map": 1, "flag": 0, "picture": "town"}]})");
    ASSERT_EQ(gallery.foePictures.size(), 2u);
    EXPECT_EQ(gallery.foePictures.at(4), "stone_beetle");
    EXPECT_EQ(gallery.foePictures.at(1), "mire-rat");
    ASSERT_EQ(gallery.places.size(), 2u);
    EXPECT_EQ(gallery.places[0].map, 2);
    EXPECT_EQ(gallery.places[0].flag, 10);
    EXPECT_EQ(gallery.places[1].picture, "town");
    // A missing list reads as empty, whereas a list of the wrong type is an error in the cases
    // below.
    EXPECT_TRUE(SampleGallery::Parse("{}").places.empty()) << "both lists may be left out";
}

TEST(SampleGalleryTest, RefusesADamagedGalleryNamingIt) {
    // Each case pairs a damaged text with a fragment of the message it must cause, so a text
    // refused for a different reason fails too.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"foes\": 3}", "'foes' is not a list"},
        {"{\"places\": [7]}", "something other than an object"},
        {"{\"foes\": [{\"picture\": \"a\"}]}", "no whole number 'entry'"},
        {"{\"foes\": [{\"entry\": -1, \"picture\": \"a\"}]}", "out of range"},
        {"{\"foes\": [{\"entry\": 1}]}", "no picture name"},
        {"{\"foes\": [{\"entry\": 1, \"picture\": \"../master/item\"}]}", "not a picture's file name"},
        {"{\"foes\": [{\"entry\": 1, \"picture\": \"a\"}, {\"entry\": 1, \"picture\": \"b\"}]}",
         "listed twice"},
        {"{\"places\": [{\"map\": 1, \"flag\": 2, \"picture\": \"a\"}, {\"map\": 1, \"flag\": 3, "
         "\"picture\": "
         "\"b\"}]}",
         "map 1 is listed twice"},
        {"{\"places\": [{\"map\": 1, \"picture\": \"a\"}]}", "no whole number 'flag'"},
    };
    for (const auto& each : cases) {
        // Reaching ADD_FAILURE means that Parse returned. An exception of another type is not
        // caught here and fails the test by itself.
        try {
            SampleGallery::Parse(each.text);
            ADD_FAILURE() << each.text << " was read";
        } catch (const eng::FormatException& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("The gallery ui/viewer/gallery"), std::string::npos) << what;
            EXPECT_NE(what.find(each.why), std::string::npos) << each.text << ": " << what;
        }
    }
}

TEST(SampleGalleryTest, APictureNameIsAPlainFileName) {
    for (const char* name : {"emberford", "Ash_Wisp-2"})
        EXPECT_TRUE(SampleGallery::IsPictureName(name)) << name;
    // The last name uses an accepted letter 65 times, so it is refused for its length and not for
    // a character. The names are built as std::string to give the list one element type, and the
    // doubled backslash stands for a single one.
    for (const std::string& name :
         {std::string(), std::string("a/b"), std::string(".."), std::string("a.sprite"),
          std::string("ui\\gallery"), std::string(65, 'a')})
        EXPECT_FALSE(SampleGallery::IsPictureName(name)) << name;
}

}  // namespace
