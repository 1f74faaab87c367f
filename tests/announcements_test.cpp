// When the window's announcements are said: an action's result at once, a moving value's result
// once the keys rest, never a stale or a repeated one.
#include "forms/announcements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using When = forms::Announcements::When;
// Times in the table are written from this value, so the cases stay on both sides of the limit if
// it changes: one millisecond before it is too early, the value itself is due.
constexpr auto kQuiet = forms::Announcements::kQuietMilliseconds;

// One thing that happens, at a time in milliseconds: a key (input), something said, or the
// binding asking what is due (the text it gets back is recorded).
struct Step {
    // The kind decides which fields count: Input and Take use the time, Say uses the text and when
    // it is due.
    enum class Kind { Input, Say, Take } kind;
    long long at = 0;
    std::string text = {};
    When when = When::AfterAction;
};
Step input(long long at) {
    return {Step::Kind::Input, at};
}
// The time stays 0 and is not read, because the queue's say() takes none: waiting is counted from
// the last input, not from the moment a text was said.
Step say(std::string text, When when) {
    return {Step::Kind::Say, 0, std::move(text), when};
}
Step take(long long at) {
    return {Step::Kind::Take, at};
}

// One story told to a fresh queue; the name appears in the failure message.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> said;  // what the takes gave, in order, the empty ones left out
};

// Two traces help in reading the table. With a key at 0 and another at kQuiet - 10, the wait
// starts again at the second, so the take at kQuiet gives nothing and the one at 2 * kQuiet - 10
// gives the value. With a value moved and then an action's result, the result is given at 0 and
// the value is dropped, so the take at kQuiet stays empty. Texts due together are joined by a full
// stop and a space, in the order they were said.
const Case kCases[] = {
    {"an action's result is said as soon as it is over",
     {input(0), say("Color guardado 3", When::AfterAction), take(0)},
     {"Color guardado 3"}},
    {"a moving value's result waits for the keys to rest",
     {input(0), say("Color visto, rojo 1", When::OnceQuiet), take(0), take(kQuiet - 1),
      take(kQuiet)},
     {"Color visto, rojo 1"}},
    {"nothing is said while keys keep arriving, then only the last value",
     {input(0), say("rojo 1", When::OnceQuiet), take(1), input(60), say("rojo 2", When::OnceQuiet),
      take(kQuiet), input(120), say("rojo 3", When::OnceQuiet), take(kQuiet + 60),
      take(kQuiet + 120)},
     {"rojo 3"}},
    {"a key that changes nothing still holds the value back",
     {input(0), say("rojo 1", When::OnceQuiet), input(kQuiet - 10), take(kQuiet),
      take(2 * kQuiet - 10)},
     {"rojo 1"}},
    {"a result is said once",
     {input(0), say("Ejemplo 5 elegido", When::AfterAction), take(0), take(kQuiet), take(10000)},
     {"Ejemplo 5 elegido"}},
    {"the results of one action are said together",
     {input(0), say("no se ha podido leer «colora»", When::AfterAction),
      say("no se ha guardado el color visto", When::AfterAction), take(0)},
     {"no se ha podido leer «colora». no se ha guardado el color visto"}},
    {"an action's own result drops the values it moved on the way",
     {input(0), say("Color visto, rojo 255", When::OnceQuiet),
      say("Parte de la tinta cian, 0 por ciento", When::OnceQuiet),
      say("Ejemplo 1 elegido", When::AfterAction), take(0), take(kQuiet)},
     {"Ejemplo 1 elegido"}},
    {"a value moved after the result is not said over it",
     {input(0), say("Ejemplo 1 elegido", When::AfterAction), say("rojo 255", When::OnceQuiet),
      take(0), take(kQuiet)},
     {"Ejemplo 1 elegido"}},
    {"a newer action makes a value still waiting stale",
     {input(0), say("Color visto, rojo 1", When::OnceQuiet), input(100),
      say("Color guardado 2", When::AfterAction), take(100), take(kQuiet + 100)},
     {"Color guardado 2"}},
    {"a value that came back to what was said last is not said again",
     {input(0), say("rojo 1", When::OnceQuiet), take(kQuiet), input(1000),
      say("rojo 2", When::OnceQuiet), input(1060), say("rojo 1", When::OnceQuiet),
      take(1060 + kQuiet)},
     {"rojo 1"}},
    {"the same result twice in one action is said once",
     {input(0), say("no se puede leer «colora»", When::AfterAction),
      say("no se ha guardado el color visto", When::AfterAction),
      say("no se puede leer «colora»", When::AfterAction), take(0)},
     {"no se puede leer «colora». no se ha guardado el color visto"}},
    {"an action repeated is said again",
     {input(0), say("Información abierta", When::AfterAction), take(0), input(2000),
      say("Información abierta", When::AfterAction), take(2000)},
     {"Información abierta", "Información abierta"}},
    {"a value set before any input is said when asked",
     {say("rojo 9", When::OnceQuiet), take(0)},
     {"rojo 9"}},
    {"nothing to say", {input(0), say("", When::AfterAction), take(0), take(kQuiet)}, {}},
    {"what goes with a moving value is said after it, once the keys rest",
     {input(0), say("Color visto, rojo 1", When::OnceQuiet), say("Distancia 9,0", When::WithValue),
      take(kQuiet - 1), take(kQuiet)},
     {"Color visto, rojo 1. Distancia 9,0"}},
    {"a newer value drops what went with the older one",
     {input(0), say("rojo 1", When::OnceQuiet), say("Distancia 9,0", When::WithValue), input(60),
      say("rojo 2", When::OnceQuiet), take(kQuiet + 60)},
     {"rojo 2"}},
    {"what goes with a value waits behind an action's result, and is dropped with the value",
     {input(0), say("Ejemplo 1 elegido", When::AfterAction), say("Distancia 9,0", When::WithValue),
      take(0), take(kQuiet)},
     {"Ejemplo 1 elegido"}},
    {"what goes with no value is said alone once the keys rest",
     {input(0), say("Distancia 9,0", When::WithValue), take(kQuiet)},
     {"Distancia 9,0"}},
};

