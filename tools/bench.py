#!/usr/bin/env python3
"""Measures a Linux Torvik program from the outside: bench.py PROGRAM. Needs valgrind."""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
POSITIONS = {
    "start position": START,
    "middlegame": "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "rook ending": "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
}
TABLE_MB = 256
RUNS = 5


def run(command, commands=""):
    """Returns the output, the seconds taken and the peak memory in MB."""
    Path("input").write_text(commands)
    with open("input") as stdin, open("output", "w") as stdout:
        started = time.perf_counter()
        process = subprocess.Popen(command, stdin=stdin, stdout=stdout, stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(process.pid, 0)
        seconds = time.perf_counter() - started
    output = Path("output").read_text()
    if status != 0:
        sys.exit(f"{command} failed:\n{output}")
    return output, seconds, usage.ru_maxrss / 1024


def search(fen, polls):
    """Each poll takes one line of input, so the search stops at the same node every time."""
    return f"uci\nposition fen {fen}\ngo infinite\n" + "\n" * (polls - 1) + "stop\n"


def last_progress(output):
    """Returns the nodes and the nodes per second of the last progress line."""
    nodes, nps = re.findall(r"^info depth .* nodes (\d+) nps (\d+)", output, re.M)[-1]
    return int(nodes), int(nps)


def leaves(output, depth):
    return int(re.search(rf"^ {depth} +(\d+)", output, re.M)[1])


def instructions(command, commands=""):
    callgrind = ["valgrind", "--tool=callgrind", "--callgrind-out-file=profile"]
    output = run(callgrind + command, commands)[0]
    return int(re.search(r"Collected : (\d+)", output)[1]), output


def main(program):
    peak = 0
    for name, fen in POSITIONS.items():
        runs = [run([program], search(fen, 128)) for _ in range(RUNS)]
        nodes = last_progress(runs[0][0])[0]
        nps = statistics.median(last_progress(output)[1] for output, _, _ in runs)
        peak = max(peak, *(memory for _, _, memory in runs))
        print(f"search, {name}: {nps / 1e6:.2f} million nodes per second ({nodes} nodes)")

    idle_seconds = statistics.median(run([program], "uci\n")[1] for _ in range(RUNS))
    runs = [run([program, "perft", "6", START]) for _ in range(RUNS)]
    seconds = statistics.median(seconds for _, seconds, _ in runs) - idle_seconds
    print(f"perft 6: {leaves(runs[0][0], 6) / seconds / 1e6:.0f} million leaves per second")

    start_up = instructions([program], "uci\n")[0]
    total, output = instructions([program], search(START, 14))
    nodes = last_progress(output)[0]
    print(f"search, start position: {(total - start_up) / nodes:.0f} instructions per node "
          f"({nodes} nodes)")
    total, output = instructions([program, "perft", "5", START])
    print(f"perft 5: {(total - start_up) / leaves(output, 5):.1f} instructions per leaf")

    print(f"peak memory: the {TABLE_MB} MB table plus {peak - TABLE_MB:.1f} MB")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program_path = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        os.chdir(folder)
        main(program_path)
