#!/usr/bin/env python3
"""Checks talvernix-tables --as-of N against the same data file with the games that do not count
after matchday N rewritten by hand as games still to be played: every view of both categories
must print the same tables, messages and exit status. Then checks the chart views 24 and 25
against the tables: a club's place and points at matchday m are those of view 10 as of m, and at
the chart's last matchday those of the tables the chart was asked for.

The rule is worked out here on its own, over the CP932 lines and the "MM/DD" of each date: the
tables after matchday N are those when round N ended. Per category, the middle date of a
matchday is the lower middle one of its played games' dates; a played game ended its round
unless the next matchday has played games and it is no earlier than their middle date. Round
N ended in a group on the latest date of a game of matchday N there that ended its round, else
the latest such date in the category, else when round N - 1 ended; and never before round
N - 1. A game counts when it was played, its matchday is 1..N and its date is no later than
the end of round N in its group. A game that does not count gets the score "VS", loses its PK
field and gets an empty attendance.

    python3 tests/tools/check_as_of.py TABLES_EXE ROOT
"""

import os
import re
import subprocess
import sys
import tempfile
import unicodedata
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# The chart views are checked against view 10 below, not against a rewritten file: their columns
# run to the matchday asked for, which a rewritten file may not have played. The race for first is
# one of them.
CHART_VIEWS = {"24", "25", "26"}
CATEGORIES = ["J1", "J2J3"]
# Each file with matchdays that meet its rescheduled game (EAST-B's matchday 5, played the
# Wednesday after matchday 6: it waits after matchdays 5 and 6, counts after 7), its called-off
# game, its half-played matchday (Saturday's games only), its postponed game still to play, and
# matchdays not played at all; the hand-made season puts games off past the next round.
CASES = [
    ("samples/GameData.J23", [5, 6, 7, 12, 15, 18]),
    ("tests/data/asof_postponed.J23", [2, 3, 4, 5, 6]),
    ("tests/data/seasons/season00.J23", [1, 2, 3]),
    ("tests/data/seasons/season06.J23", [6, 7, 8]),
    ("tests/data/seasons/season13.J23", [6, 14]),
    ("tests/data/seasons/season16.J23", [1, 17, 18]),
]

SEASON = "2026特別".encode("cp932")
HEADER = "ｼｰｽﾞﾝ".encode("cp932")
PLAYOFF = "ﾌﾟﾚｰｵﾌﾗｳﾝﾄﾞ".encode("cp932")
SCORE = re.compile(rb"^\s*[+-]?\d+-[+-]?\d+")
PK = re.compile(rb"^\(PK\s*[+-]?\d+-[+-]?\d+")
GROUP = re.compile("百年構想.(.*)ｸﾞﾙｰﾌﾟ")
J1_GROUPS = {"EAST", "WEST"}
J2J3_GROUPS = {"EAST-A", "EAST-B", "WEST-A", "WEST-B"}


class Game:
    def __init__(self, index, fields):
        self.index = index
        self.fields = fields
        self.pk = len(fields) > 7 and fields[7].startswith(b"(PK")
        digits = re.match(r"\s*(\d+)", unicodedata.normalize("NFKC", fields[2].decode("cp932"))[1:])
        self.matchday = int(digits.group(1)) if digits else 0
        found = GROUP.search(fields[1].decode("cp932"))
        self.group = found.group(1) if found and found.group(1) in J1_GROUPS | J2J3_GROUPS else None
        self.month_day = fields[3][3:8]
        score = fields[6]
        self.played = (
            score.upper() not in (b"VS", "中止".encode("cp932"))
            and SCORE.match(score) is not None
            and (not self.pk or PK.match(fields[7]) is not None)
        )


def game_lines(lines):
    """The game lines after the first header line (the file's first line is never a header)."""
    header_seen = False
    games = []
    for i, line in enumerate(lines[:-1]):  # the last piece has no LF after it
        if i == 0:
            continue
        if not header_seen:
            header_seen = line.startswith(HEADER)
            continue
        line = line[:-1] if line.endswith(b"\r") else line
        if line.startswith(SEASON) and PLAYOFF not in line and len(line.split(b"\t")) > 8:
            games.append(Game(i, line.split(b"\t")))
    return games


def later(a, b):
    """The later of two dates, either of which may be None."""
    return b if a is None or (b is not None and b > a) else a


