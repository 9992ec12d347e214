#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks its contents, installs it with dpkg
# into a scratch root, runs the installed helper on a sample ~/.xscreensaver and renders
# the manual pages. Arguments: BUILD_DIR WORK_DIR [HARDENING_TAGS], the last a pattern of
# the lintian tags for missing hardening that must not appear (empty: lintian is not run).
set -euo pipefail
build=$1
work=$2
hardening_tags=${3:-}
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
-rw-r--r-- ./usr/lib/systemd/user/quenbrygate-idle.service
-rw-r--r-- ./usr/share/doc/quenbrygate/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/quenbrygate/copyright
-rw-r--r-- ./usr/share/lintian/overrides/quenbrygate
-rw-r--r-- ./usr/share/man/man1/quenbrygate-add-to-xscreensaver.1.gz
-rw-r--r-- ./usr/share/man/man6/quenbrygate.6.gz
-rw-r--r-- ./usr/share/xscreensaver/config/quenbrygate.xml
-rwxr-xr-x ./usr/bin/quenbrygate-add-to-xscreensaver
-rwxr-xr-x ./usr/libexec/xscreensaver/quenbrygate
LIST
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "Depends lacks SDL2"
# grep reads to the end: stopping at the match would break tar's pipe and fail the line.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quenbrygate/copyright |
  grep 'SIL OPEN FONT LICENSE Version 1.1' >/dev/null || fail "copyright lacks the font licence"

if [[ -n $hardening_tags ]]; then
  echo "== lintian finds no error and no missing hardening"
  # Its one warning stays: a first changelog entry that closes no Debian bug.
  lintian -I --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
  if grep -E "^E: |$hardening_tags" "$work/lintian.log"; then fail "lintian"; fi
fi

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
# The idle watcher's unit runs the packaged program, which knows --idle (and says why it
# cannot watch here, in the scratch root's empty session), and no package script enables it.
unit=$root/usr/lib/systemd/user/quenbrygate-idle.service
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
[[ $exec_start == "/usr/libexec/xscreensaver/quenbrygate --idle 10" ]] || fail "unit runs $exec_start"
if env -i "$saver" --idle 10 2>"$work/idle.err"; then fail "--idle watched nothing"; fi
grep -q 'nothing here tells when the user is idle' "$work/idle.err" || fail "--idle: $(cat "$work/idle.err")"
if dpkg-deb -e "$deb" "$work/control" && ls "$work/control" | grep -qE 'inst|rm'; then
  fail "the package has maintainer scripts"
fi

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
  # At 80 columns the page's name stands whole at both ends of its header and at the end
  # of its footer, apart from the texts beside it.
  name=$(basename "$page" .gz)
  id="${name%.*}"
  id="${id^^}(${name##*.})"
  header=$(head -n 1 "$work/page.txt")
  footer=$(tail -n 1 "$work/page.txt")
  [[ $header == "$id "*" $id" ]] || fail "$page header: $header"
  [[ $footer == *" $id" ]] || fail "$page footer: $footer"
  awk 'length > 80 { exit 1 }' "$work/page.txt" || fail "$page is wider than 80 columns"
done
grep -q 'quenbrygate-add-to-xscreensaver' <(MANWIDTH=80 man -P cat -l \
  "$root/usr/share/man/man6/quenbrygate.6.gz") || fail "the page does not name the helper"

rm -rf "$work"
echo "OK"
