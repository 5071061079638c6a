#!/usr/bin/env python3
"""Times Python's plistlib loading a configuration file.

usage: plistlib_load.py FILE [REPEATS]
Reads the file once, then parses its bytes REPEATS times (default 5) and
prints the best time as "plistlib_ms <milliseconds> rooms <count>".
"""
import plistlib
import sys
import time


def main():
    path = sys.argv[1]
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with open(path, 'rb') as f:
        data = f.read()
    best = None
    rooms = 0
    for _ in range(repeats):
        start = time.perf_counter()
        top = plistlib.loads(data)
        elapsed = time.perf_counter() - start
        rooms = len(top) - 1
        best = elapsed if best is None else min(best, elapsed)
    print(f"plistlib_ms {best * 1000:.1f} rooms {rooms}")


if __name__ == '__main__':
    main()
