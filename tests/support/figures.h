#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// Figures a test measured (counts of cases and outcomes): printed, and kept under
// CHROMAT_FIGURES_DIR, one file per name, so that CI can show them after the run.
inline void ReportFigures(const std::string& name, const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::filesystem::create_directories(CHROMAT_FIGURES_DIR);
    std::ofstream(std::filesystem::path(CHROMAT_FIGURES_DIR) / (name + ".txt")) << text;
}
