#!/usr/bin/env python3
"""The functions the library's public include declares, as the compiler reads them.

Runs clang on AolAutomation.h (the include that holds every public header) with its syntax tree written
as JSON, and writes one line per function or function template declared at namespace level in
AolAutomation or a namespace inside it: the name, qualified below AolAutomation (SendIMWindow::In), a
tab, and the header it is declared in.

usage: public_routines.py CLANG SOURCE_DIR GENERATED_DIR OUTPUT
"""
import json
import os
import subprocess
import sys


def declarations(tree_text):
    decoder = json.JSONDecoder()
    at = 0
    while True:
        while at < len(tree_text) and tree_text[at].isspace():
            at += 1
        if at >= len(tree_text):
            return
        node, at = decoder.raw_decode(tree_text, at)
        yield node


def main():
    clang, source, generated, output = sys.argv[1:5]
    source = os.path.abspath(source)
    tree = subprocess.run(
        [clang, "-x", "c++", "-std=c++20", "-fsyntax-only", "-I", os.path.join(source, "src"), "-I", generated,
         "-Xclang", "-ast-dump=json", "-Xclang", "-ast-dump-filter=AolAutomation",
         os.path.join(source, "src", "AolAutomation.h")],
        check=True, capture_output=True, text=True).stdout
    found = set()
    # The tree names a location's file only where it changes: the last one named is the one in force.
    current = [""]

    def note_file(value):
        if isinstance(value, dict):
            if "file" in value:
                current[0] = value["file"]
            for key in ("spellingLoc", "expansionLoc", "begin"):
                note_file(value.get(key))

    def walk(node, scope):
        note_file(node.get("loc"))
        note_file(node.get("range"))
        kind = node.get("kind")
        if kind == "NamespaceDecl":
            name = node.get("name", "")
            inner = scope if name == "AolAutomation" and not scope else scope + [name]
            if not name:
                return  # an unnamed namespace is no one's to call
            for child in node.get("inner", []):
                walk(child, inner)
            return
        if kind in ("FunctionDecl", "FunctionTemplateDecl") and not node.get("isImplicit"):
            name = node.get("name", "")
            if name and not name.startswith("operator"):
                found.add(("::".join(scope + [name]), current[0]))
        # Anything else (a class, a variable) holds no namespace-level function; its locations still count.
        for child in node.get("inner", []):
            walk_locations(child)

    def walk_locations(node):
        note_file(node.get("loc"))
        note_file(node.get("range"))
        for child in node.get("inner", []):
            walk_locations(child)

    for top in declarations(tree):
        if top.get("kind") == "NamespaceDecl" and top.get("name") == "AolAutomation":
            walk(top, [])
        else:
            walk_locations(top)
    lines = []
    for name, header in sorted(found):
        header = os.path.relpath(os.path.abspath(header), source) if header else "?"
        lines.append(name + "\t" + header + "\n")
    with open(output, "w", encoding="utf-8") as out:
        out.write("".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
