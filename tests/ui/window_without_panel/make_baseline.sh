#!/usr/bin/env bash
# Makes the pictures of this folder from the window as it was before the extension panel: builds
# window_without_panel_pictures from that commit (default 39a38b5) in a scratch folder and runs it.
#   tests/ui/window_without_panel/make_baseline.sh [COMMIT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
commit=${1:-39a38b5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git -C "$root" archive "$commit" | tar -x -C "$scratch"
cp "$root/tests/ui/window_steps.h" "$root/tests/ui/window_without_panel_pictures.cpp" "$scratch/tests/ui/"
cat >>"$scratch/tests/ui/CMakeLists.txt" <<'CMAKE'
qt_add_executable(window_without_panel_pictures window_without_panel_pictures.cpp window_steps.h)
target_link_libraries(window_without_panel_pictures PRIVATE boltlen_ui Qt6::Test)
CMAKE
cmake -S "$scratch" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/build" -j 2 --target window_without_panel_pictures >/dev/null
rm -f "$here"/*.png
QT_QPA_PLATFORM=offscreen "$scratch/build/tests/ui/window_without_panel_pictures" "$here"
ls "$here"/*.png
