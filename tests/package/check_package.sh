#!/usr/bin/env bash
# Checks the Debian package that scripts/package builds, as a software centre
# and a player meet it: lintian finds no error, the AppStream metainfo and the
# desktop entry pass their validators, the package holds what a desktop looks
# for, its dependencies are run-time ones only, the versions agree, and the
# program taken out of the package starts on a real X server and shows the
# calendar. A check whose tool is not installed is skipped and said so.
# Usage: check_package.sh [PACKAGE.deb]
# (default: build/knobelfenster_<project version>_amd64.deb)
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
version=$(sed -n 's/^project(knobelfenster VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
deb=${1:-$root/build/knobelfenster_${version}_amd64.deb}
id=de.knobelfenster.Knobelfenster

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# section_ok MESSAGE: says ok when the checks since the last call all passed.
seen=0
section_ok() { [ "$failures" -eq "$seen" ] && ok "$*"; seen=$failures; }
ok() { echo "ok: $*"; }
skip() { echo "skipped (no $1): $2"; }
have() { command -v "$1" >/dev/null 2>&1; }

[ -f "$deb" ] || { echo "no package $deb: run scripts/package first"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root" || { echo "dpkg-deb cannot unpack $deb"; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

# The control fields.
[ "$(field Package)" = knobelfenster ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version '$(field Version)', CMakeLists.txt says $version"
[ "$(field Architecture)" = amd64 ] || fail "architecture '$(field Architecture)'"
[ "$(field Section)" = misc ] || fail "section '$(field Section)'"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libfontconfig1 libc6 fonts-dejavu-core; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Nothing of the build: no headers, no compiler, no build tools.
if grep -Eq -- '-dev( |,|$)|(^|, )(gcc|g\+\+|clang|cmake|ninja-build|build-essential)' <<<"$depends"; then
    fail "Depends names a build package: $depends"
fi
section_ok "control: knobelfenster $version, Depends: $depends"

# The files a desktop looks for.
r=$tmp/root
files=(usr/bin/knobelfenster usr/share/applications/knobelfenster.desktop
       "usr/share/metainfo/$id.metainfo.xml" usr/share/doc/knobelfenster/copyright
       usr/share/doc/knobelfenster/changelog.gz usr/share/man/man6/knobelfenster.6.gz)
for size in 16 24 32 48 64 128 256; do files+=("usr/share/icons/hicolor/${size}x${size}/apps/knobelfenster.png"); done
for f in "${files[@]}"; do [ -f "$r/$f" ] || fail "the package lacks /$f"; done
unexpected=$(cd "$r" && find . -type f | sed 's|^\./||' | grep -v -E '^usr/(bin/knobelfenster|share/(applications|metainfo|icons/hicolor|doc/knobelfenster|man/man6)/)')
[ -z "$unexpected" ] || fail "files outside the expected places: $unexpected"
if have file; then
    file -b "$r/usr/bin/knobelfenster" | grep -q ', stripped' || fail "the program is not stripped: $(file -b "$r/usr/bin/knobelfenster")"
    # Each icon is drawn at its size.
    for size in 16 24 32 48 64 128 256; do
        png=$r/usr/share/icons/hicolor/${size}x${size}/apps/knobelfenster.png
        [ -f "$png" ] && ! file -b "$png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" &&
            fail "icon ${size}x${size}: $(file -b "$png")"
    done
    svg=$r/usr/share/icons/hicolor/scalable/apps/knobelfenster.svg
    [ ! -f "$svg" ] || file -b "$svg" | grep -q 'SVG' || fail "scalable icon: $(file -b "$svg")"
else
    skip file "the program stripped, the icon sizes"
fi
section_ok "files: $(cd "$r" && find . -type f | wc -l) in the expected places, the program stripped, every icon at its size"

# One version everywhere: the package, the newest release in the metainfo and
# the newest changelog entry.
metainfo=$r/usr/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
    [ "$release" = "$version" ] || fail "the newest release in the metainfo is '$release', not $version"
    grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
fi
if [ -f "$r/usr/share/doc/knobelfenster/changelog.gz" ]; then
    entry=$(zcat "$r/usr/share/doc/knobelfenster/changelog.gz" | head -n1 | sed -n 's/^knobelfenster (\([^)]*\)).*/\1/p')
    [ "$entry" = "$version" ] || fail "the newest changelog entry is '$entry', not $version"
fi
section_ok "version $version in the metainfo's newest release and the changelog's newest entry"

# The validators a distribution runs.
if have lintian; then
    # lintian speaks up when run by root; that remark is no finding.
    if lintian --fail-on error --display-level '>=warning' "$deb" >"$tmp/lintian.txt" 2>&1; then
        ok "lintian: no error"
    else
        fail "lintian reports errors"
    fi
    grep -v 'running with root privileges' "$tmp/lintian.txt"
else
    skip lintian "lintian"
fi
if have appstreamcli; then
    if appstreamcli validate --no-net --strict "$metainfo" >"$tmp/appstream.txt" 2>&1; then
        ok "appstreamcli validate: $(tail -n1 "$tmp/appstream.txt")"
    else
        fail "appstreamcli validate"; cat "$tmp/appstream.txt"
    fi
    # The installed tree as a whole: the metainfo's desktop entry is there.
    if appstreamcli validate-tree --no-net --strict "$r" >"$tmp/tree.txt" 2>&1; then
        ok "appstreamcli validate-tree"
    else
        fail "appstreamcli validate-tree"; cat "$tmp/tree.txt"
    fi
else
    skip appstreamcli "AppStream validation"
fi
desktop=$r/usr/share/applications/knobelfenster.desktop
if have desktop-file-validate; then
    if out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; then
        ok "desktop-file-validate"
    else
        fail "desktop-file-validate: $out"
    fi
else
    skip desktop-file-validate "desktop entry validation"
fi
# The entry lists the program among the games, with the packaged icon and program.
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the desktop entry is not among the games"
grep -qx 'Icon=knobelfenster' "$desktop" || fail "the desktop entry names another icon"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$r/usr/bin/${exec_line%% *}" ] || fail "the desktop entry starts '$exec_line', which the package lacks"
section_ok "the desktop entry: among the games, with the packaged icon, starting the packaged program"

# The packaged program on a real X server.
if have Xvfb && have xwininfo && have xdpyinfo; then
    if "$root/tests/x11/start_in_xvfb.sh" "$r/usr/bin/knobelfenster"; then
        ok "the packaged program shows the calendar"
    else
        fail "the packaged program did not start cleanly"
    fi
else
    skip Xvfb "starting the packaged program"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed"
    exit 1
fi
echo "package checks passed: $(basename "$deb")"
