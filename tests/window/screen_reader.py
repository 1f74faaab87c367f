"""Listens to the running program as a screen reader does, through the accessibility bus.

Reads the accessible tree of the program "velmo": the name, role, value and states of a table of
controls; then moves the red light through the bar's value interface, as a screen reader user may,
and checks that the change is announced on the bus and read back; last, opens the window's menu
from the keyboard and chooses a view with it.
Run with Debian's python3 (pyatspi); exits 1 on the first wrong answer, naming it.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(what):
    print("FAIL: " + what, file=sys.stderr)
    sys.exit(1)


def find_program(seconds=20):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in desktop:
            if app is not None and app.name == "velmo" and app.childCount > 0:
                return app
        time.sleep(0.1)
    fail("the program does not show on the accessibility bus")


def controls(app):
    """Every accessible object below the window, by name (the pipes share theirs)."""
    found = {}

    def walk(obj):
        for child in obj:
            if child is None:
                continue
            found.setdefault(child.name, child)
            walk(child)

    walk(app)
    return found


def value_of(obj):
    try:
        v = obj.queryValue()
    except NotImplementedError:
        return None
    return (int(v.minimumValue), int(v.currentValue), int(v.maximumValue))


def states_of(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


NONE = None
# name, role, value (minimum, current, maximum), states it has, states it lacks
AT_START = [
    ("Mezcla de colores Velmo", "frame", NONE, {"showing"}, set()),
    ("Mezcla aditiva", "heading", NONE, {"showing"}, set()),
    ("Mezcla sustractiva", "heading", NONE, {"showing"}, set()),
    ("Brillo", "label", NONE, {"showing"}, set()),
    ("Color visto", "label", NONE, {"showing"}, set()),
    ("Luz roja", "slider", (0, 0, 255), {"focusable", "focused", "enabled"}, set()),
    ("Luz verde", "slider", (0, 0, 255), {"focusable"}, {"focused"}),
    ("Luz azul", "slider", (0, 0, 255), {"focusable"}, set()),
    ("Tinta magenta", "slider", (0, 0, 100), {"focusable"}, set()),
    ("Tinta amarilla", "slider", (0, 0, 100), {"focusable"}, set()),
    ("Tinta cian", "slider", (0, 0, 100), {"focusable"}, set()),
    ("Brillo de la luz roja, 0", "label", NONE, {"showing"}, {"focusable"}),
    ("Parte de la tinta cian, 0 por ciento", "label", NONE, {"showing"}, set()),
    ("Color visto, ninguno", "image", NONE, {"showing"}, set()),
    ("Mezcla en la cubeta, vacía", "image", NONE, {"showing"}, set()),
    ("Paleta", "list", NONE, {"showing"}, set()),
    ("Color guardado 1, naranja, rojo 255, verde 128, azul 0", "list item", NONE, {"showing"}, set()),
    ("Hueco vacío 2", "list item", NONE, {"showing"}, set()),
    ("Hueco vacío 22", "list item", NONE, {"showing"}, set()),
    ("Guardar color visto", "push button", NONE, {"enabled", "sensitive", "showing"}, set()),
    ("Eliminar color seleccionado", "push button", NONE, {"showing"}, {"enabled", "sensitive"}),
    ("Ejemplos de color", "push button", NONE, {"enabled", "showing"}, set()),
    ("Cerrar ejemplos", "push button", NONE, {"showing"}, {"enabled"}),
    ("Información", "push button", NONE, {"enabled", "showing"}, set()),
    ("Acerca de Velmo", "push button", NONE, {"enabled", "showing"}, set()),
    ("Cerrar información", "push button", NONE, set(), {"showing"}),
    ("Texto de información", "filler", NONE, set(), {"showing"}),
]
# What only draws is not read: the lamp, its beams, the pipes, the eye over the lights.
NOT_READ = ["Lámpara", "Rejilla de la lámpara", "Rayo rojo", "Ojo que mira las luces",
            "Tubería de tinta cian"]


def check(table, found):
    for name, role, value, has, lacks in table:
        obj = found.get(name)
        if obj is None:
            fail(f"no control says '{name}'; the bus has: {sorted(found)}")
        if obj.getRoleName() != role:
            fail(f"'{name}' is a {obj.getRoleName()}, not a {role}")
        if value_of(obj) != value:
            fail(f"'{name}' has the value {value_of(obj)}, not {value}")
        states = states_of(obj)
        if not has <= states:
            fail(f"'{name}' lacks the states {sorted(has - states)}")
        if lacks & states:
            fail(f"'{name}' has the states {sorted(lacks & states)}")


def main():
    app = find_program()
    found = controls(app)
    check(AT_START, found)
    for name in NOT_READ:
        if name in found:
            fail(f"'{name}' only draws, yet it is on the bus")
    for name, obj in found.items():
        if ":" in (name or ""):
            fail(f"'{name}' holds a colon, which a screen reader reads out")

    heard = []

    def listen(event):
        heard.append((event.type, event.source.name if event.source else "",
                      event.source.getRoleName() if event.source else ""))

    # Qt sends a value's change only to those who ask for it by name.
    kinds = ["object:property-change", "object:property-change:accessible-value",
             "object:state-changed:showing"]
    pyatspi.Registry.registerEventListener(listen, *kinds)
    # What one step tells the bus: the bar's value and the two texts that show it, and nothing
    # that did not change; once the input rests, the seen colour as a notification that shows.
    expected = [
        ("object:property-change:accessible-value", "Luz roja"),
        ("object:property-change:accessible-name", "Brillo de la luz roja, 128"),
        ("object:property-change:accessible-name", "Color visto, rojo oscuro, rojo 128, verde 0, azul 0"),
        ("object:state-changed:showing", "Color visto, rojo oscuro, rojo 128, verde 0, azul 0"),
    ]

    def was_heard(kind, text):
        return any(t == kind and name == text for t, name, _ in heard)

    loop = GLib.MainLoop()

    def all_heard():
        if all(was_heard(kind, text) for kind, text in expected):
            loop.quit()
        return True

    # A screen reader user sets the red light to 128 through the bar's value.
    found["Luz roja"].queryValue().currentValue = 128.0
    GLib.timeout_add(20, all_heard)
    GLib.timeout_add(5000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(listen, *kinds)
    for kind, text in expected:
        if not was_heard(kind, text):
            fail(f"no {kind} of '{text}' reached the bus; heard {heard}")
    changes = [(t, name) for t, name, role in heard
               if t.startswith("object:property-change") and role != "notification"]
    if len(changes) != 3:
        fail(f"one step sent {len(changes)} changes, not 3: {changes}")
    shown = [(name, role) for t, name, role in heard if t == "object:state-changed:showing"]
    if ("Color visto, rojo oscuro, rojo 128, verde 0, azul 0", "notification") not in shown:
        fail(f"the seen colour was not shown as a notification: {shown}")

    after = [
        ("Luz roja", "slider", (0, 128, 255), {"focusable"}, set()),
        ("Brillo de la luz roja, 128", "label", NONE, {"showing"}, set()),
        ("Color visto, rojo oscuro, rojo 128, verde 0, azul 0", "image", NONE, {"showing"}, set()),
        ("Color guardado 1, naranja, rojo 255, verde 128, azul 0", "list item", NONE, {"showing"}, set()),
    ]
    check(after, controls(app))
    print("screen reader: %d objects at start, one step heard as %d changes and a notification"
          % (len(AT_START), len(changes)))
    check_menu(app)


# The window's menu as a screen reader finds it: each entry's name and whether it is checked (Qt
# 6.4 gives every entry the role of a plain menu item, and no state of being checkable).
MENU = [
    ("Visión normal", True), ("Protanopía", False), ("Deuteranopía", False), ("Tritanopía", False),
    ("Acromatopsia", False), ("Qué es la visión normal", False), ("Qué es la protanopía", False),
    ("Qué es la deuteranopía", False), ("Qué es la tritanopía", False),
    ("Qué es la acromatopsia", False), ("Ampliar", False), ("Reducir", False),
    ("Tamaño normal", False), ("Pantalla completa", False), ("Retos", False),
]


def open_menu():
    """Shift + F10 where the focus is; gives the menu's current entry once it has the focus. A
    popup is no child of the program's on the bus: a screen reader finds it by its focus."""
    focused = []

    def listen(event):
        if event.detail1 == 1 and event.source is not None:
            focused.append(event.source)

    kind = "object:state-changed:focused"
    pyatspi.Registry.registerEventListener(listen, kind)
    loop = GLib.MainLoop()
    GLib.timeout_add(50, lambda: (loop.quit() if any(
        f.getRoleName().endswith("menu item") for f in focused) else True))
    GLib.timeout_add(10000, loop.quit)
    subprocess.run(["xdotool", "key", "shift+F10"], check=True)
    loop.run()
    pyatspi.Registry.deregisterEventListener(listen, kind)
    for entry in focused:
        if entry.getRoleName().endswith("menu item"):
            return entry
    fail(f"Shift + F10 gave no menu entry the focus: {[(f.name, f.getRoleName()) for f in focused]}")


def check_menu(app):
    current = open_menu()
    if current.name != "Visión normal":
        fail(f"the menu opens with '{current.name}' current, not its first entry")
    menu = current.parent
    entries = [e for e in menu if e is not None and e.getRoleName() == "menu item"]
    said = [(e.name, "checked" in states_of(e)) for e in entries]
    if said != MENU:
        fail(f"the menu says {said}")
    subprocess.run(["xdotool", "key", "Down", "Return"], check=True)
    end = time.monotonic() + 10
    while time.monotonic() < end:
        note = controls(app).get("Vista, protanopía")
        if note is not None and "showing" in states_of(note):
            break
        time.sleep(0.1)
    else:
        fail("choosing Protanopía shows no note of the view")
    found = controls(app)
    if "Color visto, rojo oscuro, rojo 128, verde 0, azul 0" not in found:
        fail("under the view a screen reader no longer hears the true colour")
    print("screen reader: the menu's %d entries, and a view chosen with the keys" % len(MENU))


main()
