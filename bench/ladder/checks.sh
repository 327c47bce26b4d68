#!/bin/bash
# The matches behind the README's notes on the top level and on time use,
# one pairing after another (each was run one game at a time):
#
#   bench/ladder/checks.sh ENGINE [OUT=bench/ladder/checks]
#
# - 200 games at 1 s + 0.05 s against Fairy-Max and 200 at 10 s + 0.1 s
#   against phalanx: time losses (the "faults" of each summary);
# - the extended search against the classic one, 100 games at 2 s + 0.05 s,
#   and each against phalanx, 100 games at 10 s + 0.1 s.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
engine="$(realpath "$1")"
out="${2:-$here/checks}"
if [ -z "${MATCH_DIR:-}" ]; then
  echo "set MATCH_DIR to the folder of the match referee (match.sh)" >&2
  exit 2
fi
match="$MATCH_DIR/match.sh"
mkdir -p "$out"

run() { # run NAME ENGINE1 ENGINE2 GAMES TC [referee flags]
    local name="$1" e1="$2" e2="$3" games="$4" tc="$5"
    shift 5
    [ -s "$out/$name.json" ] && return 0
    nice -n 5 "$match" "$e1" "$e2" "$games" "$tc" --quiet --pgn "$out/$name.pgn" --json "$out/$name.json" "$@" \
        | grep -E '^(Score|Elo|Terminations|  )' >&2 || true
}

run top_vs_fairymax_1s "$engine|uci|Quarvel" fairymax 200 1+0.05
run top_vs_phalanx_10s "$engine|uci|Quarvel" phalanx 200 10+0.1
run ext_vs_classic_2s "$engine|uci|Extended" "$engine|uci|Classic" 100 2+0.05 \
    --opt1 ExtendedSearch=true --opt2 ExtendedSearch=false
run ext_vs_phalanx_10s "$engine|uci|Quarvel-ext" phalanx 100 10+0.1 --opt1 ExtendedSearch=true
run classic_vs_phalanx_10s "$engine|uci|Quarvel-classic" phalanx 100 10+0.1 --opt1 ExtendedSearch=false
