#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_builder.h"

namespace zelvo {

/// What a sticker shows.
struct InfoSticker {
    enum class Type { Image };

    struct Entry {
        int id;
        Type type;
        /// The name of an asset.
        std::string source;
    };
    std::vector<Entry> materials;
};

/// Places each image in the lower right corner, sized by the picture. An asset is a shader that draws it.
void addSticker(SceneBuilder& scene, const InfoSticker& sticker, const std::map<std::string, const Shader*>& assets);

}  // namespace zelvo
