#pragma once

#include <cstddef>
#include <functional>
#include <limits>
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

// Reads a file's bytes one line at a time, as a sequential text file does. CR LF, a lone LF and a
// lone CR each end a line, so files edited on any system read alike; a last line without an end is
// read whole, and the line never holds its end.
class LineReader final {
public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }
    std::string readLine();

private:
    std::string_view rest_;
};

// The files of the program, by names relative to the working directory. Tests hand the colour
// operations their own file system to see what they read and write.
class FileSystem {
public:
    FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    virtual ~FileSystem();

    virtual ReadResult read(const std::string& name) = 0;
    // Replaces the whole content of the file. On failure the file keeps its old content and the
    // result says why.
    virtual WriteResult replace(const std::string& name, std::string_view bytes) = 0;
};

// The system calls of a rewrite, in the order they run.
enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };

// What a fault hook makes of one system call, so a test can fail each step as a sick disk would.
struct Fault {
    int error = 0;  // the call fails with this errno instead of running; 0 lets it run
    std::size_t limit = std::numeric_limits<std::size_t>::max();  // a write passes on at most this
};
using FaultHook = std::function<Fault(Step)>;

// Real files. A rewrite goes to a new file beside the target, is flushed to disk and only then
// renamed over it, so a crash or a full disk never leaves a half-written file. When the name is a
// symbolic link, the file it leads to is rewritten and the link stays a link.
class PosixFileSystem final : public FileSystem {
public:
    // A colour file is a few hundred bytes; a read takes at most `readLimit` bytes, so a huge
    // file costs no more memory than that.
    static constexpr std::size_t defaultReadLimit = std::size_t{64} << 20;

    PosixFileSystem() = default;
    explicit PosixFileSystem(FaultHook hook, std::size_t readLimit = defaultReadLimit)
        : hook_(std::move(hook)), readLimit_(readLimit) {}

    ReadResult read(const std::string& name) override;
    WriteResult replace(const std::string& name, std::string_view bytes) override;

private:
    FaultHook hook_;
    std::size_t readLimit_ = defaultReadLimit;
};

}  // namespace forms
