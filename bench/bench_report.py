"""Shared pieces of the benchmark scripts written in Python: reading a Google
Benchmark JSON report, and the rows of the speed-target summary.

A target row is one tab-separated line "operation, ours, reference, target,
verdict" appended to the file named by $SPEED_ROWS (bench/speed_targets.sh
sets it and prints the rows as one table); without it nothing is written.
"""
import json
import os

_UNIT_MS = {"s": 1000.0, "ms": 1.0, "us": 0.001, "ns": 1e-6}


def load_runs(path):
    """The runs of a Google Benchmark JSON report by run name ("BM_X/arg:1"
    without the "/real_time" suffix). When the benchmarks were repeated, the
    median stands for each one."""
    runs = {}
    for b in json.load(open(path))["benchmarks"]:
        aggregate = b.get("run_type") == "aggregate"
        if aggregate and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"]).removesuffix("/real_time")
        if aggregate or name not in runs:
            runs[name] = b
    return runs


def run(runs, name):
    """The run called `name`, or the only one whose name starts with `name/`."""
    if name in runs:
        return runs[name]
    matches = [b for n, b in runs.items() if n.startswith(name + "/")]
    if len(matches) != 1:
        raise KeyError("benchmark %s: %d runs" % (name, len(matches)))
    return matches[0]


def ms(b, kind="real_time"):
    """A run's wall-clock ("real_time") or processor ("cpu_time") time in milliseconds."""
    return b[kind] * _UNIT_MS[b["time_unit"]]


def target_row(operation, ours, reference, target, good):
    """Adds one row to the speed-target summary, when a summary is being made."""
    path = os.environ.get("SPEED_ROWS")
    if not path:
        return
    with open(path, "a", encoding="utf-8") as rows:
        verdict = "ok" if good else "TOO SLOW"
        rows.write("\t".join((operation, ours, reference or "-", target, verdict)) + "\n")
