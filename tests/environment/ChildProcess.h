#pragma once

#include <map>
#include <string>
#include <vector>

namespace kalendo::testing {

struct ChildResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error, in the order written
};

// Runs `program` with `arguments` in an environment of its own: PATH and the sanitizers'
// options from this process, and exactly the variables in `environment` beside them (no
// LANG or LC_* of the test's own environment leaks in).
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::map<std::string, std::string>& environment);

// The path of a program built beside the running test binary.
std::string BesideThisProgram(const std::string& name);

}  // namespace kalendo::testing