def round_ends(games, n):
    """Group -> the "MM/DD" on which round n ended there, None before any round ended."""
    ends = {}
    for category in (J1_GROUPS, J2J3_GROUPS):
        played = [g for g in games if g.played and g.group in category and 1 <= g.matchday <= 18]
        days = {}
        for g in played:
            days.setdefault(g.matchday, []).append(g.month_day)
        middle = {m: sorted(d)[(len(d) - 1) // 2] for m, d in days.items()}

        def ended_round(g):
            nxt = middle.get(g.matchday + 1)
            return nxt is None or g.month_day < nxt

        end = dict.fromkeys(category)
        for m in range(1, n + 1):
            own = dict.fromkeys(category)
            for g in played:
                if g.matchday == m and ended_round(g):
                    own[g.group] = later(own[g.group], g.month_day)
            anywhere = None
            for day in own.values():
                anywhere = later(anywhere, day)
            for group in category:
                day = own[group] if own[group] is not None else anywhere
                end[group] = later(end[group], day)
        ends.update(end)
    return ends


def uncounted(games, n):
    ends = round_ends(games, n)

    def counts(g):
        if not (g.played and g.group and 1 <= g.matchday <= n):
            return False
        return ends[g.group] is not None and g.month_day <= ends[g.group]

    return [g for g in games if g.played and not counts(g)]


def rewritten(data, n):
    lines = data.split(b"\n")
    games = game_lines(lines)
    left_out = uncounted(games, n)
    for g in left_out:
        fields = list(g.fields)
        fields[6] = b"VS"
        if g.pk:
            del fields[7]
        if len(fields) > 9:
            fields[9] = b""
        cr = b"\r" if lines[g.index].endswith(b"\r") else b""
        lines[g.index] = b"\t".join(fields) + cr
    rescheduled = sum(1 for g in left_out if g.matchday < n)
    return b"\n".join(lines), len(left_out), rescheduled


def run(args):
    done = subprocess.run(args, capture_output=True)
    return done.returncode, done.stdout, done.stderr


def table_rows(output):
    """Club name -> (its place in its group, the cells after its label), from printed tables."""
    rows, place = {}, 0
    for line in output.decode("utf-8").split("\r\n"):
        cells = line.split("\t")
        if cells[0] == "順.Team":
            place = 0
        elif len(cells) > 2 and cells[0]:  # a chart's grid keeps empty rows below a small group
            place += 1
            rows[cells[0][3:]] = (place, cells[1:-1])
    return rows


def check_race(exe, root, pool):
    """Faults of views 24 and 25 against view 10 as of each matchday, and the count compared."""
    faults, compared = [], 0
    standings = {}

    def view10(source, category, as_of):
        key = (source, category, as_of)
        if key not in standings:
            args = [exe, "--category", category, "--view", "10", str(source)]
            standings[key] = pool.submit(run, args + (["--as-of", str(as_of)] if as_of else []))
        return table_rows(standings[key].result()[1])

    for name, matchdays in CASES:
        source = root / name
        for category in CATEGORIES:
            for as_of in [0] + matchdays:
                charts = {}
                for view in ("24", "25"):
                    args = [exe, "--category", category, "--view", view, str(source)]
                    charts[view] = run(args + (["--as-of", str(as_of)] if as_of else []))[1]
                places, points = table_rows(charts["24"]), table_rows(charts["25"])
                final = view10(source, category, as_of)
                label = "{} {} as of {}".format(name, category, as_of or "latest")
                if list(places) != list(final) or list(points) != list(final):
                    faults.append("{}: the charts' clubs are not in the order of view 10".format(label))
                    continue
                for club, (_, cells) in places.items():
                    club_points = points[club][1]
                    last = len(cells) - 2
                    if cells[1] != str(last and cells[-1]) or club_points[1] != club_points[-1]:
                        faults.append("{} {}: column 勝点/順位 is not the last matchday's".format(label, club))
                    for m in range(1, last + 1):
                        table = final if m == last else view10(source, category, m)
                        place, standing = table[club]
                        compared += 1
                        if (int(cells[1 + m]), int(club_points[1 + m])) != (place, int(standing[1])):
                            faults.append("{} {} matchday {}: chart {}/{}, view 10 {}/{}".format(
                                label, club, m, cells[1 + m], club_points[1 + m], place,
                                standing[1]))
    return faults, compared


def main():
    exe, root = sys.argv[1], Path(sys.argv[2])
    views = [v for v in subprocess.run([exe, "--list-views"], capture_output=True, text=True,
                                       check=True).stdout.split() if v not in CHART_VIEWS]
    faults = []
    left_out_total = rescheduled_total = compared = 0

    for n in ("0", "19", "x", ""):
        code, _, err = run([exe, "--as-of", n, str(root / CASES[0][0])])
        if code != 2 or b"usage: talvernix-tables" not in err:
            faults.append("--as-of {!r}: exit {} instead of a usage error".format(n, code))
    if b"--as-of" not in run([exe, "--help"])[1]:
        faults.append("--help does not name --as-of")

    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        jobs = []
        for name, matchdays in CASES:
            source = root / name
            data = source.read_bytes()
            for n in matchdays:
                text, left_out, rescheduled = rewritten(data, n)
                left_out_total += left_out
                rescheduled_total += rescheduled
                copy = Path(work) / "{}.asof{}".format(source.name, n)
                copy.write_bytes(text)
                for category in CATEGORIES:
                    for view in views:
                        common = ["--category", category, "--view", view]
                        jobs.append((
                            "{} --as-of {} {}".format(name, n, " ".join(common)),
                            pool.submit(run, [exe, *common, "--as-of", str(n), str(source)]),
                            pool.submit(run, [exe, *common, str(copy)]),
                        ))
        for label, as_of, by_hand in jobs:
            compared += 1
            got, want = as_of.result(), by_hand.result()
            if got != want:
                faults.append("{}: exit {} / {}, output {}, messages {}".format(
                    label, got[0], want[0], "same" if got[1] == want[1] else "differs",
                    "same" if got[2] == want[2] else "differ"))

        race_faults, race_compared = check_race(exe, root, pool)
        faults += race_faults

    # The data must leave out games of earlier matchdays, or the date limit goes untested.
    if rescheduled_total == 0:
        faults.append("no game of an earlier matchday was left out: the cases test no date limit")
    for fault in faults[:40]:
        print(fault)
    if faults:
        print("{} faults".format(len(faults)))
        return 1
    print("{} tables as of a matchday match the rewritten files ({} games left out, {} of them "
          "of an earlier matchday); {} chart points match view 10 as of their matchday".format(
              compared, left_out_total, rescheduled_total, race_compared))
    return 0


if __name__ == "__main__":
    sys.exit(main())
