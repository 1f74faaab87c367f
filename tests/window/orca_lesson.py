"""Plays a lesson on the keyboard while Orca reads the program, and checks what reached speech.

Arguments: the file where speech lands (one text a line, after its time in seconds) and Orca's
output. Each step's keys are typed, then the step waits until speech has been quiet for a moment;
the texts said meanwhile must hold the step's expected texts in order, and each of the program's
announcements must be said exactly as often as the lesson asks for it. Orca's own words (role
names, the keys it echoes) are not relied on: they follow Orca's language.
Exits 77 when Orca does not speak at all, or when a check fails after Orca dropped events of its
own accord (its debug log says so); 1 on the first wrong answer, naming it.
"""
import re
import subprocess
import sys
import time

SPOKEN, ORCA_OUT, ORCA_LOG = sys.argv[1], sys.argv[2], sys.argv[3]
QUIET = 0.9  # seconds of silence that end a step; the program's own pause is half a second
KEY_GAP = 0.2


def fail(what, unheard=None):
    """Stops the lesson on a wrong answer. Two things are Orca's, not the program's, and skip the
    lesson instead, saying why: Orca drops events by its own rule when its queue passes 50 or 100
    (a "flood", a "deluge") on a machine too loaded for it; and when the keys reach it late, it
    stops its speech at each of them, so a text it did say (its debug log shows it) may be cut off
    before the synthesiser took it."""
    try:
        with open(ORCA_LOG, encoding="utf-8", errors="replace") as f:
            log = f.read()
    except FileNotFoundError:
        log = ""
    if "due to deluge" in log or "due to flood" in log:
        print("skipped: Orca fell more than 50 events behind and dropped some by its own rule "
              "(the machine is too loaded for it); what failed then: " + what)
        sys.exit(77)
    said = unheard and ("SPEECH OUTPUT: '" + unheard.rstrip(".")) in log
    if said:
        print("skipped: Orca said '" + unheard + "' and then stopped it for keys that reached it "
              "late (the machine is too loaded for it); what failed then: " + what)
        sys.exit(77)
    print("FAIL: " + what, file=sys.stderr)
    sys.exit(1)


