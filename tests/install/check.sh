#!/usr/bin/env bash
# Follows the README's "In your app" to the letter against the build folder $1: its install line, its CMakeLists, its
# example and its build commands. DESTDIR keeps the install in a scratch folder, and a stand-in sudo keeps the
# environment, so that neither root nor the system's /usr/local is touched.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# readmeBlock LANGUAGE [NUMBER]: the NUMBERth block of that language in the README's "In your app", from 1.
readmeBlock() {
    awk -v language="$1" -v wanted="${2:-1}" '
        /^## / { inApp = $0 == "## In your app" }
        inApp && /^```/ { if (open) open = 0; else if ($0 == "```" language && ++seen == wanted) open = 1; next }
        open' "$here/../../README.md"
}

mkdir -p "$scratch/bin" "$scratch/clone" "$scratch/app"
printf '#!/bin/sh\nexec "$@"\n' >"$scratch/bin/sudo"
chmod +x "$scratch/bin/sudo"
ln -s "$(cd "$1" && pwd)" "$scratch/clone/build"
export PATH="$scratch/bin:$PATH" DESTDIR="$scratch/root"
export CMAKE_PREFIX_PATH="$DESTDIR/usr/local"

(cd "$scratch/clone" && bash -euo pipefail -c "$(readmeBlock sh 1)")
"$DESTDIR/usr/local/bin/zelvo" list hsl

readmeBlock cmake >"$scratch/app/CMakeLists.txt"
readmeBlock cpp >"$scratch/app/main.cpp"
build=$(readmeBlock sh 2)
[[ $build == *'cmake -G Ninja -B build'* ]]
output=$(cd "$scratch/app" && bash -euo pipefail -c "$build")
read -r _ red _ blue < <(tail -1 <<<"$output" | tr -d ,)
((red > 128 && blue < 128))
