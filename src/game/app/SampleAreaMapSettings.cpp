/*
 * Loads the area map's tunable values from a JSON text and spreads them over the classes that use
 * them. Apply fetches the text from the asset store and passes it to ApplyText, which reads it
 * into local copies through the two helpers and then assigns the copies together. The targets are
 * static state: fields of three other classes, and the icon table and mini-map size kept here
 * behind accessors.
 */
#include "game/app/SampleAreaMapSettings.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "game/ui/managers/FieldViewConstants.h"
#include "game/ui/managers/MapMarkerOverlay.h"
#include "game/ui/managers/SpriteWidget.h"

namespace game {

namespace {
// The numbers of a list of exactly `count` numbers into `out`.
template <class Array>
void ReadNumbers(const nlohmann::json& settings, const char* key, Array& out) {
    // An absent key leaves `out` untouched, so the caller has to fill it with the values to keep
    // beforehand.
    if (!settings.contains(key))
        return;
    const nlohmann::json& list = settings[key];
    // The length must match exactly: for a two-number setting [128, 96] passes, while [128] and
    // [128, 96, 1] are refused.
    if (!list.is_array() || list.size() != out.size())
        throw eng::FormatException(std::string("The area map settings ") + SampleAreaMapSettings::kAddress +
                                   ": '" + key + "' is not a list of " + std::to_string(out.size()) +
                                   " numbers");
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!list[i].is_number())
            throw eng::FormatException(std::string("The area map settings ") +
                                       SampleAreaMapSettings::kAddress + ": '" + key +
                                       "' holds something other than a number");
        out[i] = list[i].get<float>();
    }
}
// The [id, index] pairs of the icon id table; an id listed twice is refused.
std::map<std::int32_t, std::int32_t> ReadIconIndices(const nlohmann::json& settings) {
    std::map<std::int32_t, std::int32_t> table;
    if (!settings.contains("iconIndices"))
        return table;
    const auto refuse = [](const std::string& why) {
        return eng::FormatException(std::string("The area map settings ") + SampleAreaMapSettings::kAddress +
                                    ": 'iconIndices' " + why);
    };
    const nlohmann::json& list = settings["iconIndices"];
    if (!list.is_array())
        throw refuse("is not a list of [id, index] pairs");
    for (const nlohmann::json& pair : list) {
        // The size test comes before the elements are read, and a number written as 1.0 is refused
        // because it is not an integer in JSON.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
            !pair[1].is_number_integer())
            throw refuse("holds something other than an [id, index] pair of whole numbers");
        // Read as 64 bits so that an id such as 3000000000 is still itself at the range check
        // below, not already cut to 32 bits.
        const std::int64_t id = pair[0].get<std::int64_t>();
        const std::int64_t index = pair[1].get<std::int64_t>();
        // A negative id is accepted but a negative index is not: [-1, 0] passes and [10, -1] is
        // refused.
        if (id < INT32_MIN || id > INT32_MAX || index < 0 || index > INT32_MAX)
            throw refuse("holds an id or an index out of range: [" + std::to_string(id) + ", " +
                         std::to_string(index) + "]");
        if (!table.emplace(static_cast<std::int32_t>(id), static_cast<std::int32_t>(index)).second)
            throw refuse("lists id " + std::to_string(id) + " twice");
    }
    return table;
}

}  // namespace

std::map<std::int32_t, std::int32_t>& SampleAreaMapSettings::IconIndices() {
    // Made empty on the first call and handed out by reference, so ApplyText replaces the contents
    // of the one table that callers see.
    static std::map<std::int32_t, std::int32_t> table;
    return table;
}

eng::Vector2& SampleAreaMapSettings::MiniMapViewSize() {
    static eng::Vector2 size{128.0f, 128.0f};
    return size;
}

void SampleAreaMapSettings::Apply() {
    eng::AssetStore& store = eng::Engine::Current().assets();
    if (!store.Exists(kAddress))
        return;
    eng::TextAsset* asset = store.LoadText(kAddress);
    // A null asset turns into an empty text, which does not parse, and so ends in the same
    // FormatException as a damaged file.
    ApplyText(asset != nullptr ? asset->text() : std::string());
}

void SampleAreaMapSettings::ApplyText(const std::string& text) {
    // With exceptions switched off, a syntax error gives a discarded value, which is no object
    // either; the one check below covers both that and a text whose top level is, say, a list.
    const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
    if (!settings.is_object())
        throw eng::FormatException(std::string("The area map settings ") + kAddress +
                                   " are not a JSON object");
    // Read into copies first, so that a damaged entry leaves every class as it was.
    auto zoomScales = MapMarkerOverlay::ZoomScales;
    // The copies start from the current values, not from the defaults: a key missing in a second
    // text keeps what the first one set.
    auto directionAngles = SpriteWidget::DirectionAngles;
    std::array<float, 2> view{FieldViewConstants::viewSize.x, FieldViewConstants::viewSize.y};
    ReadNumbers(settings, "zoomScales", zoomScales);
    ReadNumbers(settings, "directionAngles", directionAngles);
    ReadNumbers(settings, "fieldViewSize", view);
    std::array<float, 2> miniMap{MiniMapViewSize().x, MiniMapViewSize().y};
    ReadNumbers(settings, "miniMapViewSize", miniMap);
    // Unlike the number lists, the table starts empty on each read, so settings without
    // "iconIndices" clear the pairs applied before.
    std::map<std::int32_t, std::int32_t> iconIndices = ReadIconIndices(settings);
    MapMarkerOverlay::ZoomScales = zoomScales;
    IconIndices() = std::move(iconIndices);
    MiniMapViewSize() = eng::Vector2(miniMap[0], miniMap[1]);
    SpriteWidget::DirectionAngles = directionAngles;
    FieldViewConstants::viewSize = eng::Vector2(view[0], view[1]);
}

}  // namespace game
