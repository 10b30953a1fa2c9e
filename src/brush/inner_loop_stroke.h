#pragma once

#include "brush/pen.h"
#include "brush/stroke_vek.h"

namespace zelvo::inner_loop {

/// The stroke of a cumulative brush. The layer holds only the stroke in progress, and the history holds crops of the
/// picture: they are cut from the table's "inputTex" and pasted into its "outputTex".
class stroke_vek : public zelvo::stroke_vek {
public:
    using zelvo::stroke_vek::stroke_vek;

    void onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) override;

private:
    void rememberTarget(const TexturePtr& target) override;
    void cutCrops(const TexturePtr& target) override;
    void restore(StrokeChangeFlag flag, const TexturePtr& target) override;

    TexturePtr inputTex_;
    TexturePtr resultTex_;
    /// Tells the picture that the stroke was made on from a later one.
    std::uint64_t pictureRevision_ = 0;
    bool redoCacheSaved_ = false;
};

/// The entity "Table", with the two textures of the exchange among its entries.
KeyValueTable& addTable(SceneBuilder& scene, const ValueMap& entries);

}  // namespace zelvo::inner_loop
