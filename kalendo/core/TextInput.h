#pragma once

// Inside the library: the checks every text file Kalendo reads goes through. Only regular files
// are opened (a FIFO without a writer would block, a device may never end), and bytes that are
// no UTF-8 text are refused by their offset, never quoted.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kalendo::detail {

// The whole of a regular file; std::runtime_error naming it and saying why otherwise.
std::string ReadRegularFile(const std::filesystem::path& file, std::string_view what);

// One line of a text as read: `line` without its line feed, starting at byte `offset` of the
// text. Gives the line without a leading byte-order mark (first line only) and a trailing
// carriage return; std::invalid_argument naming `source` and the offset of a NUL byte, another
// control character, or bytes that are no UTF-8.
std::string_view CheckedLine(std::string_view line, std::uint64_t offset, bool first, std::string_view source);

// `text` as an error message quotes it: at most 60 characters, invisible ones written as <U+200B>.
std::string Quoted(std::string_view text);

}  // namespace kalendo::detail
