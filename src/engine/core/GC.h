#pragma once

namespace eng {

// The scripting heap's collector. This engine frees objects itself, so a collection frees nothing; it is
// counted, so callers can be seen asking for one.
class GC {
public:
    // A forced, blocking collection of every generation: recorded, nothing else.
    static void Collect();
    // Collections asked for in the running engine.
    static int CollectionCount();
};

}  // namespace eng
