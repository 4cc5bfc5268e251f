#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

// A fresh folder of the test's own under the system's temporary folder, removed with everything in it when
// the folder object goes. Made by mkdtemp, so no two tests share one, neither within a run nor across runs
// at the same time, and none finds what an earlier, interrupted run left behind.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "kestrel") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("could not make a temporary folder from " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as text ending with a separator, as the stored-file code takes a folder.
    std::string Folder() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
