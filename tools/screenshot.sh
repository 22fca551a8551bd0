#!/bin/sh
# The README's screenshot: starts the program's window under Xvfb, sets a
# helix with its Frenet base, osculating circle and torsion ribbon through
# the real widgets, turns the camera a little and saves the window.
#
#   tools/screenshot.sh [docs/screenshot.png]
set -eu
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
cmake --build build --target quillmark-screenshot >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# In a scratch directory, so no state file of the developer's shapes the view.
(cd "$scratch" && LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$OLDPWD/build/quillmark-screenshot" "$scratch/shot.png" \
    RadioButton3_2=click SpinBox1=4 Slider3=12 \
    CheckBox3=click CheckBox7=click \
    Slider4_2=5 Slider4=12 Slider1=95 \
    drag=-90,-60 wheel=7)
mkdir -p "$(dirname "$out")"
cp "$scratch/shot.png" "$out"
echo "$out"
