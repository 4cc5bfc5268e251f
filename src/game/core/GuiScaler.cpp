/*
 * Fits a reference area onto the screen by changing the global GUI matrix. Begin saves the current
 * matrix on a shared stack before composing its own, and End restores the latest one, so nested
 * pairs must close in reverse order.
 */
#include "game/core/GuiScaler.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Matrix4x4.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Gui.h"

namespace game {

namespace {
// Lives for the run (reset with the engine's other statics when an engine shuts down).
struct GuiScalerState {
    float referenceWidth = 1280.0f;
    float referenceHeight = 720.0f;
    // The GUI matrices saved by Begin, the latest at the end.
    std::vector<eng::Matrix4x4> matrixStack;
};

GuiScalerState& State() {
    static GuiScalerState state;
    ENG_REGISTER_STATIC_RESET([] { state = GuiScalerState(); });
    return state;
}
}  // namespace

void GuiScaler::Begin() {
    State().matrixStack.push_back(eng::GUI::matrix());
    const auto w = static_cast<float>(eng::Screen::width());
    const auto h = static_cast<float>(eng::Screen::height());
    float scale = 0.0f;
    eng::Vector3 offset;
    // A screen narrower in shape than the reference is limited by its width: 1024 x 768 against
    // 1280 x 720 gives scale 0.8, a height of 576 and 96 left free above and below.
    if (State().referenceWidth / State().referenceHeight > w / h) {
        scale = w / State().referenceWidth;
        offset = eng::Vector3(0.0f, (h - scale * State().referenceHeight) * 0.5f, 0.0f);
    } else {
        // Otherwise the height limits: 1600 x 720 gives scale 1 and 160 free on each side.
        scale = h / State().referenceHeight;
        offset = eng::Vector3((w - scale * State().referenceWidth) * 0.5f, 0.0f, 0.0f);
    }
    const eng::Matrix4x4 fit =
        eng::Matrix4x4::TRS(offset, eng::Quaternion::identity(), eng::Vector3(scale, scale, scale));
    // The fit goes on the left, acting after the matrix already set, so nested Begins compound:
    // 0.8 inside 0.8 scales by 0.64.
    eng::GUI::set_matrix(fit * eng::GUI::matrix());
}

void GuiScaler::End() {
    if (State().matrixStack.empty())
        throw eng::ArgumentOutOfRangeException(
            "GuiScaler::End without a matching Begin: index 0 is out of range");
    eng::GUI::set_matrix(State().matrixStack.back());
    State().matrixStack.pop_back();
}

float GuiScaler::GetReferenceWidth() {
    return State().referenceWidth;
}

void GuiScaler::SetReferenceWidth(float value) {
    State().referenceWidth = value;
}

float GuiScaler::GetReferenceHeight() {
    return State().referenceHeight;
}

void GuiScaler::SetReferenceHeight(float value) {
    State().referenceHeight = value;
}

int GuiScaler::Depth() {
    return static_cast<int>(State().matrixStack.size());
}

}  // namespace game
