#pragma once

#include <array>
#include <vector>

#include "reshape/face_items.h"
#include "reshape/warp_renderer.h"

namespace zelvo {

/// A warp source that deforms each face of the frame by itself.
class FaceWarpSource : public WarpSource {
public:
    void addPulls(WarpField& field) const final;

protected:
    explicit FaceWarpSource(FaceSide side = FaceSide::Both) : side_(side) {}

    virtual void reshape(const FaceWarp& warp, int index, int trackedId) const = 0;

private:
    FaceSide side_;
};

/// One half of one item's slider: it acts only on values on its own side of 0.5, so both halves can be shown at once.
class FaceReshapeMesh final : public FaceWarpSource {
public:
    enum class Half { Negative, Positive };

    FaceReshapeMesh(FaceItem item, Half half, double neutral, FaceSide side)
        : FaceWarpSource(side), item_(item), half_(half), neutral_(neutral) {}

    /// Slider values by detection index.
    std::vector<double> intensities;
    /// New slots are neutral.
    void setSlotCount(std::size_t count) { intensities.resize(count, neutral_); }

    void describe(ValueMap& state) const override;

private:
    void reshape(const FaceWarp& warp, int index, int trackedId) const override;

    FaceItem item_;
    Half half_;
    double neutral_;
};

/// An item of the older distortion features: its key, and the degree at which it has the amount 1.
struct Organ {
    std::string_view name;
    FaceItem item;
    double fullDegree;
};

/// In the order of the degree lists. The last two exist in one package only.
extern const std::array<Organ, 24> organs;
inline constexpr std::size_t degreeCount = 22;
/// The slot that selects an eye type, of which there is only one.
inline constexpr std::size_t eyeTypeSlot = 20;
inline constexpr std::string_view faceIdIntensity = "DISTORTION_V3_FACE_ID";

/// Deforms the face with one detection index by a list of degrees.
class FaceShapeAdjuster final : public FaceWarpSource {
public:
    explicit FaceShapeAdjuster(int faceIndex) : faceIndex_(faceIndex) {}

    std::array<double, degreeCount> degrees{};

    void describe(ValueMap& state) const override;

private:
    void reshape(const FaceWarp& warp, int index, int trackedId) const override;

    int faceIndex_;
};

/// Keeps degrees for each tracked face. They go to the face whose id was sent last, or before any id to every face.
class FaceDistortion final : public FaceWarpSource, public IntensityReader {
public:
    void setIntensity(std::string_view key, double value) override;

private:
    using Degrees = std::array<double, std::tuple_size_v<decltype(organs)>>;

    void reshape(const FaceWarp& warp, int index, int trackedId) const override;

    struct FaceDegrees {
        int trackedId;
        Degrees degrees;
    };

    Degrees forAll_{};
    /// The face selected last is at the back.
    std::vector<FaceDegrees> faces_;
};

/// A light touch on the features of every face, by one intensity.
class NaturalDistortion final : public FaceWarpSource, public IntensityReader {
public:
    static constexpr std::string_view key = "DISTORTION_V6_ALL";

    void setIntensity(std::string_view sent, double value) override;

private:
    void reshape(const FaceWarp& warp, int index, int trackedId) const override;

    double intensity_ = 0;
};

/// Raises or lowers the top of every head.
class CranialDistortion final : public FaceWarpSource {
public:
    double intensity = 0;
    bool outward = true;

    void describe(ValueMap& state) const override;

private:
    void reshape(const FaceWarp& warp, int index, int trackedId) const override;
};

}  // namespace zelvo
