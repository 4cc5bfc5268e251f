#pragma once

// The host options and environment settings an input script asks to be played with: its `# play-with:` line
// (for example `# play-with: --platform android --frames 1500 KESTREL_DEVELOPER_TOOLS=1`), applied in a test
// as the host applies them, so a play test runs the file as `kestrel --input FILE` with those options does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "game/app/BootTestSupport.h"
#include "game/app/HostOptions.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/input/InterfaceFamily.h"

namespace play_script {

constexpr const char* kPlayWith = "# play-with:";

struct PlayScript {
    std::string text;
    game::HostOptions options;
    // NAME=VALUE settings of the line, set in the environment while the script plays.
    std::vector<std::pair<std::string, std::string>> environment;
};

// The words of the script's play-with line that are host options, as a host run takes them.
inline std::vector<std::string> HostArguments(const std::filesystem::path& path) {
    std::vector<std::string> words;
    std::istringstream lines(boot_test::ReadText(path));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kPlayWith))
            continue;
        std::istringstream split(line.substr(std::string(kPlayWith).size()));
        for (std::string word; split >> word;)
            if (word.starts_with("-") || word.find('=') == std::string::npos)
                words.push_back(word);
    }
    return words;
}

// The script's text and the options of its play-with line; a bad option fails the test.
inline PlayScript Read(const std::filesystem::path& path) {
    PlayScript script;
    script.text = boot_test::ReadText(path);
    std::istringstream lines(script.text);
    std::vector<std::string> words;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kPlayWith))
            continue;
        std::istringstream split(line.substr(std::string(kPlayWith).size()));
        for (std::string word; split >> word;) {
            const std::size_t equals = word.find('=');
            if (!word.starts_with("-") && equals != std::string::npos)
                script.environment.emplace_back(word.substr(0, equals), word.substr(equals + 1));
            else
                words.push_back(word);
        }
    }
    if (const std::optional<std::string> problem = game::HostOptions::Parse(words, script.options))
        ADD_FAILURE() << path << ": play-with: " << *problem;
    return script;
}

// Sets what the host sets before start-up: the environment, the platform, the interface family and the
// developer switch. Call it with the test's engine running, before the boot.
inline void Apply(const PlayScript& script) {
    for (const auto& [name, value] : script.environment)
        ::setenv(name.c_str(), value.c_str(), 1);
    if (script.options.platform)
        eng::Application::set_platform(*script.options.platform);
    game::InterfaceFamily::SetPointerDriven(script.options.pointerInterface);
    game::DeveloperSettings::SetHostSwitch(script.options.developerTools);
}

// Clears the environment settings Apply set.
inline void Clear(const PlayScript& script) {
    for (const auto& [name, value] : script.environment)
        ::unsetenv(name.c_str());
}

}  // namespace play_script
