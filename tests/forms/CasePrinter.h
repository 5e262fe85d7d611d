#pragma once

#include <ostream>
#include <string_view>

namespace kalendo::test {

// A table case as gtest prints it in test names and failures: by its name. Without a printer
// gtest prints the struct's bytes, padding included, which nothing sets (valgrind reports the
// reads). A test file brings it in with `using kalendo::test::PrintTo;` in the namespace of its
// cases, where gtest looks for it.
template <class Case>
    requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace kalendo::test
