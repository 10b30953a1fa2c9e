#pragma once

#include "core/host/host_context.h"
#include "engine/painter.h"

namespace zelvo {

/// The app's side of cumulative editing. The package reads the picture as edited so far from "inputTex" of its entity
/// "Table" and draws into "outputTex". When it has asked for a refresh, the one becomes the other after the frame.
///
/// The first refresh fixes the picture that the edits are made on, since their history holds crops of it. If an earlier
/// package changes after that, the edits are laid over its result as a difference. Another input starts afresh.
class InnerLoop {
public:
    /// Throws Error if no feature has such a table.
    explicit InnerLoop(HostContext& context);

    /// Takes the chain's picture, and returns the one that the package is to see as unprocessed.
    TexturePtr enter(const TexturePtr& picture, Painter& painter);
    /// After the package has rendered: returns its result. A request stands for as long as the package is `busy`,
    /// since it may have been made for any of the things that wait there.
    TexturePtr leave(const TexturePtr& picture, bool busy, Painter& painter);

private:
    [[nodiscard]] bool takeAnotherInput();

    HostServices& host_;
    TexturePtr inputTex_;
    TexturePtr outputTex_;
    TexturePtr unedited_;
    TexturePtr carried_;
    MaterialPtr carry_;
    ImagePtr input_;
    bool edited_ = false;
};

}  // namespace zelvo
