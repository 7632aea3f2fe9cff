#!/usr/bin/env python3
# Writes what the fuzzers reach of host/ and platform/, from llvm-cov's LCOV export of a
# replay of every corpus: a table by folder, the sources no fuzzer runs a line of, and
# each other file's unreached lines. Called by scripts/fuzz-coverage.
# Usage: coverage-summary.py LCOV COMPILE_COMMANDS REPLAYED OUTPUT
# SPDX-License-Identifier: Apache-2.0
import json
import os
import subprocess
import sys

AREAS = ("host", "platform")


def line_counts(lcov, root):
    """Each source file under the areas: {line: count}, the counts of every fuzzer added."""
    files, current = {}, None
    for line in open(lcov, encoding="utf-8"):
        line = line.strip()
        if line.startswith("SF:"):
            path = os.path.relpath(line[3:], root)
            current = files.setdefault(path, {}) if path.split(os.sep)[0] in AREAS else None
        elif line.startswith("DA:") and current is not None:
            number, count = line[3:].split(",")[:2]
            current[int(number)] = current.get(int(number), 0) + int(count)
    return files


def folder_of(path):
    """The room or library a file belongs to: host/files, platform/foundation."""
    return "/".join(path.split(os.sep)[:2])


def ranges(numbers):
    """Line numbers as ranges: 3-5, 9."""
    spans, start, previous = [], None, None
    for number in sorted(numbers):
        if start is None or number != previous + 1:
            if start is not None:
                spans.append((start, previous))
            start = number
        previous = number
    if start is not None:
        spans.append((start, previous))
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in spans)


def main(lcov, compile_commands, replayed, output):
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True,
                          check=True).stdout.strip()
    commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True, text=True,
                            check=True).stdout.strip()
    files = line_counts(lcov, root)
    built = {os.path.relpath(entry["file"], root) for entry in json.load(open(compile_commands))}
    tracked = subprocess.run(["git", "ls-files", *(f"{area}/*.cpp" for area in AREAS)], capture_output=True,
                             text=True, check=True, cwd=root).stdout.split()
    unrun = sorted(path for path, counts in files.items() if counts and not any(counts.values()))
    unbuilt = [path for path in tracked if path not in files and path not in built]

    folders = {}
    for path, counts in files.items():
        total, reached = folders.get(folder_of(path), (0, 0))
        folders[folder_of(path)] = (total + len(counts), reached + sum(1 for c in counts.values() if c > 0))

    out = ["# What the fuzzers reach", "",
           f"Made by `scripts/fuzz-coverage` at commit {commit}: every fuzzer built with clang's source-based",
           "coverage and its corpora replayed once each; the lines of `host/` and `platform/` that",
           "carry code, as `llvm-cov` counts them. `docs/fuzzing.md` says how to read it.", "",
           "Inputs replayed: " + replayed + ".", "",
           "## By folder", "",
           "| folder | lines | reached | unreached | reached |", "|---|---:|---:|---:|---:|"]
    for folder in sorted(folders):
        total, reached = folders[folder]
        out.append(f"| `{folder}` | {total} | {reached} | {total - reached} | {100 * reached / total:.0f}% |")
    out += ["", "## Sources no fuzzer runs", "",
            "Not a line of these runs in any fuzzer:", ""]
    out += [f"- `{path}`" for path in unrun] or ["- none"]
    out += ["", "Not compiled by the fuzz build (another system's sources, the window, which needs Qt, and",
            "the line editor of a build without libedit):", ""]
    out += [f"- `{path}`" for path in unbuilt] or ["- none"]
    out += ["", "## The lines no fuzzer reaches, by file", ""]
    for path in sorted(files):
        missed = [number for number, count in files[path].items() if count == 0]
        if missed and path not in unrun:
            out.append(f"- `{path}`, {len(missed)} of {len(files[path])}: {ranges(missed)}")
    with open(output, "w", encoding="utf-8") as written:
        written.write("\n".join(out) + "\n")
    print("\n".join(out[out.index("## By folder") + 2:out.index("## Sources no fuzzer runs") - 1]))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit("usage: coverage-summary.py LCOV COMPILE_COMMANDS REPLAYED OUTPUT")
    main(*sys.argv[1:])
