#!/usr/bin/python3
"""The marginal cost per filter of the 100-filter table, tabelor side by side
with scipy's closed-form prototypes.

scipy: each design of the table (bench/hundred_filters.txt) as ellipap plus
numpy.poly of its zeros and poles (the polynomials P(s) and E(s)), and, as a
second figure, each design with its own family's prototype (ellipap for the
Cauer ones, cheb1ap, cheb2ap, buttap; ellipap where scipy has none), best of
several rounds over the whole table, divided by the number of filters.

tabelor: batch mode over the table (tabelor FILE, in a scratch folder, its
default parameters) against batch mode over an empty table: the difference of
the child's CPU time (user + system, median of several runs) divided by the
number of filters, so that start-up counts once; start-up is shown apart.

    /usr/bin/python3 bench/scipy_side_by_side.py [--tabelor build/release/bin/tabelor]
                                                 [--table bench/hundred_filters.txt] [--runs 15]

Needs Debian's python3-scipy and python3-numpy (apt-get install -y python3-scipy).
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

import numpy
import scipy
import scipy.signal as signal

from batch_run import batch_run

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def read_table(path):
    """(n, amax, amin, px, py) of every filter of a specification file."""
    with open(path, encoding='utf-8-sig') as f:
        lines = [line for line in f.read().splitlines()]
    count = int(lines[0].split()[0])
    filters = []
    for i in range(count):
        first, second = lines[2 + 2 * i].split(), lines[3 + 2 * i].split()
        filters.append((int(first[0]), float(first[1]), float(second[0]), int(first[2]), int(second[1])))
    return filters


def family(n, px, py):
    if px == n and py == n:
        return 'Butterworth'
    if py == n and px == n % 2:
        return 'Chebyshev'
    if px == n and py == n % 2:
        return 'inverse Chebyshev'
    if (n % 2 and (px, py) == (1, 1)) or (n % 2 == 0 and px in (0, 2) and py in (0, 2)):
        return 'Cauer'
    return 'other'


def elliptic(n, amax, amin, px, py):
    return signal.ellipap(n, amax, amin)


def own_family(n, amax, amin, px, py):
    kind = family(n, px, py)
    if kind == 'Butterworth':
        return signal.buttap(n)
    if kind == 'Chebyshev':
        return signal.cheb1ap(n, amax)
    if kind == 'inverse Chebyshev':
        return signal.cheb2ap(n, amin)
    return signal.ellipap(n, amax, amin)


def scipy_per_filter(filters, prototype, rounds):
    """Best time of one round over the table, per filter, in seconds."""
    best = float('inf')
    for _ in range(rounds):
        start = time.perf_counter()
        for spec in filters:
            z, p, k = prototype(*spec)
            numpy.poly(z)
            numpy.poly(p)
        best = min(best, time.perf_counter() - start)
    return best / len(filters)


def tabelor_run(program, table_text, folder):
    """CPU and wall seconds of one batch run of tabelor over a table."""
    ran = batch_run(program, table_text, folder)
    if ran.status != 0:
        sys.exit(f'{program} {os.path.join(folder, "table.txt")}: exit status {ran.status}')
    return ran.cpu, ran.wall


def tabelor_per_filter(program, table_path, count, runs):
    """Marginal CPU and wall seconds per filter, and the empty table's (start-up)."""
    with open(table_path, encoding='utf-8') as f:
        table = f.read()
    empty = '0 filtros\n n        Amax/min px/y fx/y\n'
    full_runs, empty_runs = [], []
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(runs):
            full_runs.append(tabelor_run(program, table, folder))
            empty_runs.append(tabelor_run(program, empty, folder))
    median = lambda runs, i: statistics.median(r[i] for r in runs)
    return ((median(full_runs, 0) - median(empty_runs, 0)) / count,
            (median(full_runs, 1) - median(empty_runs, 1)) / count,
            median(empty_runs, 0), median(empty_runs, 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--tabelor', default=os.path.join(ROOT, 'build/release/bin/tabelor'))
    parser.add_argument('--table', default=os.path.join(HERE, 'hundred_filters.txt'))
    parser.add_argument('--runs', type=int, default=15, help='rounds of scipy, runs of tabelor')
    args = parser.parse_args()

    filters = read_table(args.table)
    kinds = {}
    for n, amax, amin, px, py in filters:
        kinds[family(n, px, py)] = kinds.get(family(n, px, py), 0) + 1
    orders = sorted(f[0] for f in filters)
    print(f'{args.table}: {len(filters)} filters, orders {orders[0]}-{orders[-1]}: '
          + ', '.join(f'{count} {kind}' for kind, count in sorted(kinds.items())))

    us = 1e6
    every = scipy_per_filter(filters, elliptic, args.runs)
    own = scipy_per_filter(filters, own_family, args.runs)
    print(f'scipy {scipy.__version__}, numpy {numpy.__version__}, per filter (best of {args.runs} rounds):')
    print(f'  ellipap + numpy.poly on every design              {every * us:8.1f} µs')
    print(f'  its family\'s prototype + numpy.poly               {own * us:8.1f} µs')

    if not os.access(args.tabelor, os.X_OK):
        print(f'tabelor: {args.tabelor} not found (bash scripts/build.sh release)')
        return
    cpu, wall, start_cpu, start_wall = tabelor_per_filter(args.tabelor, args.table, len(filters), args.runs)
    print(f'tabelor ({args.tabelor}), batch mode, per filter beyond the empty table (median of {args.runs} runs):')
    print(f'  CPU {cpu * us:8.1f} µs, wall {wall * us:8.1f} µs; start-up (empty table) '
          f'CPU {start_cpu * 1e3:.2f} ms, wall {start_wall * 1e3:.2f} ms')
    print(f'ratio tabelor CPU / ellipap: {cpu / every:.2f}; tabelor CPU / its family\'s prototype: {cpu / own:.2f}')


if __name__ == '__main__':
    main()
