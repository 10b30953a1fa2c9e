#pragma once

#include "core/face/standard_face.h"
#include "support/rig.h"
#include "trials/subject.h"

namespace zelvo::test {

/// The standard face as an oval of one colour on blue, for marks to be painted on. Places are in face units.
class PaintedFace {
public:
    static constexpr Size size{400, 480};
    static constexpr float unitPixels = 120;
    static constexpr glm::vec2 origin{200, 190};
    static constexpr glm::vec3 skin{205, 160, 135};

    /// Multiplies the colours of a soft round mark.
    PaintedFace& mark(glm::vec2 at, float radius, glm::vec3 factor) {
        marks_.push_back({at, radius, factor});
        return *this;
    }

    /// Multiplies the colours by a Gaussian dip of the given spread, as a spot on real skin fades out.
    PaintedFace& spot(glm::vec2 at, float spread, glm::vec3 factor) {
        marks_.push_back({at, spread, factor, true});
        return *this;
    }

    [[nodiscard]] Picture picture() const {
        return makePicture(size, [&](int x, int y) {
            const glm::vec2 at = placeOf(x, y);
            if (radiusOf(at) > 1) return Pixel(60, 90, 170, 255);
            glm::vec3 colour = skin;
            for (const Mark& mark : marks_) {
                const float share = glm::distance(at, mark.at) / mark.radius;
                colour *=
                    glm::mix(mark.factor, glm::vec3(1),
                             mark.gaussian ? 1 - std::exp(-0.5F * share * share) : glm::smoothstep(0.5F, 1.0F, share));
            }
            return Pixel(glm::round(colour), 255);
        });
    }

    static Analysis analysis(bool openMouth = false) {
        Face face{.openMouth = openMouth};
        Landmarks106 points = standardLandmarks();
        for (glm::vec2& point : points) {
            if (openMouth && point.y > 1.09F && std::abs(point.x) < 0.3F && point.y < 1.3F) point.y += 0.12F;
            point = (origin + unitPixels * point) / size.vec();
            face.points.push_back({point.x, point.y});
        }
        face.box = boxAround(points);
        return {.faces = {{face}}};
    }

    /// The picture after a package with one control set.
    [[nodiscard]] Picture after(std::string_view package, const std::string& tag, double value = 1,
                                Analysis given = analysis()) const {
        Rig rig(package, picture());
        rig.player.setAnalysis(std::move(given));
        return rig.set(tag, value).picture();
    }

    static glm::vec2 placeOf(int x, int y) { return (glm::vec2(x, y) + 0.5F - origin) / unitPixels; }
    static Pixel at(const Picture& picture, glm::vec2 place) {
        return pixelNear(picture, (origin + unitPixels * place) / size.vec());
    }
    static bool outside(int x, int y) { return radiusOf(placeOf(x, y)) > 1.1F; }

    /// How far the green of a place lies below that of the plain skin.
    static float depthAt(const Picture& picture, glm::vec2 place) { return skin.g - float(at(picture, place).g); }

    /// The same on average over a disc.
    static float meanDepthAround(const Picture& picture, glm::vec2 place, float radius) {
        float sum = 0;
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (glm::distance(placeOf(x, y), place) > radius) continue;
                sum += skin.g - float(picture.rgba[static_cast<std::size_t>(4 * (y * picture.width + x) + 1)]);
                ++count;
            }
        }
        return sum / float(std::max(count, 1));
    }

private:
    struct Mark {
        glm::vec2 at;
        /// Or the spread of a Gaussian.
        float radius;
        glm::vec3 factor;
        bool gaussian = false;
    };

    static float radiusOf(glm::vec2 at) {
        return glm::length(at / glm::vec2(faceHalfWidth, at.y > 0 ? faceChinDepth : faceForeheadHeight));
    }

    std::vector<Mark> marks_;
};

}  // namespace zelvo::test
