#!/usr/bin/env bash
# Installs what is missing, builds Rotalis in Release, installs it into a
# portable folder of its own (default ~/Rotalis) and starts it from there
# (the program file rotalis in that folder).
set -euo pipefail
cd "$(dirname "$0")/.."
TARGET=${1:-"$HOME/Rotalis"}
bash scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DROTALIS_BUILD_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
# The program, its user guide Guida.pdf (written by the build) and the
# initial password store go into the folder.
cmake --install build-release --prefix "$TARGET" >/dev/null
# The password store comes with the first installation only: a later
# installation keeps the password the user chose.
if [ ! -f "$TARGET/unins000.dll" ]; then
  cp "$TARGET/unins000.dll.initial" "$TARGET/unins000.dll"
fi
echo "Rotalis installato in $TARGET; per avviarlo: $TARGET/rotalis"
# ROTALIS_NO_START=1: installed only, not started.
if [ -n "${ROTALIS_NO_START:-}" ]; then
  exit 0
fi
# Windows need a desktop: where there is none (a server, a session opened
# from another machine without one) the program is installed and not started.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Nessun desktop trovato su questa sessione: Rotalis è installato ma non viene avviato."
  echo "Per avviarlo, da una sessione con il desktop aprire il file rotalis nella cartella $TARGET"
  echo "(oppure, da un terminale del desktop: $TARGET/rotalis)."
  exit 0
fi
exec "$TARGET/rotalis"
