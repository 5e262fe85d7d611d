#include "tests/xvfb/XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace kalendo::xvfb {

namespace {

constexpr int kFirstDisplay = 150;
constexpr int kDisplaysToTry = 50;

// A display is taken while its lock file or its socket is there.
bool DisplayTaken(int number) {
    const std::string n = std::to_string(number);
    std::error_code unreadable;
    return std::filesystem::exists("/tmp/.X" + n + "-lock", unreadable) ||
           std::filesystem::exists("/tmp/.X11-unix/X" + n, unreadable);
}

// Starts Xvfb on display `number`; it writes the number to the pipe `ready` once it accepts clients.
pid_t Spawn(int number, const int (&ready)[2]) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The server must not outlive a test program that crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(ready[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const std::string display = ":" + std::to_string(number), fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-displayfd",
           fd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// What the server writes to its -displayfd: its display number and a newline, once it is
// ready; nothing when it ended without starting (another server took the display meanwhile).
std::string ReadReady(int from) {
    std::string text;
    char c = 0;
    while (read(from, &c, 1) == 1 && c != '\n') text += c;
    return text;
}

}  // namespace

bool XvfbServer::Installed() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::istringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0) return true;
    }
    return false;
}

XvfbServer::XvfbServer() {
    for (int number = kFirstDisplay; number < kFirstDisplay + kDisplaysToTry; ++number) {
        if (DisplayTaken(number)) continue;
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe to hear from Xvfb on");
        const pid_t pid = Spawn(number, ready);
        close(ready[1]);
        const std::string said = ReadReady(ready[0]);
        close(ready[0]);
        if (said == std::to_string(number)) {
            pid_ = pid;
            display_ = ":" + said;
            return;
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    throw std::runtime_error("Xvfb started on none of the displays :" + std::to_string(kFirstDisplay) + " to :" +
                             std::to_string(kFirstDisplay + kDisplaysToTry - 1) +
                             "; run `Xvfb :" + std::to_string(kFirstDisplay) + " -nolisten tcp` to see why");
}

XvfbServer::~XvfbServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace kalendo::xvfb
