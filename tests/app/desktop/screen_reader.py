"""The program as a screen reader finds it: what Orca reads of the main window through AT-SPI.

Run inside a desktop session with the accessibility bus (scripts/desktop-session.sh
--accessibility). Usage: screen_reader.py PROGRAM WORK_FOLDER
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, work = sys.argv[1], sys.argv[2]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def expect(condition, message):
    if not condition:
        fail(message)
    return condition


def pump(seconds):
    """Lets the events that arrived meanwhile reach their listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(seconds, probe):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # an object that went away meanwhile is looked for again
            found = None
        if found:
            return found
        pump(0.1)
    return None


def descendants(root, role=None, name=None):
    """Every object under root with the role and the name given, depth first."""
    found = []

    def walk(node):
        for child in node:
            if child is None:
                continue
            if (role is None or child.getRole() == role) and (name is None or child.name == name):
                found.append(child)
            walk(child)

    walk(root)
    return found


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=True)


page = os.path.join(work, "page.html")
with open(page, "w", encoding="utf-8") as f:
    f.write("<p>Привет</p>\n<b>мир</b>\n")

environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"), XDG_STATE_HOME=os.path.join(work, "state"))
process = subprocess.Popen([program, page], env=environment, cwd=work)
try:
    desktop = pyatspi.Registry.getDesktop(0)
    application = wait_for(60, lambda: next((a for a in desktop if a is not None and a.get_process_id() == process.pid), None))
    if not application:
        fail("the program did not appear on the accessibility bus")
        sys.exit(1)
    caption = "Web-страница: " + page + " (UTF-8)"
    window = wait_for(30, lambda: next(iter(descendants(application, pyatspi.ROLE_FRAME, caption)), None))
    expect(window, "no window named '%s'" % caption)
    window = window or application

    editor = wait_for(30, lambda: next(iter(descendants(window, name="Текст документа: page.html")), None))
    if expect(editor, "no editor named after its document"):
        expect(editor.getState().contains(pyatspi.STATE_FOCUSED), "the editor has not the focus at start")

    bars = descendants(window, pyatspi.ROLE_TOOL_BAR, "Панель инструментов")
    if expect(bars, "no tool bar named 'Панель инструментов'"):
        buttons = [b.name for b in descendants(bars[0]) if b.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX)]
        for hint in ("Новый файл", "Открыть файл (F3)", "Сохранить файл (F2)", "Два окна рядом (F4)",
                     "Показать в браузере (F9)", "Закрыть"):
            expect(hint in buttons, "no tool button '%s' among %s" % (hint, buttons))

    expect(descendants(window, name="Заголовок страницы"), "no title bar named 'Заголовок страницы'")

    lines = descendants(window, pyatspi.ROLE_STATUS_BAR, "Строка состояния")
    if expect(lines, "no status bar named 'Строка состояния'"):
        position = lambda: [label.name for label in descendants(lines[0], pyatspi.ROLE_LABEL)]
        expect("Строка: 1    Позиция: 1" in position(), "the status line reads %s at start" % position())
        # What the keys change is read there at once, as Orca's command for the status bar reads it.
        key("Down", "End")
        expect(wait_for(10, lambda: "Строка: 2    Позиция: 11" in position()),
               "after Down and End the status line reads %s" % position())
        key("x")
        expect(wait_for(10, lambda: "Изменён" in position()), "the modified mark reads %s" % position())
finally:
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()

if failures:
    sys.exit(1)
print("the main window reads as a screen reader needs it")
