#!/usr/bin/env python3
"""The figures of evaluate.sh's games, from each game's summary.json.

  evaluate_summary.py --game DIR --side l|r --formation FILE   one game, one block
  evaluate_summary.py --total OUT --formation FILE             every OUT/game*/ and their totals

Positions are turned into our own frame: x grows toward the opponents' goal,
whichever side we played on. The lines are read from the formation file's
role column (S and D the back line, M the midfield, F the forwards).
"""
import argparse
import glob
import json
import os
import re
import sys

LINES = (("backs", "SD"), ("midfield", "M"), ("forwards", "F"))


def roles(formation):
    """Uniform number -> role letter, from the first formation section."""
    out = {}
    with open(formation) as f:
        for line in f:
            m = re.match(r"^(\d+)\s+([GSDMF])\s+[LCR]\s", line)
            if m:
                out.setdefault(int(m.group(1)), m.group(2))
    return out


def figures(summary, side, role_of):
    them = "r" if side == "l" else "l"
    sign = 1 if side == "l" else -1
    t, o = summary["team"][side], summary["team"][them]
    passes = t["passes_completed"] + t["passes_lost"]
    row = {
        "goals_for": t["goals"], "goals_against": o["goals"],
        "passes_completed": t["passes_completed"], "passes_lost": t["passes_lost"],
        "pass_share": t["passes_completed"] / passes if passes else None,
        "shots": t["shots"], "shots_on_target": t["shots_on_target"],
        "their_shots": o["shots"],
        "tackles": t["tackles"], "tackles_won": t["tackles_won"], "their_tackles_won": o["tackles_won"],
        "control_share": t["control_share"],
        "ball_x": None if summary["ball_average_x"] is None else sign * summary["ball_average_x"],
    }
    for name, letters in LINES:
        xs = [sign * p["avg_x"] for p in summary["players"]
              if p["side"] == side and p.get("avg_x") is not None and role_of.get(p["unum"], "?") in letters]
        row[name + "_x"] = sum(xs) / len(xs) if xs else None
    ours = [p for p in summary["players"] if p["side"] == side]
    row["errors"] = sum(p["errors"] or 0 for p in ours)
    row["two_commands"] = sum(p["steps_with_two_or_more"] for p in ours)
    restarts = {}
    for s in summary["set_plays"]["summary"]:
        if s["cycles_avg"] is not None:
            key = ("our " if s["side"] == side else "their ") + s["kind"]
            restarts[key] = (s["taken"], s["cycles_avg"], s["drop_ball"])
    row["restarts"] = restarts
    return row


def fmt(v, pct=False):
    if v is None:
        return "-"
    if pct:
        return "%.0f %%" % (100 * v)
    if isinstance(v, float):
        return "%.1f" % v
    return str(v)


def block(title, r):
    print(title)
    print("  goals %s - %s   shots %s (%s on target), theirs %s" %
          (r["goals_for"], r["goals_against"], r["shots"], r["shots_on_target"], r["their_shots"]))
    print("  passes completed %s, lost %s (%s completed)   ball control %s" %
          (r["passes_completed"], r["passes_lost"], fmt(r["pass_share"], True), fmt(r["control_share"], True)))
    print("  tackles %s (won %s), theirs won %s   errors %s, steps with two main commands %s" %
          (r["tackles"], r["tackles_won"], r["their_tackles_won"], r["errors"], r["two_commands"]))
    print("  average x (toward their goal): ball %s, backs %s, midfield %s, forwards %s" %
          tuple(fmt(r[k]) for k in ("ball_x", "backs_x", "midfield_x", "forwards_x")))
    if r["restarts"]:
        print("  restarts, cycles from the call to the kick: " +
              ", ".join("%s %s (%d taken%s)" % (k, fmt(v[1]), v[0], ", %d dropped" % v[2] if v[2] else "")
                        for k, v in sorted(r["restarts"].items())))


def load(dir_):
    path = os.path.join(dir_, "summary.json")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return json.load(f)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game")
    ap.add_argument("--side", choices=("l", "r"))
    ap.add_argument("--total")
    ap.add_argument("--formation", required=True)
    a = ap.parse_args()
    role_of = roles(a.formation)
    if a.game:
        s = load(a.game)
        if s is None:
            return 1
        block("game %s" % os.path.basename(a.game.rstrip("/")), figures(s, a.side, role_of))
        return 0
    rows = []
    for d in sorted(glob.glob(os.path.join(a.total, "game*/")), key=lambda p: int(re.sub(r"\D", "", p) or 0)):
        s = load(d)
        side_file = os.path.join(d, "our-side")
        if s is None or not os.path.exists(side_file):
            continue
        with open(side_file) as f:
            rows.append(figures(s, f.read().strip(), role_of))
    if not rows:
        print("no game with a report in %s" % a.total)
        return 1
    n = len(rows)
    total = {}
    for k in rows[0]:
        if k == "restarts":
            continue
        vals = [r[k] for r in rows if r[k] is not None]
        total[k] = sum(vals) if k in ("goals_for", "goals_against", "passes_completed", "passes_lost", "shots",
                                       "shots_on_target", "their_shots", "tackles", "tackles_won",
                                       "their_tackles_won", "errors", "two_commands") else (
            sum(vals) / len(vals) if vals else None)
    done = total["passes_completed"] + total["passes_lost"]
    total["pass_share"] = total["passes_completed"] / done if done else None
    merged = {}
    for r in rows:
        for k, (taken, avg, dropped) in r["restarts"].items():
            m = merged.setdefault(k, [0, 0.0, 0])
            m[0] += taken
            m[1] += avg * taken
            m[2] += dropped
    total["restarts"] = {k: (v[0], v[1] / v[0] if v[0] else None, v[2]) for k, v in merged.items()}
    block("all %d games (sums; shares and positions are averages)" % n, total)
    print("  per game: goal difference %.1f, shots %.1f, passes completed %.1f" %
          ((total["goals_for"] - total["goals_against"]) / n, total["shots"] / n, total["passes_completed"] / n))
    return 0


if __name__ == "__main__":
    sys.exit(main())
