#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/menu/controllers/PartyListController.h"

namespace game {

class MenuPanelOwner;

// The party list of a menu panel: shown in place (after its refresh hook), hidden off screen at (10000,
// 10000, 0). The modes 2 to 5, 11 and 12 need its list. Its swap takes the panel's input away until the rows
// are back. Main thread only.
class PartyListControllerPlain : public PartyListController {
public:
    // The panel kept, the list not needed yet, then the base's initialisation.
    void Initialize(MenuPanelOwner* owner);
    void SetMode(std::int32_t mode) override;
    void SetShown(bool shown) override;
    // Nothing chosen and state 0.
    void Reset();
    eng::Routine CreateSwapRoutine(const RowList& rows, std::int32_t first, std::int32_t second,
                                   bool alsoValues, std::function<void()> middle,
                                   std::function<void()> end) override;

    MenuPanelOwner* owner() const { return owner_; }
    bool listNeeded() const { return listNeeded_; }

    std::string TypeName() const override { return "PartyListControllerPlain"; }

private:
    eng::Routine SwapWithoutInput(RowList rows, std::int32_t first, std::int32_t second, bool alsoValues,
                                  std::function<void()> middle, std::function<void()> end);

    MenuPanelOwner* owner_ = nullptr;
    bool listNeeded_ = false;
};

}  // namespace game
