/*
 * Keeps the number of requested collections in a service of the current engine.
 */
#include "engine/core/GC.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
struct Collections {
    int count = 0;
};
}  // namespace

void GC::Collect() {
    ++Engine::Current().Service<Collections>().count;
}

int GC::CollectionCount() {
    return Engine::Current().Service<Collections>().count;
}

}  // namespace eng
