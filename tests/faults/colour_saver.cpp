// Rewrites "colora" in the working folder over and over, as fast as it can, until it is killed.
// Before each rewrite it prints the rewrite's number on standard output, so whoever kills it
// knows which two contents the file may hold.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/posix/posix_file_system.h"
#include "palette/colour_file.h"
#include "saver_content.h"

int main(int argc, char** argv) {
    long next = argc > 1 ? std::stol(argv[1]) : 0;
    // "split": writes of three bytes at most, so that a kill lands inside the file's content as
    // often as between two files; "whole": each write takes all it is given; "long": so, with
    // lines that bring the file near a page.
    const std::string way = argc > 2 ? argv[2] : "split";
    const bool whole = way != "split";
    const bool padded = way == "long";
    forms::PosixFileSystem files([whole](forms::Step) {
        return whole ? forms::Fault{} : forms::Fault{0, 3};
    });
    palette::Lineas lineas;
    for (;; ++next) {
        const std::vector<std::string> lines = faults::saverLines(next, padded);
        for (std::size_t j = 0; j < lines.size(); ++j) lineas[j] = lines[j];
        const std::string announce = std::to_string(next) + "\n";
        if (::write(STDOUT_FILENO, announce.data(), announce.size()) < 0) return 2;
        if (!palette::escribirlineas(lineas, static_cast<int>(lines.size()), nullptr, files).ok)
            return 1;
    }
}
