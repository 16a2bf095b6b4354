"""Plays the game by keys alone and reads it as a screen reader does,
through AT-SPI (pyatspi): the lord chosen with the arrows and Enter, the
province cursor moved with the arrows and read (name, lord, soldiers), a
province's report read as an alert, the chooser's question and a person in
it. Run by screen-reader.sh inside its own X display and buses."""

import subprocess
import sys
import time

import pyatspi

GAME_PID = int(sys.argv[1])


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.3)


def wait_for(what, test, seconds=40):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = test()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("never found " + what)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app and app.get_process_id() == GAME_PID:
                return app
        except Exception:
            continue
    return None


def windows():
    app = game()
    return [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def descendants(acc, depth=3):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        if depth > 1:
            yield from descendants(child, depth - 1)


def focused():
    # The active window's focus: every window keeps a focus of its own.
    for window in windows():
        if not showing(window) or not window.getState().contains(pyatspi.STATE_ACTIVE):
            continue
        for child in descendants(window):
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                return child
    return None


def window_with(test):
    for window in windows():
        if showing(window) and test(window):
            return window
    return None


def main_window():
    return window_with(lambda w: w.description == "地図と命令の画面" or "の番です" in w.description)


# The lord selection: the arrows put the cursor on a lord, Enter chooses.
selection = wait_for("the lord selection",
                     lambda: window_with(lambda w: "デモモード" in w.description), 60)
key("Right")
lord = wait_for("a lord under the cursor", focused)
print("lord selection, focused:", lord.name)
if lord.name != "曹操":
    fail("the cursor's first lord is " + lord.name)
key("Return")

# The turn passes to the player: told with the date and the province. A
# lord may attack the player first: the defence is answered by keys too.
def turn_or_defence():
    if window_with(lambda w: w.description == "誰に防戦せますか？"):
        key("Right", "Return")
        return None
    w = main_window()
    return w if w and "の番です" in w.description else None


window = wait_for("the player's turn", turn_or_defence, 90)
print("turn announced:", window.description)

# The province cursor: it appears on the province whose turn it is, and
# the arrows move it to a neighbour.
key("Down")
province = wait_for("a province under the cursor",
                    lambda: (lambda f: f if f and "兵 " in f.name else None)(focused()))
first = province.name
print("province focused:", first, "/", province.description)
if "曹操" not in first:
    fail("the player's province does not name its lord: " + first)
key("Tab")
moved = wait_for("the cursor moved on",
                 lambda: (lambda f: f if f and "兵 " in f.name and f.name != first else None)(focused()))
print("province after Tab:", moved.name)
key("shift+Tab")
wait_for("the cursor back", lambda: (lambda f: f if f and f.name == first else None)(focused()))

# The Menu key: the province's report, in a window that is an alert.
key("Menu")
alert = wait_for("the report as an alert",
                 lambda: window_with(lambda w: w.getRole() == pyatspi.ROLE_ALERT))
print("alert:", alert.description)
if not alert.description.startswith(first.split("、")[0]):
    fail("the report does not begin with the province's name: " + alert.description)
key("Return")
wait_for("the alert closed",
         lambda: window_with(lambda w: w.getRole() == pyatspi.ROLE_ALERT) is None)

# F7 (領内視察): the chooser asks its question; the arrows read a person.
key("F7")
chooser = wait_for("the chooser",
                   lambda: window_with(lambda w: w.description == "誰に実行させますか？"))
question = wait_for("the question focused",
                    lambda: (lambda f: f if f and f.name == "誰に実行させますか？" else None)(focused()))
print("chooser question:", question.name)
key("Right")
person = wait_for("a person under the cursor",
                  lambda: (lambda f: f if f and "政" in f.name else None)(focused()))
print("chooser person:", person.name)
key("Return")
wait_for("the chooser closed", lambda: window_with(lambda w: w.description == "誰に実行させますか？") is None)

print("the screen reader read the game: ok")
