#!/usr/bin/env python3
"""goalie_shots.py - how goalies meet shots, from rcssserver's game logs.

Usage: goalie_shots.py [--keeper TEAM...] [--fit] [--list] [--model S R D W] GAME.rcg...

Measures, for the shot tables' goalie (src/onball/KickPastModel.h), every
kick of 1.0 m/cycle or more in play_on against a goalie (state flag 0x8;
with --keeper, only the goalies of those teams):
  shots     kicks whose straight course (slowing by ball_decay) would cross
            the goal line the kicker attacks with |y| < 10 m; "on target"
            with |y| < goal_width / 2. Other kicks count where his foot
            point lies on the path the ball took, within 10 m of it.
  outcome   stopped: his kick, tackle or held catch came first; past: the
            ball went in or out, or a teammate of the kicker played it, or
            it hit someone, after it had come level with him (a pass: after
            it got to its receiver); anything else leaves the kick out.
  where     his distance along the kick's line and off it at the kick; the
            ball's speed; the path's length (to the goal line for a shot).
  motion    his gain on the point where he played the ball (or the foot of
            his perpendicular on the path), cycle by cycle after the kick;
            his first move (the first cycle he gains 0.3 m or more); his
            speed later on; the ball's distance at his touches (his reach).
  share     the share of on-target shots he stopped, by the kick point's
            distance and angle from the goal's centre.
  fit       the log-likelihood of the outcomes under the model (chance past
            = 1 / (1 + exp(-m / w)), m the goalie's least time margin over
            the path) with the server's figures and with --model's; --fit
            searches speed, delay and width on a grid.
Standard library only.
"""

import argparse
import math
import re
import statistics
import sys

SHOW_RE = re.compile(r"^\(show (\d+) ")
BALL_RE = re.compile(r"\(\(b\) ([-\d.e+]+) ([-\d.e+]+) ([-\d.e+]+) ([-\d.e+]+)\)")
PLAYER_RE = re.compile(r"\(\((l|r) (\d+)\) ")
COUNT_RE = re.compile(r"\(c ([\d ]+)\)")
PARAM_RE = re.compile(r"\((\w+) ([^()]*)\)")
GOALIE = 0x8
HALF_LENGTH = 52.5
NEAR_GOAL = 10.0
FOLLOW = 60          # cycles a shot is followed at most
FIRST_MOVE = 0.3     # metres gained toward the line in one cycle


def read_game(path):
    """Server parameters, team names and one record per show: (time, mode,
    ball (x, y, vx, vy), {(side, unum): (state, x, y, body, kick, catch,
    tackle)})."""
    params, teams, records = {}, None, []
    mode = "before_kick_off"
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("(show "):
                m, b = SHOW_RE.match(line), BALL_RE.search(line)
                if not m or not b or not line.rstrip().endswith(")"):
                    continue
                players = {}
                starts = list(PLAYER_RE.finditer(line))
                for i, s in enumerate(starts):
                    end = starts[i + 1].start() if i + 1 < len(starts) else len(line)
                    text = line[s.end():end]
                    head = text[:text.find(" (")].split()
                    c = COUNT_RE.search(text)
                    if len(head) < 7 or not c:
                        continue
                    n = [int(v) for v in c.group(1).split()]
                    players[(s.group(1), int(s.group(2)))] = (
                        int(head[1], 16), float(head[2]), float(head[3]), float(head[6]), n[0], n[3], n[8])
                records.append((int(m.group(1)), mode, tuple(float(v) for v in b.groups()), players))
            elif line.startswith("(playmode "):
                mode = line.split()[2].rstrip(")")
            elif line.startswith("(team "):
                # "null" stands for a team not yet connected
                names = tuple(line.split()[2:4])
                if len(names) == 2 and "null" not in names:
                    teams = names
            elif line.startswith("(server_param "):
                params = {k: v.strip() for k, v in PARAM_RE.findall(line)}
    return params, teams, records


def frame(side, x, y):
    """A point in the frame where `side` attacks toward +x."""
    return (x, y) if side == "l" else (-x, -y)


def touches(records):
    """{record index: [(side, unum, kind, held)]}: kicks, tackles and catches
    the server executed in the step before the record."""
    out = {}
    for k in range(1, len(records)):
        before, now = records[k - 1][3], records[k][3]
        for who, p in now.items():
            q = before.get(who)
            if q is None or p[0] == 0:
                continue
            for kind, i in (("kick", 4), ("catch", 5), ("tackle", 6)):
                if p[i] > q[i]:
                    ball = records[k][2]
                    held = kind != "catch" or (ball[2] == 0 and ball[3] == 0)
                    out.setdefault(k, []).append((who[0], who[1], kind, held))
    return out


