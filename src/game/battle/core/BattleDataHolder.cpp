#include "game/battle/core/BattleDataHolder.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "engine/core/Errors.h"

namespace game {

namespace {

[[noreturn]] void Refuse(std::string_view source, const std::string& what) {
    throw eng::FormatException("BattleDataHolder: the battle data '" + std::string(source) + "' " + what);
}

std::int32_t IntField(const nlohmann::json& object, const char* name, std::int32_t fallback,
                      std::string_view source) {
    const auto it = object.find(name);
    if (it == object.end())
        return fallback;
    if (!it->is_number_integer())
        Refuse(source, std::string("has a field '") + name + "' that is not a whole number");
    return it->get<std::int32_t>();
}

const nlohmann::json* ArrayField(const nlohmann::json& object, const char* name, std::string_view source) {
    const auto it = object.find(name);
    if (it == object.end())
        return nullptr;
    if (!it->is_array())
        Refuse(source, std::string("has a field '") + name + "' that is not a list");
    return &*it;
}

std::vector<std::int32_t> IntList(const nlohmann::json& object, const char* name, std::string_view source) {
    std::vector<std::int32_t> values;
    if (const nlohmann::json* list = ArrayField(object, name, source))
        for (const nlohmann::json& value : *list) {
            if (!value.is_number_integer())
                Refuse(source, std::string("has a value in '") + name + "' that is not a whole number");
            values.push_back(value.get<std::int32_t>());
        }
    return values;
}

std::array<std::int32_t, 3> Colour(const nlohmann::json& object, const char* name, std::string_view source) {
    const std::vector<std::int32_t> values = IntList(object, name, source);
    if (values.size() != 3)
        Refuse(source, std::string("has a flash colour whose '") + name + "' is not three values");
    std::array<std::int32_t, 3> colour{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (values[i] < 0 || values[i] > 255)
            Refuse(source, std::string("has a flash colour whose '") + name + "' leaves 0 to 255");
        colour[i] = values[i];
    }
    return colour;
}

}  // namespace

void BattleDataHolder::LoadRecord(std::string_view text, std::string_view source) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        Refuse(source, "is not a JSON object");
    // Read whole before anything is replaced.
    const std::int32_t designated = IntField(json, "designatedCharacterId", 0, source);
    std::vector<CommandReplacement> replacements;
    if (const nlohmann::json* list = ArrayField(json, "commandReplacements", source))
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object())
                Refuse(source, "has a command replacement that is not an object");
            replacements.push_back(
                {IntField(entry, "commandId", 0, source), IntField(entry, "replacementId", 0, source)});
        }
    std::vector<FormationOffset> offsets;
    if (const nlohmann::json* list = ArrayField(json, "formationOffsets", source))
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object())
                Refuse(source, "has a formation offset that is not an object");
            const auto offset = entry.find("offsetX");
            if (offset != entry.end() && !offset->is_number())
                Refuse(source, "has a formation offset whose 'offsetX' is not a number");
            offsets.push_back({IntField(entry, "formationId", 0, source),
                               offset == entry.end() ? 0.0f : offset->get<float>()});
        }
    std::vector<BattleLoopSeams::FlashColour> flashes;
    if (const nlohmann::json* list = ArrayField(json, "flashColours", source))
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object())
                Refuse(source, "has a flash colour that is not an object");
            flashes.push_back({IntList(entry, "marks", source), Colour(entry, "first", source),
                               Colour(entry, "second", source)});
        }
    designatedCharacterId_ = designated;
    flashColours_ = std::move(flashes);
    replacements_ = std::move(replacements);
    formationOffsets_ = std::move(offsets);
    hasRecord_ = true;
}

}  // namespace game
