#pragma once

#include <string>
#include <vector>

#include "core/package.h"

namespace zelvo {

/// One adjustment that the user places points for.
struct PointAdjustment {
    std::string tag;
    /// The pass that turns the points into a map of amounts, which the final pass reads under the same name.
    std::string pass;
    std::string summary;
    bool maskFlags = false;
};

/// Whenever the app names one of its tags, copies that tag's points into the numbered uniforms of the tag's pass.
class LocalPointHandlers final : public HostEventHandlers {
public:
    LocalPointHandlers(std::string featurePath, std::vector<PointAdjustment> adjustments)
        : featurePath_(std::move(featurePath)), adjustments_(std::move(adjustments)) {}

    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;

private:
    std::string featurePath_;
    std::vector<PointAdjustment> adjustments_;
};

struct LocalPointPackage {
    /// Also the path of its feature.
    std::string name;
    std::string summary;
    std::vector<PointAdjustment> adjustments;
    const Shader& finalPass;
    /// Whether the final pass reads "structureFit".
    bool structure = false;
};

Package localPointPackage(const LocalPointPackage& declared);

}  // namespace zelvo