def team_of(teams, side):
    return teams[0 if side == "l" else 1] if teams else None


def pairs_of(path, keepers):
    """Every kick of 1.0 m/cycle or more in play against a goalie (of the
    teams `keepers`, or any), followed until he plays the ball (stopped), it
    gets past him (past: it went in or out over the line, or reached a
    teammate of the kicker, or was deflected, after it had come level with
    him) or something else happens (left out). Kept: the shots, and the other
    kicks whose line passes within 10 m of him with his foot point on the
    path the ball took. Also the ball's distance from the goalie at each of
    his touches of a moving ball."""
    params, teams, recs = read_game(path)
    decay = float(params.get("ball_decay", 0.94))
    half_goal = float(params.get("goal_width", 14.02)) / 2
    touch = touches(recs)
    found, reach = [], []
    for k, here in sorted(touch.items()):
        for side, unum, kind, held in here:
            p = recs[k - 1][3].get((side, unum))
            b = recs[k - 1][2]
            if (p and p[0] & GOALIE and held and (not keepers or team_of(teams, side) in keepers)
                    and recs[k - 1][1] == "play_on" and math.hypot(b[2], b[3]) > 0.3):
                reach.append((kind, math.hypot(b[0] - p[1], b[1] - p[2])))
        if len(here) != 1 or here[0][2] != "kick" or recs[k][1] != "play_on":
            continue
        side, kicker = here[0][0], (here[0][0], here[0][1])
        if keepers and team_of(teams, other(side)) not in keepers:
            continue
        a = frame(side, *recs[k - 1][2][:2])
        b = frame(side, *recs[k][2][:2])
        vx, vy = b[0] - a[0], b[1] - a[1]
        speed = math.hypot(vx, vy)
        keeper = [w for w, p in recs[k - 1][3].items() if w[0] != side and p[0] & GOALIE]
        if speed < 1.0 or not keeper:
            continue
        keeper = keeper[0]
        ux, uy = vx / speed, vy / speed
        gx, gy = frame(side, *recs[k - 1][3][keeper][1:3])
        along = (gx - a[0]) * ux + (gy - a[1]) * uy
        off = abs((gx - a[0]) * uy - (gy - a[1]) * ux)
        shot = vx > 0 and a[0] + vx / (1 - decay) >= HALF_LENGTH
        y_line = a[1] + vy * (HALF_LENGTH - a[0]) / vx if shot else None
        shot = shot and abs(y_line) < NEAR_GOAL
        track, outcome, played = [], None, None
        travelled = 0.0
        for j in range(k, min(len(recs), k + FOLLOW)):
            g = recs[j - 1][3].get(keeper)
            if g is None:
                break
            track.append(frame(side, g[1], g[2]))
            bx, by = frame(side, *recs[j - 1][2][:2])
            nx, ny = frame(side, *recs[j][2][:2])
            travelled = (bx - a[0]) * ux + (by - a[1]) * uy
            level = travelled >= along
            mode = recs[j][1]
            if mode.startswith("goal_"):
                outcome = "past"
                break
            if any((t[0], t[1]) == keeper and t[3] for t in touch.get(j, [])):
                outcome, played = "stopped", (bx, by)
                break
            # a catch that missed is no touch
            others = [t for t in touch.get(j, []) if (t[0], t[1]) != keeper]
            if others and j > k:
                mates = all(t[0] == side and (t[0], t[1]) != kicker for t in others)
                outcome = "past" if mates and (level or not shot) else None
                break
            step = math.hypot(nx - bx, ny - by)
            if j > k and step > 0.3 and ((nx - bx) * ux + (ny - by) * uy) / step < math.cos(math.radians(15)):
                outcome = "past" if level else None   # it hit someone
                break
            if mode != "play_on":
                out = mode.startswith(("kick_in", "corner_kick", "goal_kick"))
                outcome = "past" if out or bx + 3 > HALF_LENGTH else None
                break
        if outcome is None:
            continue
        if shot:
            length = speed * (HALF_LENGTH - a[0]) / vx
        else:
            length = travelled if outcome == "past" else (played[0] - a[0]) * ux + (played[1] - a[1]) * uy
            if off > 10 or along < 0 or along > length + 2:
                continue
        # his gain on the point where he played the ball, or on the foot of
        # his perpendicular on its path
        aim = played or (a[0] + ux * along, a[1] + uy * along)
        gain = [math.hypot(gx - aim[0], gy - aim[1]) - math.hypot(px - aim[0], py - aim[1]) for px, py in track]
        found.append({
            "game": path, "cycle": recs[k - 1][0], "side": side, "speed": speed, "length": length,
            "along": along, "off": off, "to_aim": math.hypot(gx - aim[0], gy - aim[1]), "gain": gain,
            "outcome": outcome, "shot": shot, "on_target": shot and abs(y_line) < half_goal,
            "distance": math.hypot(HALF_LENGTH - a[0], a[1]),
            "angle": math.degrees(math.atan2(abs(a[1]), HALF_LENGTH - a[0])),
        })
    return params, found, reach


