#!/bin/bash
# Under a virtual display: the program started, then started again with a
# Portfolio file typed as a name in its own folder. The second start must
# hand the file to the first and end with status 0, leaving one program
# whose title shows the file's window, maximised.
#   second-start.sh <program> <portfolio file>
set -euo pipefail
program=$1
portfolio=$2

if [[ -z "${TW6_IN_XVFB:-}" ]]; then
  TW6_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

root=$(mktemp -d)
first=
cleanup() {
  [[ -n "$first" ]] && kill "$first" 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT
mkdir -m 700 "$root/run" "$root/shares"
# The welcome wizard off, so that the first program does not wait for it.
mkdir "$root/config"
printf '[Operation Miscell]\r\nShow Welcome=0\r\n' >"$root/config/tw6_oper.ini"
cp "$portfolio" "$root/shares/Smith.ac7"
export TW6_CONFIG_DIR=$root/config TW6_DOCUMENTS_DIR=$root/data XDG_RUNTIME_DIR=$root/run
export XDG_CACHE_HOME=$root/cache
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tw6-test-bus
# On the virtual display, even when the suite runs with the offscreen platform.
export QT_QPA_PLATFORM=xcb

"$program" &
first=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Tradewarden 6$' >/dev/null

cd "$root/shares"
status=0
timeout 20 "$program" Smith.ac7 || status=$?
if [[ $status -ne 0 ]]; then
  echo "the second start ended with status $status" >&2
  exit 1
fi
timeout 20 xdotool search --sync --onlyvisible --name '^Tradewarden 6 - \[.*: Smith\]' >/dev/null
# The second start has ended; the first runs on.
kill -0 "$first"
echo "one program, titled: $(xdotool search --onlyvisible --name '^Tradewarden 6 - ' getwindowname)"
