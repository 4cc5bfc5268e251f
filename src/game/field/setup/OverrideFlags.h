#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class MasterRecord;
struct CollectionEntry;

namespace setup {

// The master tables a catalogue entry reads, by role: the entry's linked record, its graphic, the location
// records (all, in table order), the point records and the place, map and area chain of a location. The
// game's reading is Game(); tests give their own.
struct CatalogueTables {
    using ById = std::function<const MasterRecord*(std::int32_t)>;
    ById linked;
    ById graphic;
    std::function<std::vector<const MasterRecord*>()> locations;
    ById point;
    // The record a location's area names (its int 3) and the place that map record names (its int 11).
    ById map;
    ById place;
    // A place's display name from its name key.
    std::function<std::string(const std::string&)> message;

    // Linked: enemy; graphic: battle_graphic; locations: table67; points: table66; map: location; place:
    // map; message: the message table.
    static CatalogueTables Game();
};

// One catalogue entry: its record, the linked and graphic records, the places where it occurs (area keys with
// their point records and map positions, and the places' display names) and the progress record that says
// whether the player has it, which gives the class its name: GetFlagA and GetFlagB read the progress record's
// two flags. Made by the catalogue mode's controller, which sets the progress record, the link group and the
// shown areas' data after construction. Main thread only.
class OverrideFlags {
public:
    // Builds the place data from the tables, then takes the linked record (int 1 of the record), the graphic
    // record (int 4 of the record when above 0, else int 61 of the linked record), the name key (text 0 of
    // the linked record), the option value (int 5) and the special flag (int 6 equal to 1). The area records
    // the shown areas are chosen from are the menu asset table's.
    OverrideFlags(const MasterRecord* entryRecord, const CatalogueTables& tables);
    explicit OverrideFlags(const MasterRecord* entryRecord)
        : OverrideFlags(entryRecord, CatalogueTables::Game()) {}

    // The progress record's first and second flag (obtained, flag set); false without a progress record.
    bool GetFlagA() const;
    bool GetFlagB() const;

    void AddLinked(OverrideFlags* entry) { linkedEntries.push_back(entry); }
    // Appends the place's display name unless the same text is there already; nothing for an unknown place.
    void AddPlaceName(std::int32_t placeId);

    // The area's point records or positions; null for an area where the entry does not occur.
    const std::vector<const MasterRecord*>* GetPoints(std::int32_t areaKey) const;
    const std::vector<eng::Vector2>* GetPositions(std::int32_t areaKey) const;
    // The positions of the first area key, or of the area key at the index; null when there is none.
    const std::vector<eng::Vector2>* GetFirstPositions() const { return GetPositionsAt(0); }
    const std::vector<eng::Vector2>* GetPositionsAt(std::size_t index) const;

    // The marker points of a page (page-image pixels); null for a page that has none.
    const std::vector<eng::Vector2>* GetPagePoints(std::size_t page) const;

    // Drops the progress and the record, clears the place data and the links, drops the further reference.
    void Clear();

    std::shared_ptr<const CollectionEntry> progress;
    const MasterRecord* record = nullptr;
    const MasterRecord* linkedRecord = nullptr;
    const MasterRecord* graphicRecord = nullptr;
    std::vector<OverrideFlags*> linkedEntries;
    std::int32_t groupId = 0;
    std::vector<std::int32_t> areaKeys;
    std::map<std::int32_t, std::vector<eng::Vector2>> areaPositions;
    std::map<std::int32_t, std::vector<const MasterRecord*>> areaPoints;
    std::map<std::int32_t, const MasterRecord*> areaRecords;
    std::vector<std::string> placeNames;
    std::string nameKey;
    std::vector<std::int32_t> shownAreas;
    // The entry's number in the catalogue, the image ids of its pages in page order, and each page's marker
    // points (by page index; a page may have none).
    std::int32_t number = 0;
    std::vector<std::int32_t> pageImageIds;
    std::map<std::size_t, std::vector<eng::Vector2>> pagePoints;
    // The entry's picture variants (held by the catalogue's owner), whether the picture view cycles them, and
    // whether showing this entry starts the cycle afresh from it.
    std::vector<OverrideFlags*> variants;
    bool variantsOn = false;
    bool restartVariants = false;
    // Set by other modules: the graphic the map scene puts on the entry's marker once the player has it.
    eng::Ref<eng::Object> further;
    std::int32_t optionValue = 0;
    bool paired = false;
    bool special = false;
    bool grouped = false;

private:
    void Build();

    CatalogueTables tables_;
};

}  // namespace setup
}  // namespace game
