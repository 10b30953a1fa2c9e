/*
 * Lists the reshaping sliders of the face panel and derives a one-sided version from the same
 * list. Each row ties a slider tag and a base name to the face item it drives. The one-sided
 * version takes a fresh copy, gives two of the rows another purpose and then marks the tags with
 * the side, so a row added to the full panel shows up in the one-sided panels as well.
 */
#include "reshape/face_panel.h"

namespace zelvo {

std::vector<ReshapeItem> facePanelItems() {
    using enum FaceItem;
    // Where a summary names two directions, the first is what a value below zero does and the
    // second what one above zero does, matching the sign of the face item: "A longer or shorter
    // chin" goes with ChinShort. The three rows that end in 0 name one direction only. The base
    // names "UnderLip" and "UpperLip" are matched as text in oneSidedFacePanel; renaming them here
    // alone would leave the lip sliders in the one-sided panels.
    return {
        {"fd_small_face", "FaceSmallFace", FaceSmall, "Makes the face smaller", 0},
        {"fd_vface", "FaceVFace", FaceV, "Tapers the jaw into a V", 0},
        {"fd_temple", "FaceTemple", TempleFull, "Hollower or fuller temples"},
        {"fd_cheekbone", "FaceCheekbone", CheekboneNarrow, "Wider or narrower cheekbones"},
        {"fd_underjaw", "FaceUnderJaw", JawNarrow, "A wider or narrower jaw"},
        {"fd_jaw", "FaceJaw", ChinShort, "A longer or shorter chin"},
        {"fd_pointy_chin", "FacePointyChin", ChinPointed, "A rounder or more pointed chin"},
        {"fd_brow_position", "BrowPosition", BrowsUp, "Lower or higher brows"},
        {"fd_brow_distance", "BrowDistance", BrowsApart, "Brows closer together or further apart"},
        {"fd_brow_size", "BrowSize", BrowsThick, "Thinner or thicker brows"},
        {"fd_brow_width", "BrowWidth", BrowsLong, "Shorter or longer brows"},
        {"fd_brow_ridge", "BrowRidge", BrowsArched, "Flatter or more arched brows"},
        {"fd_brow_tilt", "BrowTilt", BrowTailsUp, "Tilts the brows' tails down or up"},
        {"fd_eye", "EyeSize", EyesLarge, "Smaller or larger eyes"},
        {"fd_eye_width", "EyeWidth", EyesWide, "Narrower or wider eyes"},
        {"fd_eye_height", "EyeHeight", EyesTall, "Less or more open eyes"},
        {"fd_eye_position", "EyePosition", EyesUp, "Lower or higher eyes"},
        {"fd_eye_distance", "EyeDistance", EyesApart, "Eyes closer together or further apart"},
        {"fd_pupil", "EyePupil", PupilsLarge, "Smaller or larger irises"},
        {"fd_inner_corner", "EyeInnerCorner", InnerCornersOpen, "Closes or opens the eyes' inner corners"},
        {"fd_outer_corner", "EyeOuterCorner", OuterCornersUp, "Lowers or lifts the eyes' outer corners"},
        {"fd_outer_corner_inout", "EyeOuterCornerInout", OuterCornersOut, "Moves the eyes' outer corners in or out"},
        {"fd_lower_eyelid", "EyeLowerEyelid", LowerLidsDown, "Raises or lowers the lower lids"},
        {"fd_nose", "NoseSize", NoseSmall, "A larger or smaller nose"},
        {"fd_nose_position", "NosePosition", NoseUp, "A lower or higher nose"},
        {"fd_nose_root", "NoseRoot", NoseRootNarrow, "A wider or narrower root of the nose"},
        {"fd_nose_bridge", "NoseBridge", NoseBridgeNarrow, "A wider or narrower bridge of the nose"},
        {"fd_nose_tip", "NoseTip", NoseTipSmall, "A larger or smaller tip of the nose"},
        {"fd_nose_wing", "NoseWing", NoseWingsNarrow, "Wider or narrower wings of the nose"},
        {"fd_mouse", "MouseSize", MouthSmall, "A larger or smaller mouth"},
        {"fd_mouse_width", "MouseWidth", MouthWide, "A narrower or wider mouth"},
        {"fd_mouse_position", "MousePosition", MouthUp, "A lower or higher mouth"},
        {"fd_mouse_corner", "MouseCorner", MouthCornersUp, "Lifts the corners of the mouth", 0},
        {"fd_upper_lip", "UpperLip", UpperLipFull, "A thinner or fuller upper lip"},
        {"fd_under_lip", "UnderLip", LowerLipFull, "A thinner or fuller lower lip"},
        {"fd_lip_line", "LipLine", LipBowDeep, "A flatter or more marked Cupid's bow"},
    };
}

RouterSetup oneSidedFacePanel(FaceSide side) {
    RouterSetup setup{facePanelItems(), side};
    // By reference, because the rows are changed in place. Their number and order stay those of
    // the full panel.
    for (ReshapeItem& item : setup.nameMap) {
        // Here the entities of the two lip items serve the cheek instead.
        if (item.base == "UnderLip")
            item = {"fd_face_thin", item.base, FaceItem::FaceThin, "A fuller or slimmer cheek"};
        // The whole row is replaced except for its base, which is copied into the new row before
        // the assignment. The row changed just above still has the base "UnderLip", so it cannot
        // match here.
        if (item.base == "UpperLip")
            item = {"fd_face_width", item.base, FaceItem::FaceNarrow, "A wider or narrower face"};
        // Has to come after the replacements, which would otherwise overwrite the suffix;
        // "fd_face_thin" becomes "fd_face_thin_L". Any side but Left gets "_R", so callers should
        // pass Left or Right.
        item.tag += side == FaceSide::Left ? "_L" : "_R";
    }
    return setup;
}

}  // namespace zelvo
