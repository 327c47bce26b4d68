#!/bin/bash
# The playing levels measured: each rung of the ladder against the rung
# below it and against outside programs, one game at a time, with the
# match referee. Every pairing leaves a JSON summary in OUT; fit.py turns
# them into the table of ratings in the README.
#
#   [PART=levels|top] bench/ladder/ladder.sh ENGINE [OUT=bench/ladder/results] [GAMES=20] [TC=2+0.05]
#
# ENGINE is the quarvel-engine binary. The outside programs are Debian
# packages (apt-get install fairymax phalanx gnuchess stockfish); the
# referee (match.sh) lives in the folder MATCH_DIR names.
# A pairing whose JSON already exists is skipped, so an interrupted run
# picks up where it stopped.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
engine="$(realpath "$1")"
out="${2:-$here/results}"
games="${3:-20}"
tc="${4:-2+0.05}"
if [ -z "${MATCH_DIR:-}" ]; then
  echo "set MATCH_DIR to the folder of the match referee (match.sh)" >&2
  exit 2
fi
match="$MATCH_DIR/match.sh"
mkdir -p "$out"

# A rung of the ladder: our engine at level N.
level() { echo "$engine|uci|L$1"; }
# Stockfish held to a rating by its own strength limit: the anchor of the scale.
sf_elo() { echo "/usr/games/stockfish|uci|SF-Elo$1"; }
sf_elo_opts() { echo "--opt$1 Threads=1 --opt$1 Hash=16 --opt$1 UCI_LimitStrength=true --opt$1 UCI_Elo=$2"; }

# pair NAME ENGINE1 ENGINE2 [referee flags]
pair() {
    local name="$1" e1="$2" e2="$3"
    shift 3
    [ -s "$out/$name.json" ] && return 0
    echo "== $name" >&2
    nice -n 5 "$match" "$e1" "$e2" "$games" "$tc" --quiet --pgn "$out/$name.pgn" --json "$out/$name.json" "$@" \
        | grep -E '^(Score|Elo|Terminations|  )' >&2 || true
}

rung() { # rung A B: level A against level B
    pair "L$1_vs_L$2" "$(level "$1")" "$(level "$2")" --opt1 "Level=$1" --opt2 "Level=$2"
}

# The ladder itself, each rung against the one below, and outside programs
# that tie the rungs to a scale. PART=levels or PART=top runs one half.
part="${PART:-all}"
if [ "$part" != top ]; then
    # The rungs: -10 -8 -6 -2 1 2 3 4 (and 23 below).
    rung -8 -10
    rung -6 -8
    rung -2 -6
    rung 1 -2
    rung 2 1
    rung 3 2
    rung 4 3
    # Levels between the rungs, measured too: steps of two levels among
    # the random-move levels are too close to tell apart in 20 games.
    rung -4 -6
    rung -2 -4
    rung -7 -10
    rung -4 -7
    rung 1 -4
    rung 6 4
    pair "L-10_vs_sf0" "$(level -10)" sf0 --opt1 Level=-10
    pair "L1_vs_sf0" "$(level 1)" sf0 --opt1 Level=1
    pair "sf0_vs_SF-Elo1350" sf0 "$(sf_elo 1350)" $(sf_elo_opts 2 1350)
    pair "L3_vs_SF-Elo1350" "$(level 3)" "$(sf_elo 1350)" --opt1 Level=3 $(sf_elo_opts 2 1350)
    pair "L6_vs_fairymax" "$(level 6)" fairymax --opt1 Level=6
    pair "L4_vs_SF-Elo1800" "$(level 4)" "$(sf_elo 1800)" --opt1 Level=4 $(sf_elo_opts 2 1800)
fi
if [ "$part" != levels ]; then
    rung 23 4
    rung 23 6
    pair "L23_vs_SF-Elo1800" "$(level 23)" "$(sf_elo 1800)" --opt1 Level=23 $(sf_elo_opts 2 1800)
    pair "L23_vs_phalanx" "$(level 23)" phalanx --opt1 Level=23
fi
/usr/bin/python3 "$here/fit.py" "$out"
