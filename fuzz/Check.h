#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "kalendo/platform/datelib/DateError.h"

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
// Returns the kind of the DateError, or nothing when the call completed.
template <class Call, class Describe>
std::optional<DateErrorKind> DateErrorOf(Call&& call, Describe&& describe) {
    try {
        call();
        return std::nullopt;
    } catch (const DateError& e) {
        return e.Kind();
    } catch (const std::exception& e) {
        Fail(describe() + " let a " + typeid(e).name() + " escape: " + e.what());
    } catch (...) {
        Fail(describe() + " let something that is no exception escape");
    }
}

// The same; returns whether the call completed without an error.
template <class Call, class Describe>
bool OnlyDateErrors(Call&& call, Describe&& describe) {
    return !DateErrorOf(std::forward<Call>(call), std::forward<Describe>(describe));
}

// Runs a call that may not fail here and gives its result; any error escaping is a finding.
template <class Call, class Describe>
auto MustComplete(Call&& call, Describe&& describe) -> decltype(call()) {
    try {
        return call();
    } catch (const std::exception& e) {
        Fail(describe() + " failed, though it may not here: " + e.what());
    } catch (...) {
        Fail(describe() + " let something that is no exception escape");
    }
}

// How a call ended, for a finding: "completed" or the kind of its error.
inline std::string Outcome(std::optional<DateErrorKind> error) {
    return error ? std::string("failed with the ") + DateErrorKindName(*error) : std::string("completed");
}

}  // namespace kalendo::fuzz
