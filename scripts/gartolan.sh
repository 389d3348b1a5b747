#!/usr/bin/env bash
# Sets up, builds, installs and starts Gartolan, or builds and runs every test.
#   scripts/gartolan.sh run    installs missing Debian packages, builds, installs into the portable
#                              program folder (default ~/Gartolan, or $GARTOLAN_HOME) and starts it there
#   scripts/gartolan.sh test   installs missing Debian packages, builds and runs all tests three times:
#                              with GCC (warnings as errors), with Clang (warnings as errors, unoptimised
#                              to keep the build short) and with GCC under AddressSanitizer/UBSan
set -euo pipefail

quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pakete=(cmake ninja-build g++ clang qt6-base-dev libqt6svg6 qt6-translations-l10n libgtest-dev libgmock-dev
        libbenchmark-dev fonts-liberation xvfb xauth poppler-utils libqrencode-dev pkg-config zbar-tools)

pakete_installieren() {
  local fehlend=()
  for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  echo "Installiere: ${fehlend[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Bitte als root ausführen oder sudo installieren." >&2; exit 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

# Registers the program in the user's applications menu and its icon in the hicolor theme, so the menu,
# the task bar and Wayland (which finds the icon through the desktop file name) show it.
menue_eintragen() { # programmordner
  local daten="${XDG_DATA_HOME:-$HOME/.local/share}"
  install -D -m 0644 "$1/gartolan.svg" "$daten/icons/hicolor/scalable/apps/gartolan.svg"
  install -D -m 0644 "$1/gartolan.desktop" "$daten/applications/gartolan.desktop"
  command -v update-desktop-database >/dev/null && update-desktop-database -q "$daten/applications" || true
  command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t "$daten/icons/hicolor" || true
}

bauen() { # ordner, weitere cmake-Optionen
  local ordner="$1"; shift
  cmake -S "$quelle" -B "$ordner" -G Ninja "$@" >/dev/null
  cmake --build "$ordner" --parallel "$(nproc)"
}

testen() { # ordner
  (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
}

case "${1:-}" in
  run)
    pakete_installieren
    ziel="${GARTOLAN_HOME:-$HOME/Gartolan}"
    bauen "$quelle/build/release" -DCMAKE_BUILD_TYPE=Release -DGARTOLAN_TESTS=OFF -DGARTOLAN_BENCHMARKS=OFF
    # The data folder is the program folder: installing over it replaces the program files only.
    cmake --install "$quelle/build/release" --prefix "$ziel" >/dev/null
    sed -i "s|^Exec=.*|Exec=$ziel/gartolan|" "$ziel/gartolan.desktop"
    menue_eintragen "$ziel"
    echo "Gartolan ist in $ziel installiert; die Daten liegen in diesem Ordner."
    echo "Später starten: über das Anwendungsmenü (Büro → Gartolan) oder mit $ziel/gartolan"
    exec "$ziel/gartolan"
    ;;
  test)
    pakete_installieren
    bauen "$quelle/build/ci" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGARTOLAN_WERROR=ON
    testen "$quelle/build/ci"
    bauen "$quelle/build/clang" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DGARTOLAN_WERROR=ON -DGARTOLAN_BENCHMARKS=OFF
    testen "$quelle/build/clang"
    bauen "$quelle/build/asan" -DCMAKE_BUILD_TYPE=Debug -DGARTOLAN_WERROR=ON -DGARTOLAN_SANITIZE=ON -DGARTOLAN_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 testen "$quelle/build/asan"
    ;;
  *)
    echo "Aufruf: $0 run | test" >&2
    exit 2
    ;;
esac
