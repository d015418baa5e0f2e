// The game's text tables: resources/tables/NAME.txt, read whole.
//
// A table is split at every line feed, and every piece is a line of the table, so a table has no empty last line.
// Numbers are signed decimal integers with white space (a carriage return too) around them. A missing table or a
// piece that is not what its table expects stops the load with the table's file, the line and what was expected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TextTable {
public:
    // The table's file relative to the resources, for messages: "tables/LevelTime.txt".
    static std::string FileOf(std::string_view name);
    // The table's lines; a DataError when the table is missing.
    static std::vector<std::string> Lines(std::string_view name);
    // One number a line.
    static std::vector<int> Ints(std::string_view name);
    // A list of numbers a line, separated by commas.
    static std::vector<std::vector<int>> IntLists(std::string_view name);

    // For tables of other shapes: a number from a piece of a line, or a DataError at that line.
    static int ParseInt(std::string_view piece, std::string_view name, int line);
    static std::vector<std::string> Split(const std::string& text, char separator);
};
