#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "zelvo/picture.h"

namespace zelvo {

/// Positions and sizes are fractions of the picture, y down.
struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Box&) const = default;
};

enum class Gender { Unknown, Male, Female };

struct Face {
    static constexpr std::size_t landmarkCount = 106;

    Box box;
    std::optional<int> id;       ///< Follows the face from frame to frame.
    std::optional<int> trackId;  ///< Names the person, even after the face was lost for a while.
    Gender gender = Gender::Unknown;
    std::optional<bool> openMouth;
    std::vector<Point> points;  ///< All landmarks, or none: then a standard face is fitted into the box.
};

struct Pet {
    Box box;
    int type = 1;  ///< 1 cat, 2 dog.
    std::vector<Point> points;
};

/// A loosely typed value from the app.
using Datum = std::variant<double, bool, std::string, std::vector<double>>;

/// What the app knows about the picture. Each thing given replaces the built-in analysis of that thing; the rest is
/// computed when a package asks for it.
struct Analysis {
    /// Off, frames have no analysis result at all.
    bool available = true;

    std::optional<std::vector<Face>> faces;
    std::vector<Pet> pets;
    /// The subject's rectangle. An empty box says that there is no subject.
    std::optional<Box> subject;

    /// Masks cover the picture at any size; white is inside.
    std::optional<Picture> skinMask;
    std::optional<Picture> hairMask;
    std::optional<Picture> subjectMask;

    /// Output values by node name and key, delivered while that node runs.
    std::map<std::string, std::map<std::string, Datum>> nodes;
};

}  // namespace zelvo
