/*
 * Starts a program with a chosen environment, collects what it prints and returns that with its
 * exit code. The argument and environment texts are built first, since the spawn call takes bare
 * pointers into them. One pipe takes both output streams; it is read to its end before the child
 * is waited for.
 */
#include "tests/environment/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace kalendo::testing {

namespace {

std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& environment) {
    std::vector<std::string> variables;
    for (const char* inherited : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS"}) {
        // A value given by the caller wins over the inherited one, so no name appears twice.
        if (environment.count(inherited) == 0) {
            if (const char* value = std::getenv(inherited)) variables.push_back(std::string(inherited) + "=" + value);
        }
    }
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    return variables;
}

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged. The closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::map<std::string, std::string>& environment) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = ChildEnvironment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe for the child's output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the program must be given as a path. It returns the
    // error number itself.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the write end open, the read loop would never see the end of the
    // output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + program + ": error " + std::to_string(spawned));
    }
    ChildResult result;
    std::array<char, 4096> buffer;
    // Reading comes before waitpid because a child that fills the pipe blocks until someone reads.
    for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) result.output.append(buffer.data(), n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gets 128 plus its number, as in a shell: SIGABRT, 6, gives 134.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// The link names the running binary, so the result does not depend on the working directory.
std::string BesideThisProgram(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

}  // namespace kalendo::testing
