#!/usr/bin/env bash
# Checks the Debian package that scripts/package builds, as a software centre
# and a player meet it: a game as Debian keeps games (section games, the
# program in /usr/games, its manual page in section 6), lintian finds no error
# and no warning, the AppStream metainfo and the desktop entry pass their
# validators, the package holds what a desktop looks for under the lower-case
# AppStream id, its dependencies are run-time ones only, the versions agree,
# and the program started as the installed desktop entry says, on a real X
# server, shows the calendar. A check whose tool is not installed is skipped
# and said so.
# Usage: check_package.sh [PACKAGE.deb]
# (default: build/knobelfenster_<project version>_amd64.deb)
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
version=$(sed -n 's/^project(knobelfenster VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
deb=${1:-$root/build/knobelfenster_${version}_amd64.deb}
id=de.knobelfenster.knobelfenster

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
[ "$(field Section)" = games ] || fail "section '$(field Section)', not games"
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
[ "$id" = "${id,,}" ] || fail "the AppStream id $id is not in lower case"
program=usr/games/knobelfenster
desktop=$r/usr/share/applications/$id.desktop
symbolic=usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg
files=("$program" "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" "$symbolic"
       usr/share/doc/knobelfenster/copyright usr/share/doc/knobelfenster/changelog.gz
       usr/share/man/man6/knobelfenster.6.gz)
for size in 16 24 32 48 64 128 256; do files+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${files[@]}"; do [ -f "$r/$f" ] || fail "the package lacks /$f"; done
unexpected=$(cd "$r" && find . -type f | sed 's|^\./||' | grep -v -E '^usr/(games/knobelfenster|share/(applications|metainfo|icons/hicolor|doc/knobelfenster|man/man6)/)')
[ -z "$unexpected" ] || fail "files outside the expected places: $unexpected"
if have file; then
    file -b "$r/$program" | grep -q ', stripped' || fail "the program is not stripped: $(file -b "$r/$program")"
    # Each icon is drawn at its size.
    for size in 16 24 32 48 64 128 256; do
        png=$r/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
        [ -f "$png" ] && ! file -b "$png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" &&
            fail "icon ${size}x${size}: $(file -b "$png")"
    done
    svg=$r/usr/share/icons/hicolor/scalable/apps/$id.svg
    [ ! -f "$svg" ] || file -b "$svg" | grep -q 'SVG' || fail "scalable icon: $(file -b "$svg")"
    [ ! -f "$r/$symbolic" ] || file -b "$r/$symbolic" | grep -q 'SVG' || fail "symbolic icon: $(file -b "$r/$symbolic")"
else
    skip file "the program stripped, the icon sizes"
fi
# The symbolic icon is drawn in one colour, which the desktop replaces.
if [ -f "$r/$symbolic" ]; then
    colours=$(grep -o -E '#[0-9a-fA-F]{6}' "$r/$symbolic" | sort -u | wc -l)
    [ "$colours" -eq 1 ] || fail "the symbolic icon has $colours colours"
fi
# The manual page is dated and names the program's section.
man_head=$(zcat "$r/usr/share/man/man6/knobelfenster.6.gz" 2>/dev/null | grep -m1 '^\.TH')
grep -Eq '^\.TH KNOBELFENSTER 6 "[0-9]{4}-[0-9]{2}-[0-9]{2}"' <<<"$man_head" || fail "the manual page's header: $man_head"
section_ok "files: $(cd "$r" && find . -type f | wc -l) in the expected places, /$program stripped, every icon at its size, the symbolic icon, the manual page in section 6"

# What cmake --install writes without a package: the same files, under
# /usr/local (the program in /usr/local/games).
if [ -f "$root/build/CMakeCache.txt" ] && [ -x "$root/build/knobelfenster" ]; then
    if DESTDIR="$tmp/local" cmake --install "$root/build" --prefix /usr/local >/dev/null 2>&1; then
        installed=$(cd "$tmp/local/usr/local" && find . -type f | sort)
        packaged=$(cd "$r/usr" && find . -type f | sort)
        [ "$installed" = "$packaged" ] ||
            fail "cmake --install writes other files than the package: $(diff <(echo "$packaged") <(echo "$installed"))"
        [ -x "$tmp/local/usr/local/games/knobelfenster" ] || fail "cmake --install puts no program in /usr/local/games"
    else
        fail "cmake --install into a folder of its own failed"
    fi
    section_ok "cmake --install writes the package's files under /usr/local, the program in /usr/local/games"
else
    skip "build/" "what cmake --install writes"
fi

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
# lintian: no error and no warning. Tags let pass, each with its reason (none
# at present: the package draws no tag at any level, pedantic included):
lintian_allowed=()
if have lintian; then
    lintian --display-level '>=pedantic' --display-info "$deb" >"$tmp/lintian.txt" 2>&1
    # lintian speaks up when run by root; that remark is no finding.
    grep -v 'running with root privileges' "$tmp/lintian.txt" >"$tmp/lintian-tags.txt"
    cat "$tmp/lintian-tags.txt"
    serious=$(grep -E '^[EW]: ' "$tmp/lintian-tags.txt" | awk '{print $3}' | sort -u)
    for tag in $serious; do
        [[ " ${lintian_allowed[*]} " == *" $tag "* ]] || fail "lintian: $tag"
    done
    section_ok "lintian: no error, no warning ($(grep -c -E '^[A-Z]: ' "$tmp/lintian-tags.txt") tags at all levels)"
else
    skip lintian "lintian"
fi
if have appstreamcli; then
    # Pedantic, and not one note: the validator says only that it succeeded.
    if appstreamcli validate --no-net --pedantic --strict "$metainfo" >"$tmp/appstream.txt" 2>&1 &&
        [ "$(grep -c . "$tmp/appstream.txt")" -eq 1 ]; then
        ok "appstreamcli validate --pedantic: $(tail -n1 "$tmp/appstream.txt")"
    else
        fail "appstreamcli validate --pedantic"; cat "$tmp/appstream.txt"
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
if have desktop-file-validate; then
    if out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; then
        ok "desktop-file-validate"
    else
        fail "desktop-file-validate: $out"
    fi
else
    skip desktop-file-validate "desktop entry validation"
fi
# The entry lists the program among the games by the name it is installed
# by, says what it is, and shows the packaged icon and starts the packaged
# program.
grep -qx 'Name=Knobelfenster' "$desktop" || fail "the desktop entry's name: $(grep '^Name' "$desktop")"
grep -qx 'GenericName=Adventskalender' "$desktop" || fail "the desktop entry's generic name: $(grep '^GenericName=' "$desktop")"
grep -qx 'GenericName\[en\]=Advent calendar' "$desktop" || fail "the desktop entry has no English generic name"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the desktop entry is not among the games"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon: $(grep '^Icon=' "$desktop")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches another desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
# The program by the name in Exec, found as a player's PATH finds it.
exec_program=$(PATH="$r/usr/games" command -v "${exec_line%% *}")
[ "$exec_program" = "$r/$program" ] || fail "the desktop entry starts '$exec_line', which is not /$program"
section_ok "the desktop entry: \"Knobelfenster\" among the games, with the packaged icon, starting /$program"

# The packaged program, started as its desktop entry says, on a real X server.
if have Xvfb && have xwininfo && have xdpyinfo; then
    if PATH="$r/usr/games:$PATH" "$root/tests/x11/start_in_xvfb.sh" "${exec_line%% *}"; then
        ok "the program started from the desktop entry shows the calendar"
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
