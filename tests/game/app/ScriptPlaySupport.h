#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/app/HostRun.h"
#include "support/EngineTest.h"

namespace script_play {

// What an input script of apps/kestrel/input asks of its run on its `# play-with:` line: NAME=VALUE
// environment settings and host options, in the order written. A script without the line asks for nothing.
struct PlayWith {
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<std::string> options;
};

inline PlayWith ReadPlayWith(const std::filesystem::path& script) {
    static const std::string kMarker = "# play-with:";
    PlayWith found;
    std::ifstream in(script, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kMarker, 0) != 0)
            continue;
        std::istringstream words(line.substr(kMarker.size()));
        for (std::string word; words >> word;) {
            const std::size_t equals = word.find('=');
            if (word.rfind("--", 0) != 0 && equals != std::string::npos && equals > 0)
                found.environment.emplace_back(word.substr(0, equals), word.substr(equals + 1));
            else
                found.options.push_back(word);
        }
        break;
    }
    return found;
}

// Plays apps/kestrel/input/<name> through the host on the sample's data and the given save folder, with what
// its `# play-with:` line asks for (the environment settings hold for this run only; none with
// `environment` false, as a run without them) and then `extra`.
inline int Play(const std::string& name, const std::filesystem::path& saves, std::ostream& out,
                std::ostream& err, const std::vector<std::string>& extra = {}, bool environment = true) {
    const std::filesystem::path script = testing_support::SourceRoot() / "apps/kestrel/input" / name;
    PlayWith with = ReadPlayWith(script);
    if (!environment)
        with.environment.clear();
    std::vector<std::string> arguments{"--data",  testing_support::SampleDataRoot().string(),
                                       "--input", script.string(),
                                       "--saves", saves.string()};
    arguments.insert(arguments.end(), with.options.begin(), with.options.end());
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    for (const auto& [variable, value] : with.environment)
        ::setenv(variable.c_str(), value.c_str(), 1);
    const int status = game::HostRun::Main(arguments, out, err, testing_support::SourceRoot());
    for (const auto& [variable, value] : with.environment)
        ::unsetenv(variable.c_str());
    return status;
}

}  // namespace script_play
