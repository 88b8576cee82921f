// Counts the files the process opens by standing in for the C library's entry points: every stream, pugixml
// document and picture the game reads goes through one of them. Each stand-in counts and hands on to the real one.

#include "FileOpens.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<std::size_t> opened{0};
const char* watched = nullptr;

void count(const char* path) {
    if (path == nullptr)
        return;
    if (path[0] != '/' || watched == nullptr || std::strncmp(path, watched, std::strlen(watched)) == 0)
        ++opened;
}

/// The C library's own entry point of that name.
template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// The mode argument of open and openat is there only when a file may be created.
constexpr int O_CREAT_FLAG = 0100;
constexpr int O_TMPFILE_FLAG = 020000000;

unsigned modeOf(int flags, va_list arguments) {
    const bool takesMode = (flags & O_CREAT_FLAG) != 0 || (flags & O_TMPFILE_FLAG) == O_TMPFILE_FLAG;
    return takesMode ? va_arg(arguments, unsigned) : 0;
}

} // namespace

void probes::watchFolder(const char* folder) {
    watched = folder;
}

std::size_t probes::filesOpened() {
    return opened.load();
}

extern "C" {

FILE* fopen(const char* path, const char* mode) {
    count(path);
    static const auto next = real<FILE* (*)(const char*, const char*)>("fopen");
    return next(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    count(path);
    static const auto next = real<FILE* (*)(const char*, const char*)>("fopen64");
    return next(path, mode);
}

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const unsigned mode = modeOf(flags, arguments);
    va_end(arguments);
    count(path);
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const unsigned mode = modeOf(flags, arguments);
    va_end(arguments);
    count(path);
    static const auto next = real<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const unsigned mode = modeOf(flags, arguments);
    va_end(arguments);
    count(path);
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const unsigned mode = modeOf(flags, arguments);
    va_end(arguments);
    count(path);
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat64");
    return next(folder, path, flags, mode);
}

} // extern "C"
