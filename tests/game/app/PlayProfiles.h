#pragma once

// The coverage of the tests' plays, for scripts/game-coverage. The sanitised build instruments the host for
// clang's source-based coverage, and the play tests play nearly every input script with it: `make test`
// names a folder in KESTREL_PLAY_PROFILES, and each play that a test runs exactly as scripts/game-coverage
// would (the script's own options, settings and length, on an empty save folder, or on what the play its
// `# play-after:` line names left there) has the host add its counters to a profile there, and is named with
// its exit status in the folder's list. `scripts/game-coverage --test-plays FOLDER` then takes those plays'
// coverage from the folder and plays only the rest itself, so CI does not play each script twice. Without
// the variable nothing is recorded.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace play_script::profiles {

constexpr const char* kFolderVariable = "KESTREL_PLAY_PROFILES";
constexpr const char* kPlayAfter = "# play-after:";

// The folder the tests' plays are recorded in, when recording is on.
inline std::optional<std::filesystem::path> Folder() {
    const char* folder = std::getenv(kFolderVariable);
    if (folder == nullptr || *folder == '\0')
        return std::nullopt;
    return std::filesystem::path(folder);
}

// The script its `# play-after:` line names, or empty.
inline std::string PlaysAfter(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kPlayAfter))
            continue;
        std::string name = line.substr(std::strlen(kPlayAfter));
        name.erase(0, name.find_first_not_of(" \t"));
        name.erase(name.find_last_not_of(" \t\r") + 1);
        return name;
    }
    return {};
}

// Whether a script says how long it plays, as scripts/game-coverage needs to play it as the tests do: a
// playthrough (an `until` line: it plays until its stages end) or its own --frames. Another plays the host's
// default frames in a test and scripts/game-coverage's own there.
inline bool SaysItsLength(const std::string& text, const std::vector<std::string>& options) {
    if (std::find(options.begin(), options.end(), "--frames") != options.end())
        return true;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.starts_with("until ") || line.starts_with("until\t"))
            return true;
    }
    return false;
}

// What a save folder holds: every file's path and bytes, in path order (empty when it has none).
inline std::string Contents(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return {};
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::string contents;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        contents += std::filesystem::relative(file, folder).string() + '\n';
        contents.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        contents += '\n';
    }
    return contents;
}

// Whether the environment names a KESTREL_ setting besides the recording folder: a test that set one plays
// the script otherwise than scripts/game-coverage does.
inline bool OtherGameSettings() {
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string setting = *entry;
        if (setting.starts_with("KESTREL_") && !setting.starts_with(std::string(kFolderVariable) + "="))
            return true;
    }
    return false;
}

// The last recorded play of this process: the save folder it left and what it held then.
struct LastPlay {
    std::string script;
    std::filesystem::path saves;
    std::string contents;
};

inline std::optional<LastPlay>& Last() {
    static std::optional<LastPlay> last;
    return last;
}

// Whether the play of a script (its text `text`) on `saves` is one as scripts/game-coverage plays it, with
// recording on: then the profile the host should write (the folder's, which every recorded play's counters
// are added to: `%m`). `standard` is false when the test adds options or leaves out the script's settings.
inline std::optional<std::string> ProfileFor(const std::string& text, const std::filesystem::path& saves,
                                             bool standard) {
    const std::optional<std::filesystem::path> folder = Folder();
    std::optional<LastPlay> before = std::move(Last());
    Last().reset();
    if (!folder || !standard || OtherGameSettings())
        return std::nullopt;
    const std::string after = PlaysAfter(text);
    const std::string contents = Contents(saves);
    const bool fresh = after.empty() ? contents.empty()
                                     : before && before->script == after && before->saves == saves &&
                                           before->contents == contents;
    if (!fresh)
        return std::nullopt;
    return (*folder / "plays-%m.profraw").string();
}

// Names a play ProfileFor recorded, and how it ended, in the folder's list (a list per test process).
inline void Played(const std::string& script, const std::filesystem::path& saves, int status) {
    const std::optional<std::filesystem::path> folder = Folder();
    if (!folder)
        return;
    std::ofstream list(*folder / ("played-" + std::to_string(::getpid()) + ".txt"), std::ios::app);
    list << script << '\t' << status << '\n';
    Last() = LastPlay{script, saves, Contents(saves)};
}

}  // namespace play_script::profiles
