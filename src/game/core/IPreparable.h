#pragma once

namespace game {

// An object that prepares itself after it is made: Prepare starts it, IsReady answers true once it has
// finished, Release lets go of what it holds.
class IPreparable {
public:
    virtual ~IPreparable() = default;
    virtual void Prepare() = 0;
    virtual bool IsReady() = 0;
    virtual void Release() = 0;
};

}  // namespace game
