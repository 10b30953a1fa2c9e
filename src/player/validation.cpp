/*
 * Checks pictures, events and analysis data before Player passes them to the session, and throws
 * at the first value that fails. Lists, points, boxes and variants are broken down until the check
 * on a single number decides. Each level hands down a phrase for the value, which becomes the
 * start of the error message.
 */
#include "player/validation.h"

#include <cmath>
#include <limits>

#include "core/overloaded.h"
#include "zelvo/error.h"

namespace zelvo {
namespace {

/// Values end up in floats, so one that is too large for a float is as bad as an infinite one.
void requireFinite(double value, const std::string& what) {
    // Written as a negated comparison so that NaN fails as well, since comparing it gives false. A
    // value of 1e39 is finite as a double but above the largest float, about 3.4e38, and is
    // refused.
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) throw Error(what + " must be a finite number");
}

void requireFinite(const std::vector<double>& values, const std::string& what) {
    for (const double value : values) requireFinite(value, what);
}

void requireFinite(const std::vector<Point>& points, const std::string& what) {
    for (const Point point : points) requireFinite(std::vector<double>{point.x, point.y}, what);
}

void requireFinite(const Box& box, const std::string& what) {
    requireFinite(std::vector<double>{box.x, box.y, box.width, box.height}, what);
}

template <class... Alternatives>
void requireFinite(const std::variant<Alternatives...>& datum, const std::string& what) {
    // Text has nothing to check. For the other alternatives an overload of requireFinite must
    // exist, so a new kind of datum without one does not compile.
    std::visit(Overloaded{[](const std::string&) {}, [&](const auto& value) { requireFinite(value, what); }}, datum);
}

std::string valueOf(const std::string& name) {
    return "the value of \"" + name + '"';
}

}  // namespace

void validate(const Picture& picture, const std::string& what) {
    const std::string size = std::to_string(picture.width) + " x " + std::to_string(picture.height);
    // Comes first, so that the byte count below is worked out only for a size that is allowed.
    if (!Picture::sizeIsAllowed(picture.width, picture.height)) {
        throw Error(what + " is " + size + " pixels, which is empty or too large");
    }
    // The match must be exact: a picture of 2 x 3 needs 24 bytes, and both 23 and 25 are refused.
    if (picture.rgba.size() != std::size_t(picture.width) * std::size_t(picture.height) * 4) {
        throw Error(what + " does not hold " + size + " pixels of four bytes");
    }
}

void validate(const events::Any& event) {
    // Events with numbers or a picture have their own case. The generic last case lets the rest
    // through unchecked.
    std::visit(Overloaded{
                   [](const events::Set& set) { requireFinite(set.value, valueOf(set.tag)); },
                   [](const events::Intensity& set) { requireFinite(set.value, valueOf(set.key)); },
                   [](const events::Property& set) { requireFinite(set.value, valueOf(set.name)); },
                   [](const events::Touch& touch) { requireFinite(std::vector{touch.position}, "a touch's position"); },
                   [](const events::UserTexture& user) { validate(user.picture, "the texture \"" + user.key + '"'); },
                   [](const events::EditPoints& edit) {
                       // The binding has to name every field of a point, so adding a field stops
                       // the build here until it is dealt with.
                       for (const auto& [position, size, intensity, mask] : edit.points) {
                           requireFinite(std::vector<double>{position.x, position.y, size, intensity, mask},
                                         "each value of a point of \"" + edit.tag + '"');
                       }
                   },
                   [](const auto&) {},
               },
               event);
}

void validate(const Analysis& analysis) {
    if (analysis.faces) {
        for (const Face& face : *analysis.faces) {
            requireFinite(face.box, "each side of a face's box");
            requireFinite(face.points, "each coordinate of a face");
            // The landmarks are optional, but a partial set is refused, so code behind this check
            // can index them once it knows the list is not empty.
            if (!face.points.empty() && face.points.size() != Face::landmarkCount) {
                throw Error("a face needs all " + std::to_string(Face::landmarkCount) + " points or none");
            }
        }
    }
    for (const Pet& pet : analysis.pets) {
        requireFinite(pet.box, "each side of a pet's box");
        requireFinite(pet.points, "each coordinate of a pet");
    }
    if (analysis.subject) requireFinite(*analysis.subject, "each side of the subject's box");
    for (const auto* mask : {&analysis.skinMask, &analysis.hairMask, &analysis.subjectMask}) {
        // A mask that is given must meet the same rules as an input picture, including four bytes
        // for each pixel.
        if (*mask) validate(**mask, "a mask");
    }
    for (const auto& [node, values] : analysis.nodes) {
        for (const auto& [key, datum] : values) requireFinite(datum, valueOf(key));
    }
}

}  // namespace zelvo
