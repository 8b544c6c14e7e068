#!/usr/bin/env python3
"""Start-up of boltlen on a real X server, beside a bare window and a bare window with one
Japanese label.

Usage: bench/startup/startup_on_x.py BUILD_DIR [--rounds N] [--warmup N] [--wm]
                                     [--baseline PROBE] [--display N]

Starts its own Xvfb (the display number it picks itself, -displayfd, or :N with --display), and openbox on it with
--wm. The X server keeps running between launches as a desktop's does (-noreset): left to
reset after each program's last connection closes, Xvfb would rebuild its keymap with xkbcomp
while the next program connects, and every launch would wait for it. Runs the three programs on the xcb platform in interleaved rounds, each round in a
turned order so that a slow spell of the shared machine falls on all three alike. Each run is
timed from launch until every window it shows is drawn: mapped (first exposed) and its first
frame painted and handed to the X server, as the program itself reports it on the system's
monotonic clock (bench/startup/first_frame.h). The peak RSS is the child's own, from wait4.

Prints the medians of the per-round ratios, boltlen against each bare program, with their
spread, and the absolute medians. Builds nothing: give it a Release build tree with the
targets startup_probe, bare_window and bare_text_window.

With --baseline, a startup_probe from an earlier build runs in the same rounds, and the ratio
of boltlen against it shows what a change bought on this noisy machine.

With --remembered-rows N, boltlen starts with its extension panel open (as `boltlen --extended`)
and its order list takes up a remembered list of N rows, written for the run into an application
data folder of its own. Goal: wall <= 1.5 x the window with the Japanese label.

Goals, against the window with the Japanese label: wall time <= 1.15 x, peak memory <= 1.3 x;
boltlen's own median <= 100 ms.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = [
    ("boltlen", "startup_probe"),
    ("bare", "bare_window"),
    ("text", "bare_text_window"),
]


def start_x(use_wm, number=None):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb"] + ([":" + number] if number else []) + ["-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.terminate()
        sys.exit("startup_on_x: Xvfb did not start")
    display = ":" + number
    wm = None
    if use_wm:
        wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Openbox takes the screen within a moment; windows mapped before it would go unframed.
        time.sleep(1.0)
    return display, xvfb, wm


def run_once(program, env):
    """Returns (ms until all windows drawn, {window: (mapped ms, drawn ms)}, peak RSS in kB)."""
    launched = time.monotonic_ns()
    child = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    output = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"startup_on_x: {os.path.basename(program)} exited with {child.returncode}")
    windows = {}
    for line in output.splitlines():
        fields = line.split()
        if len(fields) == 6 and fields[0] == "frame":
            windows[fields[1]] = ((int(fields[3]) - launched) / 1e6,
                                  (int(fields[5]) - launched) / 1e6)
    if not windows:
        sys.exit(f"startup_on_x: {os.path.basename(program)} reported no frames")
    return max(drawn for _, drawn in windows.values()), windows, usage.ru_maxrss


def write_remembered_list(data_dir, rows):
    """The order list as the program remembers it, of rows joints of every kind and size."""
    sizes = ["M4", "M5", "M6", "M8", "M10", "M12", "M16", "M20", "M24"]
    kinds = ["hex", "cap", "anchor", "tapped"]
    lines = ["size,kind,plate1,plate2,quantity"]
    for row in range(rows):
        lines.append(f"{sizes[row % len(sizes)]},{kinds[row % len(kinds)]},"
                     f"{5 + row % 40},{row % 3 * 6},{1 + row % 9}")
    folder = os.path.join(data_dir, "boltlen")
    os.makedirs(folder)
    with open(os.path.join(folder, "order-list.json"), "w", encoding="utf-8") as out:
        json.dump({"format": "boltlen order list", "version": 1, "saved_to": "",
                   "unsaved": False, "last_folder": "", "list": "\n".join(lines) + "\n"}, out)


def interleaved_rounds(programs, run, env, rounds, warmup):
    """Runs every program once a round, each round in a turned order, so that a slow spell of
    the shared machine falls on all alike; returns each program's results by name."""
    for _ in range(warmup):
        for _, path in programs:
            run(path, env)
    results = {name: [] for name, _ in programs}
    for round_number in range(rounds):
        turn = round_number % len(programs)
        for name, path in programs[turn:] + programs[:turn]:
            results[name].append(run(path, env))
    return results


