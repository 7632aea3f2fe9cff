#!/usr/bin/env python3
# What a user might script instead of the panel: velbatch's parameters file for every file
# under the input directories, converted into the target directory with one extension.
# Written as a careful user writes it: each directory's real path resolved once, each path
# quoted once by the json module's C encoder, the entries made from fixed text, and the
# whole file written at once. (json.dump with an indent would lay the file out itself, but
# then Python takes its pure-Python encoder, several times slower.)
# The files come in the order a sorted walk gives: the directories as named, each one's
# files sorted by name, its subdirectories after them.
# Usage: write-parameters.py TARGET EXTENSION OUTPUT INPUT_DIRECTORY...
# SPDX-License-Identifier: Apache-2.0
import json
import os
import sys

quote = json.JSONEncoder(ensure_ascii=False).encode


def paths_under(inputs):
    paths = []
    for top in inputs:
        for directory, subdirectories, names in os.walk(top):
            subdirectories.sort()
            real = os.path.join(os.path.realpath(directory), "")
            paths += [quote(real + name) for name in sorted(names)]
    return paths


def section(name, entries, last):
    body = ",\n".join(entries)
    return f'  "{name}": ' + (f"[\n{body}\n  ]" if body else "[]") + ("\n" if last else ",\n")


def main(target, extension, output, *inputs):
    target = quote(os.path.realpath(target))
    files = [
        f'    {{\n      "type": "file",\n      "name": "FileToProcess",\n      "path": {path},\n'
        f'      "comment": "",\n      "kind": 1\n    }}'
        for path in paths_under(inputs)
    ]
    folder = (f'    {{\n      "type": "folder",\n      "name": "OutputFolder",\n      "path": {target},\n'
              f'      "shownPath": {target},\n      "kind": 1,\n      "filter": "*"\n    }},\n'
              '    {\n      "type": "arg",\n      "name": "OutputExtension')
    value = f'",\n      "value": {quote(extension)}\n    }}'
    outputs = [f"{folder}{n}{value}" for n in range(1, len(files) + 1)]
    document = ('{\n  "format": "velbatch-parameters",\n  "version": 1,\n' + section("input", files, False) +
                section("output", outputs, True) + "}\n")
    with open(output, "w", encoding="utf-8") as file:
        file.write(document)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit("usage: write-parameters.py TARGET EXTENSION OUTPUT INPUT_DIRECTORY...")
    main(*sys.argv[1:])
