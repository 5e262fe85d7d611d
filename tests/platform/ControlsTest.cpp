/*
 * Installs a sink and checks that a key sent then is queued in it and nowhere before, with
 * SetKeySink returning the replaced sink so that it can be put back before the local one dies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalendo/platform/controls/SendKeys.h"

namespace kalendo {
namespace {

struct RecordingSink : KeySink {
    std::vector<std::string> keys;
    void Queue(std::string_view k) override { keys.emplace_back(k); }
};

TEST(SendKeys, GoesToTheInstalledSinkOrNowhere) {
    SendKeys("{TAB}");  // no sink: nothing happens
    RecordingSink sink;
    KeySink* previous = SetKeySink(&sink);
    SendKeys("{TAB}");
    EXPECT_EQ(sink.keys, std::vector<std::string>{"{TAB}"});
    EXPECT_EQ(SetKeySink(previous), &sink);
}

}  // namespace
}  // namespace kalendo
