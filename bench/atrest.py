#!/usr/bin/env python3
"""What each game costs when nobody plays.

Starts each real program as a new player would meet it: under its own Xvfb
(or Qt's offscreen platform with --offscreen), silent SDL audio, a fresh
home and settings folder. It waits until the program reports its first
painted frame, lets it settle, then reads the program's own CPU time
(utime + stime of /proc/<pid>/stat, all threads) over the measuring window,
so other work on the machine does not change the figure; beside it the
exact figure from the scheduler's run times (/proc/<pid>/task/*/schedstat),
as the tick-sampled one moves in steps of 0.05 % over 20 s. Prints, per game
and run: time to first painted frame, CPU % of one core at rest, resident
memory (VmRSS) at the end.

Each program is measured in the states a player leaves it in (one program
run goes through them in turn, each measured for the whole window):

  start   the start screen, as the program opens
  table   the table once the start screen is clicked away (dealora's pay
          hint runs, gridora's credit blinks)
  round   the table after one round played with the mouse, waiting for
          the next deal

The clicks are real pointer events sent to the program's window on its own
Xvfb by xdotool (scripts/install-deps.sh installs it), at the places of the
table's buttons mapped to the window the way the view scales the 800 x 600
table. With --offscreen, or without xdotool, only the start screen is
measured.

Then every other state a player waits in, reached by <game>_waits (the
same table built as main.cpp builds it, cards dealt by a script, every step
a player's press through the view or in a window): the double-up offers and
each additional game waiting for its choice, the top of each ladder with its
music, the Jack Pot count-up and its pick, find-the-joker's pick, the picture
show and each window of the menu (options, run log, totals, the run's
history, about, help). The walk prints "state NAME" when a state shows and
waits for a line before its next step.

For each state: the game's CPU, the X server's CPU (its own scheduler run
times, also exact), the game's wake-ups a second (voluntary context
switches of all its threads: each is a sleep the thread was woken from),
its resident memory and the machine's load average over the last minute
(other work slows the game a little but does not add to its own CPU time;
repeat a state measured under a high load). The first frame is given in
wall time and in the game's own CPU time up to it. With --look a picture
of the screen is kept for each state.

These are figures to watch, not a test: nothing here fails on a number.

  bench/atrest.py [--bin build/bin] [--seconds 20] [--runs 1] [--offscreen]
                  [--states start,table,round] [--waits STATE,...|all|none]
                  [--look FOLDER] [game ...]
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """utime + stime of the whole process (all its threads), in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        text = f.read()
    # The command name may hold spaces: fields start after the last ')'.
    fields = text[text.rindex(")") + 2:].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


# The name of each thread seen, by thread id.
names = {}


def thread_stats(pid):
    """Per thread id: (time on a CPU in ns from the scheduler's own count in
    /proc/<pid>/task/*/schedstat, exact, not sampled by the tick; voluntary
    context switches). None when the kernel does not keep them."""
    stats = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                ran = int(f.read().split()[0])
            switches = 0
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        switches = int(line.split()[1])
            stats[tid] = (ran, switches)
            try:
                with open(f"/proc/{pid}/task/{tid}/comm") as f:
                    names[tid] = f.read().strip()
            except OSError:
                pass
        except (OSError, ValueError, IndexError):
            pass
    return stats or None


def run_nanoseconds(pid):
    """Time on a CPU of the whole process so far, in ns (None without schedstat)."""
    stats = thread_stats(pid)
    return sum(ran for ran, _ in stats.values()) if stats else None


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


class Display:
    """A private Xvfb server, or nothing with the offscreen platform."""

    def __init__(self, offscreen):
        self.offscreen = offscreen
        self.proc = None
        self.name = None

    def __enter__(self):
        if self.offscreen:
            return self
        if not shutil.which("Xvfb"):
            sys.exit("Xvfb is missing: install xvfb or use --offscreen")
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            sys.exit("Xvfb did not start")
        self.name = ":" + number
        return self

    def __exit__(self, *exc):
        if self.proc:
            self.proc.terminate()
            self.proc.wait()

    def server_pid(self):
        return self.proc.pid if self.proc else None

    def environment(self):
        if self.offscreen:
            return {"QT_QPA_PLATFORM": "offscreen"}
        return {"QT_QPA_PLATFORM": "xcb", "DISPLAY": self.name}


