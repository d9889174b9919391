#!/usr/bin/env bash
# The programs' --version and -V, and the manual pages and bash completions the build made from them.
#   program_docs.sh VERSION DOCS_DIR AOLCTL AOLINSPECT AOLIDLE
# VERSION is the project's (CMake's); DOCS_DIR holds man1/NAME.1 and completions/NAME.
set -uo pipefail
[[ $# -eq 5 ]] || { echo "usage: $0 VERSION DOCS_DIR AOLCTL AOLINSPECT AOLIDLE" >&2; exit 2; }
version=$1 docs=$2
declare -A program=([aolctl]=$3 [aolinspect]=$4 [aolidle]=$5)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# --version and -V: the name and the project's version on standard output, nothing else, status 0.
for name in aolctl aolinspect aolidle; do
    for option in --version -V; do
        got=$("${program[$name]}" "$option" 2>"$work/err"); status=$?
        [[ $status -eq 0 && $got == "$name $version" && ! -s $work/err ]] ||
            fail "$name $option: status $status, printed '$got', error '$(cat "$work/err")' (wanted '$name $version')"
    done
done

# The manual pages: troff reads them without a warning, they carry the version, and every option of
# --help and every routine of aolctl's table is on its page.
for name in aolctl aolinspect aolidle; do
    page=$docs/man1/$name.1
    [[ -f $page ]] || { fail "no manual page $page"; continue; }
    LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>"$work/warnings" || fail "$name.1: groff failed"
    [[ -s $work/warnings ]] && fail "$name.1: troff warns: $(head -3 "$work/warnings")"
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g' >"$work/$name.txt"
    grep -q "AolAutomation $version" "$work/$name.txt" || fail "$name.1 does not carry version $version"
    "${program[$name]}" --help | grep -oE -- '(^|[ [|,])--?[a-z][a-z-]*' | sed 's/^[ [|,]*//' | sort -u |
        while read -r option; do
            grep -qE -- "(^|[ ,])$option([ ,]|$)" "$work/$name.txt" || echo "$option"
        done >"$work/missing"
    [[ -s $work/missing ]] && fail "$name.1 leaves out options of --help: $(tr '\n' ' ' <"$work/missing")"
    grep -qE -- "--version, -V" "$work/$name.txt" || fail "$name.1 does not say --version"
    # Each option row of --help: on the page, the option's tag line, then its description.
    "${program[$name]}" --help | awk '/^ +-/ { line = $0; sub(/^ +/, "", line); n = split(line, p, /   */)
                                               if (n > 1) { split(p[2], w, " "); print p[1] "\t" w[1] " " w[2] } }' |
        while IFS= read -r row; do
            option=${row%%$'\t'*} option=${option%% *} option=${option%%,*} words=${row#*$'\t'}
            # Through the environment: awk -v would read the backslashes as escapes.
            TAG="\\fB${option//-/\\-}\\fR" WORDS="${words//-/\\-}" awk '
                tag && index($0, ENVIRON["WORDS"]) == 1 { found = 1 } { tag = index($0, ENVIRON["TAG"]) == 1 }
                END { exit !found }' "$page" || echo "$option"
        done >"$work/undescribed"
    [[ -s $work/undescribed ]] && fail "$name.1 does not describe under their tags: $(tr '\n' ' ' <"$work/undescribed")"
done
# The routines as the reference page lists them (another way out of the same table): each a row there.
"${program[aolctl]}" --markdown | sed -n 's/^| `\([A-Za-z0-9_:]*\)` |.*/\1/p' | sort >"$work/routines"
[[ -s $work/routines ]] || fail "aolctl --markdown lists no routine"
while read -r routine; do
    grep -qE "^ +$routine( |$)" "$work/aolctl.txt" || echo "$routine"
done <"$work/routines" >"$work/missing"
[[ -s $work/missing ]] && fail "aolctl.1 leaves out routines: $(head -5 "$work/missing" | tr '\n' ' ')"

# The completions, asked as bash asks them: the words typed so far, the word being completed.
# complete NAME WORD... -> what the completion offers for the last WORD, one a line, sorted
complete_words() {
    local name=$1
    shift
    (
        cd "$work/files" || exit 1
        # shellcheck disable=SC1090
        source "$docs/completions/$name" || exit 1
        COMP_WORDS=("$name" "$@")
        COMP_CWORD=$#
        COMP_LINE="$name $*"
        "_$name" "$name" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
    )
}
mkdir -p "$work/files/scripts"
: >"$work/files/answer.txt"
: >"$work/files/client.json"

expect() {  # what the completion must offer, a line each (sorted), then the words typed
    local want=$1 name=$2
    shift 2
    local got
    got=$(complete_words "$name" "$@")
    [[ $got == "$want" ]] || fail "completing '$name $*': got [$(echo $got)], wanted [$(echo $want)]"
}
chat=$(grep '^Chat' "$work/routines")
member=$(grep -i '^membernames' "$work/routines")
# what is typed ... what must be offered
expect "$chat" aolctl Chat
expect "$chat" aolctl chat                         # letter case ignored, as aolctl ignores it
expect "$chat" aolctl --show-client Chat           # options before the routine
expect "$chat" aolctl --member Dee Chat            # an option's value is no routine
expect "$member" aolctl help membernames
expect "" aolctl ChatSend ''                       # a routine's arguments are not routine names
expect "" aolctl ChatSend hello Cha
expect $'answer.txt\nclient.json\nscripts' aolctl --script ''
expect "answer.txt" aolctl --script an
expect "client.json" aolctl --snapshot c
expect "" aolctl --member ''                       # a screen name: nothing to offer
expect $'--script\n--show-client\n--snapshot' aolctl --s
expect $'--version' aolctl --vers
expect "client.json" aolinspect --save c
expect "client.json" aolinspect --json --snapshot c
expect $'--depth' aolinspect --dep
expect "" aolinspect --depth ''
expect "client.json" aolidle --snapshot c
expect $'--get-it-at' aolidle --get
expect $'--help' aolidle --he
# Every routine name offered for an empty word is one of the table's, and every one of the table's is offered.
got=$(complete_words aolctl '' | grep -vx help)
[[ $got == "$(cat "$work/routines")" ]] ||
    fail "completing a routine offers other names than the table's: $(diff <(echo "$got") "$work/routines" | head -5 | tr '\n' ' ')"

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "program docs: versions, manual pages and completions agree with the programs"
