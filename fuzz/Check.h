#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

#include "platform/datelib/DateError.h"

namespace kalendo::fuzz {

// A broken property: said on stderr, then the process aborts so that libFuzzer keeps the input
// as a finding.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "\nproperty broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The message is built only when the property does not hold; the fuzzer checks millions of times.
template <class Describe>
void Require(bool holds, Describe&& describe) {
    if (!holds) Fail(describe());
}

// Runs `call`; the date library's DateError is an accepted outcome, anything else escaping is a finding.
// Returns whether the call completed without an error.
template <class Call, class Describe>
bool OnlyDateErrors(Call&& call, Describe&& describe) {
    try {
        call();
        return true;
    } catch (const DateError&) {
        return false;
    } catch (const std::exception& e) {
        Fail(describe() + " let a " + typeid(e).name() + " escape: " + e.what());
    } catch (...) {
        Fail(describe() + " let something that is no exception escape");
    }
}

}  // namespace kalendo::fuzz
