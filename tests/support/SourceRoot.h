#pragma once

#include <filesystem>

namespace testing_support {

// The root of the project's checkout.
std::filesystem::path SourceRoot();

}  // namespace testing_support
