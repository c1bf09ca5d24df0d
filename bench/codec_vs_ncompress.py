#!/usr/bin/env python3
"""nlpack next to ncompress, whole process, on a map-like file, script-like text and random bytes.

Each program is run RUNS times per input and direction, the two taking turns so that both see the
same machine; the figure is the median CPU time (user + system) of the process. The inputs are
written by nl_make_bench_inputs into a temporary folder and removed afterwards. Both programs'
outputs are checked: compressed files must expand back to the input.

    bench/codec_vs_ncompress.py [--build build] [--runs 12]

Needs a build (cmake --build --preset default --target nlpack nl_make_bench_inputs) and the
ncompress package (scripts/setup installs it).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile


def cpu_seconds(argv, stdin_path=None, stdout_path=None, output=None):
    """Runs argv to completion and returns its CPU time (user + system) in seconds.

    The output of the previous run is removed first, outside the timed process: ncompress writes
    to a file this script opens, nlpack to a file it opens itself, and neither should pay for
    throwing away the last run's file."""
    for path in (stdout_path, output):
        if path and os.path.exists(path):
            os.remove(path)
    stdin = open(stdin_path, "rb") if stdin_path else subprocess.DEVNULL
    stdout = open(stdout_path, "wb") if stdout_path else subprocess.DEVNULL
    try:
        proc = subprocess.Popen(argv, stdin=stdin, stdout=stdout)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
    finally:
        if stdin_path:
            stdin.close()
        if stdout_path:
            stdout.close()
    # compress exits with 2 when the output is not smaller than the input (random bytes): the
    # file is still written with -c, so that is not a failure here.
    if proc.returncode not in (0, 2):
        sys.exit(f"codec_vs_ncompress: {' '.join(argv)} failed with status {proc.returncode}")
    return usage.ru_utime + usage.ru_stime


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="build folder (default: build)")
    parser.add_argument("--runs", type=int, default=12, help="runs per program (default: 12)")
    args = parser.parse_args()

    nlpack = os.path.join(args.build, "game", "nlpack")
    make_inputs = os.path.join(args.build, "bench", "data", "nl_make_bench_inputs")
    ncompress = shutil.which("compress")
    for path, what in ((nlpack, "nlpack"), (make_inputs, "nl_make_bench_inputs")):
        if not os.access(path, os.X_OK):
            sys.exit(f"codec_vs_ncompress: {what} not found at {path}; build it first")
    if ncompress is None:
        sys.exit("codec_vs_ncompress: 'compress' not found; run scripts/setup (package ncompress)")

    work = tempfile.mkdtemp(prefix="nl_codec_vs_ncompress_")
    try:
        subprocess.run([make_inputs, work], check=True)
        rows = []
        for name in ("map", "text", "random"):
            raw = os.path.join(work, name + ".bin")
            nl_packed, nc_packed = raw + ".nl", raw + ".Z"
            nl_back, nc_back = raw + ".nl.out", raw + ".Z.out"
            times = {key: [] for key in ("nl_c", "nc_c", "nl_e", "nc_e")}
            for _ in range(args.runs):
                times["nl_c"].append(
                    cpu_seconds([nlpack, "compress", raw, nl_packed], output=nl_packed))
                times["nc_c"].append(cpu_seconds([ncompress, "-c"], raw, nc_packed))
            for _ in range(args.runs):
                times["nl_e"].append(
                    cpu_seconds([nlpack, "expand", nl_packed, nl_back], output=nl_back))
                times["nc_e"].append(cpu_seconds([ncompress, "-dc"], nc_packed, nc_back))
            if not same_bytes(raw, nl_back) or not same_bytes(raw, nc_back):
                sys.exit(f"codec_vs_ncompress: {name} did not expand back to the input")
            med = {key: statistics.median(v) * 1000 for key, v in times.items()}
            rows.append((name, os.path.getsize(raw), os.path.getsize(nl_packed),
                         os.path.getsize(nc_packed), med))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print(f"median CPU ms of the whole process over {args.runs} runs each "
          f"(nlpack / ncompress = ratio)")
    print(f"{'input':<8}{'bytes':>9}{'nlpack':>9}{'ncompr.':>9}   "
          f"{'compress':^26}   {'expand':^26}")
    for name, size, nl_size, nc_size, m in rows:
        print(f"{name:<8}{size:>9}{nl_size:>9}{nc_size:>9}   "
              f"{m['nl_c']:7.2f} / {m['nc_c']:7.2f} = {m['nl_c'] / m['nc_c']:5.2f}   "
              f"{m['nl_e']:7.2f} / {m['nc_e']:7.2f} = {m['nl_e'] / m['nc_e']:5.2f}")


if __name__ == "__main__":
    main()
