#!/usr/bin/env python3
# scripts/bench_figures.py
# The game's speed figures, taken of one build or of several side by side: frames of the menu
# and of two levels in a window under Xvfb (1280x720, software rendering), the first frame after
# launch and the splash's hand-over to the menu, resident memory in the menu and in a level,
# headless start-up, the headless real-time factor with the autopilot driving, `levels verify`,
# and from the benchmark program a physics step, the headless real-time factor and the
# verifier's parking levels and race and chase levels in one process, and the save-file round
# trip (beside the platform's standard serializer under Mono when mono is installed). Each figure is the median
# of --runs runs; with several builds the runs take turns (run 1 of every build, then run 2 ...),
# so the machine's noise falls on all alike, and each figure is printed with the ratio LAST/FIRST.
#
# Frame times come from scripts/swap-clock.c, preloaded into the game: it notes when each frame
# reached the window, so any commit can be measured without options of its own.
#
# Usage: scripts/bench_figures.py [--runs N] [--cpus LIST] [--label NAME]... BUILD_DIR...
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREEN = "1280x720x24"
SPLASH_SECONDS = 4.0  # the splash holds this long before it loads the menu
GAME_SECONDS = 8.0  # wall time the game runs for the start-up and menu figures
LEVEL_SECONDS = 7.0  # wall time a level runs in the window
LEVEL_WARMUP = 2.0  # s after the level's first frame before its frames count
LEVELS = [("lot level 3", "AMU", 3), ("city level 3", "MODERN", 3)]
HEADLESS_LEVEL = ("MODERN", 3)  # the autopilot needs about 16 s of game time to win it
MICROSECONDS_PER = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
SHORT_DRIVE, LONG_DRIVE = 2.0, 14.0  # s of game time: the factor is their difference over time

# name, unit
FIGURES = [
    ("first frame after launch", "ms"),
    ("splash to menu hand-over frame", "ms"),
    ("menu frame", "ms"),
    ("resident memory in menu", "MB"),
] + [(f"{name} frame", "ms") for name, _, _ in LEVELS] + [
    ("resident memory in level", "MB"),
    ("headless start-up (play, 1 frame)", "ms"),
    ("headless real-time factor, autopilot", "x"),
    ("headless real-time factor, in process", "x"),
    ("levels verify", "s"),
    ("levels verify, parking levels in process", "s"),
    ("levels verify, race and chase levels in process", "s"),
    ("physics step", "us"),
    ("save round trip, ours", "us"),
    ("save round trip, standard serializer", "us"),
    ("save round trip, ours faster by", "x"),
]


