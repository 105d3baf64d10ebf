#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game against the stand-in server.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

if (($#)); then
    echo "Usage: ./run.sh    (for options, start build/release/bin/velmorant itself)" >&2
    exit 2
fi

bin=build/release/bin
data=${XDG_DATA_HOME:-$HOME/.local/share}/velmorant
settings=$data/settings.properties

play_unattended() {
    echo "There is no display, so the game plays its main journey by itself."
    build release velmorant-tests
    ctest --preset release -R '^MainRoad\.' --parallel 2
    echo "The screenshots are in $PWD/build/release/screens"
}

# The client and the server read the key from the same file.
make_key() {
    grep -qs '^cipher_key' "$settings" && return
    (umask 077 && echo "cipher_key = $(head -c 12 /dev/urandom | base64)" >>"$settings")
    chmod 600 "$settings"
}

# The client copies the texts and fetches the pictures once, and would go on showing the old ones.
drop_stale_assets() {
    cmp -s build/pack/version "$data/pack-version" && return
    rm -rf "$data"/velm_localization_*.sqlite "$data/resource_en" "$data/cacheFolder" "$data/imgcache"
    cp build/pack/version "$data/pack-version"
}

play() {
    build release velmorant velmorant-standin
    mkdir -p "$data"
    make_key
    drop_stale_assets

    coproc SERVER { exec $bin/velmorant-standin --data-dir "$data/server" --config "$settings" --port 0 --web-port 0; }
    trap "kill $SERVER_PID 2>/dev/null && wait $SERVER_PID" EXIT

    local line
    if ! read -r -u "${SERVER[0]}" line || [[ ! $line =~ game\ port\ ([0-9]+),\ web\ port\ ([0-9]+) ]]; then
        echo "The stand-in server did not start." >&2
        exit 1
    fi
    $bin/velmorant --data-dir "$data" --server "127.0.0.1:${BASH_REMATCH[1]}" --web-host "127.0.0.1:${BASH_REMATCH[2]}"
}

install_packages play
if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    play
else
    play_unattended
fi
