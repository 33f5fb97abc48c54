"""The program as a screen reader finds it: what Orca reads of the main window through AT-SPI.

Run with Debian's Python, which has the AT-SPI bindings, on a desktop with a screen reader's
accessibility bus (tests/on_screen_reader_desktop.sh). Usage: screen_reader.py PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("skipped: python3-pyatspi is not installed (scripts/deps.sh full)")
    sys.exit(77)

program = sys.argv[1]
work = tempfile.mkdtemp(prefix="tovu-screen-reader-")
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

# The editor alone is read here: the live preview's web view, which the first edit would start, and
# the completion list stay off.
os.makedirs(os.path.join(work, "config", "Varen"))
with open(os.path.join(work, "config", "Varen", "Tovu.ini"), "w", encoding="utf-8") as f:
    f.write("[Software]\nVaren\\Tovu\\2.0\\Parameters\\LivePreview=int:0\n"
            "Varen\\Tovu\\2.0\\Parameters\\Completion=int:0\n")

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
    if not expect(editor, "no editor named after its document"):
        sys.exit(1)
    expect(editor.getRole() == pyatspi.ROLE_TEXT, "the editor is a %s, not a text" % editor.getRoleName())
    state = editor.getState()
    for wanted, name in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_EDITABLE, "editable"),
                         (pyatspi.STATE_MULTI_LINE, "multi-line")):
        expect(state.contains(wanted), "the editor is not %s at start" % name)

    # The editor's text, its caret and its lines, as Orca reads them; the characters of the UTF-8
    # page counted as the caret steps over them.
    text = editor.queryText()
    whole = "<p>Привет</p>\n<b>мир</b>"
    expect(text.characterCount == len(whole), "the editor has %d characters" % text.characterCount)
    expect(text.getText(0, -1) == whole, "the editor's text reads %r" % text.getText(0, -1))
    expect(text.caretOffset == 0, "the caret stands at %d at start" % text.caretOffset)
    line = text.getTextAtOffset(3, pyatspi.TEXT_BOUNDARY_LINE_START)
    expect((line[0], line[1], line[2]) == ("<p>Привет</p>\n", 0, 14), "the first line reads %r" % (line,))
    word = text.getTextAtOffset(4, pyatspi.TEXT_BOUNDARY_WORD_START)
    expect(word[0] == "Привет", "the word at the caret reads %r" % (word,))

    heard = []
    listener = lambda event: heard.append((event.type, event.detail1, event.any_data))
    pyatspi.Registry.registerEventListener(listener, "object:text-caret-moved", "object:text-changed:insert")
    key("End")
    expect(wait_for(10, lambda: any(e[0] == "object:text-caret-moved" and e[1] == 13 for e in heard)),
           "End told no caret at 13: %r" % heard)
    expect(text.caretOffset == 13, "after End the caret stands at %d" % text.caretOffset)
    box = text.getCharacterExtents(12, pyatspi.DESKTOP_COORDS)
    expect(box[2] > 0 and box[3] > 0, "the last character has no rectangle: %r" % (box,))
    expect(text.getOffsetAtPoint(box[0] + box[2] // 2, box[1] + box[3] // 2, pyatspi.DESKTOP_COORDS) == 12,
           "the point in the last character's middle is not its character")
    key("Home", "Down")
    expect(wait_for(10, lambda: text.caretOffset == 14), "after Home and Down the caret stands at %d" % text.caretOffset)
    del heard[:]
    key("y")
    expect(wait_for(10, lambda: ("object:text-changed:insert", 14, "y") in heard), "typing told %r" % heard)
    expect(text.getText(14, 16) == "y<", "after typing the line reads %r" % text.getText(14, 16))
    key("BackSpace")
    expect(wait_for(10, lambda: text.getText(14, 15) == "<"), "after Backspace the line reads %r" % text.getText(14, 16))
    pyatspi.Registry.deregisterEventListener(listener, "object:text-caret-moved", "object:text-changed:insert")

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
        # What the keys change is read there at once, as Orca's command for the status bar reads it.
        key("Up", "Down", "End")
        expect(wait_for(10, lambda: "Строка: 2    Позиция: 11" in position()),
               "after Down and End the status line reads %s" % position())
        expect(wait_for(10, lambda: "Изменён" in position()), "the modified mark reads %s" % position())

    # A new page: the editor is named after it, and reads its text.
    key("ctrl+n")
    expect(wait_for(10, lambda: editor.name == "Текст документа: Страница1.html"),
           "after Ctrl+N the editor is named %r" % editor.name)
    expect(wait_for(10, lambda: text.characterCount == 0), "the new page has %d characters" % text.characterCount)
finally:
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
    shutil.rmtree(work, ignore_errors=True)

if failures:
    sys.exit(1)
print("the main window reads as a screen reader needs it")
