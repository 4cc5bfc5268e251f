#pragma once

namespace game {

// Lays the developer panels' immediate-mode GUI out in a fixed reference size: Begin scales the GUI so the
// reference area fills the screen without distortion, centred along the other axis, and End puts the
// previous GUI matrix back. Pairs nest.
class GuiScaler {
public:
    static void Begin();
    // Throws the out-of-range error without a matching Begin.
    static void End();

    static float GetReferenceWidth();
    static void SetReferenceWidth(float value);
    static float GetReferenceHeight();
    static void SetReferenceHeight(float value);

    // How many Begins still wait for their End.
    static int Depth();
};

}  // namespace game
