#!/usr/bin/env python3
"""The figures of evaluate.sh's games, from each game's summary.json.

  evaluate_summary.py --game DIR --side l|r --formation FILE   one game, one block
  evaluate_summary.py --total OUT --formation FILE             every OUT/game*/ and their totals

Positions are turned into our own frame: x grows toward the opponents' goal,
whichever side we played on. The lines are read from the formation file's
role column (S and D the back line, M the midfield, F the forwards).

Our goalie's figures come from the server's own logs of the game: the
commands as the server received them (game.rcl, "Recv TEAM_N:") and the
positions and counters of each step (game.rcg):
  - their shots on target (from the game report) and how each ended: a goal,
    stopped by our goalie (his catch or kick is the next touch), or other;
  - his catch commands and those outside the server's min/max_catch_angle;
  - his dashes in play and the backward ones among them ("(dash P 180)");
  - opposite turns over 45 degrees in consecutive cycles with the ball within
    20 m of him (turn moments as sent);
  - the play-on cycles with the ball at x < -20 (our frame) and those in
    which a ball wide of the posts lay nearer our goal line than he stood.
"""
import argparse
import glob
import json
import os
import re
import sys

from goalie_shots import GOALIE, read_game as read_shows

LINES = (("backs", "SD"), ("midfield", "M"), ("forwards", "F"))
GOALIE_COUNTS = ("shots_on_target_against", "goals_on_target_against", "stopped", "stopped_catch",
                 "stopped_kick", "catches", "catches_out_of_range", "dashes", "back_dashes", "opposite_turns",
                 "deep_cycles", "near_post_open")
# The farthest a kick or a catch reaches, metres (a goalie's catch area's diagonal, about 2).
TOUCH_REACH = 2.1
RECV_RE = re.compile(r"^(\d+),(\d+)\tRecv (.+)_(\d+): (.*)$")
COMMAND_RE = re.compile(r"\((dash|turn|catch) ([-\d.e+]+)(?: ([-\d.e+]+))?\)")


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


def read_game(rcg):
    """Steps of the game log: [(time, mode, ball (x, y), {(side, unum): (state, x, y, kick, catch)})],
    the team names (left, right) and the server parameters."""
    params, teams, records = read_shows(rcg)
    steps = [(t, mode, ball[:2], {who: (p[0], p[1], p[2], p[4], p[5]) for who, p in players.items()})
             for t, mode, ball, players in records]
    return steps, teams or (None, None), params


def read_commands(rcl, team, unum):
    """{cycle: [(name, first argument, second argument or None)]} of one player, as received."""
    out = {}
    prefix = "%s_%d:" % (team, unum)
    with open(rcl, encoding="latin-1", errors="replace") as f:
        for line in f:
            if prefix not in line:
                continue
            m = RECV_RE.match(line.rstrip("\n"))
            if not m or m.group(3) != team or int(m.group(4)) != unum:
                continue
            for name, a, b in COMMAND_RE.findall(m.group(5)):
                out.setdefault(int(m.group(1)), []).append((name, float(a), float(b) if b else None))
    return out


