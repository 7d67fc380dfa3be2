#!/usr/bin/env bash
# Installs the built program into a staging folder, packs it as a .deb and
# unpacks that into another, and checks in both that the program, its
# launcher, its icon, its manual page and its documents land where a Linux
# desktop and Debian look for them; lintian finds nothing in the package but
# the tags docs/installing.md explains.
# Usage: install_test.sh BUILD_DIR PACKAGE_VERSION. Exits 77 (skipped) if a tool is missing.
set -euo pipefail
build=$1
version=$2

for tool in cpack desktop-file-validate dpkg dpkg-deb dpkg-query dpkg-shlibdeps file xmllint lintian; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

app_id=ua.tarifikatsiya.Tarifikatsiya
desktop=usr/share/applications/$app_id.desktop
icon=usr/share/icons/hicolor/scalable/apps/$app_id.svg
doc=usr/share/doc/tarifikatsiya
man=usr/share/man/man1/tarifikatsiya.1.gz
expected=$(printf '%s\n' usr/bin/tarifikatsiya "$desktop" "$icon" "$doc/copyright" "$doc/changelog.Debian.gz" "$man" |
           sort)

# root: a folder holding usr/ as a system would
check_tree() {
    local root=$1 files
    files=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
    [ "$files" = "$expected" ] || fail "$root holds"$'\n'"$files"$'\n'"instead of"$'\n'"$expected"
    [ -x "$root/usr/bin/tarifikatsiya" ] || fail "$root/usr/bin/tarifikatsiya is not executable"
    desktop-file-validate "$root/$desktop" || fail "$desktop is not a valid desktop entry"
    local exec icon_name
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$root/$desktop")
    [ -x "$root/usr/bin/$exec" ] || fail "the launcher runs '$exec', not the installed program"
    [ "$root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" = "$root/$icon" ] ||
        fail "the launcher shows icon '$icon_name', not the installed one"
    xmllint --noout "$root/$icon" || fail "$icon is not well-formed"
    gzip -t "$root/$man" "$root/$doc/changelog.Debian.gz" || fail "the manual page or the changelog is no gzip file"
    zcat "$root/$man" | grep -q '^\.SH OPTIONS' || fail "$man holds no options"
    # the installed program finds every library it needs outside the build
    "$root/usr/bin/tarifikatsiya" --help >/dev/null || fail "the installed program does not start"
}

cmake --install "$build" --prefix "$work/installed/usr" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install"; }
check_tree "$work/installed"

cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = tarifikatsiya ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), project $version"
not_root=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$not_root" ] || fail "entries not owned by root:"$'\n'"$not_root"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# every dependency names a real package: the ones this build ran against
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
    found=
    IFS='|' read -ra alternatives <<<"$group"
    for alternative in "${alternatives[@]}"; do
        name=$(awk '{print $1}' <<<"$alternative")
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" && found=1
    done
    [ -n "$found" ] || fail "no package installed here satisfies '$group'"
done

# initial-upload-closes-no-bugs asks an upload to the Debian archive to close
# its "intent to package" bug; this package is not uploaded there (docs/installing.md)
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian"; }
grep -E '^[EW]:' "$work/lintian.log" && fail "lintian tags above"

dpkg -x "$deb" "$work/unpacked"
check_tree "$work/unpacked"
echo "installed and packed: $(basename "$deb")"
