"""Listens to the running program as a screen reader does, through the accessibility bus.

Reads the accessible tree of the program "velmo": the name, role, value and states of a table of
controls; then moves the red light through the bar's value interface, as a screen reader user may,
and checks that the change is announced on the bus and read back.
Run with Debian's python3 (pyatspi); exits 1 on the first wrong answer, naming it.
"""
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
    ("Luz roja, 0 de 255", "scroll bar", (0, 0, 255), {"focusable", "focused", "enabled"}, set()),
    ("Luz verde, 0 de 255", "scroll bar", (0, 0, 255), {"focusable"}, {"focused"}),
    ("Luz azul, 0 de 255", "scroll bar", (0, 0, 255), {"focusable"}, set()),
    ("Tinta magenta, 0 de 100", "scroll bar", (0, 0, 100), {"focusable"}, set()),
    ("Tinta amarilla, 0 de 100", "scroll bar", (0, 0, 100), {"focusable"}, set()),
    ("Tinta cian, 0 de 100", "scroll bar", (0, 0, 100), {"focusable"}, set()),
    ("Brillo de la luz roja, 0", "label", NONE, {"showing"}, {"focusable"}),
    ("Parte de la tinta cian, 0 por ciento", "label", NONE, {"showing"}, set()),
    ("Color visto: ninguno", "image", NONE, {"showing"}, set()),
    ("Mezcla en la cubeta: vacía", "image", NONE, {"showing"}, set()),
    ("Color guardado 1: rojo 255, verde 128, azul 0", "label", NONE, {"showing"}, set()),
    ("Hueco vacío 2", "label", NONE, {"showing"}, set()),
    ("Hueco vacío 22", "label", NONE, {"showing"}, set()),
    ("Guardar color visto", "push button", NONE, {"enabled", "sensitive", "showing"}, set()),
    ("Eliminar color seleccionado", "push button", NONE, {"showing"}, {"enabled", "sensitive"}),
    ("Ejemplos de color", "push button", NONE, {"enabled", "showing"}, set()),
    ("Cerrar ejemplos", "push button", NONE, {"showing"}, {"enabled"}),
    ("Información", "push button", NONE, {"enabled", "showing"}, set()),
    ("Acerca de Velmo", "push button", NONE, {"enabled", "showing"}, set()),
    ("Cerrar información", "push button", NONE, set(), {"showing"}),
    ("Texto de información", "filler", NONE, set(), {"showing"}),
    ("Lámpara", "image", NONE, {"showing"}, set()),
    ("Rayo rojo", "image", NONE, set(), {"showing"}),
    ("Ojo que mira las luces", "image", NONE, {"showing"}, set()),
    ("Tubería de tinta cian", "image", NONE, {"showing"}, set()),
]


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

    heard = []

    def listen(event):
        heard.append((event.type, event.source.name if event.source else "", event.any_data))

    pyatspi.Registry.registerEventListener(
        listen, "object:property-change:accessible-value", "object:property-change:accessible-name"
    )
    expected = [
        ("accessible-value", "Luz roja, 128 de 255"),
        ("accessible-name", "Luz roja, 128 de 255"),
        ("accessible-name", "Brillo de la luz roja, 128"),
        ("accessible-name", "Color visto: rojo 128, verde 0, azul 0"),
    ]

    def was_heard(kind, text):
        return any(t == "object:property-change:" + kind and text in (name, data) for t, name, data in heard)

    loop = GLib.MainLoop()

    def all_heard():
        if all(was_heard(kind, text) for kind, text in expected):
            loop.quit()
        return True

    # A screen reader user sets the red light to 128 through the bar's value.
    found["Luz roja, 0 de 255"].queryValue().currentValue = 128.0
    GLib.timeout_add(20, all_heard)
    GLib.timeout_add(5000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(
        listen, "object:property-change:accessible-value", "object:property-change:accessible-name"
    )
    for kind, text in expected:
        if not was_heard(kind, text):
            fail(f"no {kind} change to '{text}' reached the bus; heard {heard}")

    after = [
        ("Luz roja, 128 de 255", "scroll bar", (0, 128, 255), {"focusable"}, set()),
        ("Brillo de la luz roja, 128", "label", NONE, {"showing"}, set()),
        ("Color visto: rojo 128, verde 0, azul 0", "image", NONE, {"showing"}, set()),
        ("Color guardado 1: rojo 255, verde 128, azul 0", "label", NONE, {"showing"}, set()),
    ]
    check(after, controls(app))
    print("screen reader: %d controls at start, the change of a bar heard" % len(AT_START))


main()
