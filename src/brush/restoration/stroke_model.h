#pragma once

#include <functional>
#include <string>

#include "brush/restoration/painted_area.h"
#include "brush/restoration/working_size.h"

namespace zelvo::restoration {

/// One restoration stroke, kept so small that it fits the crop that the node works on. Points are in picture space.
class StrokeModel {
public:
    using Log = std::function<void(const std::string&)>;

    /// The largest width and height of a stroke, and the largest radius whose dab keeps within it, in working pixels.
    static constexpr double maxStrokeExtent = 245;
    static constexpr double maxBrushRadiusAtFullResolution = (maxStrokeExtent - 2) / 2;

    StrokeModel(WorkingSize working, int revision, Log log)
        : working_(working), revision_(revision), log_(std::move(log)) {}

    /// Returns the point as it was stored, which is short of the given one where a limit requires it, or nothing if it
    /// is refused or, unless forced, too near the last. The radius is in input pixels.
    std::optional<glm::dvec2> addPoint(glm::dvec2 point, double radius, bool force);

    [[nodiscard]] const std::vector<glm::dvec2>& points() const { return points_; }
    [[nodiscard]] int paintedPixelCount() const { return area_.paintedPixelCount(); }

    // These need a point.
    /// Where the crop lies, as x, y, width and height in picture space.
    [[nodiscard]] glm::dvec4 cropFractions() const;
    /// The text that the node takes as "brush_stroke". The diameter is in input pixels.
    [[nodiscard]] std::string payload(double diameter) const;

private:
    enum class Refusal { Extent, Area };
    /// In input pixels, both ends included.
    struct Bounds {
        glm::ivec2 min;
        glm::ivec2 max;
    };

    /// Nothing if the point fits. With `commit`, it is then stored.
    std::optional<Refusal> tryAcceptPoint(glm::dvec2 point, double radius, bool commit);
    bool acceptShortened(glm::dvec2 point, double radius, Refusal reason);
    void warnOfLimit(const std::string& limit);
    /// The crop's top left corner in working pixels.
    [[nodiscard]] glm::ivec2 calculateCropRect() const;

    WorkingSize working_;
    int revision_;
    Log log_;
    std::vector<glm::dvec2> points_;
    std::optional<Bounds> strokeBounds_;
    PaintedArea area_;
    /// Only the first limit that a stroke meets is logged.
    bool strokeLimited_ = false;
};

}  // namespace zelvo::restoration
