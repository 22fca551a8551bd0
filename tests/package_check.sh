#!/bin/sh
# Builds the Debian source and binary packages twice, from two clean
# copies of the tree in two different folders, and checks them as a lab
# administrator would, without installing anything on this machine: that
# the two builds made the same bytes, what lintian says, what the package
# carries and depends on, that its program is hardened, that it runs from
# the package and passes the package's autopkgtest, and that apt could
# install it.
#   tests/package_check.sh SOURCE_DIR SCRATCH_DIR
set -eu
# ldconfig and dpkg's tools live in the sbin folders, which an ordinary
# user's PATH leaves out on Debian.
PATH="$PATH:/usr/sbin:/sbin"
source_dir=$(cd "$1" && pwd -P)
scratch=$2
fail() {
    echo "package check: $*" >&2
    exit 1
}
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd -P)

# Every package the source package builds with is one that tools/dev
# installs, so that the two lists cannot drift apart.
dev_packages=$(sed -n '/^\(TEST_\)\{0,1\}PACKAGES="/,/"$/p' "$source_dir/tools/dev" |
    sed 's/^[A-Z_]*="//; s/["\\]//g' | tr -s ' \n' '  ')
build_depends=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
                     on && /^[ \t]/ { print; next } { on = 0 }' "$source_dir/debian/control" |
    tr ',' '\n' | sed 's/[(<[].*//; s/[[:space:]]//g' | grep -v '^$')
[ -n "$build_depends" ] || fail "debian/control has no Build-Depends"
for package in $build_depends; do
    [ "$package" = debhelper-compat ] && continue
    case " $dev_packages " in
    *" $package "*) ;;
    *) fail "Build-Depends names $package, which tools/dev does not install" ;;
    esac
done

