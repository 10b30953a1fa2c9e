#!/usr/bin/env bash
# Installs the build folder $1 into a scratch prefix, then builds and runs the README's example against that.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/prefix"
"$scratch/prefix/bin/zelvo" list hsl

sed -n '/^```cpp$/,/^```$/{/^```/!p}' "$here/../../README.md" >"$scratch/example.cpp"
cmake -G Ninja -S "$here" -B "$scratch/build" -DCMAKE_PREFIX_PATH="$scratch/prefix" -DEXAMPLE="$scratch/example.cpp"
cmake --build "$scratch/build"
read -r _ red _ blue < <("$scratch/build/app" | tr -d ,)
((red > 128 && blue < 128))
