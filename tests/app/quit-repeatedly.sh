#!/usr/bin/env bash
# Quits the game in a window with the sound card open, again and again: half the runs end by themselves
# after a few frames, half by SIGTERM while they run. Every run must exit 0; a crash at quit (the sound
# card's thread reading what the exit handlers have destroyed) shows as a signal's exit status.
#
#   quit-repeatedly.sh TUMBLETON WORKDIR [RUNS]     (run under xvfb-run; SDL_AUDIODRIVER=dummy is set here)
set -uo pipefail
game="$1"
work="$2"
runs="${3:-200}"
rm -rf "$work" && mkdir -p "$work"
export SDL_AUDIODRIVER=dummy

# The dummy driver must really be in use, or the test would quit a game without a sound card.
"$game" --frames 5 --data-dir "$work/probe" --verbose >"$work/probe.log" 2>&1
if ! grep -q 'Audio: sound card on "dummy"' "$work/probe.log"; then
    echo "quit-repeatedly: the game did not open the dummy sound card" >&2
    exit 1
fi

attempt() {  # one run: $1 its number; odd numbers end by SIGTERM once the game is up and sounding
    local n="$1" dir="$work/run$1" rc
    if ((n % 2)); then
        "$game" --data-dir "$dir" --verbose >/dev/null 2>"$dir.err" &
        local pid=$!
        # A SIGTERM before the game has set itself up ends it as any program (143) and tests nothing.
        for _ in $(seq 200); do
            grep -q 'Scene loaded' "$dir.err" 2>/dev/null && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        sleep "0.$((RANDOM % 5))"
        kill -TERM "$pid" 2>/dev/null
        wait "$pid"
        rc=$?
    else
        "$game" --frames $((10 + n % 40)) --data-dir "$dir" >/dev/null 2>"$dir.err"
        rc=$?
    fi
    return "$rc"
}

one() {
    local n="$1" rc tries=0
    # A display that refuses a connection for a moment (a loaded machine) is no quit: try that run again.
    while :; do
        attempt "$n"
        rc=$?
        ((rc == 1)) && grep -q 'cannot reach the display' "$work/run$n.err" && ((++tries < 3)) && continue
        break
    done
    if ((rc != 0)); then
        echo "quit-repeatedly: run $n ($( ((n % 2)) && echo SIGTERM || echo 'its own end')) exited $rc" >&2
        return 1
    fi
}
export -f attempt one
export game work

failed=0
for ((start = 1; start <= runs; start += 25)); do
    end=$((start + 24 > runs ? runs : start + 24))
    seq "$start" "$end" | xargs -P 4 -I{} bash -c 'one {}' || failed=1
    echo "quit-repeatedly: $end of $runs runs"
done
if ((failed)); then
    echo "quit-repeatedly: FAILED: a run crashed or failed at quit (see above)" >&2
    exit 1
fi
echo "quit-repeatedly: $runs runs, every one exited 0"
