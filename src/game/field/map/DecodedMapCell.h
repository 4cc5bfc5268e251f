#pragma once

namespace game {

// A cell object a map decoder made from a layered map part; the map view releases each one when it goes.
class DecodedMapCell {
public:
    virtual ~DecodedMapCell() = default;
    virtual void Release() {}
};

}  // namespace game
