#!/usr/bin/env bash
# sheet.sh PICTURE FOLDER: every package's result at full size in FOLDER/each/, and pages that show each beside the
# picture as it was.
set -euo pipefail
picture=$1 folder=$2
mkdir -p "$folder/each"
rm -f "$folder"/each/*.png "$folder"/page-*.png
"$(dirname "$0")/../build/zelvo_sheet" "$picture" "$folder/each"

pairs=$(mktemp -d)
trap 'rm -rf "$pairs"' EXIT
convert "$picture" -auto-orient -resize 360x360 "$pairs/before.ppm"
for after in "$folder"/each/*.png; do
    convert "$pairs/before.ppm" \( "$after" -resize 360x360 \) +append "$pairs/$(basename "$after")"
done
montage -font DejaVu-Sans -pointsize 16 -background '#b0b0b0' -label %t "$pairs"/*.png -tile 3x4 -geometry +6+4 \
    "$folder/page-%02d.png"
echo "The sheet is in $folder"
