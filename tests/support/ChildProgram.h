#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The host program of this build (the kestrel target), which the play tests run as a user would.
std::filesystem::path HostProgram();

// How a child's environment differs from the test's: settings added or replaced, then names removed.
struct ChildEnvironment {
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> unset;
};

// Runs `program` with `arguments` in `folder`, in the test's environment changed by `environment`; what it
// prints to its standard output and error goes to `out` and `err` as it comes. Answers its exit status, or
// 128 plus the number of the signal that ended it (said in `err`); a program that cannot be started fails
// the test and answers 127.
int RunChild(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             const ChildEnvironment& environment, const std::filesystem::path& folder, std::ostream& out,
             std::ostream& err);

}  // namespace testing_support
