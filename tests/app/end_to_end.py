#!/usr/bin/python3
"""The program as a user meets it: started from its file, driven by real X
input events (xdotool) on a real X server, and quit from its menu.

The tip of the day is closed, a game is played by mouse and by keyboard,
saved and opened again, exported as a web page, a move taken back, the
board turned and an option changed in the options dialog; every step is
checked by what the user could see (the window's title, the board's
squares) or by the files written, and a screenshot of it is kept.

Usage: end_to_end.py <bin folder> <artifact folder>
Nothing here waits for a fixed time: each step polls for what it expects
and fails after a generous limit.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

BIN, ARTIFACTS = os.path.abspath(sys.argv[1]), os.path.join(os.path.abspath(sys.argv[2]), "end-to-end")
LIMIT = 30.0
# The default colour of the dark squares.
DARK_SQUARE = (128, 0, 0)


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout.strip()


def wait_for(what, probe, limit=LIMIT):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("gave up waiting for " + what)


class Screen:
    """The root window's pixels, read with xwd (its 32-bit ZPixmap form)."""

    def __init__(self):
        raw = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
        fields = struct.unpack(">25I", raw[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        bits_per_pixel, self.stride, ncolors = fields[11], fields[12], fields[19]
        # A true-colour screen, of 3 or 4 bytes a pixel.
        assert bits_per_pixel in (24, 32), fields
        self.pixel = bits_per_pixel // 8
        self.pixels = raw[header_size + ncolors * 12:]
        self.little = fields[7] == 0  # byte order LSBFirst

    def at(self, x, y):
        offset = y * self.stride + x * self.pixel
        b0, b1, b2 = self.pixels[offset:offset + 3]
        if self.pixel == 4 and not self.little:
            b0, b1, b2 = self.pixels[offset + 1:offset + 4]
            return (b0, b1, b2)
        return (b2, b1, b0) if self.little else (b0, b1, b2)

    def save_png(self, name):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                rows.extend(self.at(x, y))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        png = (b"\x89PNG\r\n\x1a\n"
               + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))
        with open(os.path.join(ARTIFACTS, name + ".png"), "wb") as out:
            out.write(png)


class Board:
    """Where the squares are: the box round the dark squares is the board."""

    def __init__(self, left, top, size):
        self.left, self.top, self.size = left, top, size

    @staticmethod
    def find(screen):
        """The board once it is drawn whole (its dark squares span a square box), else None."""
        xs, ys = [], []
        for y in range(0, screen.height, 2):
            for x in range(0, screen.width, 2):
                if screen.at(x, y) == DARK_SQUARE:
                    xs.append(x)
                    ys.append(y)
        if not xs:
            return None
        width, height = max(xs) - min(xs), max(ys) - min(ys)
        if width < 80 or abs(width - height) > 4:
            return None
        return Board(min(xs), min(ys), (width + 2) / 8.0)

    def centre(self, square):
        file, rank = ord(square[0]) - ord("a"), int(square[1])
        return (int(self.left + (file + 0.5) * self.size), int(self.top + (8 - rank + 0.5) * self.size))

    def looks(self, screen, square):
        """A few pixels across the square: they change when a piece comes or goes."""
        x, y = self.centre(square)
        step = int(self.size / 6)
        return tuple(screen.at(x + dx, y + dy) for dx in (-step, 0, step) for dy in (-step, 0, step))


class Program:
    def __init__(self, folder):
        self.folder = folder
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"))
        self.process = subprocess.Popen([os.path.join(folder, "app", "quarvel")], cwd=folder, env=env,
                                        stdin=subprocess.DEVNULL)
        self.window = wait_for("the main window", self.find_window)
        run("xdotool", "windowfocus", "--sync", self.window)

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                                "--name", "Quarvel"], capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def title(self):
        return run("xdotool", "getwindowname", self.window)

    def keys(self, *keys):
        run("xdotool", "key", "--clearmodifiers", *keys)

    def type(self, text):
        run("xdotool", "type", "--delay", "30", text)

    def other_windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                                "--name", "."], capture_output=True, text=True).stdout.split()
        return [window for window in found if window != self.window]

    def choose_file(self, path, *keys):
        """Opens a file dialog with the keys and gives it the path."""
        self.keys(*keys)
        dialog = wait_for("the file dialog", self.other_windows)[0]
        run("xdotool", "windowfocus", "--sync", dialog)
        self.keys("ctrl+a")
        self.type(path)
        self.keys("Return")
        wait_for("the dialog to close", lambda: not self.other_windows())
        run("xdotool", "windowfocus", "--sync", self.window)


def shot(name):
    Screen().save_png(name)


def main():
    os.makedirs(ARTIFACTS, exist_ok=True)
    folder = tempfile.mkdtemp(prefix="quarvel-e2e-")
    # A copy of the program beside links to its data: the settings it
    # writes on quitting land here, not in the build.
    app = os.path.join(folder, "app")
    os.makedirs(app)
    for entry in os.listdir(BIN):
        source = os.path.join(BIN, entry)
        if entry == "quarvel":
            shutil.copy2(source, app)
        elif not entry.endswith(".ini"):
            os.symlink(source, os.path.join(app, entry))
    program = Program(folder)
    try:
        steps(program, folder)
    finally:
        if program.process.poll() is None:
            program.process.kill()
    shutil.rmtree(folder)


