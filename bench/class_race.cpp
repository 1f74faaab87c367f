// Copies of the program acting at once on one "colora", as pupils of a class folder do: each
// saves colours of its own and deletes colours it sees, at random, and says which of its changes
// the window reported done. At the end the file must hold every colour saved and not deleted, and
// no copy may have seen a line that is not a whole colour line.
//   class_race FOLDER COPIES ACTIONS [in_place]
// "in_place" gives "colora" a second name first, so that every rewrite is made in place.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "forms/posix/posix_file_system.h"
#include "palette/colour_file.h"
#include "ui/form1.h"

namespace {

std::string colourOf(long id) {
    return palette::lineacolor(static_cast<int>(id % 256), static_cast<int>(id / 256 % 256),
                               static_cast<int>(id / 65536 % 256));
}

// Whether the line is one the program wrote: " r, g, b".
bool whole(const std::string& line) {
    int r, g, b;
    char end;
    return std::sscanf(line.c_str(), " %d, %d, %d%c", &r, &g, &b, &end) == 3 &&
           line == palette::lineacolor(r, g, b);
}

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string bytesOf(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One copy: its report, a line per change the window said was done ("+ line" or "- line"),
// and "cut N" for the lines seen that were not whole.
void copy(int k, int actions, int out) {
    forms::PosixFileSystem files;
    ui::Form1 form(files, '.');
    form.window.setScreenWidth(15360);
    form.window.resized(6000, 7000, forms::WindowState::Normal);
    form.window.activated();
    std::mt19937 random(static_cast<unsigned>(k * 7919 + 1));
    std::string report;
    long cut = 0;
    for (int i = 0; i < actions; ++i) {
        form.window.takeNotices();
        const int shown = form.palette.ultimo + 1;
        if (shown > 0 && (shown >= 20 || random() % 2 == 0)) {
            const int chosen = static_cast<int>(random() % static_cast<unsigned>(shown));
            form.Label7[static_cast<std::size_t>(chosen)].onClick();
            const std::string line = form.palette.lineas[static_cast<std::size_t>(chosen)];
            form.Command4.click();
            if (form.window.takeNotices().empty()) report += "- " + line + "\n";
        } else {
            const long id = 1 + k * 1000000L + i;
            const std::string line = colourOf(id);
            form.HScroll1.release(static_cast<int>(id % 256));
            form.HScroll2.release(static_cast<int>(id / 256 % 256));
            form.HScroll3.release(static_cast<int>(id / 65536 % 256));
            // A full palette disables the button, and a click on it then does nothing.
            const bool enabled = form.Command3.enabled();
            form.Command3.click();
            if (enabled && form.window.takeNotices().empty()) report += "+ " + line + "\n";
        }
        // As the next start of the program reads it.
        for (const std::string& line : linesOf(files.read("colora").bytes))
            cut += whole(line) ? 0 : 1;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
    }
    report += "cut " + std::to_string(cut) + "\n";
    for (std::size_t at = 0; at < report.size();) {
        const ssize_t n = ::write(out, report.data() + at, report.size() - at);
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "uso: class_race CARPETA COPIAS ACCIONES [in_place]\n");
        return 2;
    }
    std::filesystem::current_path(argv[1]);
    const int copies = std::stoi(argv[2]);
    const int actions = std::stoi(argv[3]);
    std::filesystem::remove("colora");
    std::filesystem::remove("colora.otro");
    std::ofstream("colora", std::ios::binary).close();
    if (argc > 4 && std::string(argv[4]) == "in_place")
        std::filesystem::create_hard_link("colora", "colora.otro");
    std::vector<int> outputs;
    std::vector<pid_t> children;
    for (int k = 0; k < copies; ++k) {
        int ends[2];
        if (::pipe(ends) != 0) return 1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            copy(k, actions, ends[1]);
            ::_exit(0);
        }
        ::close(ends[1]);
        outputs.push_back(ends[0]);
        children.push_back(pid);
    }
    std::map<std::string, long> expected;  // line -> how many times it should be there
    long cut = 0, saves = 0, deletes = 0;
    for (const int fd : outputs) {
        std::string text;
        char buffer[65536];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        for (const std::string& line : linesOf(text)) {
            if (line.rfind("+ ", 0) == 0) ++expected[line.substr(2)], ++saves;
            if (line.rfind("- ", 0) == 0) --expected[line.substr(2)], ++deletes;
            if (line.rfind("cut ", 0) == 0) cut += std::stol(line.substr(4));
        }
    }
    for (const pid_t pid : children) ::waitpid(pid, nullptr, 0);
    for (const std::string& line : linesOf(bytesOf("colora"))) --expected[line];
    long lost = 0, extra = 0;
    for (const auto& [line, count] : expected) (count > 0 ? lost : extra) += std::abs(count);
    std::printf(
        "%d copias, %d acciones cada una: %ld guardados y %ld borrados dados por hechos; "
        "%ld colores perdidos, %ld de más, %ld líneas cortadas vistas\n",
        copies, actions, saves, deletes, lost, extra, cut);
    return lost == 0 && extra == 0 && cut == 0 ? 0 : 1;
}
