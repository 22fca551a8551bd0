#!/bin/sh
# Builds the Debian package and checks it as a lab administrator would,
# without installing it on this machine: what it carries, that the
# program runs from it, that its Depends name every library the program
# links, that apt could install it, and what lintian and appstreamcli say.
#   tests/package_check.sh BUILD_DIR SCRATCH_DIR EXAMPLE_SCENE
set -eu
# ldconfig and dpkg's tools live in the sbin folders, which an ordinary
# user's PATH leaves out on Debian.
PATH="$PATH:/usr/sbin:/sbin"
build=$1
scratch=$2
example=$3
fail() {
    echo "package check: $*" >&2
    exit 1
}
rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack failed"
deb=$(ls "$scratch"/package/quillmark_*_amd64.deb)
[ -f "$deb" ] || fail "no quillmark_<version>_amd64.deb"

dpkg-deb -x "$deb" "$scratch/root"
for file in usr/bin/quillmark usr/share/applications/org.quillmark.Quillmark.desktop usr/share/man/man1/quillmark.1.gz \
    usr/share/metainfo/org.quillmark.Quillmark.metainfo.xml usr/share/mime/packages/quillmark.xml \
    usr/share/doc/quillmark/copyright usr/share/doc/quillmark/changelog.gz \
    usr/share/icons/hicolor/64x64/apps/org.quillmark.Quillmark.png; do
    [ -e "$scratch/root/$file" ] || fail "the package lacks $file"
done

program="$scratch/root/usr/bin/quillmark"
"$program" --version | grep -q '^quillmark [0-9]' || fail "--version from the package"
env -u DISPLAY "$program" --render "$scratch/picture.png" --size 64x48 "$example" || fail "--render from the package"
[ -s "$scratch/picture.png" ] || fail "--render wrote no picture"

# Every library the program links comes from a package it depends on.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g')
for library in $(objdump -p "$program" | awk '/NEEDED/ {print $2}'); do
    path=$(ldconfig -p | awk -v l="$library" '$1 == l {print $NF; exit}')
    [ -n "$path" ] || fail "$library is not found on this machine"
    owner=""
    for candidate in "$path" "$(readlink -f "$path")" "$(echo "$path" | sed 's,^/usr/lib,/lib,')"; do
        owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [ -n "$owner" ] && break
    done
    [ -n "$owner" ] || fail "no package owns $path"
    echo "$depends" | grep -qx "$owner" || fail "$library comes from $owner, which Depends does not name"
done
# And what --render runs, which no library scan finds.
for tool in xvfb xauth libgl1-mesa-dri; do
    echo "$depends" | grep -qx "$tool" || fail "Depends does not name $tool"
done

apt-get install -s "$deb" >/dev/null || fail "apt-get install -s refuses the package"

# lintian, as root, says so first; it must report no error at all.
report=$(lintian "$deb" 2>/dev/null || true)
if echo "$report" | grep -q '^E:'; then
    echo "$report" >&2
    fail "lintian reports errors"
fi
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/org.quillmark.Quillmark.metainfo.xml" >/dev/null ||
    fail "the AppStream metainfo does not validate"
echo "the package is complete"
