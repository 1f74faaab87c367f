/*
 * Takes an exclusive advisory lock on the folder that holds a file and hands it back as an object
 * whose destruction lets it go. The folder comes from `locate`, so names that reach one file
 * through different links contend for the same lock. An attempt that finds the lock taken is
 * repeated until the deadline.
 */
#include "forms/posix/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <thread>
#include <utility>

#include "forms/posix/paths.h"

namespace forms::posix {

namespace {

class FolderLock final : public ChangeLock {
public:
    FolderLock(Descriptor folder, const FaultHook& hook)
        : folder_(std::move(folder)), hook_(hook) {}
    // The unlock runs whatever the hook returns, and before `folder_` closes the descriptor it
    // needs.
    ~FolderLock() override {
        if (hook_) hook_(Step::Unlock);
        ::flock(folder_.get(), LOCK_UN);
    }

private:
    Descriptor folder_;
    FaultHook hook_;
};

}  // namespace

Hold holdFolder(const std::string& name, const FaultHook& hook, std::chrono::milliseconds wait) {
    // A name that cannot be used is refused by the read and the rewrite themselves.
    const Place place = locate(name);
    if (!place.refused.empty()) return {};
    // Opened anew for reading, because flock does not accept an O_PATH descriptor.
    Descriptor folder(::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return {};
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const Fault fault = hook ? hook(Step::Lock) : Fault{};
        int error = fault.error;
        // LOCK_NB keeps the call from blocking past the deadline.
        if (error == 0 && ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) error = errno;
        if (error == 0) {
            return {Hold::Status::Held, {}, std::make_unique<FolderLock>(std::move(folder), hook)};
        }
        if (error != EWOULDBLOCK && error != EINTR) return {};  // no locks here
        // Checked after an attempt, so even a `wait` of zero tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            return {Hold::Status::Failed,
                    "otra copia del programa está cambiando «" + name +
                        "» desde hace rato; no se ha cambiado nada, inténtalo otra vez",
                    nullptr};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace forms::posix
