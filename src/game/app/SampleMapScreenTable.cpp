/*
 * Turns the JSON text of the map screens into the data that the map screen and the map viewer open
 * with. Both Find functions load the text from the asset store and pass it to an InText twin,
 * which parses it, picks the first record whose "map" equals the wanted name and reads that record
 * in full. Typed field readers sit underneath: a missing key gives a default, while a value of the
 * wrong type throws. Nothing is kept between calls, so each call parses the text again.
 */
#include "game/app/SampleMapScreenTable.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/MapPlaceCondition.h"
#include "game/menu/grids/MapScreenEntry.h"
#include "game/menu/grids/MapScreenPlace.h"
#include "game/menu/items/MapEntry.h"
#include "game/system/assets/AssetLoadRequest.h"

namespace game {

namespace {

// Returns the exception instead of throwing it, so the throw stays visible at the call. The
// `where` text grows with the depth of the record: a bad x in a place of map 'a' ends as "the map
// 'a''s place's 'x' is not a number".
eng::FormatException MapTableError(const std::string& why) {
    return eng::FormatException(std::string("The map screens ") + SampleMapScreenTable::kAddress + ": " +
                                why);
}

// A missing key reads as 0, so a file cannot tell "absent" from a written 0. The presence test
// must come before record[key]: on a const JSON object the index operator requires the key to
// exist. The other field readers follow the same pattern.
std::int32_t MapInt(const nlohmann::json& record, const char* key, const std::string& where) {
    if (!record.contains(key))
        return 0;
    const nlohmann::json& value = record[key];
    // The type is tested first, because get on a text or a list would throw the library's own
    // exception in place of the FormatException. The range is tested at 64 bits, before the cast:
    // 3000000000 is refused here instead of turning into a negative number. A value such as 2.0 is
    // refused too, being stored as a floating-point number.
    if (!value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN ||
        value.get<std::int64_t>() > INT32_MAX)
        throw MapTableError(where + "'s '" + key + "' is not a whole number");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

// Takes whole numbers as well as fractions, so a coordinate may be written 12 or 12.5.
float MapFloat(const nlohmann::json& record, const char* key, const std::string& where) {
    if (!record.contains(key))
        return 0.0f;
    if (!record[key].is_number())
        throw MapTableError(where + "'s '" + key + "' is not a number");
    return record[key].get<float>();
}

std::string MapText(const nlohmann::json& record, const char* key, const std::string& where) {
    if (!record.contains(key))
        return {};
    if (!record[key].is_string())
        throw MapTableError(where + "'s '" + key + "' is not a text");
    return record[key].get<std::string>();
}

bool MapFlag(const nlohmann::json& record, const char* key, const std::string& where) {
    if (!record.contains(key))
        return false;
    if (!record[key].is_boolean())
        throw MapTableError(where + "'s '" + key + "' is not true or false");
    return record[key].get<bool>();
}

// Returns a reference into the record, not a copy, so the parsed file must outlive its use. For a
// missing key the reference is to a static empty list, which outlives the call; a local one would
// dangle. Callers can loop over the result without asking whether the key was there.
const nlohmann::json& MapList(const nlohmann::json& record, const char* key, const std::string& where) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (!record.contains(key))
        return empty;
    if (!record[key].is_array())
        throw MapTableError(where + "'s '" + key + "' is not a list");
    return record[key];
}

// Reads one place, for the current place as well as the listed ones.
std::shared_ptr<MapScreenPlace> ReadPlace(const nlohmann::json& record, const std::string& where) {
    if (!record.is_object())
        throw MapTableError(where + " is not an object");
    auto place = std::make_shared<MapScreenPlace>();
    place->groupId = MapInt(record, "group", where);
    place->linkId = MapInt(record, "link", where);
    place->iconIndex = MapInt(record, "icon", where);
    place->x = MapFloat(record, "x", where);
    place->y = MapFloat(record, "y", where);
    place->still = MapFlag(record, "still", where);
    place->facing = MapInt(record, "facing", where);
    place->nameKey = MapText(record, "name", where);
    // The id and the two script variables go into a condition that is evaluated here, once. The
    // place keeps the resulting flag and not the condition, so a variable that changes afterwards
    // has no effect until the map is read again.
    MapPlaceCondition condition;
    condition.placeId = MapInt(record, "id", where);
    condition.showVariable = MapInt(record, "show", where);
    condition.hideVariable = MapInt(record, "hide", where);
    place->shown = MapPlaceCondition::IsShown(condition);
    return place;
}

// Reads one entry of a map. The result is built locally, so when a field throws, the half-read
// entry is released and the caller receives nothing.
std::shared_ptr<MapScreenEntry> ReadEntry(const nlohmann::json& record, const std::string& where) {
    if (!record.is_object())
        throw MapTableError(where + " is not an object");
    auto entry = std::make_shared<MapScreenEntry>();
    entry->id = MapInt(record, "id", where);
    entry->groupId = MapInt(record, "group", where);
    entry->linkId = MapInt(record, "link", where);
    entry->listedIconIndex = MapInt(record, "listedIcon", where);
    entry->otherIconIndex = MapInt(record, "otherIcon", where);
    entry->x = MapFloat(record, "x", where);
    entry->y = MapFloat(record, "y", where);
    entry->listed = MapFlag(record, "listed", where);
    entry->nameKey = MapText(record, "name", where);
    const nlohmann::json& numbers = MapList(record, "numbers", where);
    // Either no numbers or exactly four: [5, 6, 7] throws, while a missing or empty list leaves
    // the entry's four fields at their defaults. The check also keeps the index into targets below
    // in bounds.
    if (!numbers.empty() && numbers.size() != 4)
        throw MapTableError(where + "'s 'numbers' is not a list of four whole numbers");
    // Maps list positions to the separate fields: [1, 2, 3, 4] puts 1 in numberA and 4 in numberD.
    std::int32_t* targets[] = {&entry->numberA, &entry->numberB, &entry->numberC, &entry->numberD};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (!numbers[i].is_number_integer())
            throw MapTableError(where + "'s 'numbers' is not a list of four whole numbers");
        *targets[i] = numbers[i].get<std::int32_t>();
    }
    for (const nlohmann::json& key : MapList(record, "icons", where)) {
        if (!key.is_number_integer())
            throw MapTableError(where + "'s 'icons' holds something other than a whole number");
        entry->iconKeys.push_back(key.get<std::int32_t>());
    }
    return entry;
}

// The viewer's counterpart of ReadEntry, used for the current entry, the extras and the places
// alike. Its shown flag is read from the file as it stands; no script variable is consulted as in
// ReadPlace.
std::shared_ptr<items::MapEntry> ReadViewerEntry(const nlohmann::json& record, const std::string& where) {
    if (!record.is_object())
        throw MapTableError(where + " is not an object");
    auto entry = std::make_shared<items::MapEntry>();
    entry->id = MapInt(record, "id", where);
    entry->placeId = MapInt(record, "placeId", where);
    entry->group = MapInt(record, "group", where);
    entry->iconValue = MapInt(record, "icon", where);
    entry->otherIconValue = MapInt(record, "otherIcon", where);
    entry->labelKey = MapText(record, "name", where);
    entry->x = MapFloat(record, "x", where);
    entry->y = MapFloat(record, "y", where);
    entry->shown = MapFlag(record, "shown", where);
    entry->visited = MapFlag(record, "visited", where);
    entry->arrowHidden = MapFlag(record, "arrowHidden", where);
    entry->direction = MapInt(record, "direction", where);
    const nlohmann::json& numbers = MapList(record, "numbers", where);
    // The same none-or-four rule, measured against the entry's own container, so the loop cannot
    // write past its end.
    if (!numbers.empty() && numbers.size() != entry->numbers.size())
        throw MapTableError(where + "'s 'numbers' is not a list of four whole numbers");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (!numbers[i].is_number_integer())
            throw MapTableError(where + "'s 'numbers' is not a list of four whole numbers");
        entry->numbers[i] = numbers[i].get<std::int32_t>();
    }
    for (const nlohmann::json& icon : MapList(record, "attributes", where)) {
        if (!icon.is_number_integer())
            throw MapTableError(where + "'s 'attributes' holds something other than a whole number");
        entry->attributes.push_back(icon.get<std::int32_t>());
    }
    return entry;
}

}  // namespace

