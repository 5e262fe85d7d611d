#pragma once

// A folder of its own for a test's files, and the error a reader gives for one of them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kalendo::testing {

class FileFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path Write(const char* name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_ / name;
    }
    // The message of the `Error` that `read(file)` throws, or "no error".
    template <class Error, class Read>
    static std::string ErrorOf(Read read, const std::filesystem::path& file) {
        try {
            read(file);
        } catch (const Error& e) {
            return e.what();
        }
        return "no error";
    }
    std::filesystem::path folder_;
};

}  // namespace kalendo::testing
