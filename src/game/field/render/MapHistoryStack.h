#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class MapLinkPoint;

// One step of the map history: the map and the entity of the link point used, keyed "map-entity" (12-3).
struct MapHistoryEntry {
    std::string entryKey;
    std::int32_t historyMapId = 0;
    std::int32_t historyEntityId = 0;
};

// The field's map history: a stack of (map, entity) entries, bottom first, whose text form (the entry keys
// joined by '/', bottom to top: 12-3/40-1) the saved location keeps. After Dispose every operation answers
// null or 0 or does nothing.
class MapHistoryStack {
public:
    using EntryPtr = std::shared_ptr<MapHistoryEntry>;

    MapHistoryStack();

    static MapHistoryEntry CreateEntry(std::int32_t mapId, std::int32_t entityId);
    // "map-entity": std::out_of_range without an entity part, std::invalid_argument for a part that is not
    // a decimal integer (std::out_of_range for one outside the int range).
    static MapHistoryEntry ParseEntry(const std::string& text);

    void Push(std::int32_t mapId, std::int32_t entityId);
    void PushEntry(const MapHistoryEntry& entry);
    // Appends the link point's history entry; nothing when it has none (no view, or a view without
    // settings).
    void PushFrom(const MapLinkPoint& linkPoint);
    // The top entry; null when empty.
    EntryPtr Peek() const;
    // Removes and answers the top entry; null when empty.
    EntryPtr Pop();
    // Null for an index below 0 or not below the count.
    EntryPtr GetAt(std::int32_t index) const;
    std::int32_t GetCount() const;
    void Clear();
    void Dispose();

    std::string ToText() const;
    // The stack from its text form: the entries read before a part without '-' or with a piece that is not
    // an integer stay, the rest is dropped quietly; a number outside the int range is an error
    // (std::out_of_range; the entries read before it stay). Empty text: an empty stack.
    void FromText(const std::string& text);

private:
    std::unique_ptr<std::vector<EntryPtr>> entries_;
};

}  // namespace game