// An address the store lacks gives no map. An address that exists but yields no text asset is
// passed on as an empty text, which fails to parse and throws, so a broken asset is not mistaken
// for an unknown map.
std::optional<SampleMapScreenTable::ViewerMap> SampleMapScreenTable::FindViewerMap(const std::string& map) {
    eng::AssetStore& store = eng::Engine::Current().assets();
    if (!store.Exists(kAddress))
        return std::nullopt;
    const eng::TextAsset* asset = store.LoadText(kAddress);
    return FindViewerMapInText(asset != nullptr ? asset->text() : std::string(), map);
}

std::optional<SampleMapScreenTable::ViewerMap> SampleMapScreenTable::FindViewerMapInText(
    const std::string& text, const std::string& map) {
    // With exceptions switched off, a syntax error yields a discarded value, which is not an
    // object. Damaged JSON and a top level of another type thus end in the same FormatException.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object())
        throw MapTableError("is not a JSON object");
    // A file without "viewerMaps" counts as having no viewer maps and gives nullopt, unlike the
    // "maps" list, which FindInText demands.
    for (const nlohmann::json& record : MapList(file, "viewerMaps", "the file")) {
        // Records that are not objects are passed over, but a "map" that is not a text throws,
        // even when another record is the one wanted. With two records of the same name the first
        // wins.
        if (!record.is_object() || MapText(record, "map", "a viewer map") != map)
            continue;
        const std::string where = "the viewer map '" + map + "'";
        ViewerMap found;
        if (record.contains("current"))
            found.data.current = ReadViewerEntry(record["current"], where + "'s current entry");
        for (const nlohmann::json& entry : MapList(record, "extras", where))
            found.data.extras.push_back(ReadViewerEntry(entry, where + "'s extra entry"));
        for (const nlohmann::json& entry : MapList(record, "places", where))
            found.data.places.push_back(ReadViewerEntry(entry, where + "'s place"));
        found.data.showAll = MapFlag(record, "showAll", where);
        // Kept as a text; no load is started here, unlike the picture in FindInText.
        found.picture = MapText(record, "picture", where);
        return found;
    }
    return std::nullopt;
}

