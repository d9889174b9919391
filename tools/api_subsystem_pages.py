#!/usr/bin/env python3
"""Writes the API reference's subsystem pages: one Markdown page per subsystem include (src/chat.h, ...),
listing every routine its headers declare, each with the first sentence of its comment and a link to its
documentation, then the types they declare the same way, header by header.

    api_subsystem_pages.py SOURCE_ROOT OUT_DIR

The headers are read by the rules tools/doxygen_filter.py reads them by: the comment directly above a
declaration (or a run of declarations with no blank line between them) documents it. Each link is a
Doxygen \\ref, so a routine the reference does not know fails the build with a warning.
"""
import os
import re
import sys

# (page id, title, umbrella include below src/, what the subsystem is for)
SUBSYSTEMS = [
    ("api_client", "Client interface", "client.h"),
    ("api_chat", "Chat", "chat.h"),
    ("api_im", "Instant messages", "im.h"),
    ("api_navigation", "Navigation", "navigation.h"),
    ("api_account", "Account and settings", "account.h"),
    ("api_mail", "Mail", "mail.h"),
    ("api_text", "Text toolkit", "text.h"),
    ("api_desktop", "Desktop helpers", "desktop.h"),
]

COMMENT = re.compile(r"^\s*//(?!/)\s?(.*)$")
INCLUDE = re.compile(r'^#include "([^"]+)"')
NAMESPACE = re.compile(r"^\s*(?:inline\s+)?namespace\s+([A-Za-z_][\w:]*)?\s*\{")
TYPE = re.compile(r"^(?:template\s*<[^>]*>\s*)?(class|struct|enum class|enum|union)\s+([A-Za-z_]\w*)\b(?!\s*;)")
FUNCTION_NAME = re.compile(r"([A-Za-z_]\w*)\s*\($")
NOT_A_ROUTINE = ("#", "using ", "typedef ", "static_assert", "extern ", "}")


def first_sentence(comment_lines):
    """The comment's first sentence, on one line."""
    text = " ".join(line.strip() for line in comment_lines).strip()
    # It ends at a full stop, colon or semicolon followed by a space (or the end), outside parentheses,
    # quotes and code spans.
    depth, quoted, code, end = 0, False, False, len(text)
    for i, ch in enumerate(text):
        if ch == "`":
            code = not code
        elif code:
            continue
        elif ch == '"':
            quoted = not quoted
        elif ch == "(":
            depth += 1
        elif ch == ")":
            depth = max(0, depth - 1)
        elif ch in ".:;" and depth == 0 and not quoted and (i + 1 == len(text) or text[i + 1] == " "):
            end = i
            break
    sentence = text[:end].rstrip()
    return sentence + "."


def cell(text):
    """Text for a Markdown table cell: no bar breaks the row, and Doxygen's commands stay text."""
    return text.replace("|", "\\|").replace("\\ref", "ref").replace("@", "\\@").replace("<", "&lt;")


def declarations(path):
    """The routines and types a header declares at namespace scope, in order: (kind, qualified name, brief)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    scopes = []  # one entry per open brace: a namespace's name, or None for any other body
    comment = []  # the comment block just above the current line
    group = None  # the comment of the run of declarations the current one belongs to
    statement = ""
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        stripped = line.strip()
        at_namespace_scope = all(s is not None for s in scopes)
        if not stripped:
            comment, group, statement = [], None, ""
            continue
        m = COMMENT.match(line)
        if m and not statement:
            comment.append(m.group(1))
            continue
        ns = NAMESPACE.match(line)
        if ns and not statement:
            scopes.append(ns.group(1) or "")
            comment, group = [], None
            continue
        if at_namespace_scope and not statement:
            if comment:
                group = list(comment)
            comment = []
        code = line.split("//", 1)[0]
        if at_namespace_scope and group is not None and not stripped.startswith(NOT_A_ROUTINE):
            statement = (statement + " " + code.strip()).strip()
            t = TYPE.match(statement)
            if t and ("{" in statement or statement.endswith(";")):
                found.append(("type", qualified(scopes, t.group(2)), first_sentence(group)))
                statement = ""
            elif "(" in statement and not t:
                head = statement.split("(", 1)[0] + "("
                name = FUNCTION_NAME.search(head)
                if name and (statement.endswith(";") or "{" in statement):
                    if name.group(1) not in ("operator",) and "=" not in head and "#define" not in head:
                        found.append(("routine", qualified(scopes, name.group(1)), first_sentence(group)))
                    statement = ""
            elif statement.endswith(";") or "{" in statement:
                statement = ""
        elif at_namespace_scope:
            statement = ""
        for ch in code:
            if ch == "{":
                scopes.append(None)
            elif ch == "}" and scopes:
                scopes.pop()
    return found


def qualified(scopes, name):
    return "::".join([s for s in scopes if s] + [name])


def page(root, page_id, title, umbrella):
    src = os.path.join(root, "src")
    with open(os.path.join(src, umbrella), encoding="utf-8") as f:
        text = f.read().split("\n")
    about = []
    for line in text[1:]:
        m = COMMENT.match(line)
        if not m:
            break
        about.append(m.group(1))
    headers = [m.group(1) for m in (INCLUDE.match(line) for line in text) if m]
    out = [f"{title} {{#{page_id}}}", "=" * (len(title) + len(page_id) + 4), ""]
    out.append(" ".join(about) + f" Include it whole as `<AolAutomation/{umbrella}>`, or one header at a time.")
    out.append("")
    out.append("\\ref index \"Back to the front page\"")
    out.append("")
    seen = set()
    routines, types = [], []
    for header in headers:
        for kind, name, brief in declarations(os.path.join(src, header)):
            if (kind, name) in seen:
                continue  # an overload: the first one's line stands for all
            seen.add((kind, name))
            (routines if kind == "routine" else types).append((header, name, brief))
    if not routines and not types:
        sys.exit(f"api pages: {umbrella} declares nothing that could be listed")
    for heading, rows, label in (("Routines", routines, "routine"), ("Types", types, "type")):
        if not rows:
            continue
        out += [f"## {heading}", "", f"| {label} | header | what it does |", "|---|---|---|"]
        for header, name, brief in rows:
            short = name.split("::")[-1]
            out.append(f"| \\ref {name} \"{short}\" | `{header}` | {cell(brief)} |")
        out.append("")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: api_subsystem_pages.py SOURCE_ROOT OUT_DIR")
    root, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for page_id, title, umbrella in SUBSYSTEMS:
        with open(os.path.join(out_dir, page_id + ".md"), "w", encoding="utf-8") as f:
            f.write(page(root, page_id, title, umbrella))


if __name__ == "__main__":
    main()
