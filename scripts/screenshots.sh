#!/usr/bin/env bash
# Starts the installed program on a 1366 x 768 Xvfb screen under the Openbox window manager (a real title
# bar, 44 px kept free at the bottom as a desktop panel would), on a prepared copy of the demo club, and
# saves a screenshot of the whole screen for each of the four tabs: stammdaten.png, druckvorlagen.png,
# kontofuehrung.png, einstellungen.png. The tabs are chosen by their keys (Alt+1 to Alt+4), never by
# clicking at coordinates.
#   scripts/screenshots.sh [output folder, default ./docs/screenshots]
set -euo pipefail

quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
aus="$(mkdir -p "${1:-$quelle/docs/screenshots}" && cd "${1:-$quelle/docs/screenshots}" && pwd)"
demo="${GARTOLAN_DEMO:-$quelle/demo}"

sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
for p in xvfb xauth xdotool imagemagick openbox fonts-dejavu-core; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
    $sudo apt-get update -qq; DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$p"; }
done

cmake -S "$quelle" -B "$quelle/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGARTOLAN_TESTS=OFF -DGARTOLAN_BENCHMARKS=OFF >/dev/null
cmake --build "$quelle/build/release" --parallel 6 >/dev/null
arbeit="$(mktemp -d)"
ordner="$arbeit/Gartolan"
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

# Openbox with its default look, the bottom 44 px kept free as a panel's.
mkdir -p "$arbeit/openbox"
cat > "$arbeit/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>44</bottom><left>0</left><right>0</right></margins>
  <placement><policy>Smart</policy></placement>
  <focus><focusNew>yes</focusNew></focus>
</openbox_config>
XML

anzeige=":$((90 + RANDOM % 9))"
programm=""; fm=""
Xvfb "$anzeige" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $programm $fm $xvfb 2>/dev/null || true; rm -rf "$arbeit"' EXIT
export DISPLAY="$anzeige"
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
sleep 1
openbox --config-file "$arbeit/openbox/rc.xml" >/dev/null 2>&1 &
fm=$!
sleep 1
"$ordner/gartolan" >/dev/null 2>&1 &
programm=$!
fenster=$(xdotool search --sync --name "Kleingarten Gartolan" | head -n 1)
xdotool windowactivate --sync "$fenster"
sleep 2
namen=(stammdaten druckvorlagen kontofuehrung einstellungen)
for i in 0 1 2 3; do
  xdotool key --window "$fenster" --clearmodifiers "alt+$((i + 1))"
  sleep 1
  import -window root "$aus/${namen[$i]}.png"
done
echo "Bildschirmfotos in $aus: ${namen[*]/%/.png}"
