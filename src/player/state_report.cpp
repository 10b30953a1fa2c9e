/*
 * Builds a JSON report by walking from packages to their features, and from scene features on to
 * entities and table materials, with graph nodes and host data beside them. The reportOf overloads
 * turn each kind of value into JSON, calling each other for nested values. Most state is first
 * gathered in a ValueMap, so that one overload decides what is left out.
 */
#include "player/state_report.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/overloaded.h"
#include "core/text.h"

namespace zelvo {
namespace {

using Report = nlohmann::json;

Report reportOf(double real) {
    if (std::isfinite(real)) return real;
    // nlohmann::json writes numbers that are not finite as null, which would look like an empty
    // value, so they become text.
    return std::isnan(real) ? "nan" : "inf";
}

Report reportOf(float real) {
    return reportOf(widened(real));
}

Report listOf(std::span<const float> reals) {
    Report list = Report::array();
    for (const float real : reals) list.push_back(reportOf(real));
    return list;
}

Report reportOf(Size size) {
    // Two numbers in braces make an array, so a size of 640 by 480 reads [640,480].
    return {size.width, size.height};
}

Report reportOf(const Value& value) {
    // The last case takes the alternatives that have none of their own. A null pointer is reported
    // as null, just like an empty value.
    const Overloaded convert{
        [](std::monostate) { return Report(); },
        [](double real) { return reportOf(real); },
        []<int Length>(const glm::vec<Length, float>& vector) {
            // Reads Length floats onwards from x, which works because glm keeps a vector's
            // components side by side.
            return listOf({&vector.x, Length});
        },
        [](const glm::mat4& matrix) {
            // glm stores columns, so the transpose makes the 16 numbers come out row by row. A
            // translation, kept in the last column, then shows up as the 4th, 8th and 12th number.
            const glm::mat4 rows = glm::transpose(matrix);
            return listOf({&rows[0].x, 16});
        },
        [](const std::vector<float>& reals) { return listOf(reals); },
        [](const std::vector<glm::vec2>& points) {
            // Each point is two floats in a row, so three points give the six numbers x, y, x, y,
            // x, y.
            return listOf({reinterpret_cast<const float*>(points.data()), points.size() * 2});
        },
        [](const TexturePtr& texture) { return texture ? reportOf(texture->size()) : Report(); },
        [](const ImagePtr& image) { return image ? reportOf(image->size()) : Report(); },
        [](const MaterialPtr& material) { return material ? Report("material") : Report(); },
        [](const MeshPtr& mesh) { return mesh ? Report("mesh") : Report(); },
        [](const ValueList& items) {
            Report list = Report::array();
            for (const Value& item : items) list.push_back(reportOf(item));
            return list;
        },
        [](const auto& plain) { return Report(plain); },
    };
    return std::visit(convert, value.variant());
}

Report reportOf(const ValueMap& values) {
    Report report = Report::object();
    for (const auto& [name, value] : values) {
        // A name without a value is left out altogether, while a null inside a list keeps its
        // place.
        if (value.present()) report[name] = reportOf(value);
    }
    return report;
}

/// A name that is taken gets a number: "name", "name#2", "name#3".
void addUnique(Report& parent, const std::string& name, Report entry) {
    std::string free = name;
    for (int number = 2; parent.contains(free); ++number) free = name + "#" + std::to_string(number);
    parent[free] = std::move(entry);
}

void addEntities(Report& package, const SceneEntity& parent, const std::string& parentPath) {
    for (const auto& entity : parent.children()) {
        // Siblings may share a name and so a path; addUnique then numbers them and, in the same
        // way, their children.
        const std::string path = parentPath + "/" + entity->name;
        ValueMap state{{"@visible", entity->visible}};
        for (const auto& component : entity->components()) component->describe(state);
        addUnique(package, "entity " + path, reportOf(state));
        addEntities(package, *entity, path);
    }
}

void addTableMaterials(Report& package, const EffectScene& scene) {
    scene.forEach<KeyValueTable>([&](const KeyValueTable& table) {
        for (const auto& [key, value] : table) {
            const auto material = value.valueOr<MaterialPtr>();
            if (!material) continue;
            // A copy, so that the values of the last block can be laid over it without touching
            // the material itself.
            ValueMap state = *material;
            // The block is held weakly. If it is gone, the material's own values are reported
            // alone.
            if (const auto block = material->lastBlock.lock()) state.setAll(*block);
            addUnique(package, "material " + key, reportOf(state));
        }
    });
}

Report reportOf(const HostContext& context) {
    Report package = Report::object();
    for (const auto& feature : context.features()) {
        ValueMap state;
        feature->describe(state);
        package["feature " + feature->path()] = reportOf(state);
        if (asSceneFeature(feature.get()) == nullptr) continue;

        std::string folder = feature->path();
        // addEntities puts a slash before each name, so a path that ends in one would give
        // "folder//name".
        if (folder.ends_with('/')) folder.pop_back();
        addEntities(package, feature->scene().root(), folder);
        addTableMaterials(package, feature->scene());
    }
    for (const GraphNode& node : context.services().graph().nodes()) {
        // The reference is to the entry inside the package, so "@enabled" below lands in the
        // report and not in a copy.
        Report& state = package["node " + node.name] = reportOf(node.parameters);
        state["@enabled"] = node.enabled;
    }
    return package;
}

}  // namespace

std::string reportState(std::span<const LoadedPackage* const> packages, const Host& host) {
    Report report;
    for (const LoadedPackage* package : packages) {
        // The same package loaded twice shows up under its name and under its name with "#2".
        addUnique(report, package->declaration().name, reportOf(package->context()));
    }
    Report refreshes = Report::array();
    // An entry without a code becomes null instead of being skipped, which keeps the list's
    // positions.
    for (const auto& code : host.refreshes.entries()) refreshes.push_back(code ? Report(*code) : Report());
    report["@host"] = {
        {"bundle", reportOf(host.bundle.values())}, {"refreshes", refreshes}, {"log", host.log.entries()}};
    // Scripts may hold text that is not valid UTF-8. Replacing the bad bytes keeps dump from
    // throwing.
    return report.dump(1, ' ', false, Report::error_handler_t::replace);
}

}  // namespace zelvo