def goalie_figures(dir_, side, shots):
    """Our goalie's figures of one game (see the module's text); None without the server's logs."""
    rcg, rcl = os.path.join(dir_, "game.rcg"), os.path.join(dir_, "game.rcl")
    if not (os.path.exists(rcg) and os.path.exists(rcl)):
        return None
    steps, teams, params = read_game(rcg)
    team = teams[0] if side == "l" else teams[1]
    keeper = next((u for _, _, _, ps in steps for (s, u), p in ps.items() if s == side and p[0] & GOALIE), None)
    if team is None or keeper is None:
        return None
    sign = 1 if side == "l" else -1
    low = float(params.get("min_catch_angle", -90))
    high = float(params.get("max_catch_angle", 90))
    half_goal = float(params.get("goal_width", 14.02)) / 2
    out = dict.fromkeys(GOALIE_COUNTS, 0)
    by_time = {}
    for i, st in enumerate(steps):
        by_time.setdefault(st[0], i)
    me = (side, keeper)

    # their shots on target: what ended each
    for shot in shots:
        if shot["side"] == side or not shot["on_target"]:
            continue
        out["shots_on_target_against"] += 1
        if shot["goal"]:
            out["goals_on_target_against"] += 1
            continue
        # The shot's cycle is the step before its kick: the kicker's counter goes up in the next.
        i = by_time.get(shot["cycle"])
        if i is None or i + 1 >= len(steps):
            continue
        before, ball_before = steps[i + 1][3], steps[i + 1][2]
        for t, mode, ball, ps in steps[i + 2:]:
            # The counters count commands, also a kick at a ball out of reach (the kicker's
            # second kick after the shot, say): a touch needs the ball within his reach.
            touched = [w for w, p in ps.items() if w in before and (p[3] > before[w][3] or p[4] > before[w][4])
                       and (before[w][1] - ball_before[0]) ** 2 + (before[w][2] - ball_before[1]) ** 2 <= TOUCH_REACH ** 2]
            if me in touched:
                out["stopped"] += 1
                out["stopped_catch" if ps[me][4] > before[me][4] else "stopped_kick"] += 1
                break
            if touched or mode != "play_on":
                break
            before, ball_before = ps, ball

    commands = read_commands(rcl, team, keeper)
    play_on = {t for t, mode, _, _ in steps if mode == "play_on"}
    where = {t: (ball, ps.get(me)) for t, _, ball, ps in steps}
    for t, cl in commands.items():
        for name, a, b in cl:
            if name == "catch":
                out["catches"] += 1
                out["catches_out_of_range"] += 1 if a < low or a > high else 0
            elif name == "dash" and t in play_on:
                out["dashes"] += 1
                out["back_dashes"] += 1 if a < 0 or (b is not None and abs(b) > 90) else 0
    turns = {t: a for t, cl in commands.items() for name, a, _ in cl if name == "turn" and t in play_on}
    for t, a in turns.items():
        n = turns.get(t + 1)
        ball, p = where.get(t, (None, None))
        if n is None or p is None or abs(a) <= 45 or abs(n) <= 45 or (a > 0) == (n > 0):
            continue
        if (ball[0] - p[1]) ** 2 + (ball[1] - p[2]) ** 2 <= 20 * 20:
            out["opposite_turns"] += 1

    # a ball wide of the posts and nearer our goal line than he stands
    for t in play_on:
        ball, p = where[t]
        if p is None or sign * ball[0] >= -20:
            continue
        out["deep_cycles"] += 1
        if abs(ball[1]) > half_goal and sign * ball[0] < sign * p[1]:
            out["near_post_open"] += 1
    return out


def goalie_lines(g):
    if g is None:
        return
    share = lambda a, b: fmt(a / b if b else None, True)
    print("  our goalie: their shots on target %d: goals %d, stopped by him %d (%s; catches %d, kicks %d)" %
          (g["shots_on_target_against"], g["goals_on_target_against"], g["stopped"],
           share(g["stopped"], g["shots_on_target_against"]), g["stopped_catch"], g["stopped_kick"]))
    print("  our goalie: catch commands %d, outside the server's range %d; dashes %d, backward %d (%s)" %
          (g["catches"], g["catches_out_of_range"], g["dashes"], g["back_dashes"], share(g["back_dashes"], g["dashes"])))
    print("  our goalie: opposite turns over 45 degrees in consecutive cycles, ball within 20 m: %d; "
          "ball at x < -20 in %d cycles, wide and deeper than him in %d (%s)" %
          (g["opposite_turns"], g["deep_cycles"], g["near_post_open"], share(g["near_post_open"], g["deep_cycles"])))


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
        goalie_lines(goalie_figures(a.game, a.side, s.get("shots", [])))
        return 0
    rows = []
    keepers = []
    for d in sorted(glob.glob(os.path.join(a.total, "game*/")), key=lambda p: int(re.sub(r"\D", "", p) or 0)):
        s = load(d)
        side_file = os.path.join(d, "our-side")
        if s is None or not os.path.exists(side_file):
            continue
        with open(side_file) as f:
            side = f.read().strip()
        rows.append(figures(s, side, role_of))
        g = goalie_figures(d, side, s.get("shots", []))
        if g is not None:
            keepers.append(g)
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
    if keepers:
        goalie_lines({k: sum(g[k] for g in keepers) for k in GOALIE_COUNTS})
        print("  our goalie per game: goals against %.1f, opposite turns %.1f (%d games with the server's logs)" %
              (total["goals_against"] / n, sum(g["opposite_turns"] for g in keepers) / len(keepers), len(keepers)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
