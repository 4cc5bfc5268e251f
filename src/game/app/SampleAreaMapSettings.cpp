#include "game/app/SampleAreaMapSettings.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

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
    if (!settings.contains(key))
        return;
    const nlohmann::json& list = settings[key];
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
}  // namespace

void SampleAreaMapSettings::Apply() {
    eng::AssetStore& store = eng::Engine::Current().assets();
    if (!store.Exists(kAddress))
        return;
    eng::TextAsset* asset = store.LoadText(kAddress);
    ApplyText(asset != nullptr ? asset->text() : std::string());
}

void SampleAreaMapSettings::ApplyText(const std::string& text) {
    const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
    if (!settings.is_object())
        throw eng::FormatException(std::string("The area map settings ") + kAddress +
                                   " are not a JSON object");
    // Read into copies first, so that a damaged entry leaves every class as it was.
    auto zoomScales = MapMarkerOverlay::ZoomScales;
    auto directionAngles = SpriteWidget::DirectionAngles;
    std::array<float, 2> view{FieldViewConstants::viewSize.x, FieldViewConstants::viewSize.y};
    ReadNumbers(settings, "zoomScales", zoomScales);
    ReadNumbers(settings, "directionAngles", directionAngles);
    ReadNumbers(settings, "fieldViewSize", view);
    MapMarkerOverlay::ZoomScales = zoomScales;
    SpriteWidget::DirectionAngles = directionAngles;
    FieldViewConstants::viewSize = eng::Vector2(view[0], view[1]);
}

}  // namespace game
