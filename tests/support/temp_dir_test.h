#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/faults.h"
#include "tests/support/temp_dir.h"

// Each test runs in a fresh temporary directory of its own, which is also the current one.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetFaults();
        dir_ = temp_.Path();
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }

    void TearDown() override {
        platform::ResetFaults();
        std::filesystem::current_path(previousDir_);
    }

    static void MakeFile(const std::string& name, std::string_view contents) {
        std::ofstream(name, std::ios::binary) << contents;
    }

    static std::string Contents(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir_;

private:
    TempDir temp_;
    std::filesystem::path previousDir_;
};
