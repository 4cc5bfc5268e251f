/*
 * Derives a layer's sorting layer, order, kind and number from its name alone, and maps a sorting
 * layer back to a name. An exact match with a drawing name is tried first, then a marker at any
 * position, the plane marker before the effect marker.
 */
#include "game/core/mapfile/MapLayerNames.h"

#include <charconv>

namespace game {

namespace {
// The position found here feeds 9 + index, kOrders and, in reverse, NameOf, so the four names must
// keep the same order in all of them. "upper" gives index 2, hence sorting layer 11 and order 150.
int DrawingIndex(std::string_view name) {
    const char* names[] = {MapLayerNames::kGround, MapLayerNames::kMiddle, MapLayerNames::kUpper,
                           MapLayerNames::kTop};
    for (int i = 0; i < 4; ++i)
        if (name == names[i])
            return i;
    return -1;
}
bool HasMarker(std::string_view name, std::string_view marker) {
    return name.find(marker) != std::string_view::npos;
}
}  // namespace

std::int32_t MapLayerNames::SortingLayerOf(std::string_view name) {
    const int index = DrawingIndex(name);
    return index < 0 ? 0 : 9 + index;
}

std::int32_t MapLayerNames::OrderOf(std::string_view name) {
    static constexpr std::int32_t kOrders[] = {350, 250, 150, 50};
    const int index = DrawingIndex(name);
    if (index >= 0)
        return kOrders[index];
    if (HasMarker(name, kPlaneMarker))
        return -10;
    if (HasMarker(name, kEffectMarker))
        return 460;
    return 0;
}

std::int32_t MapLayerNames::KindOf(std::string_view name) {
    if (DrawingIndex(name) >= 0)
        return 2;
    if (HasMarker(name, kPlaneMarker))
        return 3;
    if (HasMarker(name, kEffectMarker))
        return 1;
    return 0;
}

std::int32_t MapLayerNames::NumberOf(std::string_view name) {
    for (std::string_view marker : {std::string_view(kPlaneMarker), std::string_view(kEffectMarker)}) {
        const std::size_t at = name.find(marker);
        if (at == std::string_view::npos)
            continue;
        // Joins the text on both sides of the marker, so "plane_3" reads as "3" and "1plane_3" as
        // "13".
        std::string rest(name.substr(0, at));
        rest += name.substr(at + marker.size());
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // The whole rest must be an integer: "plane_3b", a bare "plane_" and an overflowing number
        // all give 0.
        return error == std::errc() && end == rest.data() + rest.size() ? number : 0;
    }
    return 0;
}

std::string MapLayerNames::NameOf(std::int32_t sortingLayer) {
    switch (sortingLayer) {
        case 9:
            return kGround;
        case 10:
            return kMiddle;
        case 11:
            return kUpper;
        case 12:
            return kTop;
        default:
            return {};
    }
}

}  // namespace game
