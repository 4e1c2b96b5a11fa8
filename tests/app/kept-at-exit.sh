#!/usr/bin/env bash
# The game's process ends at once after its run (RunAppAndExit): the window's renderer, SDL's video and
# the program's static destructors are left to the system. Nothing a player keeps may be lost by that:
#   - a first start's one frame marks the intro as seen, in a window (with a sound card open: SDL's
#     dummy driver) as headless;
#   - a bot round's gold, experience and level, as its summary reports them, are in the profile;
#   - the summary on stdout, the --log file and the --record recording are whole: the recording of a
#     window's run plays again to the same end.
#
#   kept-at-exit.sh TUMBLETON WORKDIR [--window]     (--window: in a window too; run it under xvfb-run)
set -euo pipefail
game="$1"
work="$2"
window="${3:-}"
rm -rf "$work" && mkdir -p "$work"

fail() {
    echo "kept-at-exit: $*" >&2
    exit 1
}

# The profile as `tumbleton save show` reads it from a data folder.
profile() { "$game" save show --data-dir "$1"; }

# A number of the run's summary: `field FILE NAME`.
field() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$1" "$2" 2>/dev/null || true; }

modes=(--headless)
[ "$window" = --window ] && modes+=(--window)
for mode in "${modes[@]}"; do
    flag=()
    [ "$mode" = --headless ] && flag=(--headless)
    # In the window the sound card is open as on a player's desktop, and left silenced at the exit.
    [ "$mode" = --window ] && export SDL_AUDIODRIVER=dummy
    dir="$work/${mode#--}"
    mkdir -p "$dir"

    # A first start: one frame, the intro's first picture; the intro is seen from then on.
    "$game" "${flag[@]}" --frames 1 --seed 3 --data-dir "$dir/first" --json >"$dir/first.json" 2>"$dir/first.err" ||
        fail "$mode: the first start failed: $(cat "$dir/first.err")"
    [ "$(field "$dir/first.json" frames)" = 1 ] || fail "$mode: the first start's summary is not whole"
    profile "$dir/first" | grep -q 'intro seen: yes' || fail "$mode: the first start did not keep the intro as seen"

    # A recorded run with its log: the summary, the log and the recording are whole at exit.
    "$game" "${flag[@]}" --frames 40 --seed 3 --hour 12 --data-dir "$dir/recorded" --record "$dir/run.replay" \
        --log "$dir/run.log" --json >"$dir/recorded.json" 2>"$dir/recorded.err" ||
        fail "$mode: the recorded run failed: $(cat "$dir/recorded.err")"
    [ "$(field "$dir/recorded.json" frames)" = 40 ] || fail "$mode: the recorded run's summary is not whole"
    grep -q 'Scene loaded' "$dir/run.log" || fail "$mode: the log file lost its lines"
    "$game" --headless --replay "$dir/run.replay" --json >"$dir/replayed.json" 2>"$dir/replayed.err" ||
        fail "$mode: the recording does not play again: $(cat "$dir/replayed.err")"
    [ "$(field "$dir/replayed.json" frames)" = 40 ] || fail "$mode: the recording is not whole"
done

# A bot round (headless: a window would take the round's real minute and a half): its settled gold,
# experience and level are in the profile once the process has gone.
"$game" --headless --autoplay --rounds 1 --seed 3 --hour 12 --data-dir "$work/round" --json >"$work/round.json" \
    2>"$work/round.err" || fail "the bot round failed: $(cat "$work/round.err")"
gold=$(field "$work/round.json" gold)
level=$(field "$work/round.json" level)
exp=$(field "$work/round.json" exp)
[ "$gold" -gt 0 ] || fail "the bot round earned no gold, so it tests nothing"
profile "$work/round" >"$work/round.profile"
grep -q "gold $gold," "$work/round.profile" || fail "the profile lost the round's gold ($gold): $(cat "$work/round.profile")"
grep -q "level $level, experience $exp of" "$work/round.profile" ||
    fail "the profile lost the round's level $level and experience $exp: $(cat "$work/round.profile")"
echo "kept-at-exit: the profile, the summary, the log and the recording are whole (${modes[*]})"
