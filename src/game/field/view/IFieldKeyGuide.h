#pragma once

#include <string>

namespace game {

class InputAction;

// A one-entry button guide of the field screen, as the field's map view drives it. The menus implement it
// (the field cannot include them); the field scene hands the map view its guides when it makes the view.
class IFieldKeyGuide {
public:
    virtual ~IFieldKeyGuide() = default;
    // The guide's own entry.
    virtual void ShowDefault() = 0;
    // One other entry in place of what it shows, leaving its visibility as it is.
    virtual void SetEntry(const std::string& textKey, const InputAction& action) = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace game
