#!/usr/bin/env python3
"""Compiles every file of a configured build tree once, as its build would,
and keeps no object: for a compiler's warnings alone (./test.sh --compile-only).
Runs the commands of BUILD_DIR/compile_commands.json JOBS at a time, prints the
output of any that fails or warns, and exits non-zero if one failed.
Usage: scripts/compile-all.py BUILD_DIR JOBS"""
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def main():
    build_dir, jobs = sys.argv[1], int(sys.argv[2])
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    commands = []
    for entry in entries:
        args = shlex.split(entry["command"])
        # The precompiled headers are built by the build tree itself, before.
        if "c++-header" in args:
            continue
        out = args.index("-o")
        args[out + 1] = os.devnull
        commands.append((entry["file"], entry["directory"], args))

    def run(item):
        source, directory, args = item
        done = subprocess.run(args, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return source, done.returncode, done.stdout

    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for index, (source, code, output) in enumerate(pool.map(run, commands), 1):
            print(f"[{index}/{len(commands)}] {os.path.relpath(source)}", flush=True)
            if output:
                print(output, end="", flush=True)
            if code != 0:
                failed += 1
    if failed:
        print(f"compile-all: {failed} of {len(commands)} files failed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