class Display:
    """An Xvfb server of our own on a free display number."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


class Build:
    def __init__(self, folder, label, cpus, display, shim):
        self.folder = folder
        self.label = label
        self.game = os.path.join(folder, "carpark")
        self.bench = os.path.join(folder, "bench", "carpark_bench")
        self.interop = os.path.join(folder, "tests", "interop", "CarPark.exe")
        self.prefix = ["taskset", "-c", cpus] if cpus else []
        self.display = display
        self.shim = shim
        self.samples = {name: [] for name, _ in FIGURES}

    def note(self, name, value):
        if value is not None:
            self.samples[name].append(value)

    def median(self, name):
        values = self.samples[name]
        return statistics.median(values) if values else None


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return None


def windowed_run(build, args, seconds):
    """Runs the game in the window for `seconds` of wall time; returns the launch time, the
    frame times (s since the epoch) and the resident memory at the end."""
    data = tempfile.mkdtemp(prefix="carpark-bench-")
    clock = os.path.join(data, "swap-clock.txt")
    env = dict(os.environ, DISPLAY=build.display.name, LD_PRELOAD=build.shim,
               SWAP_CLOCK_FILE=clock)
    launched = time.time()
    game = subprocess.Popen(build.prefix + [build.game, "--data-dir", data] + args, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(seconds)
    memory = rss_mb(game.pid)
    if game.poll() is None:
        game.send_signal(signal.SIGKILL)
    game.wait()
    with open(clock) as f:
        frames = [float(line) for line in f if line.strip()]
    shutil.rmtree(data, ignore_errors=True)
    return launched, frames, memory


def frame_lengths_ms(frames, since, until=float("inf")):
    return [(b - a) * 1000.0 for a, b in zip(frames, frames[1:]) if since <= a and b <= until]


def measure_start_and_menu(build):
    launched, frames, memory = windowed_run(build, [], GAME_SECONDS)
    if len(frames) < 3:
        return
    build.note("first frame after launch", (frames[0] - launched) * 1000.0)
    # The only scene switch between 1 s after the first frame and the end is the splash's to
    # the menu, about SPLASH_SECONDS in: its longest frame is the hand-over.
    span = [(b - a, b) for a, b in zip(frames, frames[1:]) if a >= frames[0] + 1.0]
    if not span:
        return
    longest, menu_start = max(span)
    if menu_start < frames[0] + SPLASH_SECONDS - 1.0:
        return  # no frame stands out at the switch: the figures would be of the splash
    build.note("splash to menu hand-over frame", longest * 1000.0)
    menu = frame_lengths_ms(frames, menu_start + 1.0)
    if menu:
        build.note("menu frame", statistics.median(menu))
    build.note("resident memory in menu", memory)


def measure_level(build, name, mode, level):
    _, frames, memory = windowed_run(
        build, ["play", "--mode", mode, "--level", str(level)], LEVEL_SECONDS)
    if len(frames) < 3:
        return
    lengths = frame_lengths_ms(frames, frames[0] + LEVEL_WARMUP)
    if lengths:
        build.note(f"{name} frame", statistics.median(lengths))
    if (mode, level) == HEADLESS_LEVEL:
        build.note("resident memory in level", memory)


def timed(build, args):
    """Runs a headless command; returns its wall time in s and its standard output. The data
    folder is in memory where it can be, so the waits for the disk at each save, which vary
    from run to run far more than the frames, stay out of the figure."""
    memory = "/dev/shm" if os.path.isdir("/dev/shm") else None
    data = tempfile.mkdtemp(prefix="carpark-bench-", dir=memory)
    started = time.perf_counter()
    done = subprocess.run(build.prefix + [build.game, "--data-dir", data] + args,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    wall = time.perf_counter() - started
    shutil.rmtree(data, ignore_errors=True)
    return wall, done.stdout if done.returncode == 0 else None


def headless_drive(build, seconds):
    mode, level = HEADLESS_LEVEL
    wall, out = timed(build, ["play", "--headless", "--mode", mode, "--level", str(level),
                              "--autopilot", "--max-seconds", str(seconds)])
    return wall, json.loads(out.splitlines()[-1])["seconds"] if out else None


def measure_headless(build):
    wall, out = headless_drive(build, 0.02)
    build.note("headless start-up (play, 1 frame)", wall * 1000.0 if out is not None else None)
    # The same command twice, but for the game time driven: start-up, the end and its saves
    # cancel out, leaving the frames of the drive.
    short_wall, short_game = headless_drive(build, SHORT_DRIVE)
    long_wall, long_game = headless_drive(build, LONG_DRIVE)
    if short_game is not None and long_game is not None and long_wall > short_wall:
        build.note("headless real-time factor, autopilot",
                   (long_game - short_game) / (long_wall - short_wall))
    wall, out = timed(build, ["levels", "verify"])
    build.note("levels verify", wall if out is not None else None)


def benchmark_median(build, name, extra_env=None, counter="real_time", repetitions=5):
    done = subprocess.run(
        build.prefix + [build.bench, f"--benchmark_filter=^{name}$",
                        f"--benchmark_repetitions={repetitions}",
                        "--benchmark_report_aggregates_only=true",
                        "--benchmark_format=json", "--benchmark_time_unit=us"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
        env=dict(os.environ, **(extra_env or {})))
    if done.returncode != 0:
        return None
    for run in json.loads(done.stdout)["benchmarks"]:
        if run.get("aggregate_name") == "median":
            if counter != "real_time":
                return run.get(counter)
            # A benchmark's own unit wins over --benchmark_time_unit: bring it to us.
            return run["real_time"] * MICROSECONDS_PER[run.get("time_unit", "us")]
    return None


def measure_in_process(build):
    if not os.path.exists(build.bench):
        return
    build.note("physics step", benchmark_median(build, "BM_PhysicsStepCarOnLevel"))
    build.note("headless real-time factor, in process",
               benchmark_median(build, "BM_HeadlessPlayRealTimeFactor/manual_time",
                                counter="realtime_factor", repetitions=3))
    for figure, name in (("levels verify, parking levels in process", "BM_VerifyParkingLevels"),
                         ("levels verify, race and chase levels in process",
                          "BM_VerifyRaceAndChaseLevels")):
        us = benchmark_median(build, name + "/real_time", repetitions=3)
        build.note(figure, us / 1e6 if us is not None else None)
    with tempfile.NamedTemporaryFile(suffix=".Gd") as profile:
        ours = benchmark_median(build, "BM_ProfileRoundTrip",
                                {"CARPARK_BENCH_PROFILE_OUT": profile.name})
        build.note("save round trip, ours", ours)
        if not (shutil.which("mono") and os.path.exists(build.interop)):
            return
        done = subprocess.run(build.prefix + ["mono", build.interop, "bench", profile.name, "200"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if done.returncode != 0:
            return
        theirs = float(done.stdout.strip())
        build.note("save round trip, standard serializer", theirs)
        if ours:
            build.note("save round trip, ours faster by", theirs / ours)


def print_table(builds, runs, cpus):
    where = f"cores {cpus}" if cpus else f"all {os.cpu_count()} cores"
    print(f"medians of {runs} runs, {where}, Xvfb {SCREEN}")
    width = max(len(name) for name, _ in FIGURES) + 2
    columns = [max(12, len(b.label) + 2) for b in builds]
    ratio = f"{builds[-1].label}/{builds[0].label}"
    header = "".join(f"{b.label:>{c}}" for b, c in zip(builds, columns))
    if len(builds) > 1:
        header += f"{ratio:>{len(ratio) + 2}}"
    print(f"{'figure':<{width}}{'unit':<6}{header}")
    for name, unit in FIGURES:
        values = [b.median(name) for b in builds]
        line = f"{name:<{width}}{unit:<6}"
        line += "".join(f"{v:>{c}.2f}" if v is not None else f"{'n/a':>{c}}"
                        for v, c in zip(values, columns))
        if len(builds) > 1:
            first, last = values[0], values[-1]
            cell = f"{last / first:.2f}" if first and last is not None else "n/a"
            line += f"{cell:>{len(ratio) + 2}}"
        print(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("builds", nargs="+", help="build folders (carpark and bench/ in each)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cpus", default="", help="run every command under taskset -c LIST")
    parser.add_argument("--label", action="append", default=[], help="a name per build")
    options = parser.parse_args()
    # A stopped run still closes its display and removes its folders.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    work = tempfile.mkdtemp(prefix="carpark-bench-")
    shim = os.path.join(work, "swap-clock.so")
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", shim,
                    os.path.join(ROOT, "scripts", "swap-clock.c"), "-ldl"], check=True)
    display = Display()
    try:
        labels = options.label + [os.path.basename(os.path.normpath(b))
                                  for b in options.builds[len(options.label):]]
        builds = [Build(os.path.abspath(f), l, options.cpus, display, shim)
                  for f, l in zip(options.builds, labels)]
        for run in range(options.runs):
            print(f"run {run + 1} of {options.runs}", file=sys.stderr, flush=True)
            for build in builds:
                measure_start_and_menu(build)
                for name, mode, level in LEVELS:
                    measure_level(build, name, mode, level)
                measure_headless(build)
                measure_in_process(build)
        print_table(builds, options.runs, options.cpus)
    finally:
        display.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
