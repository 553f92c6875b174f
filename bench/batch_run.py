"""One batch run of tabelor over a table written to a scratch folder, timed as
the child's CPU (user + system) and wall seconds: the measure of the
side-by-side scripts of bench/."""

import os
import resource
import subprocess
import time
from dataclasses import dataclass


@dataclass
class BatchRun:
    cpu: float      # seconds of the child's user + system time
    wall: float     # seconds of wall-clock time
    status: int     # the program's exit status
    table: str      # the table file it left in place of the one given


def child_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def batch_run(program, text, folder, name='table.txt'):
    """`program FILE` in folder over text written as FILE; its output discarded."""
    path = os.path.join(folder, name)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
    cpu, wall = child_cpu(), time.perf_counter()
    result = subprocess.run([program, path], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, cwd=folder)
    cpu, wall = child_cpu() - cpu, time.perf_counter() - wall
    with open(path, encoding='utf-8') as f:
        table = f.read()
    return BatchRun(cpu, wall, result.returncode, table)
