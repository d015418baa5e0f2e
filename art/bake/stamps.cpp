/*
 * Turns the stamps into lines of text and back, keyed by recipe name.
 */
#include "art/bake/stamps.h"

#include <fstream>
#include <sstream>

#include "art/bake/atomic_file.h"

namespace art {

// One recipe a line: name, hash, then its files, separated by tabs. Names and paths hold no tabs.
Stamps ReadStamps(const std::filesystem::path& outFolder) {
    Stamps stamps;
    std::ifstream in(outFolder / kStampFileName);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, field;
        Stamp stamp;
        // Skips a line that lacks a name or a hash, which leaves that recipe without a stamp.
        if (!std::getline(fields, name, '\t') || !std::getline(fields, stamp.hash, '\t')) continue;
        while (std::getline(fields, field, '\t'))
            if (!field.empty()) stamp.files.push_back(field);
        // If a name occurs twice, the later line wins.
        stamps[name] = stamp;
    }
    return stamps;
}

void WriteStamps(const std::filesystem::path& outFolder, const Stamps& stamps) {
    std::string text;
    for (const auto& [name, stamp] : stamps) {
        text += name + '\t' + stamp.hash;
        for (const auto& file : stamp.files) text += '\t' + file;
        text += '\n';
    }
    // The map's sorted order means that equal stamps give the same bytes.
    WriteFileAtomically(outFolder / kStampFileName, text);
}

}  // namespace art
