/*
 * Reads a whole text file into memory, checks lines of it as UTF-8 text and quotes pieces of text
 * for error messages. ReadRegularFile returns the raw bytes without looking at their content;
 * splitting them into lines and passing each line's offset to CheckedLine is left to the caller.
 * CheckedLine and Quoted share one decoder, Sequence, but treat its failure differently: the
 * former throws, the latter writes the byte out and goes on. Nothing is kept between calls, and
 * CheckedLine returns a view into its caller's text, which must outlive it.
 */
#include "kalendo/core/TextInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace kalendo::detail {

namespace {

// Larger text files are taken for something else than a list of holidays or rules.
constexpr std::uint64_t kMaxFileSize = std::uint64_t{256} << 20;

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

std::string Hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

[[noreturn]] void ThrowNoText(std::string_view source, std::uint64_t offset, const std::string& why) {
    throw std::invalid_argument(std::string(source) + ": the byte at offset " + Hex(offset) + " " + why +
                                ": this is no UTF-8 text file");
}

// The length of the UTF-8 sequence at text[at] and its code point, or 0 when it is none.
std::size_t Sequence(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // C0 and C1 could begin only overlong forms, and nothing from F5 up begins a sequence, so both
    // are refused here with stray continuation bytes. The mask keeps the lead's payload bits: E2
    // 82 AC starts as 2, becomes 82 and ends as 20AC, all in hex.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07u;
    else return 0;
    // Must come before the loop, which reads the continuation bytes; a sequence cut off by the end
    // of the text counts as none.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
        code = code << 6 | (byte(at + i) & 0x3Fu);
    }
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are no UTF-8.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    // For example, E0 80 80 gives 0, which is below 0x800, and F4 90 80 80 gives 0x110000.
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}

// Characters that show nothing: written out when a message quotes a text.
bool Invisible(char32_t code) {
    return code == 0xAD || code == 0x34F || code == 0x61C || code == 0x180E || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF ||
           (code >= 0xFFF0 && code <= 0xFFFB) || (code >= 0xE0000 && code <= 0xE0FFF);
}

}  // namespace

std::string ReadRegularFile(const std::filesystem::path& file, std::string_view what) {
    const std::string prefix = "cannot read " + std::string(what) + " from " + file.string() + ": ";
    // Looked at before it is opened, so that a FIFO or a device is never opened at all.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) throw std::runtime_error(prefix + std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw std::runtime_error(prefix + "it is " + KindOf(status.st_mode) + ", not a file");
    // O_NONBLOCK: should it have become a FIFO since, opening it does not wait for a writer.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) throw std::runtime_error(prefix + std::strerror(errno));
    std::string text;
    try {
        // The path may name another file by now, so type and size are taken from the descriptor
        // that is actually read.
        if (::fstat(descriptor, &status) != 0) throw std::runtime_error(prefix + std::strerror(errno));
        if (!S_ISREG(status.st_mode)) {
            throw std::runtime_error(prefix + "it is " + KindOf(status.st_mode) + ", not a file");
        }
        // Refuses a large file before reading it; the loop counts again because the file may grow
        // meanwhile.
        if (static_cast<std::uint64_t>(status.st_size) > kMaxFileSize) {
            throw std::runtime_error(prefix + "it holds " + std::to_string(status.st_size) +
                                     " bytes, more than the 256 MiB such a text may have");
        }
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            // A signal arrived before any byte was read: nothing is lost by trying again.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) throw std::runtime_error(prefix + std::strerror(errno));
            if (got == 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
            if (text.size() > kMaxFileSize) {
                throw std::runtime_error(prefix + "it holds more than the 256 MiB such a text may have");
            }
        }
    } catch (...) {
        ::close(descriptor);
        // A failed allocation in append also comes through here, so the descriptor is closed in
        // that case too.
        throw;
    }
    ::close(descriptor);
    return text;
}

std::string_view CheckedLine(std::string_view line, std::uint64_t offset, bool first, std::string_view source) {
    std::size_t start = 0;
    // The mark is skipped by index rather than cut off, so that offset + at stays the byte's place
    // in the text.
    if (first && line.starts_with("\xEF\xBB\xBF")) start = 3;
    // Only one carriage return is dropped; another one left in the line is refused below as a
    // control character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (std::size_t at = start; at < line.size();) {
        const unsigned char byte = static_cast<unsigned char>(line[at]);
        if (byte == 0) ThrowNoText(source, offset + at, "is a NUL byte");
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            ThrowNoText(source, offset + at, "is the control character " + Hex(byte));
        }
        char32_t code = 0;
        const std::size_t length = Sequence(line, at, code);
        if (length == 0) ThrowNoText(source, offset + at, "(" + Hex(byte) + ") does not begin a UTF-8 character");
        // These are well-formed two-byte sequences, so the test of the single byte above misses
        // them: C2 85 decodes to 0x85 and is reported as U+0085.
        if (code >= 0x80 && code <= 0x9F) {
            ThrowNoText(source, offset + at, "begins the control character U+00" + Hex(code).substr(2));
        }
        at += length;
    }
    return line.substr(start);
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 60;
    std::string quoted = "\"";
    // The limit counts decoded characters and undecodable bytes, not bytes of output, so a
    // sequence is never cut in half.
    std::size_t shown = 0, at = 0;
    while (at < text.size() && shown < kShown) {
        char32_t code = 0;
        const std::size_t length = Sequence(text, at, code);
        if (length == 0 || code < 0x20 || code == 0x7F || Invisible(code)) {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "<U+%04X>",
                          length == 0 ? static_cast<unsigned>(static_cast<unsigned char>(text[at]))
                                      : static_cast<unsigned>(code));
            // A tab is kept as it is; a byte that begins no sequence appears by its value, FF as
            // <U+00FF>.
            quoted += code == '\t' && length == 1 ? "\t" : escaped;
            at += length == 0 ? 1 : length;
        } else {
            quoted.append(text.substr(at, length));
            at += length;
        }
        ++shown;
    }
    return quoted + (at < text.size() ? "...\"" : "\"");
}

}  // namespace kalendo::detail
