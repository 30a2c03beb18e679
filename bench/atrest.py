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

These are figures to watch, not a test: nothing here fails on a number.

  bench/atrest.py [--bin build/bin] [--seconds 20] [--runs 1] [--offscreen]
                  [--states start,table,round] [game ...]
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


def run_nanoseconds(pid):
    """Time on a CPU of the program's threads, in ns (the scheduler's own
    count in /proc/<pid>/task/*/schedstat: exact, not sampled by the tick),
    per thread id. None when the kernel does not keep it."""
    times = {}
    try:
        for tid in os.listdir(f"/proc/{pid}/task"):
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                    times[tid] = int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass
    except OSError:
        return None
    return times or None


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

    def environment(self):
        if self.offscreen:
            return {"QT_QPA_PLATFORM": "offscreen"}
        return {"QT_QPA_PLATFORM": "xcb", "DISPLAY": self.name}


def wait_for_line(proc, text, timeout):
    """True once the program printed a line holding text."""
    deadline = time.monotonic() + timeout
    buffer = b""
    fd = proc.stdout.fileno()
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            break
        chunk = os.read(fd, 4096)
        if not chunk:
            return False
        buffer += chunk
        if text.encode() in buffer:
            return True
    return False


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


def cpu_percent_over(pid, seconds):
    """CPU % of one core over the window: from utime+stime (tick-sampled),
    and from the scheduler's exact run times (threads that ended inside the
    window are not counted there; None without schedstat)."""
    cpu_before = cpu_seconds(pid)
    run_before = run_nanoseconds(pid)
    wall_before = time.monotonic()
    time.sleep(seconds)
    cpu_after = cpu_seconds(pid)
    run_after = run_nanoseconds(pid)
    wall_after = time.monotonic()
    wall = wall_after - wall_before
    exact = None
    if run_before is not None and run_after is not None:
        ran = sum(ns - run_before.get(tid, 0) for tid, ns in run_after.items())
        exact = 100.0 * ran / 1e9 / wall
    return 100.0 * (cpu_after - cpu_before) / wall, exact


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


def measure(binary, game, display, seconds, settle, states, look=None, run=1):
    """First frame (ms), then (state, CPU %, VmRSS MB) per state reached."""
    with tempfile.TemporaryDirectory(prefix="atrest-") as home:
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
        started = time.monotonic()
        # The games look for temp.mid in the working folder: run beside it.
        proc = subprocess.Popen([binary], cwd=os.path.dirname(binary), env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        results = []
        try:
            if not wait_for_line(proc, "first-frame", 30):
                return None, results
            first_frame_ms = (time.monotonic() - started) * 1000
            time.sleep(settle)
            pointer = None
            for state in states:
                if state != "start":
                    if pointer is None:
                        pointer = Pointer(display, proc.pid)
                        if not pointer.find_window():
                            results.append((state, None, None))
                            break
                    for point, wait in STEPS[game][state]:
                        pointer.click(point)
                        time.sleep(wait)
                    pointer.rest()
                    time.sleep(settle)
                if proc.poll() is not None:
                    break
                cpu = cpu_percent_over(proc.pid, seconds)
                picture(display, look, f"{game}-{run}-{state}")
                results.append((state, cpu, resident_mb(proc.pid)))
        finally:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        return first_frame_ms, results


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("games", nargs="*", default=["dealora", "gridora"])
    parser.add_argument("--bin", default=os.path.join(here, "..", "build", "bin"))
    parser.add_argument("--seconds", type=float, default=20.0, help="measuring window at rest, per state")
    parser.add_argument("--settle", type=float, default=1.0, help="wait after the first frame and each state's clicks")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--offscreen", action="store_true", help="Qt offscreen platform instead of Xvfb")
    parser.add_argument("--states", default="start,table,round",
                        help="comma-separated, in order: start, table, round")
    parser.add_argument("--look", metavar="FOLDER",
                        help="save a picture of the screen after each state (needs ImageMagick's import)")
    args = parser.parse_args()

    states = [s for s in args.states.split(",") if s]
    unknown = [s for s in states if s not in ("start", "table", "round")]
    if unknown:
        parser.error(f"unknown state {unknown[0]}")
    note = ""
    if any(s != "start" for s in states) and (args.offscreen or not shutil.which("xdotool")):
        note = " (no pointer: " + ("offscreen" if args.offscreen else "xdotool is missing") + ", start screen only)"
        states = [s for s in states if s == "start"]

    platform = "offscreen" if args.offscreen else "Xvfb 1280x800x24"
    print(f"At rest: {args.seconds:g} s per state after the first frame (+{args.settle:g} s settling), {platform}, "
          f"SDL_AUDIODRIVER=dummy, fresh HOME; CPU from the program's own utime+stime "
          f"(resolution {1000 / CLOCK_TICKS:g} ms) and, exact, from the scheduler's run times{note}")
    print(f"{'game':10} {'run':>3} {'first frame':>12} {'state':>6} {'CPU at rest':>12} {'exact':>9} {'VmRSS':>9}")
    missing = False
    for game in args.games:
        binary = os.path.abspath(os.path.join(args.bin, game))
        if not os.access(binary, os.X_OK):
            print(f"{game:10} not built ({binary})")
            missing = True
            continue
        game_states = [s for s in states if s == "start" or game in STEPS]
        for run in range(1, args.runs + 1):
            with Display(args.offscreen) as display:
                first_frame_ms, results = measure(binary, game, display, args.seconds, args.settle, game_states,
                                                   args.look, run)
            if first_frame_ms is None:
                print(f"{game:10} {run:>3} no first frame reported within 30 s")
                continue
            frame = f"{first_frame_ms:9.0f} ms"
            for state, cpu, rss in results:
                if cpu is None:
                    print(f"{game:10} {run:>3} {frame:>12} {state:>6}  no window found for the clicks", flush=True)
                else:
                    ticks, exact = cpu
                    exact_text = f"{exact:7.3f} %" if exact is not None else f"{'-':>9}"
                    print(f"{game:10} {run:>3} {frame:>12} {state:>6} {ticks:10.2f} % {exact_text} {rss:6.1f} MB",
                          flush=True)
                frame = ""
            reached = {r[0] for r in results}
            for state in game_states:
                if state not in reached:
                    print(f"{game:10} {run:>3} {'':>12} {state:>6}  not reached (the program ended)", flush=True)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
