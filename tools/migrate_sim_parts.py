#!/usr/bin/env python3
"""Moves callers of the simulated desktop and of the client double onto their parts.

`Sim::SimWindowSystem` hands out its parts (`Windows()`, `Clock()`, `Memory()`, `Menus()`, `PopupMenus()`,
`Screen()`) instead of answering their calls itself, and `FakeClient::ClientModel` hands out its chat part
(`Chat()`). A call such as `desktop.CreateWindow(spec)` becomes `desktop.Windows().CreateWindow(spec)`.

The compiler finds the calls, so any receiver (`d.`, `fixture.Desktop().`, `host->`) is found and nothing else
of the same name is touched: the script builds the tree with -k 0, reads each "no member named" error on
one of those two classes, puts the part's accessor before the member at the error's column, and builds again
until no such error is left. It leaves every other error alone and prints it at the end.

    tools/migrate_sim_parts.py [BUILD_DIR ...]

Each BUILD_DIR is a build of this tree by GCC or Clang (build/migrate when none is given). build/migrate
(GCC) and build/migrate-win32 (the mingw cross build, which reaches the files only the Windows tier
builds) are configured when missing, with byte columns and no error limit; any other must be configured
already. Each, once it builds, is installed beside itself and the examples (which build only against an
installed package) are built against it.
Lines of examples/first_program that change are changed the same way in docs/using-the-library.md, which
shows those files whole.
"""

import os
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

WINDOWS = """CreateWindow DestroyWindow IsWindow SetWindowProc DefaultWindowProc WindowText SetWindowText
    ClassName Parent Children BringToTop IsTopmost IsMinimized Bounds IsEnabled SetEnabled Received SetMenu"""
CLOCK = """SetClock Advance Now SteadyNow SetIdleWait SetStep Mode ScheduleAfter ScheduleAfterFor Cancel
    NextTaskIn TaskDueIn"""
MEMORY = "MapMemory AllocateMemory SetProcessOpenable OpenProcessHandles NameProcess ProcessName"
MENUS = "CreateMenu AppendMenuItem AppendSubMenu AppendMenuSeparator"
CHAT = """MemberList MemberSays MemberEnters MemberTicked SetMemberWindowDelay SetCheckBoxesStuck
    SetTranscriptListener RoomName Members SetRoomLineListener RoomLineCount RoomLinesFrom"""

# Per class, member -> (accessor, the member's name on the part).
MOVES = {
    "AolAutomation::Sim::SimWindowSystem": {
        **{m: ("Windows()", m) for m in WINDOWS.split()},
        **{m: ("Clock()", m) for m in CLOCK.split()},
        **{m: ("Memory()", m) for m in MEMORY.split()},
        **{m: ("Menus()", m) for m in MENUS.split()},
        "TrackPopupMenu": ("PopupMenus()", "TrackPopupMenu"),
        "SetScreenSize": ("Screen()", "SetScreenSize"),
        "Cursor": ("Screen()", "Cursor"),
    },
    "AolAutomation::FakeClient::ClientModel": {
        **{m: ("Chat()", m) for m in CHAT.split()},
        "RoomLines": ("Chat()", "RoomLinesFrom"),
    },
}
# Names that are not calls on an object, replaced as text.
TEXT = [(re.compile(r"\bSimWindowSystem::kPopupMenuShowSeconds\b"), "SimPopupMenus::kPopupMenuShowSeconds")]

Q = "['\u2018\u2019]"
GCC = re.compile(rf"^(.+?):(\d+):(\d+): error: {Q}(?:[^'\u2018\u2019]* = )?(?:const )?(?:class |struct )?([\w:]+){Q}"
                 rf"(?: \{{aka {Q}(?:const )?(?:class |struct )?[\w:]+{Q}\}})? has no member named {Q}(\w+){Q}")
CLANG = re.compile(r"^(.+?):(\d+):(\d+): error: no member named '(\w+)' in '(?:const )?([\w:]+)'")
# A call of ClientModel's two-argument MemberSays, which only the chat part has now.
OVERLOAD = re.compile(rf"^(.+?):(\d+):(\d+): error: no matching (?:member )?function for call to "
                      rf"{Q}?(?:AolAutomation::FakeClient::)?ClientModel::MemberSays")


FLAGS = "-DCMAKE_CXX_FLAGS=-fdiagnostics-column-unit=byte -fmax-errors=0"


def configured(build):
    """build/migrate (GCC) and build/migrate-win32 (the mingw cross build) are configured when missing."""
    build = build.resolve()
    setups = {
        ROOT / "build" / "migrate": ["-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_CXX_COMPILER=g++"],
        ROOT / "build" / "migrate-win32": [f"-DCMAKE_TOOLCHAIN_FILE={ROOT}/cmake/i686-mingw.cmake",
                                           "-DCMAKE_BUILD_TYPE=Release", "-DAOL_WERROR=OFF"],
    }
    if build in setups and not (build / "CMakeCache.txt").exists():
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), *setups[build], FLAGS], check=True)
    return build


def cache_value(build, name):
    for line in (build / "CMakeCache.txt").read_text().splitlines():
        if line.startswith(name + ":"):
            return line.split("=", 1)[1]
    return ""


