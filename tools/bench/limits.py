"""Holds the platform benchmark's medians, and the table's frame when given, against the frame limits;
exits 1 when one is broken."""
import json
import sys

BUILD_MS = 0.2            # building the draw list of 300 sprites and 30 labels
FRAME_OVER_BARE = 1.15    # the whole frame against a bare SDL loop drawing the same quads
TABLE_FRAME_MS = 0.5      # building the frame of a full four-seat table
RANKING_FRAME_MS = 100.0  # the slowest frame while a 2,000-player match ranking opens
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
        checks.append(ranking_check(extra) if "ranking" in extra else table_check(extra))
    for text, passed in checks:
        print(("ok    " if passed else "OVER  ") + text)
    return 0 if all(passed for _, passed in checks) else 1


if __name__ == "__main__":
    sys.exit(main())
