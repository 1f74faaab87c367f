#pragma once

namespace app {

// While the toolkit opens its screen: if it can open none (no display at all, or one that does not
// answer), the program ends with one Spanish line on standard error and exit status 1, instead of
// Qt's abort with its English advice to reinstall, and leaves no core file. The toolkit's other
// messages of that moment are held back and passed on once the screen is open.
class NoScreenExit final {
public:
    NoScreenExit();
    ~NoScreenExit();
    NoScreenExit(const NoScreenExit&) = delete;
    NoScreenExit& operator=(const NoScreenExit&) = delete;

    // The screen is open: pass on the held messages; from here on the toolkit reports as usual.
    void opened();

private:
    bool open_ = false;
};

}  // namespace app
