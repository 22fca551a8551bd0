#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop
# expects to find there: the program, its menu entry, the scenes' file
# type and the icons, the metainfo, the manual page and the examples, the
# entry and the metainfo passing their validators, their texts translated,
# and no cache that the desktop's own tools make at install time.
#   tests/install_check.sh BUILD_DIR PREFIX ICON_CHECK ICON_SIZES LANGUAGES
# (the lists as the build gives them: "16;22;32", "de;fr;es")
set -eu
build=$1
prefix=$2
icon_check=$3
icon_sizes=$4
languages=$(echo "$5" | tr ';' ' ')
fail() {
    echo "install check: $*" >&2
    exit 1
}
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
share=$prefix/share
desktop=$share/applications/org.quillmark.Quillmark.desktop
mime=$share/mime/packages/quillmark.xml
metainfo=$share/metainfo/org.quillmark.Quillmark.metainfo.xml
man=$share/man/man1/quillmark.1.gz
for file in "$prefix/bin/quillmark" "$desktop" "$mime" "$metainfo" "$man"; do
    [ -f "$file" ] || fail "${file#"$prefix"/} is missing"
done
examples=$(ls "$share"/quillmark/examples/*.quillmark 2>/dev/null | wc -l)
[ "$examples" -ge 4 ] || fail "the example scenes are missing"

# Only the files themselves: the caches are each system's own.
for cache in applications/mimeinfo.cache icons/hicolor/icon-theme.cache mime/mime.cache mime/globs2 mime/types; do
    [ ! -e "$share/$cache" ] || fail "share/$cache is installed"
done

"$icon_check" "$prefix" "$icon_sizes" || fail "the icons are not as a desktop expects (above)"

# The validators, each with nothing to say but the one remark the
# reverse-DNS id's capital letters cannot avoid.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate fails: $report"
if echo "$report" | grep -Eiq 'error|warning'; then
    fail "desktop-file-validate: $report"
fi
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli validate fails: $report"
if echo "$report" | grep -E '^[EWIP]: ' | grep -vq 'cid-contains-uppercase-letter'; then
    fail "appstreamcli validate --pedantic --no-net: $report"
fi

# The menu entry in English and in each language the program speaks, each
# translated text other than the English (the name may be the same), as
# the build found them in the translations.
line() { # key file: the value of key
    awk -v key="$1=" 'index($0, key) == 1 { print substr($0, length(key) + 1); exit }' "$2"
}
for key in Name GenericName Comment Keywords; do
    english=$(line "$key" "$desktop")
    [ -n "$english" ] || fail "the desktop entry has no $key"
    for language in $languages; do
        text=$(line "$key[$language]" "$desktop")
        [ -n "$text" ] || fail "the desktop entry has no $key[$language]"
        [ "$key" = Name ] || [ "$text" != "$english" ] || fail "$key[$language] is the English text"
    done
done

# The scenes' file type, its comment translated; the metainfo's name and summary.
grep -q 'glob pattern="\*\.quillmark"' "$mime" || fail "the scene file type does not name *.quillmark"
english=$(sed -n 's:.*<comment>\(.*\)</comment>.*:\1:p' "$mime")
for language in $languages; do
    text=$(sed -n "s:.*<comment xml\:lang=\"$language\">\(.*\)</comment>.*:\1:p" "$mime")
    [ -n "$text" ] && [ "$text" != "$english" ] || fail "the scene file type's comment is not in $language"
    for element in name summary; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no $element in $language"
    done
done

# One version: the program's, the metainfo's latest release and the manual page's.
version=$("$prefix/bin/quillmark" --version | sed -n 's/^quillmark //p')
[ -n "$version" ] || fail "quillmark --version says no version"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || fail "the metainfo's release is '$release', the program's version '$version'"
page=$(gzip -dc "$man")
echo "$page" | grep -q '^\.SH EXIT STATUS' || fail "the manual page has no EXIT STATUS"
echo "$page" | grep -q "^\.TH QUILLMARK 1 \"[A-Z][a-z]* [0-9]*\" \"Quillmark $version\"" ||
    fail "the manual page does not name version $version"
echo "installed layout is complete"
