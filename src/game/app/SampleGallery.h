#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Sprite;
}

namespace game {

// One place of the sample's gallery: its map record, the bank-A flag whose being set (as the saves merge
// them into the system data) registers it, and its picture's name.
struct SampleGalleryPlace {
    std::int32_t map = 0;
    std::int32_t flag = 0;
    std::string picture;
};

// The sample's gallery (ui/viewer/gallery.json): the pictures of the foe list's entries by entry id, and the
// places after the foes. A picture is named by its file name alone and read from the sprite files of
// ui/viewer/gallery/, so the data never points the asset store anywhere else. Main thread only.
class SampleGallery {
public:
    static constexpr const char* kAddress = "ui/viewer/gallery";
    static constexpr const char* kPictureFolder = "ui/viewer/gallery/";

    std::map<std::int32_t, std::string> foePictures;
    std::vector<SampleGalleryPlace> places;

    // From the data folder; none (and a warning naming the file) when it is missing. A damaged file is a
    // FormatException naming it.
    static std::optional<SampleGallery> Load();
    // From a JSON text: an object with "foes" ([{"entry", "picture"}]) and "places" ([{"map", "flag",
    // "picture"}]); either list may be left out. Anything else is a FormatException naming the gallery.
    static SampleGallery Parse(const std::string& text);
    // Whether a picture name is a plain file name (letters, digits, '_' and '-', at most 64).
    static bool IsPictureName(const std::string& name);
    // The picture's sprite, a copy the caller owns (and destroys); null, with a warning naming it, when the
    // name is not a plain file name or no sprite file of that name is there.
    static eng::Sprite* LoadPicture(const std::string& name);
};

}  // namespace game
