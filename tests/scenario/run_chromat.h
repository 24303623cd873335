#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/palette.h"
#include "resources/data_library.h"
#include "resources/library_builder.h"
#include "resources/library_directory.h"
#include "resources/library_entries.h"
#include "resources/settings_entry.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

// A click on a cell of the palette dialog on 640 x 480: the dialog of 256 cells is at
// (111, 5), that of 16 at (111, 193); cell i is at (i mod 16 x 25 + 10, i / 16 x 25 + 35) in
// it, 20 pixels square.
inline std::string CellClick(int dialogY, int cell) {
    return "click " + std::to_string(111 + 10 + cell % 16 * 25 + 10) + " " +
           std::to_string(dialogY + 35 + cell / 16 * 25 + 10) + "\n";
}

// Runs the real program on a script in a fresh directory of its own, which is its current
// directory: where it looks for Lodestar and where its screenshots land.
class ChromatRun : public ::testing::Test {
protected:
    void SetUp() override { dir_ = temp_.Path(); }

    // A Lodestar directory: the demo LODESTAR.DAT (fonts and icons) with "vi" holding the given
    // settings and without the entries named in omit, and a lodestar.str without a video hint.
    void MakeLodestar(const std::string& library = "LODESTAR.DAT",
                      const std::string& settings = "lodestar.str",
                      const resources::SettingsEntry& vi = resources::SettingsEntry(),
                      const std::vector<std::string>& omit = {}) {
        const auto bytes = vi.ToBytes();
        MakeLodestarWithEntry(library, settings, std::vector<uint8_t>(bytes.begin(), bytes.end()),
                              omit);
    }

    // The same with "vi" holding exactly the given bytes.
    void MakeLodestarWithEntry(const std::string& library, const std::string& settings,
                               const std::vector<uint8_t>& vi,
                               const std::vector<std::string>& omit = {}) {
        std::ifstream in(std::filesystem::path(CHROMAT_DEMO_DIR) / "LODESTAR.DAT",
                         std::ios::binary);
        const std::vector<uint8_t> demo{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
        ASSERT_FALSE(demo.empty()) << "the demo library is missing";
        resources::LibraryBuilder builder;
        builder.Add(resources::kSettingsEntryName, vi);
        for (const resources::DirectoryEntry& entry :
             resources::ReadLibraryDirectory(demo).entries) {
            const bool skip = entry.name.empty() ||
                              resources::DataLibrary::KeyFor(entry.name) ==
                                  resources::DataLibrary::KeyFor(resources::kSettingsEntryName) ||
                              std::any_of(omit.begin(), omit.end(), [&](const std::string& name) {
                                  return resources::DataLibrary::KeyFor(name) ==
                                         resources::DataLibrary::KeyFor(entry.name);
                              });
            if (!skip) builder.Add(entry.name, std::span(demo).subspan(entry.offset, entry.size));
        }
        ASSERT_TRUE(builder.WriteFile((dir_ / library).string()));
        WriteFile(settings, "LODESTAR /T:10\r\n");
    }

    // The same in a given mode, with the built-in colours.
    void MakeLodestarInMode(uint8_t mode, const std::vector<std::string>& omit = {}) {
        resources::SettingsEntry vi;
        vi.mode = mode;
        vi.scheme = BuiltInScheme(mode);
        MakeLodestar("LODESTAR.DAT", "lodestar.str", vi, omit);
    }

    // The built-in colours as a mode holds them; in the 64K modes the values are 5-6-5
    // colours, so the built-in palette colours as such.
    static resources::ColorScheme BuiltInScheme(uint8_t mode) {
        resources::ColorScheme scheme;
        if (resources::IsDirectColourMode(mode)) {
            for (uint16_t& value : scheme.Values()) value = platform::VgaDefaultTo565(value);
        }
        return scheme;
    }

    void WriteFile(const std::string& name, const std::string& contents) {
        std::ofstream(dir_ / name, std::ios::binary) << contents;
    }

    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The "vi" entry as the file holds it now.
    resources::SettingsEntry StoredSettings() const {
        const std::string file = ReadFile("LODESTAR.DAT");
        const std::vector<uint8_t> bytes(file.begin(), file.end());
        const resources::LibraryDirectory directory = resources::ReadLibraryDirectory(bytes);
        const resources::DirectoryEntry* vi = directory.Find("vi");
        EXPECT_NE(vi, nullptr);
        std::array<uint8_t, resources::SettingsEntry::kBytes> raw{};
        if (vi != nullptr) std::copy_n(bytes.begin() + vi->offset, raw.size(), raw.begin());
        return resources::SettingsEntry::FromBytes(raw);
    }

    RunResult RunScript(const std::string& script) {
        WriteFile("run.script", script);
        return RunChromat("run.script");
    }

    RunResult RunChromat(const std::string& scriptName) {
        return RunProgram(dir_, CHROMAT_EXE, {"--script", scriptName});
    }

    // Width and height from the IHDR chunk, which a PNG must start with.
    std::pair<int, int> PngSize(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        if (!in || std::string(reinterpret_cast<char*>(head) + 12, 4) != "IHDR") return {0, 0};
        auto word = [&](int at) {
            return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
        };
        return {word(16), word(20)};
    }

    TempDir temp_;

    std::filesystem::path dir_;
};
