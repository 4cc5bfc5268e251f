#pragma once

#include "engine/core/Engine.h"

namespace game {

// The tag of every seam: a struct of replaceable functions through which code calls an owner it may not
// include (one in a higher area) or one that is not built yet. Derive as
// `struct InputServiceHooks : Seam<InputServiceHooks>`; each member starts as its default and the owner
// replaces it when it starts. The struct lives in the running engine's services, so every test starts from
// the defaults; `grep -rn ": Seam<" src/` lists every seam of the game. Main thread only.
template <class T>
struct Seam {
    // The running engine's instance of the seam (its defaults until an owner fills it).
    static T& Current() { return eng::Engine::Current().Service<T>(); }
};

}  // namespace game
