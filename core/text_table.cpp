#include "core/text_table.h"

#include <charconv>

#include "platform/data/data_error.h"
#include "platform/scene/resources.h"

std::string TextTable::FileOf(std::string_view name) { return "tables/" + std::string(name) + ".txt"; }

std::vector<std::string> TextTable::Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1) {
        pieces.push_back(text.substr(from, at - from));
    }
    // What follows the last separator is a piece even when empty: "1,,2" gives three pieces and an
    // empty text gives one.
    pieces.push_back(text.substr(from));
    return pieces;
}

std::vector<std::string> TextTable::Lines(std::string_view name) {
    auto text = engine::Resources::TryReadText(FileOf(name));
    if (!text) throw engine::DataError(FileOf(name), 0, "the table \"" + std::string(name) + "\", which is missing");
    return Split(*text, '\n');
}

int TextTable::ParseInt(std::string_view piece, std::string_view name, int line) {
    size_t first = piece.find_first_not_of(" \t\r");
    size_t last = piece.find_last_not_of(" \t\r");
    int value = 0;
    if (first != std::string_view::npos) {
        const char* end = piece.data() + last + 1;
        auto [ptr, ec] = std::from_chars(piece.data() + first, end, value);
        // The number must use up the whole trimmed piece: " 42\r" gives 42, while "42x", "+5" and
        // values outside the range of int fall through to the error.
        if (ec == std::errc() && ptr == end) return value;
    }
    throw engine::DataError(FileOf(name), line, "a whole number, not \"" + std::string(piece) + "\"");
}

std::vector<int> TextTable::Ints(std::string_view name) {
    std::vector<int> values;
    auto lines = Lines(name);
    for (size_t i = 0; i < lines.size(); i++) values.push_back(ParseInt(lines[i], name, int(i) + 1));
    return values;
}

std::vector<std::vector<int>> TextTable::IntLists(std::string_view name) {
    std::vector<std::vector<int>> lists;
    auto lines = Lines(name);
    for (size_t i = 0; i < lines.size(); i++) {
        auto& list = lists.emplace_back();
        for (auto& piece : Split(lines[i], ',')) list.push_back(ParseInt(piece, name, int(i) + 1));
    }
    return lists;
}
