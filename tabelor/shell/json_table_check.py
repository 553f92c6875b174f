#!/usr/bin/env python3
"""Reads a table's JSON back with Python's json module (every real as an exact
decimal) and checks it against the framed table file that tabelor wrote beside
it, value by value, and against each filter's certificate.

    json_table_check.py TABLE_FILE JSON_FILE [DECIMALS [LIMIT_DB]]

Prints "ok" and exits 0 when everything agrees; otherwise names each mismatch.
"""
import decimal
import json
import sys

D = decimal.Decimal


def frames(lines):
    """The framed tables of a table file: {title: [rows of cells]}."""
    tables, i = {}, 0
    while i < len(lines):
        if lines[i].startswith("┌"):
            title = lines[i + 1].strip("│").strip()
            rows, j = [], i + 5
            while not lines[j].startswith("└"):
                if not lines[j].startswith("├"):
                    rows.append([c.strip() for c in lines[j].strip("│").split("│")])
                j += 1
            tables[title] = rows
            i = j
        i += 1
    return tables


class Checker:
    def __init__(self, decimals):
        self.half = D(1).scaleb(-decimals) / 2
        self.failures = []

    def printed(self, where, cell, value):
        """A printed cell against the exact value: blank cells are left out."""
        if cell == "" or value is None:
            return
        if abs(D(cell) - value) > self.half * D("1.000001"):
            self.failures.append(f"{where}: printed {cell}, JSON {value}")

    def true(self, where, condition):
        if not condition:
            self.failures.append(where)


def main():
    table_path, json_path = sys.argv[1], sys.argv[2]
    decimals = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    limit = D(sys.argv[4]) if len(sys.argv) > 4 else D("1E-9")
    with open(json_path, encoding="utf-8") as f:
        doc = json.load(f, parse_float=D)
    with open(table_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    check = Checker(decimals)
    filters = doc["filters"]
    check.true("program", doc["program"] == "tabelor")
    check.true("tableComputed", doc["tableComputed"] is True)
    check.true("filter count", int(lines[0].split()[0]) == len(filters))

    # The specification part: two lines per filter.
    for i, f in enumerate(filters):
        first, second = lines[2 + 2 * i].split(), lines[3 + 2 * i].split()
        check.true(f"filter {i + 1} order", int(first[0]) == f["order"])
        check.printed(f"filter {i + 1} amax", first[1], f["amax"])
        check.true(f"filter {i + 1} px", int(first[2]) == f["zerosAtOrigin"])
        check.true(f"filter {i + 1} targetsX", [D(t) for t in first[3:]] == f["targetsX"])
        check.printed(f"filter {i + 1} amin", second[0], f["amin"])
        check.true(f"filter {i + 1} py", int(second[1]) == f["zerosAtInfinity"])
        check.true(f"filter {i + 1} targetsY", [D(t) for t in second[2:]] == f["targetsY"])

    tables = frames(lines)
    for i, f in enumerate(filters):
        n = f"filter {i + 1}"
        e = tables["Polinômios E(s)"][i]
        check.true(f"{n} E row", int(e[0]) == f["order"])
        for k, a in enumerate(f["E"]["coefficients"]):
            check.printed(f"{n} E a{k}", e[1 + k], a)
        p = tables["Polinômios P(s)"][i]
        check.printed(f"{n} P cte", p[1], f["P"]["cte"])
        for k, a in enumerate(f["P"]["coefficients"]):
            check.printed(f"{n} P a{k}", p[2 + k], a)
        re_row, im_row = tables["Pólos"][2 * i], tables["Pólos"][2 * i + 1]
        for k, pole in enumerate(f["poles"][: (len(f["poles"]) + 1) // 2]):
            check.printed(f"{n} pole {k + 1} re", re_row[1 + 2 * k], pole["re"])
            check.printed(f"{n} pole {k + 1} im", im_row[1 + 2 * k], pole["im"])
            if 2 + 2 * k >= len(re_row):
                continue  # the table has N columns: the last real root shows no w/Q
            w = (pole["re"] ** 2 + pole["im"] ** 2).sqrt()
            check.printed(f"{n} pole {k + 1} w", re_row[2 + 2 * k], w)
            if pole["q"] is not None:
                check.printed(f"{n} pole {k + 1} Q", im_row[2 + 2 * k], pole["q"])
        if "Zeros" in tables:
            upper = [z for z in f["zeros"] if z["im"] > 0]
            for k, z in enumerate(upper):
                check.printed(f"{n} zero {k + 1}", tables["Zeros"][i][1 + k], z["im"])
        ladder = f["ladder"]
        top, bottom = tables["Ladder LC d. t."][2 * i], tables["Ladder LC d. t."][2 * i + 1]
        check.printed(f"{n} rg", top[1], ladder["rg"])
        check.printed(f"{n} rl", bottom[1], ladder["rl"])
        for element in ladder["elements"]:
            row = top if element["kind"] == "L" else bottom
            check.printed(f"{n} {element['kind']}{element['section']}", row[1 + element["section"]],
                          element["value"])
        certificate = f["certificate"]
        check.true(f"{n} status", f["status"]["computed"] is True)
        check.true(f"{n} ladder certificate {certificate['ladderDeviationDb']}",
                   certificate["ladderDeviationDb"] is not None and certificate["ladderDeviationDb"] < limit)
        check.true(f"{n} certificate {certificate['maxDeviationDb']}",
                   certificate["maxDeviationDb"] is not None and certificate["maxDeviationDb"] < limit)
        check.true(f"{n} targets {certificate['maxTargetError']}",
                   certificate["maxTargetError"] is not None and certificate["maxTargetError"] < limit)

    for failure in check.failures:
        print(failure)
    if check.failures:
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
