#!/usr/bin/env python3
"""Hands Doxygen a header with its ordinary comments read as the documentation they are.

- The comment that opens a header (after #pragma once) describes the file.
- A comment directly above a declaration documents it; above a run of declarations with no blank line
  between them, it documents each of them (a member group).
- A comment after a declaration on the same line documents that declaration.
Other comments (a heading followed by a blank line, comments inside bodies) stay ordinary comments.
"""
import re
import sys

COMMENT = re.compile(r"^(\s*)//(?!/)\s?(.*)$")
TRAILING = re.compile(r"^(.*?[;,{])(\s+)//(?!/)\s?(.*)$")
ACCESS = re.compile(r"^\s*(public|private|protected)\s*:")


def is_comment(line):
    return COMMENT.match(line) is not None


def ends_statement(line):
    code = line.split("//", 1)[0].rstrip()
    return code.endswith(";") or code.endswith("}") or code.endswith("};")


def run_end(lines, start):
    """The index after the run of declarations starting at `start`, and how many statements it holds."""
    depth = 0
    statements = 0
    i = start
    while i < len(lines):
        line = lines[i]
        stripped = line.strip()
        if depth == 0 and (not stripped or is_comment(line) or ACCESS.match(line) or stripped.startswith("#")
                           or stripped.startswith("}")):
            break
        depth += line.count("{") - line.count("}")
        if depth <= 0:
            depth = 0
            if ends_statement(line):
                statements += 1
        i += 1
    return i, statements


def trailing(line):
    m = TRAILING.match(line)
    if not m or '"' in m.group(1):
        return line
    return f"{m.group(1)}{m.group(2)}///< {m.group(3)}"


def convert(lines):
    out = []
    i = 0
    seen_pragma = False
    file_doc_done = False
    while i < len(lines):
        line = lines[i]
        if line.strip() == "#pragma once":
            seen_pragma = True
            out.append(line)
            i += 1
            continue
        m = COMMENT.match(line)
        if not m:
            out.append(trailing(line))
            i += 1
            continue
        start = i
        while i < len(lines) and is_comment(lines[i]):
            i += 1
        block = [COMMENT.match(c) for c in lines[start:i]]
        nxt = lines[i] if i < len(lines) else ""
        if seen_pragma and not file_doc_done:
            file_doc_done = True
            indent = block[0].group(1)
            out.append(f"{indent}/// @file")
            out.extend(f"{b.group(1)}/// {b.group(2)}".rstrip() for b in block)
            continue
        if not nxt.strip() or nxt.strip().startswith("#") or nxt.strip().startswith("}"):
            out.extend(lines[start:i])
            continue
        end, statements = run_end(lines, i)
        indent = block[0].group(1)
        grouped = statements > 1
        if grouped:
            out.append(f"{indent}///@{{")
        out.extend(f"{b.group(1)}/// {b.group(2)}".rstrip() for b in block)
        out.extend(trailing(l) for l in lines[i:end])
        if grouped:
            out.append(f"{indent}///@}}")
        i = end
    return out


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    sys.stdout.write("\n".join(convert(lines)))


if __name__ == "__main__":
    main()