class Lines:
    """The program's standard output, line by line, with a time limit."""

    def __init__(self, proc):
        self.fd = proc.stdout.fileno()
        self.buffer = b""

    def next(self, timeout):
        """The next line, or None at the end of the output or the time limit."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self.fd], [], [], left)
            if not ready:
                return None
            chunk = os.read(self.fd, 4096)
            if not chunk:
                return None
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode(errors="replace").strip()

    def until(self, prefix, timeout):
        """The first line starting with prefix (None if none came in time)."""
        deadline = time.monotonic() + timeout
        while True:
            line = self.next(max(0.0, deadline - time.monotonic()))
            if line is None:
                return None
            if line.startswith(prefix):
                return line


def first_frame(lines, started):
    """Waits for the program's first frame: (wall ms, the program's own CPU
    ms up to it when it says), or None."""
    line = lines.until("first-frame", 30)
    if line is None:
        return None
    wall = (time.monotonic() - started) * 1000
    parts = line.split()
    cpu = float(parts[1]) if len(parts) > 1 else None
    return wall, cpu


# Table places (800 x 600 scene coordinates) each state's clicks go to, in
# order, with the time the game needs after each click. The start screens
# cover the whole table: a click anywhere takes them away.
PLAY_AREA = (800.0, 600.0)
STEPS = {
    "dealora": {
        "table": [((400, 300), 1.0)],                     # the splash
        "round": [((726, 560), 0.8),                      # pay: credit
                  ((560, 560), 6.0),                      # Deal: the deal
                  ((560, 560), 8.0)],                     # Draw: the draw
    },
    "gridora": {
        "table": [((400, 300), 1.0)],                     # the start screen
        "round": [((638, 568), 0.8),                      # Credit +100
                  ((699, 568), 0.8),                      # Bet +
                  ((76, 310), 5.0),                       # the deck: the deal
                  ((76, 310), 8.0),                       # the deck: the draw
                  ((108, 390), 4.0)],                     # Take, when it won
    },
}
# Where the pointer waits while measuring: the letterbox or the table's
# top left corner, over nothing that reacts to it.
REST_POINT = (1, 1)


class Pointer:
    """Real pointer events for the program's window (xdotool, XTEST)."""

    def __init__(self, display, pid):
        self.env = dict(os.environ)
        self.env["DISPLAY"] = display.name
        self.pid = pid
        self.window = None

    def run(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=20)

    def find_window(self):
        found = self.run("search", "--sync", "--onlyvisible", "--pid", str(self.pid))
        ids = found.stdout.split()
        if not ids:
            return False
        # The largest shown window is the game's (tooltips and helpers are small).
        best = None
        for wid in ids:
            geometry = self.geometry(wid)
            if geometry and (best is None or geometry[2] * geometry[3] > best[1][2] * best[1][3]):
                best = (wid, geometry)
        if best is None:
            return False
        self.window = best[0]
        return True

    def geometry(self, wid):
        out = self.run("getwindowgeometry", "--shell", wid).stdout
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        try:
            return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        except (KeyError, ValueError):
            return None

    def screen_point(self, scene_point):
        """The screen pixel of a table point: the view scales the table to
        fit its window with the aspect kept and centres it."""
        x, y, w, h = self.geometry(self.window)
        scale = min(w / PLAY_AREA[0], h / PLAY_AREA[1])
        dx = (w - PLAY_AREA[0] * scale) / 2
        dy = (h - PLAY_AREA[1] * scale) / 2
        return round(x + dx + scene_point[0] * scale), round(y + dy + scene_point[1] * scale)

    def click(self, scene_point):
        sx, sy = self.screen_point(scene_point)
        self.run("mousemove", "--sync", str(sx), str(sy))
        time.sleep(0.15)
        self.run("click", "1")

    def rest(self):
        x, y, _, _ = self.geometry(self.window)
        self.run("mousemove", "--sync", str(x + REST_POINT[0]), str(y + REST_POINT[1]))


def measure_window(pid, seconds, server_pid=None):
    """What the program (and the X server) did over the window: CPU % of one
    core from utime+stime (tick-sampled) and, exact, from the scheduler's run
    times (threads that ended inside the window are not counted there);
    the wake-ups a second of all the program's threads; VmRSS at the end."""
    cpu_before = cpu_seconds(pid)
    threads_before = thread_stats(pid) or {}
    server_before = run_nanoseconds(server_pid) if server_pid else None
    wall_before = time.monotonic()
    time.sleep(seconds)
    cpu_after = cpu_seconds(pid)
    threads_after = thread_stats(pid) or {}
    server_after = run_nanoseconds(server_pid) if server_pid else None
    wall = time.monotonic() - wall_before
    result = {"ticks": 100.0 * (cpu_after - cpu_before) / wall, "exact": None, "server": None, "wakeups": None,
              "rss": resident_mb(pid), "load": os.getloadavg()[0]}
    if threads_after:
        ran = sum(ns - threads_before.get(tid, (0, 0))[0] for tid, (ns, _) in threads_after.items())
        woke = sum(sw - threads_before.get(tid, (0, 0))[1] for tid, (_, sw) in threads_after.items())
        result["exact"] = 100.0 * ran / 1e9 / wall
        result["wakeups"] = woke / wall
        per_thread = []
        for tid, (ns, sw) in threads_after.items():
            ns0, sw0 = threads_before.get(tid, (0, 0))
            per_thread.append((names.get(tid, tid), 100.0 * (ns - ns0) / 1e9 / wall, (sw - sw0) / wall))
        result["threads"] = sorted(per_thread, key=lambda t: -t[1])
    if server_before is not None and server_after is not None:
        result["server"] = 100.0 * (server_after - server_before) / 1e9 / wall
    return result


