#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks its contents, installs it with dpkg
# into a scratch root, runs the installed helper on a sample ~/.xscreensaver and renders
# the manual pages. Arguments: BUILD_DIR WORK_DIR.
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

echo "== the package builds"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/quenbrygate_0.8-1_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb"

echo "== it holds the expected files"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort >"$work/contents"
diff -u - "$work/contents" <<'LIST' || fail "package contents"
-rw-r--r-- ./usr/share/doc/quenbrygate/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/quenbrygate/copyright
-rw-r--r-- ./usr/share/man/man1/quenbrygate-add-to-xscreensaver.1.gz
-rw-r--r-- ./usr/share/man/man6/quenbrygate.6.gz
-rw-r--r-- ./usr/share/xscreensaver/config/quenbrygate.xml
-rwxr-xr-x ./usr/bin/quenbrygate-add-to-xscreensaver
-rwxr-xr-x ./usr/libexec/xscreensaver/quenbrygate
LIST
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "Depends lacks SDL2"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quenbrygate/copyright |
  grep -q 'SIL OPEN FONT LICENSE Version 1.1' || fail "copyright lacks the font licence"

echo "== dpkg installs it where xscreensaver looks"
# The scratch root has no libraries, so only the package's own dependencies are waived.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# Slim Debian images tell dpkg to leave out manual pages and documents: keep them here.
force=(--force-depends --path-include='/usr/share/man/*' --path-include='/usr/share/doc/*')
[[ $(id -u) -eq 0 ]] || force+=(--force-not-root)
dpkg --root="$root" --log="$work/dpkg-actions.log" "${force[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg -i"; }
dpkg --root="$root" -s quenbrygate | grep -qx 'Status: install ok installed' ||
  fail "not installed"
saver=$root/usr/libexec/xscreensaver/quenbrygate
[[ -x $saver ]] || fail "$saver is not executable"
grep -q '<screensaver name="quenbrygate"' "$root/usr/share/xscreensaver/config/quenbrygate.xml" ||
  fail "no xscreensaver description"
"$saver" /p 1 || fail "the installed program does not run"

echo "== the helper adds the saver to ~/.xscreensaver once and keeps the rest"
helper=$root/usr/bin/quenbrygate-add-to-xscreensaver
export HOME=$work/home
mkdir -p "$HOME"
sample=$(dirname "$0")/xscreensaver.sample
cp "$sample" "$HOME/.xscreensaver"
chmod 600 "$HOME/.xscreensaver"
"$helper" >/dev/null
diff -u "$sample" "$HOME/.xscreensaver" >"$work/added.diff" && fail "nothing added"
diff - <(tail -n +3 "$work/added.diff" | grep '^[-+]') <<<"+"$'\t\t\t\t''quenbrygate -root \n\' ||
  fail "other lines changed"
cp "$HOME/.xscreensaver" "$work/after-first-run"
"$helper" | grep -q 'already' || fail "second run did not find the entry"
cmp "$work/after-first-run" "$HOME/.xscreensaver" || fail "second run changed the file"
[[ $(stat -c %a "$HOME/.xscreensaver") == 600 ]] || fail "permissions not kept"

# A linked file stays linked; a missing one is created with just the list.
mkdir -p "$HOME/dotfiles"
mv "$HOME/.xscreensaver" "$HOME/dotfiles/xscreensaver"
ln -s dotfiles/xscreensaver "$HOME/.xscreensaver"
"$helper" | grep -q 'already' || fail "entry not found through the link"
rm "$HOME/dotfiles/xscreensaver"
cp "$sample" "$HOME/dotfiles/xscreensaver"
"$helper" >/dev/null
[[ -L $HOME/.xscreensaver ]] || fail "the link was replaced"
cmp "$work/after-first-run" "$HOME/dotfiles/xscreensaver" || fail "linked file not updated"
rm "$HOME/.xscreensaver"
"$helper" >/dev/null
[[ $(grep -c 'quenbrygate -root' "$HOME/.xscreensaver") == 1 ]] || fail "new file"
if "$helper" --bogus 2>/dev/null; then fail "unknown argument accepted"; else [[ $? == 2 ]]; fi

echo "== man renders the pages"
for page in "$root/usr/share/man/man6/quenbrygate.6.gz" \
  "$root/usr/share/man/man1/quenbrygate-add-to-xscreensaver.1.gz"; do
  MANWIDTH=80 man --warnings -P cat -l "$page" >"$work/page.txt" 2>"$work/page.err" ||
    fail "man -l $page"
  [[ ! -s $work/page.err ]] || { cat "$work/page.err"; fail "man warns about $page"; }
  grep -q '^NAME' "$work/page.txt" || fail "$page has no NAME"
done
grep -q 'quenbrygate-add-to-xscreensaver' <(MANWIDTH=80 man -P cat -l \
  "$root/usr/share/man/man6/quenbrygate.6.gz") || fail "the page does not name the helper"

rm -rf "$work"
echo "OK"
