#!/usr/bin/env python3
"""Start-up of the Windows boltlen under Wine, beside a bare Qt window and a bare window with
one Japanese label, the Windows builds of the same three programs as startup_on_x.py.

Usage: bench/startup/startup_under_wine.py BUILD_WINDOWS_DIR [--rounds N] [--warmup N]

Give it a Windows build tree configured with -DBOLTLEN_BENCH=ON and the targets
startup_probe, bare_window and bare_text_window built. Starts its own Xvfb with openbox on it
(without a window manager, Wine waits two seconds for every window it hides at exit, which
would swamp the figures) and keeps one wineserver running for the whole run, as a Windows
desktop keeps its session, in the project's Wine prefix (scripts/windows/wine-run). Each
program ends once every window it shows has drawn its first frame; as the Windows clock is not
the one this script reads, each run is timed as a whole process, from launch to exit. The three run in interleaved rounds, each round in a turned
order, so that a slow spell of the shared machine falls on all three alike.

Prints the medians of the per-round ratios, boltlen against each bare program, with their
spread, and the absolute medians.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

PROGRAMS = [
    ("boltlen", "startup_probe.exe"),
    ("bare", "bare_window.exe"),
    ("text", "bare_text_window.exe"),
]
HERE = os.path.dirname(os.path.realpath(__file__))
sys.path.insert(0, HERE)
from startup_on_x import interleaved_rounds, spread, start_x  # noqa: E402  the same display and figures

WINE_RUN = os.path.join(HERE, "..", "..", "scripts", "windows", "wine-run")


def run_once(program, env):
    started = time.monotonic()
    result = subprocess.run([WINE_RUN, program], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    elapsed = (time.monotonic() - started) * 1000
    if result.returncode != 0:
        sys.exit(f"startup_under_wine: {os.path.basename(program)} exited with "
                 f"{result.returncode}")
    if b"frame " not in result.stdout:
        sys.exit(f"startup_under_wine: {os.path.basename(program)} reported no frames")
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--warmup", type=int, default=2)
    options = parser.parse_args()

    programs = []
    for name, target in PROGRAMS:
        path = os.path.realpath(os.path.join(options.build_dir, "bin", target))
        if not os.path.isfile(path):
            sys.exit(f"startup_under_wine: {path} is not built")
        programs.append((name, path))

    display, xvfb, wm = start_x(True)
    env = dict(os.environ, DISPLAY=display, FIRST_FRAME_TIMES="1")
    # One wineserver for the whole run; the first program starts it.
    prefix = env.get("BOLTLEN_WINEPREFIX") or os.path.join(
        env.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "boltlen", "wine-prefix")
    env["WINEPREFIX"] = prefix
    server = None
    try:
        subprocess.run([WINE_RUN, "cmd", "/c", "exit"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        server = subprocess.Popen(["wineserver", "-p", "-f"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        results = interleaved_rounds(programs, run_once, env, options.rounds, options.warmup)
    finally:
        subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL)
        if server:
            server.wait()
        wm.terminate()
        wm.wait()
        xvfb.terminate()
        xvfb.wait()

    print(f"{options.rounds} interleaved rounds under Wine on Xvfb {display} with openbox,"
          " launch to exit\n")
    labels = {"boltlen": "boltlen, both windows", "bare": "bare window",
              "text": "bare window, one label"}
    for name, _ in programs:
        print(f"{labels[name]:26} median {statistics.median(results[name]):7.1f} ms")
    print("\nper-round ratios, boltlen against (median, spread):")
    for other in ("text", "bare"):
        ratios = [b / o for b, o in zip(results["boltlen"], results[other])]
        print(f"  {labels[other]:24} {spread(ratios)}")


if __name__ == "__main__":
    main()
