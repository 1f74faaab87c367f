#include "forms/web/storage_files.h"

#include <cstddef>

// The page's side of the storage (see storage.js). A read returns the file's length, or a negative
// code when there is no file or it cannot be read; the bytes are then copied by take.
extern "C" {
__attribute__((import_module("velmo"), import_name("file_read"))) int velmoFileRead(
    const char* name, std::size_t nameLength);
__attribute__((import_module("velmo"), import_name("file_take"))) void velmoFileTake(
    char* into, std::size_t length);
__attribute__((import_module("velmo"), import_name("file_replace"))) int velmoFileReplace(
    const char* name, std::size_t nameLength, const char* bytes, std::size_t length);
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
        case -4:
            return "es un archivo de la página, que no se puede cambiar";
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
    if (result.bytes.size() > readLimit) {
        result.bytes.resize(readLimit);
        result.truncated = true;
    }
    return result;
}

WriteResult StorageFiles::replace(const std::string& name, std::string_view bytes) {
    const int code = velmoFileReplace(name.data(), name.size(), bytes.data(), bytes.size());
    if (code == 0) return {};
    return {false, "no se puede guardar «" + name + "»: " + storageCause(code), {}};
}

}  // namespace forms::web
