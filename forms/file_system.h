#pragma once

#include <string>
#include <string_view>

namespace forms {

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string bytes;       // the file, when it was read: whole, or its first part
    std::string reason;      // why it was not, in the system's words
    bool truncated = false;  // the file goes on past `bytes`
};

// How a rewrite ended. Each text is one line in the user's language, naming the file and the
// cause, without the program's name; the caller decides where the user sees it.
struct WriteResult {
    bool ok = true;
    std::string failure;  // when not ok: why the file keeps its old content
    std::string warning;  // when ok: what the user should still know about the new content
};

// The files of the program, by names relative to the working directory. Tests hand the colour
// operations their own file system to see what they read and write.
class FileSystem {
public:
    FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    virtual ~FileSystem() = default;

    virtual ReadResult read(const std::string& name) = 0;
    // Replaces the whole content of the file. On failure the file keeps its old content and the
    // result says why.
    virtual WriteResult replace(const std::string& name, std::string_view bytes) = 0;
};

}  // namespace forms
