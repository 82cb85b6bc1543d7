#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Runs a test program on an X server of its own under the openbox window
# manager, so the windows get the frame a Linux desktop gives them.
# Exit code 77 (skipped) when Xvfb or openbox is missing. QUABIT_SCHIRM sets
# the screen (default 1280x1024x24).
set -u
for werkzeug in Xvfb openbox; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug fehlt: Test übersprungen"; exit 77; }
done
tmp=$(mktemp -d)
xvfb="" wm=""
aufraeumen() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap aufraeumen EXIT

# The server picks a free display number itself: tests run side by side.
Xvfb -displayfd 3 -screen 0 "${QUABIT_SCHIRM:-1280x1024x24}" -nolisten tcp 3>"$tmp/anzeige" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/anzeige" ] && break; sleep 0.1; done
[ -s "$tmp/anzeige" ] || { echo "Xvfb startet nicht"; cat "$tmp/xvfb.log"; exit 1; }
DISPLAY=":$(head -n1 "$tmp/anzeige")"
export DISPLAY

# Its own settings folder, so no user's openbox configuration takes part.
XDG_CONFIG_HOME="$tmp" openbox --startup "touch $tmp/wm-bereit" >"$tmp/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do [ -e "$tmp/wm-bereit" ] && break; sleep 0.1; done
[ -e "$tmp/wm-bereit" ] || { echo "openbox startet nicht"; cat "$tmp/openbox.log"; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
