/*
 * Checks how a teacher's file of target colours becomes a set of challenges, and what the user is
 * told about it. parseTeacherSet works on bytes alone: the first line may choose lights or inks,
 * the others should be colours, and lines it cannot use are counted as unreadable or refused.
 * readTeacherSet fetches the bytes first and separates an absent file, which gives nothing at all,
 * from an unusable one, which gives a message but no set. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "challenges/teacher_file.h"
#include "support/memory_files.h"

namespace {

using challenges::Experiment;
using model::Rgb;

// What one file should give. A line is unreadable when it does not parse as a colour, and refused
// when it does but the chosen experiment cannot produce that colour. Both kinds are skipped, so
// neither adds to targets.
struct Row {
    const char* name;
    const char* bytes;
    Experiment experiment;
    std::vector<Rgb> targets;
    int unreadable;
    int refused;
    const char* message;
};

TEST(ParseTeacherSet, ReadsColourLinesAsThePaletteDoes) {
    // Among the lines that are no colours, the greeting, the blank line, the pair 1,2 and the late
    // tintas make 4; the line end after the last one adds no fifth. In the rounding row 300 is
    // held to 255 and -5 to 0, and halves go to the even neighbour: 2.5 to 2, 3.5 to 4. There 1e3
    // gives 1 because the number ends at the e; read as 1000 it would have been held to 255.
    const Row rows[] = {
        {"saved colours renamed",
         " 255, 0, 0\r\n 0, 128, 255\r\n",
         Experiment::lights,
         {{255, 0, 0}, {0, 128, 255}},
         0,
         0,
         "«retos»: 2 colores con las luces"},
        {"lights said",
         "luces\r\n 1, 2, 3\r\n",
         Experiment::lights,
         {{1, 2, 3}},
         0,
         0,
         "«retos»: 1 color con las luces"},
        {"inks said, in capitals, with blanks",
         "  TINTAS \t\n 0, 255, 255\n",
         Experiment::inks,
         {{0, 255, 255}},
         0,
         0,
         "«retos»: 1 color con las tintas"},
        {"a mark before the first line",
         "\xEF\xBB\xBFtintas\r\n 0, 255, 0\r\n",
         Experiment::inks,
         {{0, 255, 0}},
         0,
         0,
         "«retos»: 1 color con las tintas"},
        {"lines that are no colours",
         "hola\r\n\r\n 1,2\r\n 10, 20, 30\r\ntintas\r\n",
         Experiment::lights,
         {{10, 20, 30}},
         4,
         0,
         "«retos»: 1 color con las luces; 4 líneas no son colores"},
        {"values held and rounded as a swatch's",
         " 300, -5, 2.5\r\n 1e3, 0, 3.5",
         Experiment::lights,
         {{255, 0, 2}, {1, 0, 4}},
         0,
         0,
         "«retos»: 2 colores con las luces"},
        {"only the first line chooses",
         " 1, 2, 3\r\nluces\r\n",
         Experiment::lights,
         {{1, 2, 3}},
         1,
         0,
         "«retos»: 1 color con las luces; 1 línea no es un color"},
        {"a last line without its end",
         "tintas\r\n 0, 255, 255",
         Experiment::inks,
         {{0, 255, 255}},
         0,
         0,
         "«retos»: 1 color con las tintas"},
        {"no colour at all",
         "tintas\r\n",
         Experiment::inks,
         {},
         0,
         0,
         "«retos» no tiene ningún color que se pueda usar; quedan los retos incorporados"},
        {"empty",
         "",
         Experiment::lights,
         {},
         0,
         0,
         "«retos» no tiene ningún color que se pueda usar; quedan los retos incorporados"},
    };
    for (const Row& row : rows) {
        const challenges::TeacherSet read = challenges::parseTeacherSet(row.bytes);
        EXPECT_EQ(read.experiment, row.experiment) << row.name;
        EXPECT_EQ(read.targets, row.targets) << row.name;
        EXPECT_EQ(read.unreadable, row.unreadable) << row.name;
        EXPECT_EQ(static_cast<int>(read.refused.size()), row.refused) << row.name;
        EXPECT_EQ(read.message(), row.message) << row.name;
        // A set exists exactly when at least one target is left, so a first line naming the
        // experiment is not enough.
        EXPECT_EQ(read.set().has_value(), !row.targets.empty()) << row.name;
    }
}

TEST(ParseTeacherSet, RefusesInkColoursNoAmountsGive) {
    const challenges::TeacherSet read =
        challenges::parseTeacherSet("tintas\r\n 255, 255, 255\r\n 0, 255, 0\r\n 128, 128, 128\r\n");
    EXPECT_EQ(read.targets, (std::vector<Rgb>{{0, 255, 0}}));
    const std::vector<std::string> refused = {
        "La línea 2 (rojo 255, verde 255, azul 255) no sale con ninguna mezcla de tintas: se ha "
        "saltado",
        "La línea 4 (rojo 128, verde 128, azul 128) no sale con ninguna mezcla de tintas: se ha "
        "saltado",
    };
    EXPECT_EQ(read.refused, refused);
    EXPECT_EQ(read.message(),
              "«retos»: 1 color con las tintas; 2 colores no salen con ninguna mezcla de tintas");
    const auto set = read.set();
    ASSERT_TRUE(set.has_value());
    EXPECT_EQ(set->experiment, Experiment::inks);
    EXPECT_EQ(set->targets, read.targets);
}

TEST(ParseTeacherSet, TakesAnyLightColour) {
    // With no experiment named, lights apply, and the white that inks refuse is accepted.
    const challenges::TeacherSet read = challenges::parseTeacherSet(" 255, 255, 255\r\n");
    EXPECT_EQ(read.targets, (std::vector<Rgb>{{255, 255, 255}}));
    EXPECT_TRUE(read.refused.empty());
}

TEST(ReadTeacherSet, ReadsRetosFromTheWorkingFolder) {
    testing_support::MemoryFiles files;
    EXPECT_FALSE(challenges::readTeacherSet(files).has_value()) << "no file, no set";

    files.files["retos"] = "tintas\r\n 0, 255, 255\r\n";
    const auto read = challenges::readTeacherSet(files);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->targets, (std::vector<Rgb>{{0, 255, 255}}));

    // The file is still in the map, so this is a failed read and not an absence: the result has a
    // value, which carries the message.
    files.failReads = true;
    const auto failed = challenges::readTeacherSet(files);
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->set().has_value());
    EXPECT_TRUE(failed->message().starts_with("no se puede leer «retos»: ")) << failed->message();
    EXPECT_TRUE(failed->message().ends_with("; quedan los retos incorporados"))
        << failed->message();
}

// The text as an editor saves it as "Unicode": its byte order mark, then two bytes a character.
std::string inUtf16(std::string_view text, bool littleEndian) {
    // The text must be ASCII, since each character becomes its own byte and a zero byte: t is 74
    // 00 in little-endian order and 00 74 in big-endian.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) {
        bytes += littleEndian ? c : '\0';
        bytes += littleEndian ? '\0' : c;
    }
    return bytes;
}

// Read as bytes, no line of such a file would be a colour, and the teacher would be told the
// file has none.
TEST(ReadTeacherSet, RefusesAFileInUtf16AndSaysWhy) {
    for (const bool littleEndian : {true, false}) {
        testing_support::MemoryFiles files;
        files.files["retos"] = inUtf16("tintas\r\n 0, 255, 255\r\n", littleEndian);
        const auto read = challenges::readTeacherSet(files);
        ASSERT_TRUE(read.has_value());
        EXPECT_FALSE(read->set().has_value());
        EXPECT_EQ(read->message(),
                  "no se puede leer «retos»: está escrito en UTF-16, que el programa no lee; "
                  "guárdalo como texto UTF-8; quedan los retos incorporados")
            << (littleEndian ? "little-endian" : "big-endian");
    }
}

TEST(ReadTeacherSet, RefusesAFileTooLargeToRead) {
    testing_support::MemoryFiles files;
    files.files["retos"] = " 1, 2, 3\r\n 4, 5, 6\r\n";
    // The two lines take 20 bytes, so a limit of 12 cuts the file inside the second. The first
    // line arrives whole, yet the file is refused rather than used in part.
    files.readLimit = 12;
    const auto read = challenges::readTeacherSet(files);
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->set().has_value());
    EXPECT_EQ(read->message(),
              "no se puede leer «retos»: el archivo es demasiado grande; quedan los retos "
              "incorporados");
}

}  // namespace