# Both builds at once, each on half the processors, with the environment
# the package's build sets itself. The second is made from a copy of the
# tree that group and others cannot read, as a checkout under umask 077
# leaves it.
jobs=$(($(nproc) / 2))
[ "$jobs" -ge 1 ] || jobs=1
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS MAKEFLAGS MFLAGS MAKELEVEL DEB_BUILD_OPTIONS DEB_BUILD_PROFILES
closed=$scratch/closed-checkout
mkdir -p "$closed"
(cd "$source_dir" && tar --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - .) | (cd "$closed" && tar -xf -)
chmod -R go-rwx "$closed"
pids=""
for place in first second/further/down; do
    from=$source_dir
    [ "$place" = first ] || from=$closed
    tree=$("$source_dir/tools/source-package" "$from" "$scratch/$place") || fail "cannot copy the tree to $scratch/$place"
    (cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" DEB_BUILD_PROFILES=nocheck \
        dpkg-buildpackage -us -uc >"$scratch/$(echo "$place" | tr / -).log" 2>&1) &
    pids="$pids $!"
done
for pid in $pids; do
    wait "$pid" || failed=yes
done
if [ "${failed:-}" = yes ]; then
    tail -n 40 "$scratch"/*.log >&2
    fail "dpkg-buildpackage failed (logs in $scratch)"
fi
first=$scratch/first
second=$scratch/second/further/down
arch=$(dpkg --print-architecture)
deb=$(ls "$first"/quillmark_*_"$arch".deb 2>/dev/null || true)
[ -f "$deb" ] || fail "no quillmark_<version>_$arch.deb"

# The same sources give the same source package, and built in another
# folder the same packages, byte for byte; where they do not, say which
# member and which file differ.
for file in "$first"/quillmark_*.orig.tar.gz "$first"/quillmark_*.debian.tar.xz "$first"/quillmark_*.dsc; do
    name=$(basename "$file")
    cmp -s "$file" "$second/$name" || fail "two builds made different source files $name"
done
for package in "$deb" "$first"/quillmark-dbgsym_*_"$arch".deb; do
    name=$(basename "$package")
    other=$second/$name
    [ -f "$other" ] || fail "the second build made no $name"
    cmp -s "$package" "$other" && continue
    rm -rf "$scratch/differ"
    mkdir -p "$scratch/differ/one" "$scratch/differ/two"
    (cd "$scratch/differ/one" && ar x "$package") && (cd "$scratch/differ/two" && ar x "$other")
    for member in $(ar t "$package"); do
        cmp -s "$scratch/differ/one/$member" "$scratch/differ/two/$member" && continue
        for side in one two; do
            mkdir -p "$scratch/differ/$side.files"
            tar -xf "$scratch/differ/$side/$member" -C "$scratch/differ/$side.files"
        done
        files=$(diff -rq "$scratch/differ/one.files" "$scratch/differ/two.files" | head -n 5 || true)
        fail "two builds of $name differ in $member${files:+: $files}"
    done
    fail "two builds of $name differ"
done

# lintian on the upload as a whole: the source package and both binary
# packages. An override says why in debian/*lintian-overrides.
report=$(lintian "$first"/quillmark_*_"$arch".changes 2>/dev/null || true)
if echo "$report" | grep -q '^[EW]:'; then
    echo "$report" >&2
    fail "lintian reports errors or warnings"
fi

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/quillmark usr/share/man/man1/quillmark.1.gz usr/share/doc/quillmark/copyright \
    usr/share/doc/quillmark/changelog.gz usr/share/doc/quillmark/changelog.Debian.gz; do
    [ -f "$root/$file" ] || fail "the package lacks $file"
done
ls "$root"/usr/share/applications/*.desktop >/dev/null 2>&1 || fail "the package has no menu entry"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)
[ -n "$metainfo" ] || fail "the package has no AppStream metainfo"
# Each changelog once, compressed: the upstream one as CMake installs it,
# the package's own from debian/changelog.
docs=$(cd "$root/usr/share/doc/quillmark" && ls | tr '\n' ' ')
[ "$docs" = "changelog.Debian.gz changelog.gz copyright " ] ||
    fail "usr/share/doc/quillmark holds $docs, not the two changelogs and the copyright"

# Depends are the libraries the program links, each from a package it
# names; what --render runs and Qt's own translations are recommended.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g')
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "xvfb, qttranslations5-l10n" ] || fail "Recommends is \"$recommends\", not \"xvfb, qttranslations5-l10n\""
for package in xvfb xauth libgl1-mesa-dri qttranslations5-l10n; do
    echo "$depends" | grep -qx "$package" && fail "Depends names $package, which the program does not link"
done
program=$root/usr/bin/quillmark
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

# Hardened as dpkg-buildflags' hardening=+all asks. lintian warns of a
# program that is not position-independent or has no read-only
# relocations; what it only mentions is checked here: relocations bound
# at start, a stack protector and the C library's checked functions.
readelf -dW "$program" | grep -Eq '\(FLAGS\) .*BIND_NOW|\(FLAGS_1\) .*NOW' || fail "the program is not linked with -z now"
symbols=$(readelf --dyn-syms -W "$program")
echo "$symbols" | grep -q ' __stack_chk_fail' || fail "the program has no stack protector"
echo "$symbols" | grep -Eq ' __[a-z_]+_chk(@|$)' || fail "the program calls none of the C library's checked functions"

# The program from the package, its version the package's upstream one.
version=$(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//')
"$program" --version | grep -qx "quillmark $version" || fail "--version from the package does not say quillmark $version"
# The autopkgtest's own command (a --render of an installed scene), run
# against the unpacked package.
mkdir -p "$scratch/autopkgtest"
QUILLMARK=$program QUILLMARK_EXAMPLES=$root/usr/share/quillmark/examples AUTOPKGTEST_TMP=$scratch/autopkgtest \
    "$first"/quillmark-*/debian/tests/render >"$scratch/autopkgtest.log" 2>&1 || {
    cat "$scratch/autopkgtest.log" >&2
    fail "the autopkgtest fails against the package"
}

apt-get install -s "$deb" >/dev/null 2>&1 || fail "apt-get install -s refuses the package"
echo "the package is complete, reproducible and clean"
