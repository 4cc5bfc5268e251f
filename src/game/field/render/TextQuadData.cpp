/*
 * Copies the settings' texts A to D into text1 to text4, in that order.
 */
#include "game/field/render/TextQuadData.h"

namespace game {

void TextQuadData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    text1 = settings.textA;
    text2 = settings.textB;
    text3 = settings.textC;
    text4 = settings.textD;
}

}  // namespace game