def example_builds(build):
    """The examples, which build only against an installed package: installs `build` and configures each
    against it with the same compiler (or cross toolchain)."""
    prefix = build.parent / (build.name + "-prefix")
    subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True,
                   stdout=subprocess.DEVNULL)
    # A cross toolchain searches only its own root for packages: the package's folder is named instead.
    setup = [f"-DCMAKE_PREFIX_PATH={prefix}", f"-DAolAutomation_DIR={prefix}/lib/cmake/AolAutomation",
             "-DCMAKE_CXX_FLAGS=" + cache_value(build, "CMAKE_CXX_FLAGS")]
    toolchain = cache_value(build, "CMAKE_TOOLCHAIN_FILE")
    setup += [f"-DCMAKE_TOOLCHAIN_FILE={toolchain}"] if toolchain else ["-DCMAKE_CXX_COMPILER=" +
                                                                        cache_value(build, "CMAKE_CXX_COMPILER")]
    builds = []
    for example in sorted((ROOT / "examples").iterdir()):
        if not (example / "CMakeLists.txt").exists():
            continue
        out = build.parent / (build.name + "-" + example.name)
        if not (out / "CMakeCache.txt").exists():
            subprocess.run(["cmake", "-S", str(example), "-B", str(out), *setup], check=True,
                           stdout=subprocess.DEVNULL)
        builds.append(out)
    return builds


def build_errors(build):
    keep_going = ["-k", "0"] if (build / "build.ninja").exists() else ["-k"]
    env = dict(os.environ, LC_ALL="C")
    run = subprocess.run(["cmake", "--build", str(build), "-j", os.environ.get("MIGRATE_JOBS", "8"), "--"]
                         + keep_going, cwd=build, env=env, capture_output=True, text=True, errors="replace")
    return run.returncode, (run.stdout + run.stderr).splitlines()


def source_path(build, name):
    path = Path(name)
    return (path if path.is_absolute() else (build / path)).resolve()


def find_edits(build, lines):
    """(file, line, column) -> (accessor, old name, new name), and the errors none of them explain."""
    edits, others = {}, []
    for text in lines:
        gcc, clang, overload = GCC.match(text), CLANG.match(text), OVERLOAD.match(text)
        if gcc or clang:
            m = gcc or clang
            name, cls = (m.group(5), m.group(4)) if gcc else (m.group(4), m.group(5))
            move = MOVES.get(cls, {}).get(name)
            if move:
                key = (source_path(build, m.group(1)), int(m.group(2)), int(m.group(3)))
                edits[key] = (move[0], name, move[1])
                continue
        if overload:
            key = (source_path(build, overload.group(1)), int(overload.group(2)), 0)
            edits[key] = ("Chat()", "MemberSays", "MemberSays")
            continue
        if ": error: " in text:
            others.append(text)
    return edits, others


def apply(edits):
    """Applies the edits bottom up, so columns stay true; returns (file, old line, new line) per edit."""
    changed = []
    by_file = {}
    for (path, line, column), move in edits.items():
        by_file.setdefault(path, []).append((line, column, move))
    for path, moves in by_file.items():
        lines = path.read_text().split("\n")
        for line, column, (accessor, old, new) in sorted(moves, reverse=True):
            before = lines[line - 1]
            if column == 0:  # the overload's error points at the call; take the line's call of the name
                at = re.search(rf"(?:\.|->)\s*({old})\s*\(", before)
                if at is None:
                    continue
                start = at.start(1)
            else:
                start = column - 1
                if before[start:start + len(old)] != old:
                    continue
            lines[line - 1] = before[:start] + accessor + "." + new + before[start + len(old):]
            changed.append((path, before, lines[line - 1]))
        path.write_text("\n".join(lines))
    return changed


def replace_text():
    for path in list(ROOT.glob("**/*.cpp")) + list(ROOT.glob("**/*.h")):
        if "build" in path.relative_to(ROOT).parts:
            continue
        text = path.read_text(errors="surrogateescape")
        new = text
        for pattern, replacement in TEXT:
            new = pattern.sub(replacement, new)
        if new != text:
            path.write_text(new, errors="surrogateescape")


def follow_in_page(changed):
    """The page shows examples/first_program whole: a line changed there changes in the page's block too."""
    page = ROOT / "docs" / "using-the-library.md"
    example = (ROOT / "examples" / "first_program").resolve()
    text = page.read_text()
    for path, before, after in changed:
        if path.parent == example:
            text = text.replace(before + "\n", after + "\n")
    page.write_text(text)


def main():
    builds = [configured(Path(b)) for b in sys.argv[1:] or [str(ROOT / "build" / "migrate")]]
    replace_text()
    builds = [(build, True) for build in builds]
    while builds:
        build, of_the_tree = builds.pop(0)
        for attempt in range(10):
            status, lines = build_errors(build)
            edits, others = find_edits(build, lines)
            changed = apply(edits)
            # A longer line may need wrapping; the page's copy of examples/first_program is not formatted
            # by the tool, so its lines are followed before.
            follow_in_page(changed)
            files = sorted({str(path) for path, _, _ in changed})
            if files:
                subprocess.run(["clang-format", "-i", *files], check=True)
            print(f"{build}: pass {attempt + 1}: {len(changed)} calls moved onto their parts")
            if not changed:
                break
        if status != 0:
            print("\n".join(others) or "\n".join(lines[-40:]))
            print(f"{build}: the build still fails (above)", file=sys.stderr)
            return 1
        # After a build of the tree, the examples against that build installed.
        if of_the_tree:
            builds[0:0] = [(example, False) for example in example_builds(build)]
    return 0


if __name__ == "__main__":
    sys.exit(main())
