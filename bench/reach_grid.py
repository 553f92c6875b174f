#!/usr/bin/python3
"""The CPU time of tabelor over the 200-specification reach grid, one process each.

The grid: odd Cauer filters (one zero at the origin on each side, targets ±1
ending in −1) of orders 3, 5, ..., 21, Amax 0.1, 0.5, 1 and 3 dB, Amin 20, 40,
60, 80 and 100 dB: the specifications of tabelor_reach_bench's Cauer groups.
Each is written to a file of its own and computed by `tabelor FILE` (batch
mode, its default parameters) as a process of its own, so that start-up counts
once per specification as it does for a user who designs one filter at a time.
The figure is the children's CPU time (user + system), the median of several
passes over the whole grid; the CPU by order and the start-up (an empty table)
follow.

    /usr/bin/python3 bench/reach_grid.py [--tabelor build/release/bin/tabelor] [--runs 3]
                                         [--versus OTHER_TABELOR] [--check]

--versus times a second tabelor on the same grid in the same passes (the two
alternate, specification by specification), --check compares the table files
the two write byte for byte.
"""

import argparse
import os
import statistics
import sys
import tempfile

from batch_run import batch_run

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

ORDERS = range(3, 22, 2)
AMAXES = ('0.1', '0.5', '1.0', '3.0')
AMINS = ('20.0', '40.0', '60.0', '80.0', '100.0')


def targets(count):
    """±1 ending in −1, as tabelor's filter dialog proposes them."""
    return ' '.join('-1' if (count - k) % 2 == 0 else '1' for k in range(1, count + 1))


def specification(n, amax, amin):
    h = (n - 1) // 2
    return (f'1 filtros\n n        Amax/min px/y fx/y\n'
            f'{n:2d} {amax} 1 {targets(h)}\n    {amin} 1 {targets(h)}\n')


def grid():
    return [(n, amax, amin) for n in ORDERS for amax in AMAXES for amin in AMINS]


def run(program, text, folder):
    """The CPU seconds of one batch run, its exit status and the table file it wrote."""
    ran = batch_run(program, text, folder, 'spec.txt')
    return ran.cpu, ran.status, ran.table


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--tabelor', default=os.path.join(ROOT, 'build/release/bin/tabelor'))
    parser.add_argument('--versus', help='a second tabelor, timed in the same passes')
    parser.add_argument('--runs', type=int, default=3, help='passes over the grid')
    parser.add_argument('--check', action='store_true', help='compare the two programs\' table files')
    args = parser.parse_args()
    programs = [args.tabelor] + ([args.versus] if args.versus else [])
    for p in programs:
        if not os.access(p, os.X_OK):
            sys.exit(f'{p}: not found (bash scripts/build.sh release)')

    specs = grid()
    totals = {p: [] for p in programs}
    by_order = {p: {n: [] for n in ORDERS} for p in programs}
    failures = {p: set() for p in programs}
    differences = set()
    empty = '0 filtros\n n        Amax/min px/y fx/y\n'
    startup = {p: [] for p in programs}
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(args.runs):
            total = {p: 0.0 for p in programs}
            order_total = {p: {n: 0.0 for n in ORDERS} for p in programs}
            for spec in specs:
                tables = []
                for p in programs:
                    cpu, status, table = run(p, specification(*spec), folder)
                    total[p] += cpu
                    order_total[p][spec[0]] += cpu
                    if status != 0:
                        failures[p].add(spec)
                    tables.append(table)
                if len(tables) == 2 and tables[0] != tables[1]:
                    differences.add(spec)
            for p in programs:
                totals[p].append(total[p])
                for n in ORDERS:
                    by_order[p][n].append(order_total[p][n])
                startup[p].append(run(p, empty, folder)[0])

    print(f'{len(specs)} specifications (odd Cauer, orders {ORDERS[0]}-{ORDERS[-1]}), one process each, '
          f'median of {args.runs} passes:')
    for p in programs:
        print(f'  {p}: CPU {statistics.median(totals[p]):.3f} s'
              f' (start-up {statistics.median(startup[p]) * 1e3:.2f} ms a process);'
              f' not computed: {len(failures[p])}')
        print('    by order: ' + ', '.join(f'{n}: {statistics.median(by_order[p][n]):.3f}' for n in ORDERS))
    if args.versus:
        ratio = statistics.median(totals[args.tabelor]) / statistics.median(totals[args.versus])
        print(f'  ratio {ratio:.3f}')
        if args.check:
            print(f'  table files that differ: {len(differences)}'
                  + ''.join(f'\n    n {n} {amax}/{amin}' for n, amax, amin in sorted(differences)))


if __name__ == '__main__':
    main()
