#pragma once

#include "engine/core/MonoBehaviour.h"

namespace eng {

// Fades and locks a UI object and everything under it as one: its alpha multiplies the graphics below, and
// its flags say whether they take input. A data holder: nothing is drawn, and the game reads and sets the
// values.
class CanvasGroup : public MonoBehaviour {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float value) { alpha_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    bool interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void set_ignoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    std::string TypeName() const override { return "CanvasGroup"; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace eng
