#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "zelvo/analysis.h"
#include "zelvo/picture.h"

/// What an app can tell its packages between two frames.
namespace zelvo::events {

/// The channel on which a control change travels. Some packages listen to one only.
enum class Channel { Composer, Application, Intensity };

/// A slider, switch, selection or command.
struct Set {
    std::string tag;
    double value = 0;
    /// By default, the channel that each receiving package declares for the tag.
    std::optional<Channel> channel;
};

/// Sets a value by key: a number, or a list that is read as a vector, a colour or x, y pairs.
struct Intensity {
    std::string key;
    std::variant<double, std::vector<double>> value;
};

/// A key with a JSON object as text.
struct Message {
    std::string key;
    std::string body;
};

/// While exclusive, a package that honours it leaves the picture alone.
struct Exclusive {
    bool on = true;
};

enum class TouchCode { Begin = 0, End = 2, Cancel = 3, Move = 4 };

struct Touch {
    TouchCode code = TouchCode::Begin;
    Point position;
};

struct UserText {
    std::string key;
    std::string text;
};

struct UserTexture {
    std::string key;
    Picture picture;
};

/// Stores a text in the render cache and announces it as modified.
struct CacheText {
    std::string key;
    std::string text;
};

struct EditPoint {
    Point position;
    float size = 0.25F;      ///< The radius, as a fraction of the picture's shorter side.
    float intensity = 0.5F;  ///< 0 to 1; 0.5 changes nothing.
    float mask = 0;          ///< Above 0.5 the point's area is shown.
};

/// Replaces the local-edit points of a tag and announces the change.
struct EditPoints {
    std::string tag;
    std::vector<EditPoint> points;
};

/// Sets a property of the scripts, such as "curTime".
struct Property {
    std::string name;
    Datum value;
};

/// Video recording changed state; code 1 is the start of a recording.
struct RecordVideo {
    int code = 1;
};

using Any = std::variant<Set, Intensity, Message, Exclusive, Touch, UserText, UserTexture, CacheText, EditPoints,
                         Property, RecordVideo>;

}  // namespace zelvo::events
