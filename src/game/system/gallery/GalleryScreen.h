#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// What the gallery set's controllers ask of a screen, whichever interface family made it: set-up, showing,
// a frame while shown and hiding, and the two picks that lead elsewhere (the list's chosen picture, and
// back). Main thread only.
class GalleryScreen : public eng::MonoBehaviour {
public:
    std::function<void()> chosen;
    std::function<void()> back;

    virtual void Initialize() = 0;
    virtual void Open() = 0;
    // One frame while shown; a pointer-driven screen takes its clicks from its buttons instead.
    virtual void Tick() {}
    virtual void Hide() = 0;

    std::string TypeName() const override { return "GalleryScreen"; }
};

}  // namespace game