// Steps run in order on one queue, because a case depends on what earlier takes removed and on
// what was said last.
TEST(Announcements, AreSaidWhenDueAndOnlyOnce) {
    for (const Case& c : kCases) {
        forms::Announcements queue;
        std::vector<std::string> said;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::Kind::Input:
                    queue.input(step.at);
                    break;
                case Step::Kind::Say:
                    queue.say(step.text, step.when);
                    break;
                case Step::Kind::Take:
                    // Taking removes the text from the queue, and an empty answer means that
                    // nothing is due yet, so only real texts are recorded.
                    if (std::string text = queue.take(step.at); !text.empty()) said.push_back(text);
                    break;
            }
        }
        EXPECT_EQ(said, c.said) << c.name;
        // A text that was dropped must be gone and not merely late: a leftover would keep a due
        // time here, and the binding would be asked to come back for it.
        EXPECT_FALSE(queue.dueAt().has_value()) << c.name << ": something is left over";
    }
}

// dueAt() is what a timer can be set from: no value means there is nothing to wait for, otherwise
// it is the time at which take() will give something.
TEST(Announcements, TellTheBindingWhenToAskAgain) {
    forms::Announcements queue;
    EXPECT_FALSE(queue.dueAt().has_value());
    queue.input(1000);
    queue.say("rojo 1", When::OnceQuiet);
    EXPECT_EQ(queue.dueAt(), 1000 + kQuiet);
    // Nothing new is said here; the key alone moves the due time from 1000 + kQuiet to 1200 +
    // kQuiet.
    queue.input(1200);
    EXPECT_EQ(queue.dueAt(), 1200 + kQuiet) << "each key puts it off";
    // The result does not wait for the keys to rest, although the last one came at 1200. Its due
    // time is 0, which has already passed on a clock that counts up from zero.
    queue.say("Color guardado 1", When::AfterAction);
    EXPECT_EQ(queue.dueAt(), 0) << "an action's result is due at once";
}

}  // namespace
