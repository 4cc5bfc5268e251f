#pragma once

#include <string>

#include "game/ui/managers/SaveSlotViewHost.h"

namespace game {

// The first host of a save-slot view (SaveViewFacadeA's).
class SaveViewHost : public SaveSlotViewHost<SaveViewHost> {
public:
    std::string TypeName() const override { return "SaveViewHost"; }
};

}  // namespace game
