#pragma once

// The host options and environment settings an input script asks to be played with: its `# play-with:` line
// (for example `# play-with: --platform android --frames 1500 KESTREL_DEVELOPER_TOOLS=1`), applied in a test
// as the host applies them, so a play test runs the file as `kestrel --input FILE` with those options does.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "game/app/BootTestSupport.h"
#include "game/app/HostOptions.h"
#include "game/app/HostRun.h"
#include "game/app/PlayProfiles.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/input/InterfaceFamily.h"
#include "support/ChildProgram.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace play_script {

constexpr const char* kPlayWith = "# play-with:";

struct PlayScript {
    std::string text;
    game::HostOptions options;
    // NAME=VALUE settings of the line, set in the environment while the script plays.
    std::vector<std::pair<std::string, std::string>> environment;
};

// The words of the script's play-with line: NAME=VALUE environment settings and the host options, each in
// the order written. A script without the line asks for nothing.
struct PlayWith {
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<std::string> options;
};

inline PlayWith SplitPlayWith(const std::string& text) {
    PlayWith with;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kPlayWith))
            continue;
        std::istringstream split(line.substr(std::string(kPlayWith).size()));
        for (std::string word; split >> word;) {
            const std::size_t equals = word.find('=');
            if (!word.starts_with("-") && equals != std::string::npos && equals > 0)
                with.environment.emplace_back(word.substr(0, equals), word.substr(equals + 1));
            else
                with.options.push_back(word);
        }
    }
    return with;
}

// The words of the script's play-with line that are host options, as a host run takes them.
inline std::vector<std::string> HostArguments(const std::filesystem::path& path) {
    return SplitPlayWith(boot_test::ReadText(path)).options;
}

// The script's text and the options of its play-with line; a bad option fails the test.
inline PlayScript Read(const std::filesystem::path& path) {
    PlayScript script;
    script.text = boot_test::ReadText(path);
    PlayWith with = SplitPlayWith(script.text);
    script.environment = std::move(with.environment);
    if (const std::optional<std::string> problem = game::HostOptions::Parse(with.options, script.options))
        ADD_FAILURE() << path << ": play-with: " << *problem;
    return script;
}

// Whether each of `lines` stands in what a play printed at or after the place of the line before it; a
// failure names the first line missing and shows what was printed.
inline ::testing::AssertionResult InOrder(const std::string& printed,
                                          std::initializer_list<const char*> lines) {
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = printed.find(line, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << line << " after the line before it\n" << printed;
        at = found;
    }
    return ::testing::AssertionSuccess();
}

// How often `line` stands in what a play printed (each place it starts, overlapping ones too).
inline std::size_t CountOf(const std::string& printed, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = printed.find(line); at != std::string::npos; at = printed.find(line, at + 1))
        ++count;
    return count;
}

// Plays apps/kestrel/input/<name> with the host program itself on the sample's data and the given save
// folder, with what its play-with line asks for (its environment settings for this run only; none with
// `environment` false, as a run without them) and then `extra`; what the host prints goes to `out` and `err`.
inline int Play(const std::string& name, const std::filesystem::path& saves, std::ostream& out,
                std::ostream& err, const std::vector<std::string>& extra = {}, bool environment = true) {
    const std::filesystem::path script = testing_support::SourceRoot() / "apps/kestrel/input" / name;
    const std::string text = boot_test::ReadText(script);
    PlayWith with = SplitPlayWith(text);
    if (!environment)
        with.environment.clear();
    std::vector<std::string> arguments{"--data",  testing_support::SampleDataRoot().string(),
                                       "--input", script.string(),
                                       "--saves", saves.string()};
    arguments.insert(arguments.end(), with.options.begin(), with.options.end());
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    testing_support::ChildEnvironment settings{with.environment, {}};
    // A play with the script's own options and settings, as long as it says, is one scripts/game-coverage
    // can take from the tests; no other play's counters go anywhere.
    const std::optional<std::string> profile = profiles::ProfileFor(
        text, saves, extra.empty() && environment && profiles::SaysItsLength(text, with.options));
    if (profile)
        settings.set.emplace_back("LLVM_PROFILE_FILE", *profile);
    else
        settings.unset.push_back("LLVM_PROFILE_FILE");
    const int status = testing_support::RunChild(testing_support::HostProgram(), arguments, settings,
                                                 testing_support::SourceRoot(), out, err);
    if (profile)
        profiles::Played(name, saves, status);
    return status;
}

// Plays `before` on the save folder and then `name` on what it left there (a script's play-after line), the
// second's output in `out` and `err`; when `before` fails, its status and its output.
inline int PlayAfter(const std::string& before, const std::string& name, const std::filesystem::path& saves,
                     std::ostream& out, std::ostream& err) {
    std::ostringstream beforeOut;
    std::ostringstream beforeErr;
    if (const int status = Play(before, saves, beforeOut, beforeErr); status != game::HostRun::kSucceeded) {
        out << beforeOut.str();
        err << beforeErr.str();
        return status;
    }
    return Play(name, saves, out, err);
}

// Sets what the host sets before start-up: the scripted play's set clock, the environment, the platform, the
// interface family and the developer switch. Call it with the test's engine running, before the boot.
inline void Apply(const PlayScript& script) {
    game::HostRun::SetScriptedClock();
    for (const auto& [name, value] : script.environment)
        ::setenv(name.c_str(), value.c_str(), 1);
    if (script.options.platform)
        eng::Application::set_platform(*script.options.platform);
    game::InterfaceFamily::SetPointerDriven(script.options.pointerInterface);
    game::InterfaceFamily::SetGroupedTitle(script.options.groupedTitle);
    game::DeveloperSettings::SetHostSwitch(script.options.developerTools);
}

// Starts an in-process play of the script as the host does: Apply, the script's input fed in (the lines it
// cannot read into `warnings`), then the boot.
inline void Start(eng::EngineHost& host, const PlayScript& script, std::vector<std::string>& warnings) {
    Apply(script);
    eng::InputScript::Current().Merge(eng::InputScript::Parse(script.text, script.options.frames, warnings));
    boot_test::Boot(host);
}

// Clears the environment settings Apply set.
inline void Clear(const PlayScript& script) {
    for (const auto& [name, value] : script.environment)
        ::unsetenv(name.c_str());
}

// A play test of input scripts through the host's own run, on a save folder of the test's own that its runs
// share; what the last run printed is kept per stream. `environment` false plays a script without its
// play-with line's environment settings (the developer switch among them), as a run that leaves them out.
class PlayFixture : public ::testing::Test {
protected:
    int PlayScript(const std::string& name, bool environment = true) {
        const std::filesystem::path saves = temp.Path() / "saves";
        std::filesystem::create_directories(saves);
        out.str("");
        err.str("");
        return Play(name, saves, out, err, {}, environment);
    }

    testing_support::TempFolder temp{"kestrel-play"};
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace play_script
