#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace forms {

// A colour file is a few hundred bytes; a read takes at most this much, on every file system and
// for a file the user loads on the page, so that a huge file costs no more memory than that.
inline constexpr std::size_t readLimit = std::size_t{64} << 20;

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

// The one wording of a failed rewrite, whatever keeps the files: `when` names the step that
// failed, or is empty.
inline std::string cannotSave(std::string_view name, std::string_view when, std::string_view why) {
    std::string failure = "no se puede guardar «";
    failure.append(name).append("»");
    if (!when.empty()) failure.append(" ").append(when);
    return failure.append(": ").append(why);
}

// Kept while a change of a file is worked out and written; released when destroyed.
class ChangeLock {
public:
    ChangeLock() = default;
    ChangeLock(const ChangeLock&) = delete;
    ChangeLock& operator=(const ChangeLock&) = delete;
    virtual ~ChangeLock() = default;
};

// What asking for a change of a file gave.
struct Hold {
    enum class Status {
        Held,    // go on: the change runs now, and no other copy changes the file meanwhile
        Later,   // stop: the change is asked again, by the function given, once it may run
        Failed,  // stop: `failure` says why nothing is changed
    };
    Status status = Status::Held;
    std::string failure;
    std::unique_ptr<ChangeLock> lock;  // released with the hold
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
    // Asked before a change reads the file it starts from, and kept until its last write is on
    // disk, so that copies of the program that change one file take turns and each starts from
    // what the other left. Where nobody else can change the files, the change simply runs.
    virtual Hold hold(const std::string& name, std::function<void()> again) {
        (void)name;
        (void)again;
        return {};
    }
};

}  // namespace forms
