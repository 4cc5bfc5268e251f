#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/controllers/PartyListController.h"

namespace game {

class GuideHost;

// The party list inside the field menu's frame: it reads the keys itself (the list input of every menu
// controller, with its callbacks) and, once shown again, puts the first cursor back on the remembered row a
// single time. Main thread only.
class PartyListControllerKeys : public PartyListController {
public:
    // The frame kept, then the base's initialisation.
    void Initialize(GuideHost* host);
    void SetShown(bool shown) override;
    // Only while a showing asked for it; the request is used up.
    void RestoreCursor() override;
    // A ScreenArgs puts the first cursor on its value's row; anything else is ignored.
    void ApplyArgs(const std::any& argument);
    // Every present row's click calls the action with the row's place.
    static void BindRowClicks(const RowList& rows, const std::function<void(std::int32_t)>& action);
    // The list input over the rows with the first cursor.
    void HandleInput(std::int32_t count);

    GuideHost* host() const { return host_.get(); }
    bool restorePending() const { return restorePending_; }

    std::string TypeName() const override { return "PartyListControllerKeys"; }

private:
    eng::Ref<GuideHost> host_;
    bool restorePending_ = false;
};

}  // namespace game
