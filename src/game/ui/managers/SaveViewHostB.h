#pragma once

#include <string>

#include "game/ui/managers/SaveSlotViewHost.h"

namespace game {

// The second host of a save-slot view (SaveViewFacadeB's).
class SaveViewHostB : public SaveSlotViewHost<SaveViewHostB> {
public:
    std::string TypeName() const override { return "SaveViewHostB"; }
};

}  // namespace game
