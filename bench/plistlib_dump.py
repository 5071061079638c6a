#!/usr/bin/env python3
"""Times plistlib.dumps of a configuration file: loads it once, then prints
the best of RUNS serialisations in seconds and the size of the output."""
import plistlib
import sys
import time


def main():
    path, runs = sys.argv[1], int(sys.argv[2])
    with open(path, 'rb') as f:
        document = plistlib.load(f)
    best = float('inf')
    size = 0
    for _ in range(runs):
        start = time.perf_counter()
        # Keys in file order, as the editor writes them.
        out = plistlib.dumps(document, sort_keys=False)
        best = min(best, time.perf_counter() - start)
        size = len(out)
    print(f'{best:.6f} {size}')


if __name__ == '__main__':
    main()
