#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/faults.h"
#include "tests/support/temp_dir.h"

// Each test of the fixture runs in a fresh temporary directory of its own, which is also the
// current one, with umask 022 so that the modes of new files are known. Base is the fixture
// it adds the directory to.
template <class Base>
class InTempDir : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        platform::ResetFaults();
        dir_ = temp_.Path();
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        previousMask_ = ::umask(022);
    }

    void TearDown() override {
        Base::TearDown();
        ::umask(previousMask_);
        platform::ResetFaults();
        std::filesystem::current_path(previousDir_);
    }

    static void MakeFile(const std::string& name, std::string_view contents = "") {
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
    mode_t previousMask_ = 022;
};

using TempDirTest = InTempDir<::testing::Test>;