def other(side):
    return "r" if side == "l" else "l"


def ball_cycles(x, speed, decay):
    inner = 1 - x * (1 - decay) / speed
    return math.log(inner) / math.log(decay) if inner > 0 else 1e9


def margin(shot, top, reach, delay, decay, step=0.1):
    """The model's least time margin of the goalie over the shot's path."""
    length = shot["length"]
    n = max(1, int(math.ceil(length / step)))
    best = float("inf")
    for i in range(n + 1):
        x = length * i / n
        run = (math.hypot(x - shot["along"], shot["off"]) - reach) / top
        best = min(best, run - max(0.0, ball_cycles(x, shot["speed"], decay) - delay))
    return best


def log_likelihood(shots, top, reach, delay, width, decay):
    total = 0.0
    for s in shots:
        p = 1 / (1 + math.exp(max(-50.0, min(50.0, -margin(s, top, reach, delay, decay) / width))))
        p = min(max(p, 1e-9), 1 - 1e-9)
        total += math.log(p if s["outcome"] == "past" else 1 - p)
    return total


def share_table(shots):
    dist_bins = [(0, 10), (10, 15), (15, 20), (20, 25), (25, 35), (35, 200)]
    ang_bins = [(0, 20), (20, 40), (40, 60), (60, 91)]
    print("  stopped / on-target shots, by the kick point's distance (rows) and angle from the goal's centre")
    print("  %10s" % "" + "".join("%10s" % ("%d-%d deg" % ab) for ab in ang_bins) + "%10s" % "all")
    for lo, hi in dist_bins:
        row = [s for s in shots if lo <= s["distance"] < hi]
        cells = []
        for alo, ahi in ang_bins + [(0, 91)]:
            c = [s for s in row if alo <= s["angle"] < ahi]
            cells.append("%d/%d" % (sum(s["outcome"] == "stopped" for s in c), len(c)) if c else "-")
        print("  %10s" % ("%d-%d m" % (lo, hi)) + "".join("%10s" % c for c in cells))


def quantiles(values, qs=(0.1, 0.5, 0.9)):
    if not values:
        return "-"
    v = sorted(values)
    return " / ".join("%.2f" % v[min(len(v) - 1, int(q * len(v)))] for q in qs)


