#pragma once

namespace game {

// One element of an ElementSet (a map object, a window): what the set shows or hides by type.
class SetElement {
public:
    virtual ~SetElement() = default;
    virtual void SetShown(bool /*shown*/) {}
};

}  // namespace game
