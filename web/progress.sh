# Progress lines for the long steps of the web build (sourced by scripts/web and web/deps.sh).
#
#   say TEXT...                          prints "$progress_name: TEXT"
#   run_step LOG WHAT COUNTER COMMAND... runs COMMAND with its output appended to LOG; while it runs,
#                                        whenever nothing was said for 10 seconds, says WHAT and how far
#                                        it is ("SDL2: configuring, 140 of ~320 checks (now: ...)"),
#                                        COUNTER LOG printing the "how far"
#
# The counters below read a log: count_checks (CMake's and configure's checks; the expected number in
# $checks_total), count_ninja (Ninja's "[N/M]") and count_lines.
progress_name="${progress_name:-web}"
said_at=$SECONDS

say() {
    echo "$progress_name: $*"
    said_at=$SECONDS
}

run_step() {
    local log="$1" what="$2" counter="$3"
    shift 3
    echo "=== $what: $*" >>"$log"
    "$@" >>"$log" 2>&1 &
    local pid=$! started=$SECONDS
    # The command runs in the background, where a Ctrl-C does not reach it: it is stopped here.
    trap 'kill $pid 2>/dev/null; exit 130' INT TERM
    while kill -0 "$pid" 2>/dev/null; do
        sleep 1
        if ((SECONDS - said_at >= 10)) && kill -0 "$pid" 2>/dev/null; then
            say "$what, $("$counter" "$log") ($((SECONDS - started)) s)"
        fi
    done
    trap - INT TERM
    local status=0
    wait "$pid" || status=$?
    return "$status"
}

# A check's line when it is done: CMake's "-- Looking for x - found", configure's "checking x... yes".
check_done='^-- .* - ?(found|not found|Success|Failed|done|yes|no)$|^(checking|Checking) .*(\.\.\.|:) ?.+$'

count_checks() {
    local done now
    done="$(grep -cE "$check_done" "$1" || true)"
    now="$(grep -E '^-- (Looking for|Performing Test|Check|Detecting)|^(checking|Checking) ' "$1" | tail -1 |
        sed -E 's/^-- //; s/ - .*//; s/\.\.\..*//' | cut -c1-60)"
    echo "$done of ~${checks_total:-50} checks${now:+ (now: $now)}"
}

count_ninja() {
    local last
    last="$(grep -oE '^\[[0-9]+/[0-9]+\]' "$1" | tail -1 | tr -d '[]')"
    if [ -n "$last" ]; then echo "${last%/*} of ${last#*/} steps"; else echo "the first files still compiling"; fi
}

count_lines() { echo "$(wc -l <"$1") lines of output"; }
