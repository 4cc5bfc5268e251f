// The sample's area map settings: a JSON object of four number lists (zoom scales, heading angles, the field
// view's size, the mini-map's view size) and the icon id table's [id, index] pairs, applied only when every
// one reads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/app/SampleAreaMapSettings.h"
#include "game/ui/managers/FieldViewConstants.h"
#include "game/ui/managers/MapMarkerOverlay.h"
#include "game/ui/managers/SpriteWidget.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    // What an input applies stays for the next one unless it is put back.
    const auto zoomScales = game::MapMarkerOverlay::ZoomScales;
    const auto directionAngles = game::SpriteWidget::DirectionAngles;
    const auto viewSize = game::FieldViewConstants::viewSize;
    const auto miniMapViewSize = game::SampleAreaMapSettings::MiniMapViewSize();
    const auto iconIndices = game::SampleAreaMapSettings::IconIndices();
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { game::SampleAreaMapSettings::ApplyText(text); });
    game::MapMarkerOverlay::ZoomScales = zoomScales;
    game::SpriteWidget::DirectionAngles = directionAngles;
    game::FieldViewConstants::viewSize = viewSize;
    game::SampleAreaMapSettings::MiniMapViewSize() = miniMapViewSize;
    game::SampleAreaMapSettings::IconIndices() = iconIndices;
    return 0;
}
