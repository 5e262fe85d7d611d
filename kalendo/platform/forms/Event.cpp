/*
 * Prints through C stdio, which throws nothing, because RunHandler calls it from noexcept code.
 */
#include "kalendo/platform/forms/Event.h"

#include <cstdio>

namespace kalendo::forms {

void ReportHandlerError(const char* what) noexcept {
    std::fprintf(stderr, "kalendo: an event handler failed and was left: %s\n", what);
}

}  // namespace kalendo::forms