def steps(program, folder):
    # The tip of the day greets a new user; Esc closes it.
    tip = wait_for("the tip of the day", program.other_windows)[0]
    run("xdotool", "windowfocus", "--sync", tip)
    shot("00-tip-of-the-day")
    program.keys("Escape")
    wait_for("the tip to close", lambda: not program.other_windows())
    run("xdotool", "windowfocus", "--sync", program.window)

    # Two players: every move on the board is the user's.
    program.keys("alt+t")
    board = wait_for("the board drawn", lambda: Board.find(Screen()))
    screen = Screen()
    shot("01-started")
    empty_e4 = board.looks(screen, "e4")

    # White by mouse: press on e2, drag, release on e4.
    x, y = board.centre("e2")
    tx, ty = board.centre("e4")
    run("xdotool", "mousemove", str(x), str(y), "mousedown", "1")
    run("xdotool", "mousemove", str((x + tx) // 2), str((y + ty) // 2))
    run("xdotool", "mousemove", str(tx), str(ty), "mouseup", "1")
    wait_for("a white pawn on e4", lambda: board.looks(Screen(), "e4") != empty_e4)
    shot("02-e4-by-mouse")

    # Black by keyboard: typed onto the board, ended with Enter.
    empty_e5 = board.looks(Screen(), "e5")
    run("xdotool", "mousemove", "0", "0")
    program.type("e7e5")
    program.keys("Return")
    wait_for("a black pawn on e5", lambda: board.looks(Screen(), "e5") != empty_e5)
    shot("03-e5-by-keyboard")

    # Saved under a name: the title shows it, the file holds the moves.
    game = os.path.join(folder, "first.pgn")
    program.choose_file(game, "ctrl+s")
    wait_for("the file", lambda: os.path.exists(game))
    text = open(game, encoding="utf-8").read()
    assert "1. e4 e5" in text, text
    wait_for("the name in the title", lambda: program.title().startswith("first.pgn"))
    shot("04-saved")

    # A new game, then the saved one opened again.
    program.keys("ctrl+n")
    wait_for("an empty board at e4", lambda: board.looks(Screen(), "e4") == empty_e4)
    program.choose_file(game, "ctrl+o")
    wait_for("the game back", lambda: board.looks(Screen(), "e5") != empty_e5)
    shot("05-opened-again")

    # Exported as a web page.
    page = os.path.join(folder, "first.htm")
    program.choose_file(page, "alt+f", "a")
    wait_for("the page", lambda: os.path.exists(page))
    html = open(page, encoding="utf-8").read()
    assert "<!DOCTYPE html>" in html and "e4" in html, html[:400]

    # One move taken back (Alt+U).
    program.keys("alt+u")
    wait_for("e5 empty again", lambda: board.looks(Screen(), "e5") == empty_e5)
    shot("06-undone")
    # Another reply in its place replaces the move taken back.
    empty_d5 = board.looks(Screen(), "d5")
    program.type("d7d5")
    program.keys("Return")
    wait_for("a black pawn on d5", lambda: board.looks(Screen(), "d5") != empty_d5)
    changed = os.path.join(folder, "changed.pgn")
    program.choose_file(changed, "alt+f", "a")
    wait_for("the changed game", lambda: os.path.exists(changed))
    text = open(changed, encoding="utf-8").read()
    assert "1. e4 d5" in text and "e5" not in text, text

    # The board turned round (Alt+Q).
    before = Screen()
    program.keys("alt+q")
    wait_for("the board turned", lambda: board.looks(Screen(), "e4") != board.looks(before, "e4"))
    shot("07-rotated")

    # An option changed in the options dialog (Alt+O): on its Display page
    # (two pages on with Ctrl+Tab) the button bar goes to the left, and the
    # board moves right to make room for it.
    program.keys("alt+o")
    dialog = wait_for("the options dialog", program.other_windows)[0]
    run("xdotool", "windowfocus", "--sync", dialog)
    program.keys("ctrl+Tab")
    program.keys("ctrl+Tab")
    program.keys("alt+b")
    program.keys("Left")
    shot("08-options-display-page")
    program.keys("Return")
    wait_for("the dialog to close", lambda: not program.other_windows())
    run("xdotool", "windowfocus", "--sync", program.window)
    moved = wait_for("the board moved right", lambda: (lambda b: b and b.left > board.left and b)(Board.find(Screen())))
    shot("09-button-bar-on-the-left")
    assert moved.left - board.left >= 20, (board.left, moved.left)

    # Quit from the File menu; the settings keep the changed option.
    program.keys("alt+f")
    program.keys("x")
    wait_for("the program to end", lambda: program.process.poll() is not None)
    assert program.process.returncode == 0, program.process.returncode
    settings = os.path.join(folder, "app", "Default.ini")
    if not os.path.exists(settings):
        settings = os.path.join(folder, "config", "quarvel", "Default.ini")
    text = open(settings, encoding="latin-1").read()
    assert "ShowButtons=1" in text, text[:2000]


if __name__ == "__main__":
    main()
    print("end to end: every step passed")
