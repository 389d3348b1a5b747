#!/usr/bin/env bash
# Starts the installed program under Xvfb on a prepared copy of the demo club and saves a screenshot of
# each of the four tabs: stammdaten.png, druckvorlagen.png, kontofuehrung.png, einstellungen.png.
#   scripts/screenshots.sh [output folder, default ./screenshots-out]
set -euo pipefail

quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
aus="$(mkdir -p "${1:-$quelle/screenshots-out}" && cd "${1:-$quelle/screenshots-out}" && pwd)"
demo="${GARTOLAN_DEMO:-$quelle/demo}"

sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
for p in xvfb xauth xdotool imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
    $sudo apt-get update -qq; DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$p"; }
done

cmake -S "$quelle" -B "$quelle/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGARTOLAN_TESTS=OFF -DGARTOLAN_BENCHMARKS=OFF >/dev/null
cmake --build "$quelle/build/release" --parallel "$(nproc)" >/dev/null
ordner="$(mktemp -d)/Gartolan"
cmake --install "$quelle/build/release" --prefix "$ordner" >/dev/null

# The demo club holds 2012 and 2013; it is moved to last year and this year so the program opens on it.
jetzt=$(date +%Y); vorher=$((jetzt - 1))
umbenennen() { sed -e "s/2013/$jetzt/g; s/2012/$vorher/g" "$1" > "$2"; }
umbenennen "$demo/Mitgliedsdaten2013.jb" "$ordner/Mitgliedsdaten$jetzt.jb"
umbenennen "$demo/Mitgliedsdaten2012.jb" "$ordner/Mitgliedsdaten$vorher.jb"
umbenennen "$demo/Konto2013.jb" "$ordner/Konto$jetzt.jb"
umbenennen "$demo/Konto2012.jb" "$ordner/Konto$vorher.jb"
umbenennen "$demo/HandKasse2013.jb" "$ordner/HandKasse$jetzt.jb"
umbenennen "$demo/Config.ini" "$ordner/Config.ini"
cp "$demo/Config1.ini" "$demo/V.dat" "$ordner/"
: > "$ordner/SonderAbrechnungNowak$jetzt.xls"

anzeige=":$((90 + RANDOM % 9))"
Xvfb "$anzeige" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $programm $xvfb 2>/dev/null || true' EXIT
export DISPLAY="$anzeige"
sleep 1
"$ordner/gartolan" >/dev/null 2>&1 &
programm=$!
fenster=$(xdotool search --sync --name "Kleingarten Gartolan" | head -n 1)
sleep 2
namen=(stammdaten druckvorlagen kontofuehrung einstellungen)
reiter_x=(60 168 277 383) # centres of the four tab captions; the window opens at the top left corner
for i in 0 1 2 3; do
  xdotool mousemove "${reiter_x[$i]}" 56
  sleep 0.3
  xdotool click 1
  sleep 1
  import -window root -crop 1320x700+0+0 +repage "$aus/${namen[$i]}.png"
done
echo "Bildschirmfotos in $aus: ${namen[*]/%/.png}"
