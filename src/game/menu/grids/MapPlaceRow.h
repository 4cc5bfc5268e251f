#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
}

namespace game {

class RowLabel;
struct MapScreenEntry;
struct MapScreenPlace;

// One row of the map screen's place list: a place (kind false, its position in the current-place-first
// list as id) or an entry (kind true, the entry's id), its name and the record it shows. Main thread only.
class MapPlaceRow : public eng::MonoBehaviour {
public:
    // The name plainly for a place of icon index 0, with variable substitution for any other.
    void SetPlace(const std::shared_ptr<const MapScreenPlace>& shown, std::int32_t index);
    void SetEntry(const std::shared_ptr<const MapScreenEntry>& shown);
    void Set(bool rowKind, std::string rowText, std::int32_t rowId);
    void SetHighlighted(bool on);
    void ClearText();
    void ResetColour();
    // The record shown, for identity tests; null before the first set-up.
    const void* Record() const;

    eng::Ref<eng::Button> button;
    eng::Ref<RowLabel> label;
    // The row's position in the list, given by the list's renumbering; clicks report it.
    std::int32_t position = 0;
    std::int32_t id = 0;
    bool kind = false;
    std::string text;
    std::shared_ptr<const MapScreenPlace> place;
    std::shared_ptr<const MapScreenEntry> entry;
    // Whether the click listener is on the button (added once).
    bool clickHooked = false;

    std::string TypeName() const override { return "MapPlaceRow"; }
};

}  // namespace game
