#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/analysis/frame_result.h"
#include "core/host/font.h"
#include "core/host/frame_bundle.h"
#include "core/scene/texture.h"
#include "zelvo/settings.h"

namespace zelvo {

/// The newest entries of a list that would otherwise grow for as long as the player runs.
template <class Entry>
class Recent {
public:
    void add(Entry entry) {
        if (entries_.size() == capacity) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }
    [[nodiscard]] const std::deque<Entry>& entries() const { return entries_; }

private:
    static constexpr std::size_t capacity = 1000;
    std::deque<Entry> entries_;
};

/// The app's side of one player. Packages reach it only through their HostServices.
struct Host {
    Settings settings;
    /// The picture as the app gave it, before any package.
    TexturePtr input = makeTexture();
    /// Since the first frame.
    double seconds = 0;
    /// Absent in a frame without analysis.
    std::optional<PictureFindings> findings;
    FrameBundle bundle;
    /// Open while a package that draws text is loaded.
    std::unique_ptr<Font> font;

    Recent<std::string> log;
    Recent<std::optional<int>> refreshes;
};

}  // namespace zelvo
