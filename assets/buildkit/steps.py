"""Build steps, their stamps and the parallel runner.

A step's key is a hash of its name, parameters, outputs and the source of the generator
code it names. A step runs again only when that key differs from the one stamped at its
last success, or when one of its outputs is missing.
"""
import concurrent.futures
import hashlib
import json
import os
from dataclasses import dataclass, field

from buildkit.render import write_atomically

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAMP_FILE = ".stamps.json"


@dataclass
class Step:
    name: str
    outputs: list  # paths relative to the output folder
    action: object  # a module-level function called as action(out_dir, **params)
    params: dict = field(default_factory=dict)
    code: tuple = ()  # files or folders under assets/ whose source the result depends on


@dataclass
class Report:
    ran: list = field(default_factory=list)
    skipped: list = field(default_factory=list)
    failed: list = field(default_factory=list)  # (name, message)


def _source_hash(relative, cache):
    if relative in cache:
        return cache[relative]
    path = os.path.join(HERE, relative)
    digest = hashlib.sha256()
    files = [path] if os.path.isfile(path) else sorted(
        os.path.join(folder, name) for folder, _, names in os.walk(path) for name in names if name.endswith(".py"))
    if not files:
        raise FileNotFoundError(f"generator source {relative} not found")
    for name in files:
        digest.update(os.path.relpath(name, HERE).encode())
        with open(name, "rb") as source:
            digest.update(source.read())
    cache[relative] = digest.hexdigest()
    return cache[relative]


def step_key(step, cache):
    digest = hashlib.sha256()
    digest.update(json.dumps([step.name, step.params, step.outputs], sort_keys=True, ensure_ascii=False).encode())
    for relative in sorted(step.code):
        digest.update(_source_hash(relative, cache).encode())
    return digest.hexdigest()


def check_unique(steps):
    names, outputs = set(), {}
    for step in steps:
        if step.name in names:
            raise ValueError(f"two steps are named {step.name}")
        names.add(step.name)
        for output in step.outputs:
            if output in outputs:
                raise ValueError(f"{output} is made by both {outputs[output]} and {step.name}")
            outputs[output] = step.name


def load_stamps(out_dir):
    try:
        with open(os.path.join(out_dir, STAMP_FILE), encoding="utf-8") as source:
            stamps = json.load(source)
        return stamps if isinstance(stamps, dict) else {}
    except (OSError, ValueError):
        # A damaged stamp file only costs a full rebuild.
        return {}


def save_stamps(out_dir, stamps):
    data = json.dumps(stamps, indent=0, sort_keys=True).encode()
    write_atomically(os.path.join(out_dir, STAMP_FILE), data)


def _is_current(step, key, stamps, out_dir):
    if stamps.get(step.name) != key:
        return False
    return all(os.path.exists(os.path.join(out_dir, output)) for output in step.outputs)


def _run_one(step, out_dir):
    step.action(out_dir, **step.params)
    missing = [output for output in step.outputs if not os.path.exists(os.path.join(out_dir, output))]
    if missing:
        raise RuntimeError(f"did not write {', '.join(missing)}")


def run(steps, out_dir, jobs):
    check_unique(steps)
    os.makedirs(out_dir, exist_ok=True)
    stamps, cache, report = load_stamps(out_dir), {}, Report()
    keys = {step.name: step_key(step, cache) for step in steps}
    todo = []
    for step in steps:
        if _is_current(step, keys[step.name], stamps, out_dir):
            report.skipped.append(step.name)
        else:
            todo.append(step)
    if todo:
        with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, min(jobs, len(todo)))) as pool:
            futures = {pool.submit(_run_one, step, out_dir): step for step in todo}
            for future in concurrent.futures.as_completed(futures):
                step = futures[future]
                try:
                    future.result()
                except Exception as error:  # a failed tool or generator fails its step only
                    stamps.pop(step.name, None)
                    report.failed.append((step.name, _describe(error)))
                else:
                    stamps[step.name] = keys[step.name]
                    report.ran.append(step.name)
    save_stamps(out_dir, stamps)
    return report


def _describe(error):
    stderr = getattr(error, "stderr", None)
    if stderr:
        text = stderr.decode(errors="replace") if isinstance(stderr, bytes) else str(stderr)
        return f"{error}: {text.strip()[-400:]}"
    return str(error) or type(error).__name__
