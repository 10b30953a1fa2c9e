#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zelvo {

enum class LogLevel { None, Default, Verbose, Debug, Info, Warning, Error, Fatal, Silent };

/// What the app tells its packages about itself. Fixed for the life of a player.
struct Settings {
    /// The texture units that packages may count on; some choose a leaner pipeline below 16.
    int textureUnits = 16;
    /// Whether makeup is toned down on faces that the analysis calls male.
    bool maleMakeup = false;
    /// Whether the packages run inside an authoring editor, where more of them keep their own time.
    bool editor = false;
    /// The same seed, input and events give the same picture.
    std::uint32_t seed = 1;
    /// The outline font that text is set in, read only when a package that draws text is loaded.
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// Off, every pass is drawn in every frame. That is slower and must never change a pixel.
    bool skipUnchangedPasses = true;
    /// dlib's 68-point landmark model. It is read only when a package needs faces that the app has not given.
    std::string faceModel = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";
    /// Receives what the packages log, on the thread that is calling the player. It must not throw.
    std::function<void(LogLevel level, std::string_view tag, std::string_view text)> log;
};

}  // namespace zelvo
