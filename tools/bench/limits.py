"""Holds the benchmarks' figures against their limits; exits 1 when one is broken.

The first file is the platform benchmark's report; each further file is held
by its name: the table's frame, the ranking, the rules (canTing), the road's
frames, the table's memory and the window figures (start-up and a still
screen)."""
import json
import sys

BUILD_MS = 0.2            # building the draw list of 300 sprites and 30 labels
FRAME_OVER_BARE = 1.15    # the whole frame against a bare SDL loop drawing the same quads
TABLE_FRAME_MS = 0.5      # building the frame of a full four-seat table
RANKING_FRAME_MS = 100.0  # the slowest frame while a 2,000-player match ranking opens
CAN_TING_US = 3.0         # one ready-hand analysis, on average over varied hands
ROAD_FRAME_MS = 100.0     # the slowest frame from the first start to the first settlement
TABLE_OVER_WINDOW_MB = 100.0  # peak memory at the table above an empty SDL window
GROWTH_MB = 2.0           # growth of the peak from hand 100 to hand 1,000
STARTUP_S = 0.5           # from starting the program to the splash on the screen
STILL_CORE_SHARE = 0.03   # a screen on which nothing moves
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def medians(path):
    with open(path, encoding="utf-8") as source:
        report = json.load(source)
    found = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name", "median") != "median":
            continue
        name = entry.get("run_name", entry["name"])
        found[name] = entry
    return found


def table_check(path):
    runs = medians(path)
    if "TableFrame" not in runs:
        return ("table frame: no figure", False)
    run = runs["TableFrame"]
    table = run["real_time"] * TO_MS[run["time_unit"]]
    return (f"table frame {table:.3f} ms, {run.get('quads', 0):g} quads (limit {TABLE_FRAME_MS} ms)",
            table <= TABLE_FRAME_MS)


def ranking_check(path):
    runs = {name.split("/")[0]: run for name, run in medians(path).items()}
    if "RankingOpens" not in runs:
        return ("ranking: no figure", False)
    run = runs["RankingOpens"]
    worst = run.get("worst_frame_ms", float("inf"))
    return (f"ranking of {run.get('rows', 0):g} rows: worst frame {worst:.1f} ms (limit {RANKING_FRAME_MS:g} ms)",
            worst <= RANKING_FRAME_MS)


def can_ting_checks(path):
    runs = medians(path)
    found = [(name, run) for name, run in runs.items() if name.startswith("canTingOverVariedHands")]
    if not found:
        return [("canTing: no figure", False)]
    checks = []
    for name, run in sorted(found):
        average = run["real_time"] * TO_MS[run["time_unit"]] * 1000
        game = name.split("/")[-1]
        checks.append((f"canTing of game type {game}: {average:.2f} us on average (limit {CAN_TING_US:g} us)",
                       average <= CAN_TING_US))
    return checks


def single_run(path, name):
    runs = {key.split("/")[0]: run for key, run in medians(path).items()}
    return runs.get(name)


def road_checks(path):
    run = single_run(path, "RoadToSettlement")
    if run is None or "worst_frame_ms" not in run:
        return [("road: no figure (the road did not reach the settlement)", False)]
    stages = ", ".join(f"{key[:-9]} {run[key]:.1f}" for key in sorted(run) if key.endswith("_worst_ms"))
    worst = run["worst_frame_ms"]
    return [(f"road to the first settlement: slowest frame build {worst:.1f} ms over {run['frames']:g} frames "
             f"({stages} ms) (limit {ROAD_FRAME_MS:g} ms)", worst <= ROAD_FRAME_MS)]


def memory_checks(path):
    run = single_run(path, "TableHands")
    if run is None or "growth_mb" not in run:
        return [("memory: no figure (the hands were not played)", False)]
    over, growth = run["table_over_window_mb"], run["growth_mb"]
    return [
        (f"memory at the table: peak {over + run['empty_window_mb']:.1f} MB = empty window "
         f"{run['empty_window_mb']:.1f} MB + {over:.1f} MB over {run['hands']:g} hands "
         f"(limit {TABLE_OVER_WINDOW_MB:g} MB above)", over <= TABLE_OVER_WINDOW_MB),
        (f"memory growth from hand 100 to hand {run['hands']:g}: {growth:.2f} MB "
         f"(resident {run['resident_hand_100_mb']:.1f} -> {run['resident_end_mb']:.1f} MB) "
         f"(limit {GROWTH_MB:g} MB)", growth < GROWTH_MB),
    ]


def window_checks(path):
    with open(path, encoding="utf-8") as source:
        figures = json.load(source)
    starts = figures["startup_seconds"]
    still = figures["still"]
    # The median: one start of several may wait for a busy machine.
    median = sorted(starts)[len(starts) // 2]
    share = still["core_share"]
    return [
        (f"splash on the screen {median:.2f} s after starting, the median of {len(starts)} starts "
         f"(worst {max(starts):.2f} s) (limit {STARTUP_S:g} s)", median <= STARTUP_S),
        (f"still screen ({still['screen']}): {share * 100:.2f}% of a core over {still['seconds']:.0f} s, "
         f"screen difference {still['screen_difference']:g} (limit {STILL_CORE_SHARE * 100:g}%)",
         share < STILL_CORE_SHARE and still["screen_difference"] == 0),
    ]


def checks_for(path):
    name = path.rsplit("/", 1)[-1]
    if "ranking" in name:
        return [ranking_check(path)]
    if "rules" in name:
        return can_ting_checks(path)
    if "road" in name:
        return road_checks(path)
    if "memory" in name:
        return memory_checks(path)
    if "window" in name:
        return window_checks(path)
    return [table_check(path)]


def main():
    runs = medians(sys.argv[1])
    needed = ("BuildDrawList", "WholeFrame", "BareSdlLoop", "UnchangedFrame")
    missing = [name for name in needed if name not in runs]
    if missing:
        print("limits: no figures for " + ", ".join(missing))
        return 1

    def ms(name):
        return runs[name]["real_time"] * TO_MS[runs[name]["time_unit"]]

    build = ms("BuildDrawList")
    ratio = ms("WholeFrame") / ms("BareSdlLoop")
    still = runs["UnchangedFrame"]
    checks = [
        (f"draw list {build:.3f} ms (limit {BUILD_MS} ms)", build <= BUILD_MS),
        (f"whole frame {ms('WholeFrame'):.3f} ms = {ratio:.3f} x bare SDL {ms('BareSdlLoop'):.3f} ms "
         f"(limit {FRAME_OVER_BARE})", ratio <= FRAME_OVER_BARE),
        (f"unchanged frame: {still.get('renders', 0):g} renders, {still.get('realised', 0):g} pictures decoded, "
         f"{still.get('rasterised', 0):g} texts rasterised (limit 0)",
         still.get("renders", 0) == 0 and still.get("realised", 0) == 0 and still.get("rasterised", 0) == 0),
    ]
    for extra in sys.argv[2:]:
        checks.extend(checks_for(extra))
    for text, passed in checks:
        print(("ok    " if passed else "OVER  ") + text)
    return 0 if all(passed for _, passed in checks) else 1


if __name__ == "__main__":
    sys.exit(main())
