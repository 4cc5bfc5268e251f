/*
 * Keeps the history as a vector of shared entries whose back is the top, and converts it to and
 * from text. Every push ends in PushEntry, and text is read through SplitEntry, which the strict
 * ParseEntry and the lenient FromText share. The vector sits behind a pointer that Dispose drops,
 * so a method that touches it checks the pointer or goes through one that does; no later call
 * creates it again.
 */
#include "game/field/render/MapHistoryStack.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "game/field/render/MapLinkPoint.h"

namespace game {

namespace {

// Out of range is kept apart from not an integer because SplitEntry throws for it even when it is
// asked to be lenient.
enum class ReadResult { kOk, kNotInteger, kOutOfRange };

// A whole decimal integer (an optional leading minus, digits only).
ReadResult ReadInt(const std::string& text, std::int32_t& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last)
        return ReadResult::kNotInteger;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range)
        return ReadResult::kOutOfRange;
    // from_chars stops at the first character it cannot use, so the end check turns down text such
    // as 12x, which would otherwise read as 12.
    if (error != std::errc() || end != last)
        return ReadResult::kNotInteger;
    return ReadResult::kOk;
}

// The text split on '-': its first piece the map, its second the entity; false (or an exception when
// throwing) when the second piece is missing or a piece is not an integer. A number outside the int range is
// always an error.
bool SplitEntry(const std::string& text, std::int32_t& mapId, std::int32_t& entityId, bool throwing) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (throwing)
            throw std::out_of_range(fmt::format("the map history entry '{}' has no entity part", text));
        return false;
    }
    // Pieces after the second are ignored: 12-3-9 gives map 12 and entity 3. The text 12- gives an
    // empty entity piece, which ReadInt refuses.
    const std::size_t next = text.find('-', dash + 1);
    const std::string mapPart = text.substr(0, dash);
    const std::string entityPart =
        text.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
    // The map is written before the entity is read, so a false return can leave mapId changed;
    // callers must not use either value then.
    for (const auto& [part, value] : {std::pair{&mapPart, &mapId}, std::pair{&entityPart, &entityId}}) {
        const ReadResult result = ReadInt(*part, *value);
        if (result == ReadResult::kOutOfRange)
            throw std::out_of_range(
                fmt::format("the map history entry '{}' has a number out of range", text));
        if (result == ReadResult::kNotInteger) {
            if (throwing)
                throw std::invalid_argument(
                    fmt::format("the map history entry '{}' is not two integers", text));
            return false;
        }
    }
    return true;
}

}  // namespace

MapHistoryStack::MapHistoryStack() : entries_(std::make_unique<std::vector<EntryPtr>>()) {}

MapHistoryEntry MapHistoryStack::CreateEntry(std::int32_t mapId, std::int32_t entityId) {
    return MapHistoryEntry{fmt::format("{}-{}", mapId, entityId), mapId, entityId};
}

MapHistoryEntry MapHistoryStack::ParseEntry(const std::string& text) {
    std::int32_t mapId = 0;
    std::int32_t entityId = 0;
    SplitEntry(text, mapId, entityId, true);
    // The key is rebuilt from the numbers, so 012-3 parses to an entry keyed 12-3.
    return CreateEntry(mapId, entityId);
}

void MapHistoryStack::Push(std::int32_t mapId, std::int32_t entityId) {
    PushEntry(CreateEntry(mapId, entityId));
}

void MapHistoryStack::PushEntry(const MapHistoryEntry& entry) {
    // The entry is copied into a new shared object, so later changes to the caller's entry do not
    // reach the history.
    if (entries_ != nullptr)
        entries_->push_back(std::make_shared<MapHistoryEntry>(entry));
}

void MapHistoryStack::PushFrom(const MapLinkPoint& linkPoint) {
    if (const std::optional<MapHistoryEntry> entry = linkPoint.ToHistoryEntry())
        PushEntry(*entry);
}

MapHistoryStack::EntryPtr MapHistoryStack::Peek() const {
    return entries_ == nullptr || entries_->empty() ? nullptr : entries_->back();
}

MapHistoryStack::EntryPtr MapHistoryStack::Pop() {
    // Taken before the pop, so the shared pointer keeps the entry alive for the caller; a non-null
    // top also proves that the vector exists.
    EntryPtr top = Peek();
    if (top != nullptr)
        entries_->pop_back();
    return top;
}

MapHistoryStack::EntryPtr MapHistoryStack::GetAt(std::int32_t index) const {
    if (entries_ == nullptr || index < 0 || index >= GetCount())
        return nullptr;
    return (*entries_)[static_cast<std::size_t>(index)];
}

std::int32_t MapHistoryStack::GetCount() const {
    return entries_ != nullptr ? static_cast<std::int32_t>(entries_->size()) : 0;
}

void MapHistoryStack::Clear() {
    if (entries_ != nullptr)
        entries_->clear();
}

void MapHistoryStack::Dispose() {
    Clear();
    entries_ = nullptr;
}

std::string MapHistoryStack::ToText() const {
    std::string text;
    if (entries_ != nullptr)
        for (const EntryPtr& entry : *entries_) {
            if (!text.empty())
                text += '/';
            text += entry->entryKey;
        }
    return text;
}

void MapHistoryStack::FromText(const std::string& text) {
    Clear();
    if (entries_ == nullptr || text.empty())
        return;
    std::size_t start = 0;
    // A trailing slash leaves start equal to the text size, so one more, empty part is read; it
    // has no dash and ends the loop with the earlier entries kept.
    while (start <= text.size()) {
        const std::size_t slash = text.find('/', start);
        const std::string part =
            text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        std::int32_t mapId = 0;
        std::int32_t entityId = 0;
        if (!SplitEntry(part, mapId, entityId, false))
            return;
        Push(mapId, entityId);
        if (slash == std::string::npos)
            return;
        start = slash + 1;
    }
}

}  // namespace game
