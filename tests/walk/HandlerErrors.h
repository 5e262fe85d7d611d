#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace kalendo::walk {

// Catches the line the forms layer writes when an error escapes an event handler (the event
// loop cannot carry it on), so that a walk can tell which action let it escape. While it
// lives, what the program writes through the stderr stream goes to memory first and is passed
// on at each look; crash reports of the sanitizers, written straight to the descriptor, are
// not held up. (In the GNU C library stderr is a variable that may be set.)
class HandlerErrors {
public:
    HandlerErrors();
    ~HandlerErrors();
    HandlerErrors(const HandlerErrors&) = delete;
    HandlerErrors& operator=(const HandlerErrors&) = delete;

    // The reports of failed handlers written since the last look, if any.
    std::optional<std::string> Since();

private:
    std::FILE* real_;
    std::FILE* memory_;
    char* buffer_ = nullptr;
    size_t size_ = 0;
    size_t seen_ = 0;
};

}  // namespace kalendo::walk
