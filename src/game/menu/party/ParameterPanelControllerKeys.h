#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/menu/controllers/ParameterPanelController.h"

namespace game {

class GuideHost;
class ParameterListHeader;

// The parameter panel inside the field menu's frame (the key-driven menus): while shown the frame's own parts
// are hidden. Back closes the frame when the panel was opened from it, else raises the close event. Main
// thread only.
class ParameterPanelControllerKeys : public ParameterPanelController {
public:
    // Prefab setting.
    eng::Ref<ParameterListHeader> header;

    // The frame kept, then the base's initialisation.
    void Initialize(GuideHost* host);
    void SetShown(bool shown) override;
    bool Back() override;

    GuideHost* host() const { return host_.get(); }

    std::string TypeName() const override { return "ParameterPanelControllerKeys"; }

protected:
    void ResetRowView() override;

private:
    eng::Ref<GuideHost> host_;
};

}  // namespace game
