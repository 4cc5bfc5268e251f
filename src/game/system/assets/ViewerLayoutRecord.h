#pragma once

#include <array>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// The viewer layout text: a JSON object of ten sprite names, read with the engine's JSON mapping (absent keys
// stay empty, unknown keys are ignored). The viewer screens and the viewer asset table read the same record.
struct ViewerLayoutRecord {
    std::string Image1;
    std::string Image2;
    std::string Image3;
    std::string Image4;
    std::string Image5;
    std::string Image6;
    std::string Image7;
    std::string Image8;
    std::string Image9;
    std::string Image10;

    // The ten names in the order the viewer uses them: Image1, 2, 7, 8, 9, 10, 5, 6, 3, 4.
    std::array<std::string, 10> InViewerOrder() const {
        return {Image1, Image2, Image7, Image8, Image9, Image10, Image5, Image6, Image3, Image4};
    }
};
FIELDS(ViewerLayoutRecord, Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10);

}  // namespace game