def spoken():
    """Every text said so far, as (time, text)."""
    try:
        with open(SPOKEN, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return []
    said = []
    for line in lines:
        stamp, _, text = line.partition(" ")
        try:
            said.append((float(stamp), text.strip()))
        except ValueError:  # a text that spans lines goes on the one before
            if said:
                said[-1] = (said[-1][0], said[-1][1] + " " + line.strip())
    return said


def settle(since, least=0.0, limit=20.0, heard=lambda: True):
    """Waits until `heard()` holds and nothing new was said for QUIET seconds since (and at least
    `least` after `since`). Orca may be busy for a while without a word on a loaded machine: what
    the step expects is waited for, then the quiet that shows nothing more comes."""
    count, last = len(spoken()), time.time()
    while time.time() - since < limit:
        time.sleep(0.05)
        now = len(spoken())
        if now != count:
            count, last = now, time.time()
        elif time.time() - last >= QUIET and time.time() - since >= least and heard():
            return
    # What never comes, or speech that never rests, is told by the checks that follow.


def joined(texts):
    """Texts as one line, the way a listener hears them: sentences split by the synthesiser
    are joined again, blanks squeezed, the full stops that Orca adds kept."""
    return re.sub(r"\s+", " ", " ".join(texts)).strip()


def wait_for_orca():
    end = time.time() + 30
    while time.time() < end:
        said = [text for _, text in spoken()]
        if any("Luz roja" in text for text in said):
            return
        time.sleep(0.1)
    if not spoken():
        with open(ORCA_OUT, encoding="utf-8", errors="replace") as f:
            why = f.read().strip().splitlines()
        print("skipped: Orca did not speak; it said: " + (why[-1] if why else "nothing"))
        sys.exit(77)
    fail("Orca never read the red light's bar; it said " + str([t for _, t in spoken()]))


def press(keys, gap=KEY_GAP):
    for key in keys.split():
        subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(gap)


# The program's announcements in this lesson; each step says each of them as often as it expects
# it, and no other step says it.
SEEN_255 = "Color visto, rojo, rojo 255, verde 0, azul 0."
SEEN_254 = "Color visto, rojo, rojo 254, verde 0, azul 0."
SEEN_128 = "Color visto, naranja, rojo 254, verde 128, azul 0."
CYAN_1 = ("Parte de la tinta cian, 100 por ciento. Mezcla en la cubeta, celeste, rojo 0, verde 255, "
          "azul 255.")
EXAMPLES = "Se ven los 11 ejemplos de color."
PICKED_5 = ("Ejemplo 5 elegido. Color visto, rosa, rojo 255, verde 0, azul 255. "
            "Tintas estimadas, cian 0, amarillo 0, magenta 100.")
SAVED_2 = "Color guardado 2, rosa, rojo 255, verde 0, azul 255."
PICKED_2 = ("Color guardado 2 elegido. Color visto, rosa, rojo 255, verde 0, azul 255. "
            "Tintas estimadas, cian 0, amarillo 0, magenta 100.")
DELETED_2 = "Color guardado 2 eliminado, rosa, rojo 255, verde 0, azul 255."
THEORY = "Información abierta, la teoría de la mezcla aditiva y de la sustractiva."
CLOSED = "Información cerrada."
ANNOUNCEMENTS = [SEEN_255, SEEN_254, SEEN_128, CYAN_1, EXAMPLES, PICKED_5, SAVED_2, PICKED_2, DELETED_2,
        THEORY, CLOSED]

# label, keys, the texts heard in this order (focus speech by the control's name alone). When keys
# come quickly Orca speaks only where the focus ends, so a step expects what its last key brings,
# and the program's announcements; "two stops on" leaves Orca time for each stop.
LESSON = [
    ("the red light to its end", "End", ["255", SEEN_255]),
    ("one step back", "Left", ["254", SEEN_254]),
    ("on to the green light", "Tab", ["Luz verde"]),
    # the 128 presses: a step of its own below
    ("two stops on, heard both", "Tab Tab", ["Luz azul", "Tinta cian"]),
    ("the cyan ink one up", "Right", ["1", CYAN_1]),
    ("on to the examples and show them", "Tab Tab Tab Tab Tab Tab space",
     ["Cerrar ejemplos", EXAMPLES]),
    ("into the palette", "Tab", ["Paleta", "Ejemplo 1, rojo, rojo 255, verde 0, azul 0"]),
    ("on to example 5", "Right Right Right Right",
     ["Ejemplo 5, rosa, rojo 255, verde 0, azul 255"]),
    ("example 5 picked", "Return", [PICKED_5]),
    ("back to the save button", "shift+Tab shift+Tab", ["Guardar color visto"]),
    ("the seen colour saved", "space", [SAVED_2]),
    # The swatch says what it holds, in the very words of the save.
    ("into the palette again", "Tab Tab", [SAVED_2]),
    ("the saved colour picked", "Return", [PICKED_2]),
    ("back to the delete button", "shift+Tab shift+Tab", ["Eliminar color seleccionado"]),
    ("the colour deleted", "space", ["Ejemplos de color", DELETED_2]),
    ("back to the information", "shift+Tab shift+Tab shift+Tab", ["Información"]),
    ("the theory opened", "space", [THEORY]),
    # The text is read line by line and word by word as its caret moves.
    ("back to the text", "shift+Tab", ["Texto de información", "MEZCLA ADITIVA."]),
    ("two lines down", "Down Down", ["1. Propiedades del color."]),
    ("two lines further", "Down Down", ["A) Luminancia."]),
    ("the panel closed by Escape", "Escape", ["Información", CLOSED]),
    ("on to the about text", "Tab", ["Acerca de Velmo"]),
]


def missing(expected, heard):
    """The first expected text not heard after the ones before it, or None."""
    at = 0
    for want in expected:
        found = heard.find(want, at)
        if found < 0:
            return want
        at = found + len(want)
    return None


def check_step(label, keys, expected, texts):
    heard = joined(texts)
    want = missing(expected, heard)
    if want is not None:
        fail(f"{label} [{keys}]: '{want}' not heard in order; heard: {heard!r}", want)
    # No announcement repeated, none from an earlier step said late.
    for text in ANNOUNCEMENTS:
        if heard.count(text) != expected.count(text):
            fail(f"{label} [{keys}]: '{text}' said {heard.count(text)} times, not "
                 f"{expected.count(text)}; heard: {heard!r}")
    print(f"=== {label} [{keys}]\n    {heard}")


def main():
    wait_for_orca()
    settle(time.time())

    def step(label, keys, expected):
        start = len(spoken())
        begun = time.time()
        press(keys, 0.8 if label.startswith("two stops on") else KEY_GAP)
        settle(begun, least=0.8,
               heard=lambda: missing(expected, joined(t for _, t in spoken()[start:])) is None)
        check_step(label, keys, expected, [t for _, t in spoken()[start:]])

    for label, keys, expected in LESSON[:3]:
        step(label, keys, expected)

    # 128 presses, 60 ms apart: the values may come in a hurry, the seen colour only after them.
    start = len(spoken())
    for _ in range(128):
        subprocess.run(["xdotool", "key", "Right"], check=True)
        time.sleep(0.06)
    last_key = time.time()
    settle(last_key, least=0.8,
           heard=lambda: any(text == SEEN_128 for _, text in spoken()[start:]))
    said = spoken()[start:]
    values = [(t, text.rstrip(".")) for t, text in said if text.rstrip(".").isdigit()]
    # Orca passes over values it is behind on, at times the last few too; the seen colour then
    # tells where the bar stopped.
    if not values or int(values[-1][1]) < 100:
        fail(f"128 presses: the values said stop short: {[x for _, x in said]}")
    seen = [t for t, text in said if text == SEEN_128]
    if len(seen) != 1 or seen[0] < values[-1][0]:
        fail(f"128 presses: the seen colour not said once after the values: {[x for _, x in said]}",
             SEEN_128 if not seen else None)
    if seen[0] < last_key + 0.4:
        fail(f"128 presses: the seen colour came {seen[0] - last_key:.2f} s after the last key, "
             "while keys might still come")
    delay = values[-1][0] - last_key
    print(f"=== the green light to 128 [repeat 128 Right]\n    {len(values)} values said, "
          f"the last {delay:.2f} s after the last key; then '{SEEN_128}'")
    # Orca keeps up with three events a step; nine, as there were, put it seconds behind on a
    # loaded machine.
    if delay > 3:
        fail(f"128 presses: Orca was {delay:.2f} s behind the keys")

    for label, keys, expected in LESSON[3:]:
        step(label, keys, expected)

    for _, text in spoken():
        if ":" in text:
            fail(f"'{text}' holds a colon, which is read out")
    print("orca lesson: every step heard as it should be")


main()