def picture(display, folder, name):
    """A picture of the whole screen (ImageMagick's import), to check that
    the clicks did what they should."""
    if not folder or display.offscreen:
        return
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ)
    env["DISPLAY"] = display.name
    subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")], env=env,
                   capture_output=True, timeout=30)


def game_environment(display, home):
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ)
    env.update(display.environment())
    env.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_RUNTIME_DIR": runtime,
        "SDL_AUDIODRIVER": "dummy",
        "CARDGAMES_REPORT_FIRST_FRAME": "1",
    })
    return env


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def measure(binary, game, display, seconds, settle, states, look=None, run=1):
    """First frame (wall ms, CPU ms), then (state, figures) per state reached."""
    with tempfile.TemporaryDirectory(prefix="atrest-") as home:
        env = game_environment(display, home)
        started = time.monotonic()
        # The games look for temp.mid in the working folder: run beside it.
        proc = subprocess.Popen([binary], cwd=os.path.dirname(binary), env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        results = []
        try:
            frame = first_frame(Lines(proc), started)
            if frame is None:
                return None, results
            time.sleep(settle)
            pointer = None
            for state in states:
                if state != "start":
                    if pointer is None:
                        pointer = Pointer(display, proc.pid)
                        if not pointer.find_window():
                            results.append((state, None))
                            break
                    for point, wait in STEPS[game][state]:
                        pointer.click(point)
                        time.sleep(wait)
                    pointer.rest()
                    time.sleep(settle)
                if proc.poll() is not None:
                    break
                figures = measure_window(proc.pid, seconds, display.server_pid())
                picture(display, look, f"{game}-{run}-{state}")
                results.append((state, figures))
        finally:
            stop(proc)
        return frame, results


def measure_walk(binary, game, display, seconds, wanted, look=None, run=1):
    """The waiting states of <game>_waits in its order: (state, figures), or
    (state, None) for one the walk did not reach. wanted: the names to
    measure (None: all); the others are passed through."""
    with tempfile.TemporaryDirectory(prefix="atrest-") as home:
        env = game_environment(display, home)
        started = time.monotonic()
        proc = subprocess.Popen([binary], cwd=os.path.dirname(binary), env=env, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        results = []
        try:
            lines = Lines(proc)
            if first_frame(lines, started) is None:
                return results
            while True:
                line = lines.next(300)
                if line is None or line == "done":
                    break
                if line.startswith("missed "):
                    results.append((line.split(None, 1)[1], None))
                    continue
                if not line.startswith("state "):
                    continue
                state = line.split(None, 1)[1]
                if wanted is None or state in wanted:
                    figures = measure_window(proc.pid, seconds, display.server_pid())
                    picture(display, look, f"{game}-{run}-{state}")
                    results.append((state, figures))
                proc.stdin.write(b"next\n")
                proc.stdin.flush()
        except (BrokenPipeError, OSError):
            pass
        finally:
            stop(proc)
        return results


def thread_rows(figures, shown):
    """The busiest threads of a state, one line each."""
    if not shown or not figures or not figures.get("threads"):
        return ""
    lines = [f"{'':>31} thread {name:16} {cpu:7.3f} % {wakes:7.1f} wakes/s"
             for name, cpu, wakes in figures["threads"][:shown] if cpu > 0.001 or wakes > 0.05]
    return "".join("\n" + line for line in lines)


def row(game, run, frame, state, figures):
    def pct(value):
        return f"{value:7.3f} %" if value is not None else f"{'-':>9}"
    if figures is None:
        return f"{game:8} {run:>3} {frame:>16} {state:>14}  not reached"
    wakeups = f"{figures['wakeups']:7.1f}" if figures["wakeups"] is not None else f"{'-':>7}"
    return (f"{game:8} {run:>3} {frame:>16} {state:>14} {figures['ticks']:7.2f} % {pct(figures['exact'])} "
            f"{pct(figures['server'])} {wakeups} {figures['rss']:6.1f} MB {figures['load']:5.2f}")


WALK_STATES = {
    "dealora": ["table", "red-black", "big-small", "big-small-pick", "roulette", "ladder-top", "jackpot-count",
                "jackpot-pick", "options", "log", "totals", "history", "about", "help", "after"],
    "gridora": ["table", "offer", "coin", "picture", "pyramid-top", "card-pick", "joker-pick", "options", "totals",
                "history", "about", "help", "after"],
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("games", nargs="*", default=["dealora", "gridora"])
    parser.add_argument("--bin", default=os.path.join(here, "..", "build", "bin"))
    parser.add_argument("--seconds", type=float, default=20.0, help="measuring window, per state")
    parser.add_argument("--settle", type=float, default=1.0, help="wait after the first frame and each state's clicks")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--offscreen", action="store_true", help="Qt offscreen platform instead of Xvfb")
    parser.add_argument("--states", default="start,table,round",
                        help="comma-separated, in order: start, table, round (empty: none)")
    parser.add_argument("--waits", default="all",
                        help="the waiting states of <game>_waits to measure: all, none, or names separated by commas "
                             f"(dealora: {','.join(WALK_STATES['dealora'])}; "
                             f"gridora: {','.join(WALK_STATES['gridora'])})")
    parser.add_argument("--threads", type=int, default=0, metavar="N",
                        help="also the N busiest threads of each state, with their wake-ups")
    parser.add_argument("--look", metavar="FOLDER",
                        help="save a picture of the screen in each state (needs ImageMagick's import)")
    args = parser.parse_args()

    states = [s for s in args.states.split(",") if s]
    unknown = [s for s in states if s not in ("start", "table", "round")]
    if unknown:
        parser.error(f"unknown state {unknown[0]}")
    note = ""
    if any(s != "start" for s in states) and (args.offscreen or not shutil.which("xdotool")):
        note = " (no pointer: " + ("offscreen" if args.offscreen else "xdotool is missing") + ", start screen only)"
        states = [s for s in states if s == "start"]
    wanted = None if args.waits == "all" else set(s for s in args.waits.split(",") if s and s != "none")

    platform = "offscreen" if args.offscreen else "Xvfb 1280x800x24"
    print(f"{args.seconds:g} s per state (+{args.settle:g} s settling), {platform}, SDL_AUDIODRIVER=dummy, fresh HOME; "
          f"CPU % of one core from the program's own utime+stime (resolution {1000 / CLOCK_TICKS:g} ms) and, exact, "
          f"from the scheduler's run times, for the game and the X server; wake-ups a second of the game's threads; "
          f"load: the machine's load average over the last minute{note}")
    print(f"{'game':8} {'run':>3} {'first frame':>16} {'state':>14} {'CPU':>9} {'exact':>9} {'X server':>9} "
          f"{'wakes/s':>7} {'VmRSS':>9} {'load':>5}")
    missing = False
    for game in args.games:
        binary = os.path.abspath(os.path.join(args.bin, game))
        if not os.access(binary, os.X_OK):
            print(f"{game:8} not built ({binary})")
            missing = True
            continue
        game_states = [s for s in states if s == "start" or game in STEPS]
        for run in range(1, args.runs + 1):
            if game_states:
                with Display(args.offscreen) as display:
                    frame, results = measure(binary, game, display, args.seconds, args.settle, game_states,
                                             args.look, run)
                if frame is None:
                    print(f"{game:8} {run:>3} no first frame reported within 30 s")
                else:
                    wall, cpu = frame
                    text = f"{wall:5.0f} ms" + (f" {cpu:4.0f} cpu" if cpu is not None else "")
                    for state, figures in results:
                        print(row(game, run, text, state, figures) + thread_rows(figures, args.threads), flush=True)
                        text = ""
                    reached = {r[0] for r in results}
                    for state in game_states:
                        if state not in reached:
                            print(row(game, run, "", state, None), flush=True)
            walker = os.path.abspath(os.path.join(args.bin, f"{game}_waits"))
            if wanted is not None and not wanted or args.offscreen:
                continue
            if not os.access(walker, os.X_OK):
                print(f"{game:8} {run:>3} waiting states: {game}_waits is not built")
                continue
            with Display(False) as display:
                results = measure_walk(walker, game, display, args.seconds, wanted, args.look, run)
            seen = set()
            for state, figures in results:
                seen.add(state)
                print(row(game, run, "walk", state, figures) + thread_rows(figures, args.threads), flush=True)
            for state in WALK_STATES.get(game, []):
                if state not in seen and (wanted is None or state in wanted):
                    print(row(game, run, "walk", state, None), flush=True)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
