#pragma once

#include <cstdint>
#include <string>

#include "game/core/mapfile/MapObjectDef.h"

namespace game {

// What the map builder reads of a character, actor or actor-view map object (types 5, 6, 10, 11 and 17)
// to ask for its assets: the sprite count, the asset group and name, a second name (type 10's sprites), and
// the actor view's animation group and asset. Made from the object's map settings: the group and name are
// its first two map texts, the second name its second text, the animation group and asset its third and
// fourth texts.
struct MapObjectViewRecord {
    std::int32_t spriteCount = 0;
    std::string group;
    std::string name;
    std::string secondName;
    std::string animationGroup;
    std::string animationName;

    static MapObjectViewRecord From(const MapObjectDef& record) {
        MapObjectViewRecord view;
        view.spriteCount = record.countValue;
        view.group = record.mapTextA;
        view.name = record.mapTextB;
        view.secondName = record.textB;
        view.animationGroup = record.textC;
        view.animationName = record.textD;
        return view;
    }
};

}  // namespace game
