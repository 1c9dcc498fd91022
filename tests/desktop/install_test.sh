#!/usr/bin/env bash
# Installs the build into a throwaway prefix and checks the desktop program there: the game, its
# data, the desktop entry, the icons and the metainfo; then the installed game runs headless from
# another folder and must read its data from the prefix, not from the checkout.
#     install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/pb-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
for f in "$prefix/bin/pocketblade" "$share/applications/org.pocketblade.PocketBlade.desktop" \
         "$share/metainfo/org.pocketblade.PocketBlade.metainfo.xml" "$share/icons/hicolor/scalable/apps/pocketblade.svg" \
         "$share/icons/hicolor/256x256/apps/pocketblade.png" "$share/icons/hicolor/48x48/apps/pocketblade.png" \
         "$share/pocketblade/data/GameTable/ITM" "$share/pocketblade/assets/sprites/title_logo.svg"; do
  [ -e "$f" ] || { echo "not installed: $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$share/applications/org.pocketblade.PocketBlade.desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$share/metainfo/org.pocketblade.PocketBlade.metainfo.xml" >/dev/null; fi

cd "$prefix"
log="$prefix/run.log"
if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/pocketblade" --headless --data-dir "$prefix/user" \
     --screenshot "$prefix/title.png" --at 2 >"$log" 2>&1; then
  cat "$log"; echo "the installed game failed"; exit 1
fi
[ -s "$prefix/title.png" ] || { cat "$log"; echo "no screenshot"; exit 1; }
grep -q "data: $share/pocketblade/data" "$log" || { cat "$log"; echo "the installed game did not read its installed data"; exit 1; }
echo "installed and ran from $prefix"
