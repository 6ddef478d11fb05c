#!/usr/bin/env bash
# Installs the suite into a temporary DESTDIR and checks what a Linux desktop
# reads from it: the launchers, the AppStream metainfo, the file type, the
# icons, the programs with their sample server, and the thumbnailer run as a
# file manager runs it.
#   check_install.sh BUILD_DIR SAMPLE.vtg
# The checkers come from the environment (DESKTOP_FILE_VALIDATE, APPSTREAMCLI,
# XMLLINT, UPDATE_MIME_DATABASE, CMAKE_COMMAND) or from PATH.
set -euo pipefail
build=$1
sample=$2
programs=(tramel tramel-visuel pincello s-quaero korvandel)
tools=(vtgtool langtable sqrtool sqr-build sqr-synth heraldique-sample-server)
icon_sizes=(16 22 24 32 48 64 128 256)

failures=0
fail() {
    echo "ÉCHEC : $*" >&2
    failures=$((failures + 1))
}
checker() { # VARIABLE PROGRAM: the checker's path, or the test stops saying which package is missing
    local path=${!1:-}
    [ -n "$path" ] || path=$(command -v "$2" || true)
    if [ -z "$path" ] || [ ! -x "$path" ]; then
        echo "ÉCHEC : $2 est introuvable (scripts/install-deps.sh l'installe)" >&2
        exit 1
    fi
    echo "$path"
}
desktop_file_validate=$(checker DESKTOP_FILE_VALIDATE desktop-file-validate)
appstreamcli=$(checker APPSTREAMCLI appstreamcli)
xmllint=$(checker XMLLINT xmllint)
update_mime_database=$(checker UPDATE_MIME_DATABASE update-mime-database)

work=$(mktemp -d "${TMPDIR:-/tmp}/heraldique-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
dest=$work/root
prefix=/usr
DESTDIR=$dest "${CMAKE_COMMAND:-cmake}" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; exit 1; }
root=$dest$prefix

# PNG width and height, read from the IHDR chunk.
png_size() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read(24)
if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
    sys.exit(1)
print(*struct.unpack(">II", data[16:24]))
PY
}

# Programs, tools and the sample server.
for name in "${programs[@]}" "${tools[@]}"; do
    [ -x "$root/bin/$name" ] || fail "$prefix/bin/$name n'est pas installé"
done
[ -f "$root/share/heraldique/server/logiciels/versions.txt" ] ||
    fail "le serveur d'exemple n'est pas dans $prefix/share/heraldique/server"
# The installed programs find the installed sample server, not the build's:
# they read its armorials, and fail once they are taken away from it.
server=$root/share/heraldique/server
"$root/bin/sqrtool" --text 1 >/dev/null 2>&1 || fail "sqrtool installé ne lit pas les armoriaux du serveur installé"
mv "$server/integral" "$work/integral"
if "$root/bin/sqrtool" --text 1 >/dev/null 2>&1; then
    fail "sqrtool installé lit un autre serveur que le serveur installé"
fi
mv "$work/integral" "$server/integral"

# The language tables are inside the programs: nothing to read beside them.
table_cell() { # PROGRAM TEXT
    grep -aqF "$2" "$root/bin/$1" || fail "$1 ne contient pas sa table de langues (« $2 » absent)"
}
table_cell tramel "Bearbeiten"
table_cell tramel-visuel "Salva l'immagine"
table_cell s-quaero "Keus van de taal"

# Launchers: valid, one per program, each naming its icon; no hint either.
for program in "${programs[@]}"; do
    file=$root/share/applications/$program.desktop
    [ -f "$file" ] || { fail "$program.desktop n'est pas installé"; continue; }
    report=$("$desktop_file_validate" "$file" 2>&1) || fail "desktop-file-validate refuse $program.desktop"
    [ -z "$report" ] || fail "desktop-file-validate sur $program.desktop : $report"
    grep -qx "Exec=$program\( %[fF]\)\?" "$file" || fail "$program.desktop ne lance pas $program"
    for key in GenericName Comment; do
        grep -q "^$key\[en\]=." "$file" || fail "$program.desktop n'a pas de $key en anglais"
    done
    grep -qx "Icon=$program" "$file" || fail "$program.desktop ne nomme pas son icône"
    [ -f "$root/share/icons/hicolor/scalable/apps/$program.svg" ] || fail "icône SVG de $program absente"
    "$xmllint" --noout "$root/share/icons/hicolor/scalable/apps/$program.svg" || fail "icône SVG de $program mal formée"
    for size in "${icon_sizes[@]}"; do
        png=$root/share/icons/hicolor/${size}x${size}/apps/$program.png
        [ "$(png_size "$png" 2>/dev/null)" = "$size $size" ] || fail "icône $program de ${size}x${size} absente ou fausse"
    done
done
for program in tramel tramel-visuel; do
    grep -qx "MimeType=application/x-tramel-vtg;" "$root/share/applications/$program.desktop" ||
        fail "$program.desktop ne déclare pas les dessins .vtg"
done

# AppStream metainfo. The identifiers are the programs' names, as their
# launchers are: no reverse domain name is claimed (told as information).
for program in "${programs[@]}"; do
    file=$root/share/metainfo/$program.metainfo.xml
    [ -f "$file" ] || { fail "$program.metainfo.xml n'est pas installé"; continue; }
    "$appstreamcli" validate --no-net --override=cid-desktopapp-is-not-rdns=info "$file" >"$work/appstream.log" 2>&1 ||
        { cat "$work/appstream.log" >&2; fail "appstreamcli refuse $program.metainfo.xml"; }
done

# The file type: well formed, and *.vtg read as a TRAMEL drawing once the
# package is in a MIME database.
mime=$root/share/mime/packages/heraldique.xml
"$xmllint" --noout "$mime" || fail "le paquet MIME est mal formé"
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
"$update_mime_database" "$work/mime" >/dev/null 2>&1 || fail "update-mime-database refuse le paquet MIME"
grep -q "^[0-9]*:application/x-tramel-vtg:\*\.vtg$" "$work/mime/globs2" 2>/dev/null ||
    fail "*.vtg n'est pas lu comme application/x-tramel-vtg"

# The thumbnailer, run as a file manager runs it: its Exec line with %i, %o
# and %s replaced, the program found through PATH, in a session that sets
# neither a Qt platform nor a runtime folder.
thumbnailer=$root/share/thumbnailers/tramel-vtg.thumbnailer
grep -qx "MimeType=application/x-tramel-vtg;" "$thumbnailer" || fail "la vignette ne vise pas les dessins .vtg"
exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
out=$work/apercu.png
command=${exec_line//%i/$sample}
command=${command//%o/$out}
command=${command//%s/256}
read -r -a words <<<"$command"
env -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR PATH="$root/bin:$PATH" "${words[@]}" || fail "la commande de la vignette échoue : $command"
read -r width height < <(png_size "$out" || echo "0 0")
# The sample drawing is larger than 256 pixels: its longest side is brought to 256.
if [ "$width" -gt 256 ] || [ "$height" -gt 256 ] || { [ "$width" -ne 256 ] && [ "$height" -ne 256 ]; }; then
    fail "l'aperçu fait ${width}x${height}, pas 256 pixels sur son plus grand côté"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures vérification(s) en échec" >&2
    exit 1
fi
echo "installation vérifiée dans $dest"
