#!/usr/bin/env python3
"""What each game costs when nobody plays.

Starts each real program as a new player would meet it: under its own Xvfb
(or Qt's offscreen platform with --offscreen), silent SDL audio, a fresh
home and settings folder. It waits until the program reports its first
painted frame, lets it settle, then reads the program's own CPU time
(utime + stime of /proc/<pid>/stat, all threads) over the measuring window,
so other work on the machine does not change the figure. Prints, per game
and run: time to first painted frame, CPU % of one core at rest, resident
memory (VmRSS) at the end.

These are figures to watch, not a test: nothing here fails on a number.

  bench/atrest.py [--bin build/bin] [--seconds 20] [--runs 1] [--offscreen]
                  [game ...]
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


def measure(binary, display, seconds, settle):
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
        try:
            if not wait_for_line(proc, "first-frame", 30):
                return None
            first_frame_ms = (time.monotonic() - started) * 1000
            time.sleep(settle)
            cpu_before = cpu_seconds(proc.pid)
            wall_before = time.monotonic()
            time.sleep(seconds)
            cpu_after = cpu_seconds(proc.pid)
            wall_after = time.monotonic()
            rss = resident_mb(proc.pid)
        finally:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        cpu_percent = 100.0 * (cpu_after - cpu_before) / (wall_after - wall_before)
        return first_frame_ms, cpu_percent, rss


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("games", nargs="*", default=["dealora", "gridora"])
    parser.add_argument("--bin", default=os.path.join(here, "..", "build", "bin"))
    parser.add_argument("--seconds", type=float, default=20.0, help="measuring window at rest")
    parser.add_argument("--settle", type=float, default=1.0, help="wait after the first frame")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--offscreen", action="store_true", help="Qt offscreen platform instead of Xvfb")
    args = parser.parse_args()

    platform = "offscreen" if args.offscreen else "Xvfb 1280x800x24"
    print(f"At rest: {args.seconds:g} s after the first frame (+{args.settle:g} s settling), {platform}, "
          f"SDL_AUDIODRIVER=dummy, fresh HOME; CPU from the program's own utime+stime "
          f"(resolution {1000 / CLOCK_TICKS:g} ms)")
    print(f"{'game':10} {'run':>3} {'first frame':>12} {'CPU at rest':>12} {'VmRSS':>9}")
    missing = False
    for game in args.games:
        binary = os.path.abspath(os.path.join(args.bin, game))
        if not os.access(binary, os.X_OK):
            print(f"{game:10} not built ({binary})")
            missing = True
            continue
        for run in range(1, args.runs + 1):
            with Display(args.offscreen) as display:
                result = measure(binary, display, args.seconds, args.settle)
            if result is None:
                print(f"{game:10} {run:>3} no first frame reported within 30 s")
                continue
            first_frame_ms, cpu_percent, rss = result
            print(f"{game:10} {run:>3} {first_frame_ms:9.0f} ms {cpu_percent:10.2f} % {rss:6.1f} MB", flush=True)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
