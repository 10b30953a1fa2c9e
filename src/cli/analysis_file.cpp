/*
 * Turns a JSON description of faces, pets, a subject, masks and node outputs into an Analysis. The
 * root goes to parseAnalysis, which checks the keys and passes each part to a small parser of its
 * own. Keys that are absent leave the defaults of Analysis in place. Whatever does not fit is
 * refused with an Error, to which readAnalysis adds the file's name.
 */
#include "cli/analysis_file.h"

#include "cli/json_field.h"
#include "cli/picture_file.h"
#include "zelvo/error.h"

namespace zelvo::cli {
namespace {

Box parseBox(const JsonField& field) {
    const auto sides = field.items(4, "[x, y, width, height]");
    return {sides[0].real(), sides[1].real(), sides[2].real(), sides[3].real()};
}

// Gets the owner and not the list, so that a missing "points" gives an empty vector, just as an
// empty list does.
std::vector<Point> parsePoints(const JsonField& owner) {
    std::vector<Point> points;
    if (const auto list = owner.find("points")) {
        for (const JsonField& item : list->items()) {
            const auto pair = item.items(2, "[x, y]");
            points.push_back({pair[0].real(), pair[1].real()});
        }
    }
    return points;
}

Gender parseGender(const JsonField& field) {
    const std::string name = field.text();
    if (name == "male") return Gender::Male;
    if (name == "female") return Gender::Female;
    if (name != "unknown") field.refuse(R"(give "male", "female" or "unknown")");
    return Gender::Unknown;
}

Face parseFace(const JsonField& field) {
    field.allowOnly({"box", "id", "trackId", "gender", "openMouth", "points"});
    Face face{.box = parseBox(field.require("box")), .points = parsePoints(field)};
    if (const auto id = field.find("id")) face.id = id->integer();
    if (const auto id = field.find("trackId")) face.trackId = id->integer();
    if (const auto gender = field.find("gender")) face.gender = parseGender(*gender);
    if (const auto open = field.find("openMouth")) face.openMouth = open->flag();
    // No points at all is allowed, but a partial set is refused.
    if (!face.points.empty() && face.points.size() != Face::landmarkCount) {
        field.refuse("give all " + std::to_string(Face::landmarkCount) + " points or none");
    }
    return face;
}

Pet parsePet(const JsonField& field) {
    field.allowOnly({"box", "type", "points"});
    Pet pet{.box = parseBox(field.require("box")), .points = parsePoints(field)};
    if (const auto type = field.find("type")) pet.type = type->integer();
    return pet;
}

void parseMasks(const JsonField& field, const Path& folder, Analysis& analysis) {
    field.allowOnly({"skin", "hair", "subject"});
    const auto mask = [&](const std::string& key) -> std::optional<Picture> {
        const auto file = field.find(key);
        // An absolute path in the JSON replaces the folder, because that is how the path operator
        // joins.
        return file ? std::optional(readPicture(folder / file->text()).picture) : std::nullopt;
    };
    analysis.skinMask = mask("skin");
    analysis.hairMask = mask("hair");
    analysis.subjectMask = mask("subject");
}

}  // namespace

Analysis parseAnalysis(const JsonField& field, const Path& folder) {
    // A bare true or false stands for the whole analysis and sets nothing but `available`.
    if (field.raw().is_boolean()) return {.available = field.flag()};
    field.allowOnly({"faces", "pets", "subject", "masks", "nodes"});

    Analysis analysis;
    if (const auto faces = field.find("faces")) {
        // Made before the loop, so that an empty list still counts as given, unlike a missing key.
        analysis.faces.emplace();
        for (const JsonField& face : faces->items()) analysis.faces->push_back(parseFace(face));
    }
    if (const auto pets = field.find("pets")) {
        for (const JsonField& pet : pets->items()) analysis.pets.push_back(parsePet(pet));
    }
    if (const auto subject = field.find("subject")) {
        // A null sets a default Box, while a missing key leaves the subject alone.
        analysis.subject = subject->raw().is_null() ? Box{} : parseBox(*subject);
    }
    if (const auto masks = field.find("masks")) parseMasks(*masks, folder, analysis);
    if (const auto nodes = field.find("nodes")) {
        for (const auto& [node, values] : nodes->members()) {
            // Looked up outside the inner loop, so that a node without values gets its entry too.
            auto& outputs = analysis.nodes[node];
            for (const auto& [key, value] : values.members()) outputs[key] = value.datum();
        }
    }
    return analysis;
}

Analysis readAnalysis(const Path& path) {
    const std::string text = readTextFile(path);
    try {
        // Masks are looked for beside the analysis file, whatever the working directory is.
        return parseAnalysis({parseJson(text), ""}, path.parent_path());
    } catch (const Error& error) {
        // Reading the text stands outside the try, since readTextFile names the file itself.
        throw Error(path.string() + ": " + error.what());
    }
}

}  // namespace zelvo::cli
