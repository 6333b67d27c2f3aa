#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

namespace testing_support {

// An X server of the test's own (Xvfb) on a display number the server picks itself. The server
// writes that number to a pipe once it takes connections, and the test waits for exactly that (or
// for the pipe to close when the server could not start): no guess of how long a start takes, and
// no two servers started at once reach for the same number, however loaded the machine is.
class VirtualDisplay {
public:
    static bool Available() { return std::system("command -v Xvfb > /dev/null 2>&1") == 0; }

    // "WIDTHxHEIGHTxDEPTH" of the one screen.
    explicit VirtualDisplay(const std::string& screen) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        _server = ::fork();
        if (_server == 0) {
            // Only the server keeps the pipe's writing end, so its exit closes the pipe.
            ::fcntl(fds[1], F_SETFD, 0);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char digit = 0;
        for (;;) {
            const ssize_t got = ::read(fds[0], &digit, 1);
            if (got < 0 && errno == EINTR) continue;
            if (got != 1 || digit == '\n') break;
            number += digit;
        }
        ::close(fds[0]);
        if (_server > 0 && !number.empty()) _name = ":" + number;
    }
    ~VirtualDisplay() {
        if (_server <= 0) return;
        ::kill(_server, SIGTERM);
        int status = 0;
        ::waitpid(_server, &status, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ready() const { return !_name.empty(); }
    // The DISPLAY value, ":N".
    const std::string& Name() const { return _name; }

private:
    pid_t _server = -1;
    std::string _name;
};

// Gives a whole test program a virtual display of its own (and sets DISPLAY to it) where Xvfb is
// installed; elsewhere the program keeps the display it was given, if any.
class VirtualDisplayEnvironment : public ::testing::Environment {
public:
    explicit VirtualDisplayEnvironment(std::string screen) : _screen(std::move(screen)) {}

    void SetUp() override {
        if (!VirtualDisplay::Available()) return;
        _display = std::make_unique<VirtualDisplay>(_screen);
        if (_display->Ready()) ::setenv("DISPLAY", _display->Name().c_str(), 1);
    }
    void TearDown() override { _display.reset(); }

private:
    std::string _screen;
    std::unique_ptr<VirtualDisplay> _display;
};

}  // namespace testing_support
