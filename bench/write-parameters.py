#!/usr/bin/env python3
# What a user might script instead of the panel: velbatch's parameters file for every file
# under the input directories, converted into the target directory with one extension.
# Each directory's real path is resolved once; the file is written by the json module.
# The files come in the order a sorted walk gives: the directories as named, each one's
# files sorted by name, its subdirectories after them.
# Usage: write-parameters.py TARGET EXTENSION OUTPUT INPUT_DIRECTORY...
# SPDX-License-Identifier: Apache-2.0
import json
import os
import sys


def main(target, extension, output, *inputs):
    target = os.path.realpath(target)
    files, outputs = [], []
    for top in inputs:
        for directory, subdirectories, names in os.walk(top):
            subdirectories.sort()
            real = os.path.realpath(directory)
            for name in sorted(names):
                files.append({"type": "file", "name": "FileToProcess", "path": os.path.join(real, name),
                              "comment": "", "kind": 1})
                outputs.append({"type": "folder", "name": "OutputFolder", "path": target, "shownPath": target,
                                "kind": 1, "filter": "*"})
                outputs.append({"type": "arg", "name": f"OutputExtension{len(files)}", "value": extension})
    with open(output, "w", encoding="utf-8") as file:
        json.dump({"format": "velbatch-parameters", "version": 1, "input": files, "output": outputs}, file,
                  indent=2, ensure_ascii=False)
        file.write("\n")


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit("usage: write-parameters.py TARGET EXTENSION OUTPUT INPUT_DIRECTORY...")
    main(*sys.argv[1:])
