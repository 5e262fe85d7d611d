/*
 * Redirects stderr into a growing memory buffer, where seen_ marks how much of it has already been
 * passed on.
 */
#include "tests/walk/HandlerErrors.h"

#include <cstdlib>
#include <stdexcept>

namespace kalendo::walk {

HandlerErrors::HandlerErrors() : real_(stderr) {
    std::fflush(real_);
    memory_ = open_memstream(&buffer_, &size_);
    if (memory_ == nullptr) throw std::runtime_error("no memory stream for the standard error stream");
    stderr = memory_;
}

HandlerErrors::~HandlerErrors() {
    Since();
    stderr = real_;
    std::fclose(memory_);
    std::free(buffer_);
}

std::optional<std::string> HandlerErrors::Since() {
    // buffer_ and size_ are up to date only after a flush, and buffer_ may move as the stream
    // grows.
    std::fflush(memory_);
    const std::string written(buffer_ + seen_, size_ - seen_);
    seen_ = size_;
    std::fwrite(written.data(), 1, written.size(), real_);
    if (written.find("event handler failed") == std::string::npos) return std::nullopt;
    return written;
}

}  // namespace kalendo::walk
