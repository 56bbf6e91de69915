#!/usr/bin/env python3
"""The README's performance tables from one run of rotalis_bench.

Each group of benchmarks runs in a process of its own, with its floor (the
archive's file read once in blocks) in the same process and the repetitions
of its benchmarks interleaved at random, so a slow spell of the machine falls
on the floor as much as on the work measured against it; every figure is the
median of the repetitions with their range, and its ratio to the median of
the floor of the same size. A window's net is the window over the big archive
less the same window over ten records (its fixed cost).

    python3 bench/tables.py build-bench/bench/rotalis_bench [repetitions]
"""
import json
import os
import subprocess
import sys

GROUPS = [
    # (title, filter, floor of each benchmark: a function of its name)
    ("Customers", r"^(Floor_|Search_TwoFilters|Lines_BuildAndSort|Export_WriteFile|Window_Customers)",
     lambda n: "Floor_StreamFile/" + ("100000" if n.startswith("Window") else n.split("/")[1])),
    ("Bookings", r"^Bookings_", lambda n: "Bookings_Floor"),
    ("Contracts", r"^Contracts_", lambda n: "Contracts_Floor"),
    ("Fleet", r"^Fleet_", lambda n: "Fleet_Floor"),
    ("Warehouse", r"^Warehouse_", lambda n: "Warehouse_Floor/" + n.split("/")[1]),
]

SCALE = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def median(values):
    v = sorted(values)
    m = len(v) // 2
    return v[m] if len(v) % 2 else (v[m - 1] + v[m]) / 2


def fmt(ms):
    if ms >= 100:
        return f"{ms:.0f}"
    if ms >= 10:
        return f"{ms:.1f}"
    if ms >= 1:
        return f"{ms:.2f}"
    return f"{ms:.3f}"


def run(binary, pattern, repetitions):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    out = subprocess.run([binary, "--benchmark_filter=" + pattern, f"--benchmark_repetitions={repetitions}",
                          "--benchmark_format=json", "--benchmark_enable_random_interleaving=true"], env=env, check=True, capture_output=True, text=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    # In the order the benchmarks are declared, though their repetitions ran interleaved.
    runs.sort(key=lambda b: (b["family_index"], b["per_family_instance_index"]))
    times = {}
    for b in runs:
        times.setdefault(b["run_name"], []).append(b["real_time"] * SCALE[b["time_unit"]])
    return times


def main():
    binary = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    for title, pattern, floor_of in GROUPS:
        times = run(binary, pattern, repetitions)
        print(f"\n{title} ({repetitions} repetitions)\n")
        print("| benchmark | median ms | range ms | ratio to the floor | floor |")
        print("|---|---|---|---|---|")
        for name, values in times.items():
            floor = floor_of(name)
            f = median(times[floor]) if floor in times else float("nan")
            m = median(values)
            print(f"| {name} | {fmt(m)} | {fmt(min(values))} to {fmt(max(values))} | {m / f:.2f} | {floor} |")
        for name in times:
            if "Window" in name and not name.endswith("/10"):
                small = name.rsplit("/", 1)[0] + "/10"
                if small in times:
                    net = [t - median(times[small]) for t in times[name]]
                    floor = floor_of(name)
                    f = median(times[floor]) if floor in times else float("nan")
                    print(f"| {name} net of /10 | {fmt(median(net))} | {fmt(min(net))} to {fmt(max(net))} "
                          f"| {median(net) / f:.2f} | {floor} |")


if __name__ == "__main__":
    main()