def spread(values):
    quartiles = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return f"{quartiles[1]:.3f}  (quartiles {quartiles[0]:.3f}..{quartiles[2]:.3f}, " \
           f"range {min(values):.3f}..{max(values):.3f})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--warmup", type=int, default=3)
    parser.add_argument("--wm", action="store_true", help="run openbox on the X server")
    parser.add_argument("--baseline", help="a startup_probe from an earlier build to compare")
    parser.add_argument("--display", help="the display number for its Xvfb, instead of a free one")
    parser.add_argument("--remembered-rows", type=int,
                        help="start with the panel open and an order list of this many rows")
    options = parser.parse_args()

    programs = []
    for name, target in PROGRAMS:
        path = os.path.realpath(os.path.join(options.build_dir, "bench", "startup", target))
        if not os.access(path, os.X_OK):
            sys.exit(f"startup_on_x: {path} is not built")
        programs.append((name, path))
    if options.baseline:
        if not os.access(options.baseline, os.X_OK):
            sys.exit(f"startup_on_x: {options.baseline} is not a program")
        programs.append(("baseline", os.path.realpath(options.baseline)))

    display, xvfb, wm = start_x(options.wm, options.display)
    runtime_dir = tempfile.mkdtemp()
    data_dir = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", FIRST_FRAME_TIMES="1",
               XDG_RUNTIME_DIR=runtime_dir, QT_LOGGING_RULES="default.warning=false",
               XDG_DATA_HOME=data_dir)
    if options.remembered_rows is not None:
        env["STARTUP_PROBE_EXTENDED"] = "1"
        write_remembered_list(data_dir, options.remembered_rows)
    try:
        results = interleaved_rounds(programs, run_once, env, options.rounds, options.warmup)
    finally:
        for process in (wm, xvfb):
            if process:
                process.terminate()
                process.wait()
        os.rmdir(runtime_dir)
        shutil.rmtree(data_dir)

    print(f"{options.rounds} interleaved rounds on Xvfb {display}, xcb"
          f"{', openbox' if options.wm else ', no window manager'}\n")
    print(f"{'':26} {'median drawn':>12} {'peak RSS':>10}")
    labels = {"boltlen": "boltlen, both windows", "bare": "bare window",
              "text": "bare window, one label", "baseline": "boltlen, baseline"}
    for name, _ in programs:
        walls = [wall for wall, _, _ in results[name]]
        rss = [kb for _, _, kb in results[name]]
        print(f"{labels[name]:26} {statistics.median(walls):9.1f} ms "
              f"{statistics.median(rss) / 1024:7.1f} MB")
    windows = sorted({w for _, frames, _ in results["boltlen"] for w in frames},
                     key=lambda w: statistics.median(f[w][0] for _, f, _ in results["boltlen"]))
    for window in windows:
        mapped = statistics.median(f[window][0] for _, f, _ in results["boltlen"])
        drawn = statistics.median(f[window][1] for _, f, _ in results["boltlen"])
        print(f"  {window:24} mapped {mapped:6.1f} ms, drawn {drawn:6.1f} ms")

    print("\nper-round ratios, boltlen against (median, spread):")
    for other in [name for name in ("text", "bare", "baseline") if name in results]:
        walls = [b[0] / o[0] for b, o in zip(results["boltlen"], results[other])]
        rss = [b[2] / o[2] for b, o in zip(results["boltlen"], results[other])]
        print(f"  {labels[other]:24} wall {spread(walls)}")
        print(f"  {'':24} peak {spread(rss)}")
    wall_ratio = statistics.median(
        b[0] / t[0] for b, t in zip(results["boltlen"], results["text"]))
    rss_ratio = statistics.median(
        b[2] / t[2] for b, t in zip(results["boltlen"], results["text"]))
    own = statistics.median(wall for wall, _, _ in results["boltlen"])
    if options.remembered_rows is not None:
        print(f"\ngoal with the panel open and {options.remembered_rows} remembered rows: "
              f"wall {wall_ratio:.3f} (<= 1.5)")
    else:
        print(f"\ngoals: wall {wall_ratio:.3f} (<= 1.15), peak {rss_ratio:.3f} (<= 1.3), "
              f"boltlen {own:.1f} ms (<= 100)")


if __name__ == "__main__":
    main()
