#!/usr/bin/python3
"""Ratings of the ladder from the pairings' JSON summaries.

    bench/ladder/fit.py RESULTS_DIR

Every file NAME1_vs_NAME2.json is one pairing. The ratings maximise the
likelihood of the scores under the logistic Elo model, with the programs
held to a rating by their own strength limit (SF-EloN) fixed at N. Each
pairing gets one extra drawn game, so a clean sweep gives a finite rating.
Prints a Markdown table: player, games, score against the rung below,
rating and its 95% error.
"""
import json
import math
import os
import re
import sys

PRIOR_DRAWS = 1.0
Z95 = 1.959963985


def load(folder):
    pairings = []
    for name in sorted(os.listdir(folder)):
        match = re.fullmatch(r"(.+)_vs_(.+)\.json", name)
        if not match:
            continue
        with open(os.path.join(folder, name)) as handle:
            summary = json.load(handle)["summary"]
        pairings.append((match.group(1), match.group(2), summary["w"], summary["d"], summary["l"]))
    return pairings


def anchor_of(player):
    match = re.fullmatch(r"SF-Elo(\d+)", player)
    return float(match.group(1)) if match else None


def expected(difference):
    return 1.0 / (1.0 + 10.0 ** (-difference / 400.0))


def solve(matrix, vector):
    """Gaussian elimination with partial pivoting; returns matrix^-1 vector."""
    n = len(vector)
    rows = [list(matrix[i]) + [vector[i]] for i in range(n)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(rows[r][col]))
        rows[col], rows[pivot] = rows[pivot], rows[col]
        for r in range(n):
            if r != col and rows[col][col] != 0:
                factor = rows[r][col] / rows[col][col]
                rows[r] = [a - factor * b for a, b in zip(rows[r], rows[col])]
    return [rows[i][n] / rows[i][i] for i in range(n)]


def fit(pairings):
    players = sorted({p for pairing in pairings for p in pairing[:2]})
    free = [p for p in players if anchor_of(p) is None]
    index = {p: i for i, p in enumerate(free)}
    rating = {p: anchor_of(p) if anchor_of(p) is not None else 1500.0 for p in players}
    scale = math.log(10.0) / 400.0
    for _ in range(100):
        gradient = [0.0] * len(free)
        hessian = [[0.0] * len(free) for _ in free]
        for a, b, w, d, l in pairings:
            games = w + d + l + PRIOR_DRAWS
            score = w + 0.5 * (d + PRIOR_DRAWS)
            e = expected(rating[a] - rating[b])
            g = scale * (score - games * e)
            h = scale * scale * games * e * (1.0 - e)
            for player, sign in ((a, 1.0), (b, -1.0)):
                if player in index:
                    gradient[index[player]] += sign * g
            for p, sp in ((a, 1.0), (b, -1.0)):
                for q, sq in ((a, 1.0), (b, -1.0)):
                    if p in index and q in index:
                        hessian[index[p]][index[q]] += sp * sq * h
        step = solve(hessian, gradient)
        for p, i in index.items():
            rating[p] += step[i]
        if max(abs(s) for s in step) < 1e-6:
            break
    errors = {}
    for p, i in index.items():
        unit = [0.0] * len(free)
        unit[i] = 1.0
        variance = solve(hessian, unit)[i]
        errors[p] = Z95 * math.sqrt(max(variance, 0.0))
    return rating, errors


def level_of(player):
    match = re.fullmatch(r"L(-?\d+)", player)
    return int(match.group(1)) if match else None


def main():
    pairings = load(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "results"))
    rating, errors = fit(pairings)
    games = {}
    for a, b, w, d, l in pairings:
        for p in (a, b):
            games[p] = games.get(p, 0) + w + d + l
    print("| player | games | pairings (W-L-D, first named player's view) | rating | 95% error |")
    print("|---|---|---|---|---|")
    order = sorted(rating, key=lambda p: rating[p])
    for p in order:
        results = "; ".join(f"{a} vs {b}: {w}-{l}-{d}" for a, b, w, d, l in pairings if a == p)
        error = f"±{errors[p]:.0f}" if p in errors else "fixed"
        print(f"| {p} | {games[p]} | {results} | {rating[p]:.0f} | {error} |")


if __name__ == "__main__":
    main()
