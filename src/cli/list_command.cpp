/*
 * Prints the catalogue's packages to the console, as aligned text or as JSON. Without a package
 * name the text is one line for each package; with a name it is that package's controls and inputs
 * in one table. JSON gives the full entry of each package in both cases, inside an array even for
 * a single one.
 */
#include <algorithm>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "zelvo/catalogue.h"

namespace zelvo::cli {
namespace {

using Row = std::vector<std::string>;

// Measures in a first pass and prints in a second. A column is as wide as its longest cell plus
// two: cells of 1 and 4 characters give 6. The last column keeps width 0, which means no padding,
// so lines do not end in blanks.
void printTable(std::ostream& out, const std::vector<Row>& rows, std::string_view indent) {
    std::vector<std::size_t> widths;
    for (const Row& row : rows) {
        // The second pass indexes the widths by cell, so the rows of one table must all have the
        // same number of cells.
        widths.resize(row.size());
        for (std::size_t i = 0; i + 1 < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size() + 2);
    }
    for (const Row& row : rows) {
        out << indent << std::left;
        for (std::size_t i = 0; i < row.size(); ++i) out << std::setw(static_cast<int>(widths[i])) << row[i];
        out << '\n';
    }
}

std::string rangeOf(const Control& control) {
    std::ostringstream text;
    text << control.min << " to " << control.max;
    if (control.neutral) text << ", neutral " << *control.neutral;
    return text.str();
}

void printPackage(std::ostream& out, const PackageInfo& package) {
    out << package.name << ": " << package.summary << '\n';
    std::vector<Row> rows;
    for (const Control& control : package.controls) rows.push_back({control.tag, rangeOf(control), control.summary});
    for (const UserInput& input : package.inputs) {
        rows.push_back({input.key, input.kind == UserInput::Kind::Texture ? "@picture" : "text", input.summary});
    }
    printTable(out, rows, "  ");
}

nlohmann::ordered_json jsonOf(const PackageInfo& package) {
    using Json = nlohmann::ordered_json;
    // "controls" is there even when empty, while "inputs" only comes into being with the first
    // input added below. A control without a neutral value gets null.
    Json entry{{"name", package.name}, {"summary", package.summary}, {"controls", Json::array()}};
    for (const Control& control : package.controls) {
        entry["controls"].push_back({{"tag", control.tag},
                                     {"summary", control.summary},
                                     {"min", control.min},
                                     {"max", control.max},
                                     {"neutral", control.neutral ? Json(*control.neutral) : Json()}});
    }
    for (const UserInput& input : package.inputs) {
        entry["inputs"].push_back({{"key", input.key},
                                   {"summary", input.summary},
                                   {"kind", input.kind == UserInput::Kind::Texture ? "texture" : "text"}});
    }
    return entry;
}

}  // namespace

void run(const ListCommand& command, const Console& console) {
    const bool all = command.package.empty();
    const std::vector<PackageInfo> packages = all ? listPackages() : std::vector{packageOnCommandLine(command.package)};
    if (command.json) {
        auto list = nlohmann::ordered_json::array();
        for (const PackageInfo& package : packages) list.push_back(jsonOf(package));
        console.out << list.dump(2) << '\n';
    } else if (all) {
        std::vector<Row> rows;
        rows.reserve(packages.size());
        for (const PackageInfo& package : packages) rows.push_back({package.name, package.summary});
        printTable(console.out, rows, "");
    } else {
        printPackage(console.out, packages.front());
    }
    // Output is buffered, so a failure such as a full disk may only show at the flush.
    if (!console.out.flush()) throw Error("cannot write the list to standard output");
}

}  // namespace zelvo::cli
