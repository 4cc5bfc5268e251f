#include "support/SourceRoot.h"

namespace testing_support {

// The checkout's path is compiled into this file alone, so the other test sources do not depend on where
// the checkout lives (their objects can be shared between checkouts by the compiler cache).
std::filesystem::path SourceRoot() {
    return std::filesystem::path(KESTREL_SOURCE_DIR);
}

}  // namespace testing_support
