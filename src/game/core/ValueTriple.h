#pragma once

#include "game/core/ObjectPairHolder.h"

namespace game {

// The record the event scripts' visual commands build arrays of: two references and a new two-element array
// of the third and fourth constructor arguments; the same shape as the sprite helpers' holder.
using ValueTriple = ObjectPairHolder;

}  // namespace game
