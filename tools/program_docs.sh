#!/usr/bin/env bash
# A program's manual page and its bash completion, made from what the program itself prints: its --help
# (the options, with the values they take), its --version, and for aolctl the routines of --list. So the
# page and the completion say what --help and --list say, from the same tables.
#   tools/program_docs.sh man        NAME PROGRAM OUT.1 SUMMARY   # the manual page, section 1
#   tools/program_docs.sh completion NAME PROGRAM OUT             # the bash completion
# An option whose value names a file (FILE in --help) completes file names; the first word that is no
# option, and the word after `help`, complete routine names (letter case ignored, as aolctl ignores it).
set -euo pipefail
[[ $# -ge 4 && ( $1 == man || $1 == completion ) ]] ||
    { echo "usage: $0 man|completion NAME PROGRAM OUT [SUMMARY]" >&2; exit 2; }
kind=$1 name=$2 program=$3 out=$4 summary=${5:-}

help=$("$program" --help)
version=$("$program" --version)
version=${version##* }
# The routines, when the program has them: the names-only list, else the first word of --list's rows.
routines=""
list=""
if list=$("$program" --list 2>/dev/null); then
    if names=$("$program" --names 2>/dev/null); then
        routines=$names
    else
        routines=$(printf '%s\n' "$list" | awk '/^  [A-Za-z][A-Za-z0-9_]*( |$)/ { print $1 }')
    fi
else
    list=""
fi

# The options --help describes, one a line: the option, the value it takes (or nothing), its description
# (continuation lines joined), separated by tabs. A row is an indented line starting with a dash; the
# lines under it indented further continue its description.
options() {
    printf '%s\n' "$help" | awk '
        function flush() { if (opt != "") print opt "\t" value "\t" text; opt = "" }
        /^ +-/ {
            flush()
            line = $0; sub(/^ +/, "", line)
            # the names ("--help, -h"), then a value in capitals, then two spaces and the description
            split(line, parts, /   */)
            head = parts[1]; text = substr(line, length(head) + 1); sub(/^ +/, "", text)
            value = ""
            if (match(head, / [A-Z][A-Z0-9_:]*$/)) { value = substr(head, RSTART + 1); head = substr(head, 1, RSTART - 1) }
            opt = head; indent = match($0, /[^ ]/) + 2
            next
        }
        opt != "" && /^ +[^ -]/ && match($0, /[^ ]/) > indent { t = $0; sub(/^ +/, "", t); text = text " " t; next }
        { flush() }
        END { flush() }'
}

# The options the usage lines name that no row describes ("--script FILE"), in the same form, with no
# description: the synopsis says what they do.
usage_options() {
    local rows
    rows=$(options | cut -f1 | tr ',' '\n' | sed 's/^ *//')
    printf '%s\n' "$help" | awk '/^usage: / { more = 1; print; next } more && /^       [^ ]/ { print; next } { more = 0 }' |
        { grep -oE -- '(^| |\[|\|)--?[A-Za-z][A-Za-z0-9-]*( [A-Z][A-Z0-9_:]*)?' || true; } | sed 's/^[ [|]*//' | sort -u |
        while read -r opt value; do
            printf '%s\n' "$rows" | grep -xF -- "$opt" >/dev/null || printf '%s\t%s\t\n' "$opt" "$value"
        done
}

all_options() { options; usage_options; }

option_words() {
    local words
    words=$(all_options | cut -f1 | tr ',' '\n' | sed 's/^ *//; /^$/d')
    printf '%s\n' "$words"
    for word in --version -V; do printf '%s\n' "$words" | grep -xF -- "$word" >/dev/null || echo "$word"; done
}

if [[ $kind == completion ]]; then
    fn=_$(printf '%s' "$name" | tr -c 'A-Za-z0-9_\n' '_')
    words=$(option_words | tr '\n' ' ')
    files=$(all_options | awk -F'\t' '$2 ~ /FILE/ { n = split($1, a, /, */); for (i = 1; i <= n; i++) printf "%s|", a[i] }')
    values=$(all_options | awk -F'\t' '$2 != "" && $2 !~ /FILE/ { n = split($1, a, /, */); for (i = 1; i <= n; i++) printf "%s|", a[i] }')
    {
        echo "# bash completion for $name $version, made from $name --help${routines:+ and --list}."
        echo "$fn() {"
        echo "    local cur=\${COMP_WORDS[COMP_CWORD]} prev=\${COMP_WORDS[COMP_CWORD-1]}"
        echo "    local options='$words'"
        [[ -n $routines ]] && echo "    local routines='$(printf '%s\n' "$routines" | tr '\n' ' ' | sed 's/ $//')'"
        echo "    COMPREPLY=()"
        echo "    case \$prev in"
        [[ -n $files ]] && echo "        ${files%|}) compopt -o filenames 2>/dev/null; COMPREPLY=(\$(compgen -f -- \"\$cur\")); return ;;"
        [[ -n $values ]] && echo "        ${values%|}) return ;;"
        echo "    esac"
        echo "    if [[ \$cur == -* ]]; then COMPREPLY=(\$(compgen -W \"\$options\" -- \"\$cur\")); return; fi"
        if [[ -n $routines ]]; then
            cat <<'EOF'
    # A routine name goes first among the words that are no option nor an option's value, or after help.
    local i word given=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
EOF
            [[ -n $files$values ]] && echo "            $(printf '%s' "$files$values" | sed 's/|$//')) ((i++)) ;;"
            cat <<'EOF'
            help) ;;
            -*) ;;
            *) given=1 ;;
        esac
    done
    [[ $given == 1 ]] && return
    local lower=${cur,,} name
    for name in $routines; do
        [[ ${name,,} == "$lower"* ]] && COMPREPLY+=("$name")
    done
    [[ $prev != help && help == "$lower"* ]] && COMPREPLY+=(help)
EOF
        fi
        echo "}"
        echo "complete -F $fn $name"
    } >"$out"
    exit 0
