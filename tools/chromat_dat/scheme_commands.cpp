#include "scheme_commands.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>

#include "dat_commands.h"
#include "platform/dos_file.h"
#include "resources/file_parts.h"
#include "resources/scheme_text.h"
#include "resources/settings_file.h"
#include "settings_source.h"

namespace chromat_dat {

namespace {

// Far more than any scheme text; what is larger is no scheme.
constexpr std::streamoff kLargestText = 65535;

std::optional<std::string> ReadText(const std::string& path, std::ostream& err) {
    std::ifstream in(dos::Resolve(path), std::ios::binary | std::ios::ate);
    if (!in) {
        err << "chromat-dat: cannot open " << path << "\n";
        return std::nullopt;
    }
    if (in.tellg() > kLargestText) {
        err << "chromat-dat: " << path << " is too large for a scheme text\n";
        return std::nullopt;
    }
    in.seekg(0);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        err << "chromat-dat: cannot read " << path << "\n";
        return std::nullopt;
    }
    return text;
}

}  // namespace

int SchemeExportCommand(const std::string& source, const std::string& outPath, std::ostream& out,
                        std::ostream& err) {
    const std::optional<resources::SettingsEntry> entry = ReadSettingsSource(source, err);
    if (!entry) return kFailure;
    const std::string text = resources::FormatSchemeText(*entry);
    if (outPath.empty()) {
        out << text;
        return kSuccess;
    }
    if (resources::writeWholeFile(outPath, text.data(), static_cast<uint16_t>(text.size())) != 1) {
        err << "chromat-dat: cannot write " << outPath << "\n";
        return kFailure;
    }
    return kSuccess;
}

int SchemeImportCommand(const std::string& target, const std::string& textFile, std::ostream& out,
                        std::ostream& err) {
    const std::optional<std::string> text = ReadText(textFile, err);
    if (!text) return kFailure;
    std::string error;
    const std::optional<resources::SettingsEntry> entry = resources::ParseSchemeText(*text, error);
    if (!entry) {
        err << "chromat-dat: " << textFile << ": " << error << "\n";
        return kFailure;
    }
    if (dos::Exists(target) && KindOf(target) == SourceKind::Library) {
        // Only a sound "vi" is rewritten; this says what is wrong with any other.
        uint32_t size = 0;
        if (!ReadLibrarySettings(target, size, err)) return kFailure;
        if (!resources::writeSettingsEntry(target, *entry)) {
            err << "chromat-dat: cannot write \"vi\" of " << target << "\n";
            return kFailure;
        }
        out << target << ": \"vi\" rewritten\n";
        return kSuccess;
    }
    const auto bytes = entry->ToBytes();
    if (resources::writeWholeFile(target, bytes.data(), static_cast<uint16_t>(bytes.size())) != 1) {
        err << "chromat-dat: cannot write " << target << "; the file is as it was\n";
        return kFailure;
    }
    out << target << ": export file written\n";
    return kSuccess;
}

}  // namespace chromat_dat
