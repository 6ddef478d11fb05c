#!/usr/bin/env python3
"""Armorial search against SQLite FTS5, side by side, on a synthetic collection.

Generates N families with sqr-synth, compiles them with sqr-build (wall and
CPU time, peak memory), loads the database and runs the fixed queries of
armorial_queries.tsv with armorial_search_bench (median of several runs each,
wall and CPU), then indexes the same families in an SQLite FTS5 table (timed)
and runs the closest FTS5 query for each. With --oversized M, also gives
sqr-build a synthetic source of M families, more than family numbers can tell
apart, and checks it is refused at once (within a second, before it holds the
whole source in memory). Prints every figure and the ratios; exits 1 when a
target is missed. On a loaded machine the CPU columns are the ones to read:
the wall times then count the waits for a free core.

    bench/armorial_side_by_side.py [--families 1000000] [--oversized 10000000] [--build build]
                                   [--work /tmp/armorial-bench]
"""

import argparse
import csv
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import time

from bench_report import target_row

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def build_tools(build):
    """An optimised build, benchmarks on, of the three programs the comparison runs,
    unless a calling script has built them already (BENCH_BUILT=1)."""
    if os.environ.get("BENCH_BUILT") == "1":
        return
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DSUITE_BENCH=ON"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "-j", str(os.cpu_count() or 1), "--target", "sqr-synth",
                    "sqr-build", "armorial_search_bench"], check=True, stdout=subprocess.DEVNULL)


def tool(build, *names):
    for name in names:
        for folder in ("tools/sqr-synth", "tools/sqr-build", "bench", ""):
            path = os.path.join(build, folder, name)
            if os.path.exists(path):
                return path
    sys.exit("missing %s in %s" % (names[0], build))


def synthetic_source(build, families, work):
    """The folder of a synthetic source of `families` families, made once."""
    source = os.path.join(work, "source-%d" % families)
    if not os.path.exists(os.path.join(source, "familles.tsv")):
        subprocess.run([tool(build, "sqr-synth"), str(families), source], check=True)
    return source


def run_sqr_build(build, source, bases):
    """Runs sqr-build: its exit status, wall and CPU seconds and peak memory in MiB."""
    shutil.rmtree(bases, ignore_errors=True)
    start = time.perf_counter()
    child = subprocess.Popen([tool(build, "sqr-build"), source, bases])
    # wait4 gives the resources of this one child: its CPU time and peak memory.
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    return os.waitstatus_to_exitcode(status), seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def check_refusal(build, families, work):
    """sqr-build on a source above the format's ceiling: refused within a
    second, having held less than the source's size in memory."""
    source = synthetic_source(build, families, work)
    source_mib = os.path.getsize(os.path.join(source, "familles.tsv")) / 2**20
    bases = os.path.join(work, "refused-bases")
    status, seconds, cpu, peak_mib = run_sqr_build(build, source, bases)
    shutil.rmtree(bases, ignore_errors=True)
    good = status != 0 and seconds <= 1 and peak_mib < source_mib
    print("sqr-build on %d families (familles.tsv %.0f MiB): exit %d after %.2f s (CPU %.2f s), "
          "peak memory %.0f MiB" % (families, source_mib, status, seconds, cpu, peak_mib))
    ours = ("refused in %.2f s, peak %.0f of %.0f MiB" % (seconds, peak_mib, source_mib) if status != 0
            else "NOT refused (%.1f s)" % seconds)
    target_row(f"sqr-build, {families:,} families", ours, None, "refused at once: <= 1 s, peak < source", good)
    return good


def read_queries(path):
    queries = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, options, fts = line.split("\t")
            queries.append((name, options, fts))
    return queries


