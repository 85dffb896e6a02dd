#!/usr/bin/python3
"""Makes the client's whole resource tree: pictures, layout lists, configuration, fonts,
animations and sounds.

    build.py --out DIR [--jobs N] [--only layout,config,fonts,anim,sound]

Steps whose inputs and generator code are unchanged since their last success are skipped
(see DIR/.stamps.json); the rest run in parallel.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from buildkit import steps as engine  # noqa: E402
from buildkit import typefaces  # noqa: E402

GROUPS = ("layout", "config", "fonts", "anim", "sound", "navigation")


def group_steps(group):
    if group == "layout":
        from layout.steps import steps
    elif group == "config":
        from config.steps import steps
    elif group == "fonts":
        from fonts.steps import steps
    elif group == "anim":
        from anim.steps import steps
    elif group == "navigation":
        from navigation.steps import steps
    else:
        from sound.steps import steps
    return steps()


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Builds the client's resources.")
    parser.add_argument("--out", required=True, help="resource folder to fill")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="parallel steps (default: all cores)")
    parser.add_argument("--only", default=",".join(GROUPS), help="comma-separated groups: " + ", ".join(GROUPS))
    arguments = parser.parse_args(argv)
    arguments.groups = [group.strip() for group in arguments.only.split(",") if group.strip()]
    unknown = [group for group in arguments.groups if group not in GROUPS]
    if unknown:
        parser.error(f"unknown group: {', '.join(unknown)}")
    return arguments


def main(argv=None):
    arguments = parse_arguments(sys.argv[1:] if argv is None else argv)
    started = time.monotonic()
    try:
        typefaces.require_all()
        steps = [step for group in arguments.groups for step in group_steps(group)]
        report = engine.run(steps, arguments.out, arguments.jobs)
    except Exception as error:  # a broken description: one clear line, not a trace
        print(f"assets: {error}", file=sys.stderr)
        return 1
    for name, message in sorted(report.failed):
        print(f"assets: {name} failed: {message}", file=sys.stderr)
    print(f"assets: {len(report.ran)} made, {len(report.skipped)} up to date, {len(report.failed)} failed "
          f"in {time.monotonic() - started:.1f} s")
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