fi

# roff: a backslash, a dash and a line that starts with a dot or a quote, written so troff keeps them.
roff() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"; }
upper=$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')
{
    echo ".TH $upper 1 \"\" \"AolAutomation $version\" \"User Commands\""
    echo ".SH NAME"
    printf '%s \\- %s\n' "$name" "$(printf '%s' "$summary" | roff)"
    echo ".SH SYNOPSIS"
    echo ".nf"
    printf '%s\n' "$help" | awk '/^usage: / { sub(/^usage: /, ""); print; more = 1; next }
                                 more && /^       [^ ]/ { sub(/^ +/, ""); print; next } { more = 0 }' | roff
    echo ".fi"
    echo ".SH OPTIONS"
    # Split by hand: read would fold the two tabs around an empty value into one.
    all_options | while IFS= read -r row; do
        opt=${row%%$'\t'*} rest=${row#*$'\t'}
        value=${rest%%$'\t'*} text=${rest#*$'\t'}
        echo ".TP"
        names=$(printf '%s' "$opt" | sed 's/, */ /g')
        line=""
        for n in $names; do line+="${line:+, }\\fB$(printf '%s' "$n" | roff)\\fR"; done
        [[ -n $value ]] && line+=" \\fI$(printf '%s' "$value" | roff)\\fR"
        printf '%s\n' "$line"
        if [[ -n $text ]]; then printf '%s\n' "$text" | roff; else echo "(see the synopsis)"; fi
    done
    # --version, unless --help has a row for it already.
    if ! all_options | cut -f1 | tr ',' '\n' | sed 's/^ *//' | grep -x -- --version >/dev/null; then
        echo ".TP"
        echo "\\fB\\-\\-version\\fR, \\fB\\-V\\fR"
        echo "print the program's name and version ($version) and exit (as the first argument)"
    fi
    echo ".SH DESCRIPTION"
    # The rest of --help, its paragraphs as they are: what is neither the usage nor an option's row.
    printf '%s\n' "$help" | awk '
        /^usage: / { skip = 1; next }
        skip && /^       [^ ]/ { next }
        { skip = 0 }
        /^ +-/ { inopt = 1; next }
        inopt && /^     +[^ -]/ { next }
        { inopt = 0 }
        /^$/ { print "@@PP@@"; last = ""; next }
        # a sentence that ends a line and a capital that starts the next: a new paragraph
        last ~ /[.:]$/ && /^[A-Z]/ { print "@@PP@@" }
        { print; last = $0 }' | roff | awk '/^@@PP@@$/ { if (n > 0 && last != ".PP") { print ".PP"; last = ".PP" } next }
                                           { print; last = $0; n++ }'
    if [[ -n $list ]]; then
        echo ".SH ROUTINES"
        printf '%s\n' "$list" | roff | awk '
            /^[^ ]/ { print ".SS " $0; next }
            /^  [^ ]/ { sub(/^  /, ""); print ".TP"; print "\\fB" $1 "\\fR" substr($0, length($1) + 1); next }
            /^      / { sub(/^ +/, ""); print }'
    fi
    echo ".SH VERSION"
    echo "$name $version, from the AolAutomation project."
} >"$out"