def build_fts(source, database):
    if os.path.exists(database):
        os.remove(database)
    start = time.perf_counter()
    db = sqlite3.connect(database)
    db.execute("PRAGMA journal_mode=OFF")
    db.execute("PRAGMA synchronous=OFF")
    db.execute("CREATE VIRTUAL TABLE families USING fts5(nom, blason, cimier, supports, devise, lieux, "
               "commentaire, armorial UNINDEXED)")
    with open(os.path.join(source, "familles.tsv"), encoding="utf-8", newline="") as f:
        rows = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        next(rows)
        db.executemany("INSERT INTO families(armorial, nom, blason, cimier, supports, devise, lieux, commentaire) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       ((r[0], r[2], r[3], r[4], r[5], r[6], r[7], r[8]) for r in rows))
    db.commit()
    return db, time.perf_counter() - start


def time_fts(db, sql, runs):
    times = []
    count = 0
    for _ in range(runs):
        start = time.perf_counter()
        count = len(db.execute(sql).fetchall())
        times.append((time.perf_counter() - start) * 1000.0)
    return statistics.median(times), count


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--families", type=int, default=1000000)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--work", default="/tmp/armorial-bench")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--oversized", type=int, default=0)
    args = parser.parse_args()
    build_tools(args.build)

    source = synthetic_source(args.build, args.families, args.work)
    server = os.path.join(args.work, "server-%d" % args.families)
    bases = os.path.join(server, "integral", "squaero", "bases")
    shutil.rmtree(server, ignore_errors=True)
    status, build_seconds, build_cpu, build_peak_mib = run_sqr_build(args.build, source, bases)
    if status != 0:
        sys.exit("sqr-build failed")

    queries = read_queries(os.path.join(ROOT, "bench", "armorial_queries.tsv"))
    out = subprocess.run([tool(args.build, "armorial_search_bench"), server,
                          os.path.join(ROOT, "bench", "armorial_queries.tsv"), str(args.runs)],
                         check=True, capture_output=True, text=True).stdout.splitlines()
    load = out[0].split()
    ours = {}
    for line in out[1:]:
        if not line.startswith("query "):
            continue
        name, ms, count, cpu_ms, _digest = line[len("query "):].split("\t")
        ours[name] = (float(ms), int(count), float(cpu_ms))

    db, fts_build = build_fts(source, os.path.join(args.work, "fts5-%d.sqlite" % args.families))
    ok = True
    print("families: %d" % args.families)
    print("sqr-build: %.2f s (CPU %.2f s), peak memory %.0f MiB   FTS5 index build: %.2f s   ratio %.1f x" %
          (build_seconds, build_cpu, build_peak_mib, fts_build, fts_build / build_seconds))
    print("ArmorialDb load (file://): %.2f s, peak memory %.0f MiB" % (float(load[1]), float(load[2])))
    print("load average: %.2f %.2f %.2f" % os.getloadavg())
    build_met = build_seconds <= 8 and build_peak_mib <= 1024
    ok &= build_met and build_seconds < fts_build
    families = f"{args.families:,} families"
    target_row("sqr-build, " + families, "%.2f s, peak %.0f MiB" % (build_seconds, build_peak_mib),
               "FTS5 index build %.2f s" % fts_build, "<= 8 s, <= 1 GB", build_met)
    ok &= float(load[1]) <= 3 and float(load[2]) <= 1536
    print("%-28s %10s %10s %8s %10s %8s %8s" % ("query", "ours ms", "CPU ms", "found", "FTS5 ms", "found",
                                                 "ratio"))
    slowest = (0.0, "")
    slowest_fts = 0.0
    for name, _, sql in queries:
        ms, count, cpu_ms = ours[name]
        fts_ms, fts_count = time_fts(db, sql, max(3, args.runs // 4))
        ratio = fts_ms / ms if ms > 0 else float("inf")
        print("%-28s %10.3f %10.3f %8d %10.3f %8d %8.1f" % (name, ms, cpu_ms, count, fts_ms, fts_count, ratio))
        ok &= ms <= 10 and ratio >= 2
        slowest = max(slowest, (ms, name))
        slowest_fts = max(slowest_fts, fts_ms)
    target_row("%d armorial queries, %s" % (len(queries), families),
               "slowest %.2f ms (%s)" % slowest, "FTS5 slowest %.1f ms" % slowest_fts, "each <= 10 ms",
               slowest[0] <= 10)
    if args.oversized:
        ok &= check_refusal(args.build, args.oversized, args.work)
    print("all targets met" if ok else "TARGET MISSED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
