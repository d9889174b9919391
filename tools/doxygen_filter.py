#!/usr/bin/env python3
"""Hands Doxygen a header with its ordinary comments read as the documentation they are.

- The comment that opens a header (after #pragma once) describes the file.
- A comment directly above a declaration documents it; above a run of declarations with no blank line
  between them, it documents each of them (a member group), the names of one statement that declares
  several (`int a = 0, b = 0;`) among them.
- A comment after a declaration on the same line documents that declaration.
- A comment directly above a #define documents the macro.
- A comment above a class, struct, union or enum whose body spans lines documents that type alone, and the
  comments inside its body are read by the same rules.
Other comments (a heading followed by a blank line, comments inside bodies) stay ordinary comments.
"""
import re
import sys

COMMENT = re.compile(r"^(\s*)//(?!/)\s?(.*)$")
TRAILING = re.compile(r"^(.*?[;,{])(\s+)//(?!/)\s?(.*)$")
ACCESS = re.compile(r"^\s*(public|private|protected)\s*:")
COMPOUND = re.compile(r"\b(class|struct|union|enum)\b")


def is_comment(line):
    return COMMENT.match(line) is not None


def ends_statement(line):
    code = line.split("//", 1)[0].rstrip()
    return code.endswith(";") or code.endswith("}") or code.endswith("};")


def compound_head_end(lines, start):
    """When a class, struct, union or enum definition whose body spans lines starts at `start`, the index
    of the line that opens its body; otherwise None. Its members are read as the rest of the header is."""
    head = []
    i = start
    while i < len(lines) and not is_comment(lines[i]) and lines[i].strip():
        code = lines[i].split("//", 1)[0]
        if "{" in code:
            head.append(code.split("{", 1)[0])
            text = " ".join(head)
            if ";" in text or "(" in text or not COMPOUND.search(text):
                return None
            return i if code.count("{") > code.count("}") else None
        head.append(code)
        if ";" in code:
            return None
        i += 1
    return None


def run_end(lines, start):
    """The index after the run of declarations starting at `start`, and how many statements it holds. A
    definition whose body spans lines ends the run before it: it is documented on its own."""
    depth = 0
    statements = 0
    i = start
    while i < len(lines):
        line = lines[i]
        stripped = line.strip()
        if depth == 0 and (not stripped or is_comment(line) or ACCESS.match(line) or stripped.startswith("#")
                           or stripped.startswith("}")):
            break
        if depth == 0 and i > start and compound_head_end(lines, i) is not None:
            break
        depth += line.count("{") - line.count("}")
        if depth <= 0:
            depth = 0
            if ends_statement(line):
                statements += 1
        i += 1
    return i, statements


def declares_several(lines, start, end):
    """Whether the one statement in lines[start:end] declares several names (`int a = 0, b = 0;`): a comma
    outside braces and template arguments, in a statement with no parentheses (so no function, whose
    parameters and initialisers have commas of their own). Doxygen splits it into one member per name."""
    code = " ".join(l.split("//", 1)[0] for l in lines[start:end])
    if "(" in code:
        return False
    depth = 0
    for c in code:
        if c in "(<{[":
            depth += 1
        elif c in ")>}]":
            depth -= 1
        elif c == "," and depth == 0:
            return True
    return False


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
        if nxt.strip().startswith("#define"):
            out.extend(f"{b.group(1)}/// {b.group(2)}".rstrip() for b in block)
            continue
        if not nxt.strip() or nxt.strip().startswith("#") or nxt.strip().startswith("}"):
            out.extend(lines[start:i])
            continue
        indent = block[0].group(1)
        head_end = compound_head_end(lines, i)
        if head_end is not None:
            out.extend(f"{b.group(1)}/// {b.group(2)}".rstrip() for b in block)
            out.extend(trailing(l) for l in lines[i:head_end + 1])
            i = head_end + 1
            continue
        end, statements = run_end(lines, i)
        grouped = statements > 1 or (statements == 1 and declares_several(lines, i, end))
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