std::optional<MapScreenData> SampleMapScreenTable::Find(const std::string& map) {
    eng::AssetStore& store = eng::Engine::Current().assets();
    if (!store.Exists(kAddress))
        return std::nullopt;
    const eng::TextAsset* asset = store.LoadText(kAddress);
    return FindInText(asset != nullptr ? asset->text() : std::string(), map);
}

// Fields of records for other maps are not read beyond their "map" name, so a mistake in one map's
// places shows up only when that map is opened.
std::optional<MapScreenData> SampleMapScreenTable::FindInText(const std::string& text,
                                                              const std::string& map) {
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object() || !file.contains("maps") || !file["maps"].is_array())
        throw MapTableError("is not a JSON object with a list 'maps'");
    for (const nlohmann::json& record : file["maps"]) {
        if (!record.is_object() || MapText(record, "map", "a map") != map)
            continue;
        const std::string where = "the map '" + map + "'";
        MapScreenData data;
        if (record.contains("current"))
            data.currentPlace = ReadPlace(record["current"], where + "'s current place");
        for (const nlohmann::json& place : MapList(record, "places", where))
            data.places.push_back(ReadPlace(place, where + "'s place"));
        for (const nlohmann::json& entry : MapList(record, "entries", where))
            data.entries.push_back(ReadEntry(entry, where + "'s entry"));
        data.showAll = MapFlag(record, "showAll", where);
        data.currentId = MapInt(record, "currentId", where);
        // Read after the places and entries, so a record that throws there has not started a load.
        // A pair of texts starts one, an empty or missing list leaves mapPicture unset, and
        // anything else, such as a single name, throws.
        const nlohmann::json& picture = MapList(record, "picture", where);
        if (picture.size() == 2 && picture[0].is_string() && picture[1].is_string()) {
            data.mapPicture = std::make_shared<AssetLoadRequest>();
            data.mapPicture->Start<eng::Sprite>(picture[0].get<std::string>(), picture[1].get<std::string>(),
                                                false);
        } else if (!picture.empty()) {
            throw MapTableError(where + "'s 'picture' is not a [group, name] pair");
        }
        return data;
    }
    return std::nullopt;
}

}  // namespace game
