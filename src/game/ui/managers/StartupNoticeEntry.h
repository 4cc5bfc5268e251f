/*
 * Pairs a notice's settings with its graphic, so that the sequence can read the one and fade the
 * other.
 */
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "game/ui/managers/StartupNoticeData.h"

namespace game {

// One start-up notice: its settings and the graphic it shows.
class StartupNoticeEntry : public eng::MonoBehaviour {
public:
    // Without a graphic this gives a default colour, and SetColor drops its value, so a colour set
    // then does not read back.
    eng::Color GetColor() const { return graphic ? graphic->color() : eng::Color(); }
    void SetColor(const eng::Color& colour) {
        if (graphic)
            graphic->set_color(colour);
    }

    std::string TypeName() const override { return "StartupNoticeEntry"; }

    StartupNoticeData settings;
    eng::Ref<eng::Graphic> graphic;
};

}  // namespace game
