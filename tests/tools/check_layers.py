#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own.

The layers, lowest first; a folder may include its own layer and the ones below. The Qt folders
sit beside their layer: only Qt folders and the application may include them, so the core below
the line never sees Qt.

    python3 tests/tools/check_layers.py [ROOT]
"""

import re
import sys
from pathlib import Path

LAYERS = ["platform", "matchdata", "standings", "views", "presentation", "season", "app/core",
          "app cli web"]
QT_FOLDERS = {"platform/qt": "platform", "presentation/qt": "presentation"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    parts = Path(path).parent.as_posix()
    return parts


def rank(folder):
    folder = QT_FOLDERS.get(folder, folder)
    for i, layer in enumerate(LAYERS):
        if folder in layer.split():
            return i
    return None


def is_qt(folder):
    return folder in QT_FOLDERS


def check(root):
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(root).as_posix()
        own = folder_of(rel)
        own_rank = rank(own)
        if own_rank is None:
            continue  # tests, benchmarks, fuzz targets and build trees may include anything
        for n, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = folder_of(m.group(1))
            target_rank = rank(target)
            if target_rank is None:
                continue
            qt_from_core = is_qt(target) and not (is_qt(own) or own in ("app", "cli"))
            if target_rank > own_rank or qt_from_core:
                faults.append("{}:{}: includes {} from a higher layer".format(rel, n, m.group(1)))
    return faults


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
    faults = check(root)
    for f in faults:
        print(f)
    print("{} upward includes".format(len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
