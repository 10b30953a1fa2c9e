// Prints the package reference as Markdown.

#include <iostream>

#include "zelvo/catalogue.h"

namespace {

// Writes one package as a heading, its summary and a table, controls first and inputs after. The
// full stops are added here, so summaries should come without one.
void print(const zelvo::PackageInfo& package) {
    std::cout << "\n## " << package.name << "\n\n" << package.summary << ".\n";
    // Without this a package with nothing to set would get a table header with no rows.
    if (package.controls.empty() && package.inputs.empty()) return;

    std::cout << "\n| tag | range | neutral | what it does |\n| --- | --- | --- | --- |\n";
    for (const zelvo::Control& control : package.controls) {
        std::cout << "| `" << control.tag << "` | " << control.min << " to " << control.max << " | ";
        // Without a neutral value the cell stays blank, but its bars are still written.
        if (control.neutral) std::cout << *control.neutral;
        std::cout << " | " << control.summary << ". |\n";
    }
    for (const zelvo::UserInput& input : package.inputs) {
        const bool picture = input.kind == zelvo::UserInput::Kind::Texture;
        // Inputs have no neutral value; the empty cell keeps the summary in the fourth column.
        std::cout << "| `" << input.key << "` | " << (picture ? "a picture" : "a text") << " |  | " << input.summary
                  << ". |\n";
    }
}

}  // namespace

int main() {
    std::cout
        << "# Packages\n\nMade by `./run reference` from the declarations of the " << zelvo::listPackages().size()
        << " packages.\nA control without a neutral value is a selection, a mode, a command, a size or a colour.\n";
    for (const zelvo::PackageInfo& package : zelvo::listPackages()) print(package);
}
