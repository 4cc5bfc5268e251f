/*
 * Starts a program with its own arguments, environment and folder, copies its output and error
 * streams into the caller's streams while it runs, and returns its exit code. Two pipes carry the
 * streams: the child gets the write ends, the parent closes its copies and polls the read ends
 * until both are finished, and only then collects the child's status. Failures to start or to wait
 * are reported to the running test and give 127.
 */
#include "support/ChildProgram.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <set>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace testing_support {

// The host's path is compiled into this file alone, as the checkout's is into SourceRoot.cpp.
std::filesystem::path HostProgram() {
    // The build has to define this macro as a path string, or the file does not compile.
    return std::filesystem::path(KESTREL_HOST_PROGRAM);
}

namespace {

// Both ends of a pipe, closed when it goes.
struct Pipe {
    // -1 marks an end that is not open, and the destructor skips it.
    std::array<int, 2> ends{-1, -1};
    Pipe() {
        if (::pipe(ends.data()) != 0)
            ends = {-1, -1};
    }
    ~Pipe() {
        for (int end : ends)
            if (end >= 0)
                ::close(end);
    }
    // A copy would close the same descriptors a second time, perhaps after the system had given
    // the numbers to something else.
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool ok() const { return ends[0] >= 0; }
    void CloseWrite() {
        ::close(ends[1]);
        // Without this the destructor would close the number again.
        ends[1] = -1;
    }
};

// Builds the child's NAME=value list. Inherited entries named in set or unset are dropped first,
// so no name appears twice, and then the set values are added. Unset wins: a name in both lists
// ends up absent.
std::vector<std::string> ChildSettings(const ChildEnvironment& environment) {
    std::set<std::string> replaced(environment.unset.begin(), environment.unset.end());
    for (const auto& [name, value] : environment.set)
        replaced.insert(name);
    std::vector<std::string> settings;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string setting = *entry;
        if (!replaced.contains(setting.substr(0, setting.find('='))))
            settings.push_back(setting);
    }
    const std::set<std::string> removed(environment.unset.begin(), environment.unset.end());
    for (const auto& [name, value] : environment.set)
        if (!removed.contains(name))
            settings.push_back(name + "=" + value);
    return settings;
}

// The pointers borrow the strings' own storage, so the words must outlive the result and stay
// unchanged. The closing null is how the spawned program finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

int RunChild(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             const ChildEnvironment& environment, const std::filesystem::path& folder, std::ostream& out,
             std::ostream& err) {
    Pipe output;
    Pipe errors;
    if (!output.ok() || !errors.ok()) {
        ADD_FAILURE() << "no pipe for " << program << ": " << std::strerror(errno);
        return 127;
    }
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> settings = ChildSettings(environment);
    std::vector<char*> argv = Pointers(words);
    std::vector<char*> envp = Pointers(settings);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output.ends[0]);
    posix_spawn_file_actions_addclose(&actions, errors.ends[0]);
    // The folder changes in the child alone; the caller's working directory stays as it is.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = -1;
    // posix_spawn returns the error number itself, which is why the message below uses the result
    // and not errno.
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // A pipe reports its end only when no write end is open. If the parent kept its own, the loop
    // below would never finish.
    output.CloseWrite();
    errors.CloseWrite();
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
        return 127;
    }

    // Both streams are read as they come, so that a child filling one pipe never waits on the other.
    std::array<pollfd, 2> streams{pollfd{output.ends[0], POLLIN, 0}, pollfd{errors.ends[0], POLLIN, 0}};
    std::array<std::ostream*, 2> sinks{&out, &err};
    std::array<char, 65536> buffer{};
    int open = 2;
    while (open > 0) {
        if (::poll(streams.data(), streams.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            ADD_FAILURE() << "poll on " << program << "'s output: " << std::strerror(errno);
            break;
        }
        for (std::size_t i = 0; i < streams.size(); ++i) {
            // Any event leads to a read, a hang-up too: what is left in the pipe is still
            // delivered before read returns 0.
            if (streams[i].fd < 0 || streams[i].revents == 0)
                continue;
            const ssize_t got = ::read(streams[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                sinks[i]->write(buffer.data(), got);
            } else if (got == 0 || errno != EINTR) {
                // poll skips negative descriptors, so a finished stream is left out while the
                // other goes on. The pipe still owns the descriptor and closes it.
                streams[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) {
            ADD_FAILURE() << "waiting for " << program << ": " << std::strerror(errno);
            return 127;
        }
    if (WIFSIGNALED(status)) {
        err << program.filename().string() << " ended by signal " << WTERMSIG(status) << "\n";
        // The shell's convention for a death by signal: signal 9 gives 137.
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

}  // namespace testing_support