def motion(pairs):
    """His gain on the point he plays the ball at (or the foot of his
    perpendicular on its path), cycle by cycle after the kick."""
    far = [s for s in pairs if s["to_aim"] >= 2.0]
    print("motion after the kick, %d kicks with him 2 m or more from the point (gain on it, metres):" % len(far))
    for t in range(1, 11):
        g = [s["gain"][t] for s in far if len(s["gain"]) > t]
        if len(g) >= 5:
            print("  after %2d cycles: median %.2f (10 / 90 %%: %s), %d kicks" % (t, statistics.median(g),
                                                                          quantiles(g, (0.1, 0.9)), len(g)))
    first = []
    for s in far:
        steps = [s["gain"][t] - s["gain"][t - 1] for t in range(1, len(s["gain"]))]
        first.append(next((t + 1 for t, d in enumerate(steps) if d >= FIRST_MOVE), None))
    moved = [f for f in first if f is not None]
    if moved:
        print("  first move (the first cycle he gains %.1f m or more): in %d of %d; cycle 10 / 50 / 90 %%: %s"
              % (FIRST_MOVE, len(moved), len(first), quantiles(moved)))
    starts, runs = [], []
    for s in pairs:
        going = False
        for t in range(1, len(s["gain"])):
            d = s["gain"][t] - s["gain"][t - 1]
            if d > 0.2:
                (runs if going else starts).append(d)
            going = d > 0.2
    if runs:
        print("  his runs (cycles gaining 0.2 m or more): the first step median %.2f (%d); the later ones median "
              "%.2f, 90 %% %s (%d)" % (statistics.median(starts), len(starts), statistics.median(runs),
                                       quantiles(runs, (0.9,)), len(runs)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("games", nargs="+")
    ap.add_argument("--keeper", nargs="+", metavar="TEAM", help="only the goalies of these teams")
    ap.add_argument("--fit", action="store_true", help="search speed, delay and width on a grid")
    ap.add_argument("--model", nargs=4, type=float, metavar=("SPEED", "REACH", "DELAY", "WIDTH"),
                    help="figures to judge besides the server's")
    ap.add_argument("--list", action="store_true", help="one line per shot")
    args = ap.parse_args()
    pairs, reach, params = [], [], {}
    for g in args.games:
        params, s, r = pairs_of(g, args.keeper)
        pairs += s
        reach += r
    decay = float(params.get("ball_decay", 0.94))
    shots = [s for s in pairs if s["shot"]]
    on = [s for s in shots if s["on_target"]]
    print("%d games; shots followed to an end %d, stopped %d; on target %d, stopped %d; "
          "other kicks past him or stopped %d, stopped %d"
          % (len(args.games), len(shots), sum(s["outcome"] == "stopped" for s in shots), len(on),
             sum(s["outcome"] == "stopped" for s in on), len(pairs) - len(shots),
             sum(s["outcome"] == "stopped" for s in pairs if not s["shot"])))
    if args.list:
        for s in shots:
            print("  %s %5d %s %-7s speed %.2f path %4.1f along %5.1f off %4.1f from %4.1f m %2.0f deg%s"
                  % (s["game"], s["cycle"], s["side"], s["outcome"], s["speed"], s["length"], s["along"],
                     s["off"], s["distance"], s["angle"], "" if s["on_target"] else " (wide)"))
    share_table(on)

    print("reach: the ball's distance from the goalie at his touches of a moving ball (10 / 50 / 90 %, 99 %, max)")
    for kind in ("catch", "kick", "tackle"):
        d = sorted(x for k, x in reach if k == kind)
        if d:
            print("  %-6s %4d: %s, %.2f, %.2f" % (kind, len(d), quantiles(d), d[int(0.99 * (len(d) - 1))], d[-1]))

    player_decay = float(params.get("player_decay", 0.4))
    kickable = float(params.get("kickable_margin", 0.7)) + float(params.get("player_size", 0.3)) + float(
        params.get("ball_size", 0.085))
    catchable = math.hypot(float(params.get("catchable_area_l", 1.2)), float(params.get("catchable_area_w", 1)) / 2)
    server = (float(params.get("player_speed_max", 1.05)), max(kickable, catchable),
              1 + player_decay / (1 - player_decay), 1.0)
    motion([s for s in pairs if s["outcome"] == "stopped"] + [s for s in on if s["outcome"] == "past"])

    models = [("server's figures", server)]
    if args.model:
        models.append(("given figures", tuple(args.model)))
    print("log-likelihood of the outcomes (speed m/cycle, reach m, delay cycles, width cycles):")
    for name, fig in models:
        print("  %-16s %.2f %.2f %.2f %.2f: on-target shots %.1f (%d), all shots %.1f (%d), all kicks %.1f (%d)"
              % ((name,) + fig + (log_likelihood(on, *fig, decay), len(on), log_likelihood(shots, *fig, decay),
                                  len(shots), log_likelihood(pairs, *fig, decay), len(pairs))))
    if args.fit:
        for name, sample in (("on-target shots", on), ("all kicks", pairs)):
            best = None
            for top in (0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.05):
                for delay in (0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 5):
                    for width in (0.5, 0.75, 1, 1.5, 2, 3):
                        ll = log_likelihood(sample, top, server[1], delay, width, decay)
                        if best is None or ll > best[0]:
                            best = (ll, top, delay, width)
            if best:
                print("  best on the grid for the %s, reach %.2f: speed %.2f, delay %.1f, width %.2f: %.1f"
                      % (name, server[1], best[1], best[2], best[3], best[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
