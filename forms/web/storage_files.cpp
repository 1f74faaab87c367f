#include "forms/web/storage_files.h"

#include <cstddef>
#include <utility>

// The page's side of the storage (see storage.js). A read returns the file's length, or a negative
// code when there is no file or it cannot be read; the bytes are then copied by take.
extern "C" {
__attribute__((import_module("velmo"), import_name("file_read"))) int velmoFileRead(
    const char* name, std::size_t nameLength);
__attribute__((import_module("velmo"), import_name("file_take"))) void velmoFileTake(
    char* into, std::size_t length);
__attribute__((import_module("velmo"), import_name("file_replace"))) int velmoFileReplace(
    const char* name, std::size_t nameLength, const char* bytes, std::size_t length);
// 1 when the page holds the lock of its files now (or the browser has none); else 0, and the
// page asks for it and calls velmo_locked once it holds it.
__attribute__((import_module("velmo"), import_name("file_lock"))) int velmoFileLock();
}

namespace forms::web {
namespace {

constexpr int kMissing = -1;

}  // namespace

std::string storageCause(int code) {
    switch (code) {
        case -2:
            return "el navegador no deja usar el almacenamiento de esta página";
        case -3:
            return "el almacenamiento del navegador está lleno";
        case -6:
            return "lo que guarda el navegador no son los bytes de un archivo (se ha cambiado a "
                   "mano); no se toca";
        default:
            return "el almacenamiento del navegador ha fallado";
    }
}

ReadResult StorageFiles::read(const std::string& name) {
    const int length = velmoFileRead(name.data(), name.size());
    if (length == kMissing) return {ReadStatus::Missing, {}, "No such file or directory"};
    if (length < 0) return {ReadStatus::Failed, {}, storageCause(length)};
    ReadResult result;
    result.bytes.resize(static_cast<std::size_t>(length));
    velmoFileTake(result.bytes.data(), result.bytes.size());
    if (result.bytes.size() > forms::readLimit) {
        result.bytes.resize(forms::readLimit);
        result.truncated = true;
    }
    return result;
}

WriteResult StorageFiles::replace(const std::string& name, std::string_view bytes) {
    const int code = velmoFileReplace(name.data(), name.size(), bytes.data(), bytes.size());
    if (code == 0) return {};
    return {false, cannotSave(name, "", storageCause(code)), {}};
}

Hold StorageFiles::hold(const std::string&, std::function<void()> again) {
    if (velmoFileLock() != 0) return {};
    later_.push_back(std::move(again));
    return {Hold::Status::Later, {}, nullptr};
}

bool StorageFiles::runLater() {
    if (later_.empty()) return false;
    const std::function<void()> change = std::move(later_.front());
    later_.pop_front();
    change();
    return true;
}

}  // namespace forms::web
