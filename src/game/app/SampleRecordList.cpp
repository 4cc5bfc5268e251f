/*
 * Reads the record list text in two stages: the JSON library parses it without exceptions, then
 * each row is checked and converted by small helpers that throw std::invalid_argument on the first
 * bad value. ParseSampleRecordRows catches that and turns it into the problem text. Rows gather in
 * a local list first, so the caller's list changes only when the whole text reads.
 */
#include "game/app/SampleRecordList.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// A whole number in the range of a code or id; the fallback when the key is absent.
std::int32_t ReadWhole(const nlohmann::json& object, const char* key, std::int32_t fallback, bool required) {
    // The presence check must come first, as the const operator[] of nlohmann::json may not be
    // used with an absent key.
    if (!object.contains(key)) {
        if (required)
            throw std::invalid_argument(fmt::format("a row has no '{}'", key));
        return fallback;
    }
    const nlohmann::json& value = object[key];
    if (!value.is_number_integer())
        throw std::invalid_argument(fmt::format("'{}' is not a whole number", key));
    // An unsigned value above INT32_MAX is replaced by INT32_MAX + 1 before the range test,
    // because a huge one would wrap when read as signed: 18446744073709551615 would become -1 and
    // pass.
    const std::int64_t whole = value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX
                                   ? std::int64_t{INT32_MAX} + 1
                                   : value.get<std::int64_t>();
    if (whole < INT32_MIN || whole > INT32_MAX)
        throw std::invalid_argument(fmt::format("'{}' is out of range", key));
    return static_cast<std::int32_t>(whole);
}

// A null gate gives the id with the entry's default codes; a gate object without a code gives 0
// for it.
RecordAvailabilityEntry ReadGate(const nlohmann::json* gate, std::int32_t id) {
    RecordAvailabilityEntry entry;
    entry.id = id;
    if (gate == nullptr)
        return entry;
    if (!gate->is_object())
        throw std::invalid_argument("a gate is not an object");
    entry.unlockCode = ReadWhole(*gate, "unlock", 0, false);
    entry.hideCode = ReadWhole(*gate, "hide", 0, false);
    return entry;
}

const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    return object.contains(key) ? &object[key] : nullptr;
}

}  // namespace

bool ParseSampleRecordRows(const std::string& text, std::vector<SampleRecordRow>& rows,
                           std::string& problem) {
    // With exceptions off, broken JSON yields a discarded value, which is_object() refuses below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_object() || !list.contains("records") || !list["records"].is_array()) {
        problem = "it is not an object with a records array";
        return false;
    }
    std::vector<SampleRecordRow> read;
    try {
        for (const nlohmann::json& row : list["records"]) {
            if (!row.is_object())
                throw std::invalid_argument("a row is not an object");
            SampleRecordRow parsed;
            parsed.member = ReadWhole(row, "member", 0, true);
            parsed.gate = ReadGate(Member(row, "gate"), parsed.member);
            if (const nlohmann::json* items = Member(row, "subItems")) {
                if (!items->is_array())
                    throw std::invalid_argument("'subItems' is not an array");
                for (const nlohmann::json& item : *items) {
                    if (!item.is_object())
                        throw std::invalid_argument("a sub-item is not an object");
                    // A sub-item is its own gate object: its codes stand beside its id.
                    parsed.subItems.push_back(ReadGate(&item, ReadWhole(item, "id", 0, true)));
                }
            }
            read.push_back(std::move(parsed));
        }
    } catch (const std::invalid_argument& error) {
        problem = fmt::format("it is damaged: {}", error.what());
        return false;
    }
    rows = std::move(read);
    return true;
}

}  // namespace game
