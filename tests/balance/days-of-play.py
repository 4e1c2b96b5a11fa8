#!/usr/bin/env python3
"""scripts/balance plays a band player in days: two days of two ordinary rounds each, every day followed
by the daily farm of its own date, played without the avatar and item bought before it, each kept as a
recording that replays to the round's score.

    tests/balance/days-of-play.py GAME_FOLDER SOURCE_DIR   (GAME_FOLDER holds the tumbleton program)
"""
import csv
import os
import re
import subprocess
import sys
import tempfile

build, source = sys.argv[1], sys.argv[2]
game = os.path.join(build, "tumbleton")  # the folder of the game program
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAILED: {what}", file=sys.stderr)


with tempfile.TemporaryDirectory(prefix="tumbleton-balance-days-") as work:
    out, keep = os.path.join(work, "out"), os.path.join(work, "players")
    done = subprocess.run([os.path.join(source, "scripts", "balance"), "--paces", "person", "--shops", "cheapest",
                           "--seeds", "1", "--rounds", "4", "--rounds-a-day", "2", "--out", out, "--keep", keep,
                           "--bin", game], capture_output=True, text=True)
    print(done.stdout)
    print(done.stderr, file=sys.stderr)
    if done.returncode != 0:
        sys.exit(f"scripts/balance failed ({done.returncode})")
    rows = list(csv.DictReader(open(os.path.join(out, "band.tsv")), delimiter="\t"))
    check([(r["round"], r["daily"], r["date"]) for r in rows] ==
          [("1", "0", "2027-01-04"), ("2", "0", "2027-01-04"), ("2.5", "1", "2027-01-04"),
           ("3", "0", "2027-01-05"), ("4", "0", "2027-01-05"), ("4.5", "1", "2027-01-05")],
          "two ordinary rounds, then the daily farm of that day, on two days in a row: "
          f"{[(r['round'], r['daily'], r['date']) for r in rows]}")
    check(rows[0]["score"] != rows[3]["score"], "the second day deals other ordinary rounds than the first")
    check(rows[2]["score"] != rows[5]["score"], "each day's daily farm is a board of its own")
    check([r["streak"] for r in rows if r["daily"] == "1"] == ["1", "2"], "the streak counts the two days")
    for i, r in enumerate(rows):
        if r["daily"] != "1":
            continue
        check((r["avatar"], r["item"], r["itemsFired"]) == ("13", "5", "0"),
              f"the daily round of {r['date']} plays with the farmer and the basket")
        bought = rows[i - 1]["boughtAvatar"]
        if bought != "0" and i + 1 < len(rows) and r["boughtAvatar"] == "0":
            check(rows[i + 1]["avatar"] == bought,
                  f"the avatar bought before the daily round of {r['date']} is played in the round after it")
    check(any(rows[i - 1]["boughtAvatar"] != "0" for i, r in enumerate(rows) if r["daily"] == "1"),
          "an avatar was bought before a daily round (else the check above checked nothing)")
    folder = os.path.join(keep, "person-cheapest-1")
    for r in (r for r in rows if r["daily"] == "1"):
        tape = os.path.join(folder, f"daily-{r['date']}-001.replay")
        check(os.path.exists(tape), f"the daily round of {r['date']} is kept as {tape}")
        if not os.path.exists(tape):
            continue
        replay = subprocess.run([game, "--headless", "--replay", tape, "--json"], capture_output=True, text=True)
        scores = re.search(r'"scores":\[([0-9,]*)\]', replay.stdout)
        check(replay.returncode == 0 and scores and scores.group(1) == r["score"],
              f"the recording of {r['date']} replays to its score {r['score']}: {replay.stdout[:200]}")
    shown = subprocess.run([game, "save", "show", "--data-dir", folder], capture_output=True, text=True).stdout
    check("stats_daily_rounds_intdata = 2" in shown and "stats_rounds_intdata = 6" in shown,
          "the player's statistics count six rounds, two of them daily")

if failures:
    sys.exit(f"{len(failures)} check(s) failed")
print("scripts/balance played two days with a daily farm each")
