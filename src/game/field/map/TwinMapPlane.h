#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/field/map/MapPlane.h"

namespace game {

// A map plane with a second set of nine parts, laid out exactly like the first and switched on and off on its
// own. The second set's parts are set up tinted (the settings' tint flag gives 1, else 0).
class TwinMapPlane : public MapPlane {
public:
    // Nine new part objects for the second set, in the nine-part order.
    static void CreateSecondParts(TwinMapPlane& plane);

    // The second set first (with `secondSetMaterial`), then the plane's own set-up (with `firstSetMaterial`).
    // A missing second-set part is a NullReferenceException naming the plane.
    void Setup(eng::Texture2D* texture, const MapPlaneLayer& map, std::int32_t variant,
               std::int32_t layerIndex, eng::Vector2 givenSize, std::int32_t partA, std::int32_t partB,
               const eng::Material* firstSetMaterial, const eng::Material* secondSetMaterial);
    void LayoutParts(eng::Vector2 layoutSize) override;
    // `firstSet` true: the first set's renderers; false: the second set's.
    void SetPartsEnabled(bool firstSet, bool enabled) override;
    bool IsVisible(bool firstSet) const override;
    void OnDestroy() override;
    std::string TypeName() const override { return "TwinMapPlane"; }

    eng::Ref<MapPlanePart> secondCentre, secondTop, secondLeft, secondRight, secondBottom, secondTopLeft,
        secondTopRight, secondBottomLeft, secondBottomRight;

protected:
    std::array<MapPlanePart*, 9> SecondParts() const;
};

}  // namespace game
