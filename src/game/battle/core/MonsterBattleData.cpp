/*
 * Turns a monster's JSON text into named lists of 32-bit numbers and looks a list up by its name.
 * Read checks the document, then each entry, and ReadValues checks each number. A fault is logged
 * and skipped at its own level, so one bad value does not cost the entry its other values, nor one
 * bad entry the rest of the list.
 */
#include "game/battle/core/MonsterBattleData.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace game {

namespace {

// The entry's whole numbers of 32 bits, in order; any other value is named and left out.
std::vector<std::int32_t> ReadValues(const nlohmann::json& values, std::string_view name,
                                     std::string_view source) {
    std::vector<std::int32_t> read;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const nlohmann::json& value = values[i];
        // Numbers the parser stored as unsigned are compared as unsigned first, because a huge one
        // read as a signed 64-bit number could wrap into the range. So 17 and -5 pass, 2147483648
        // is one too large, and 3.0 fails because it is stored as a floating-point number.
        const bool whole = value.is_number_integer() &&
                           (value.is_number_unsigned()
                                ? value.get<std::uint64_t>() <=
                                      static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                                : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                      value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
        if (!whole) {
            // The logged position counts from 1, so the first value of the list is value 1.
            eng::Debug::LogError(fmt::format("{}: value {} of entry \"{}\" is no whole number of 32 bits: {}",
                                             source, i + 1, name, value.dump()));
            continue;
        }
        read.push_back(static_cast<std::int32_t>(value.get<std::int64_t>()));
    }
    return read;
}

}  // namespace

MonsterBattleData MonsterBattleData::Read(std::string_view text, std::string_view source) {
    MonsterBattleData data;
    // The false argument turns parser exceptions off; broken text comes back as a discarded value
    // instead, which the next test catches.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        eng::Debug::LogError(fmt::format("{}: the battle data is no JSON text", source));
        return data;
    }
    // For a document that is no object, end() is only a placeholder: the is_object test below
    // comes first and stops the condition before the iterator is used.
    const auto list = document.is_object() ? document.find("entries") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        eng::Debug::LogError(fmt::format("{}: the battle data has no \"entries\" list", source));
        return data;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        const auto values = entry.is_object() ? entry.find("values") : entry.end();
        // The order matters: the iterators are dereferenced only after the tests for an object and
        // for end() have passed.
        if (!entry.is_object() || name == entry.end() || !name->is_string() || values == entry.end() ||
            !values->is_array()) {
            eng::Debug::LogError(fmt::format(
                "{}: entry {} of the battle data is no object with a text \"name\" and a \"values\" list",
                source, i + 1));
            continue;
        }
        const std::string entryName = name->get<std::string>();
        // An entry whose values were all left out is still added with an empty list, so Find
        // returns a pointer to an empty list for it, not null. Entries with the same name are all
        // kept.
        data.entries.emplace_back(entryName, ReadValues(*values, entryName, source));
    }
    return data;
}

// The pointer leads into `entries`, so it must not be used after that list is changed or this
// object is gone.
const std::vector<std::int32_t>* MonsterBattleData::Find(std::string_view name) const {
    for (const Entry& entry : entries)
        if (entry.first == name)
            return &entry.second;
    return nullptr;
}

}  // namespace game
