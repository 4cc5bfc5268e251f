#pragma once

namespace game {

// The field's receiver of map transfer requests made by event commands. The event manager only holds it
// for the commands; the field map controller registers itself, and the map transfer and field object event
// commands add the operations they hand their requests to.
class MapTransferHandler {
public:
    virtual ~MapTransferHandler() = default;
};

}  // namespace game
