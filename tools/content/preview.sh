#!/bin/sh
# Builds the content preview program against a storypick build's engine library and renders the
# story moments of the given levels into contact sheets.
#
#   tools/content/preview.sh BUILD_DIR OUT_DIR [LEVEL...]
#
# BUILD_DIR is a configured and built storypick build (its storypick_engine library is linked).
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
out=$2
shift 2
flags=""
if grep -q "STORYPICK_SANITIZE:BOOL=ON" "$build/CMakeCache.txt"; then
  flags="-fsanitize=address,undefined"
fi
mkdir -p "$out"
program="$build/content_preview"
if [ ! -x "$program" ] || [ "$here/preview/ContentPreview.cpp" -nt "$program" ] || [ "$build/libstorypick_engine.a" -nt "$program" ]; then
  g++ -std=c++20 -O1 $flags -I "$root/src" "$here/preview/ContentPreview.cpp" "$build/libstorypick_engine.a" \
    $(pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_image SDL2_mixer sqlite3) -o "$program"
fi
python3 "$here/build_content.py" --shots "$out/shots.json" "$@"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$program" "$root/assets" "$out/shots.json" "$out"
