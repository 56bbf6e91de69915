#!/usr/bin/env bash
# Installs what building and running Rotalis needs on Debian.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PKGS=(build-essential cmake qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libbenchmark-dev
      fonts-liberation fonts-dejavu-core xvfb xauth poppler-utils qt6-translations-l10n
      libreoffice-calc-nogui libreoffice-writer-nogui breeze-icon-theme libqt6svg6)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  # Through env, so that sudo (which resets the environment) passes it on.
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
