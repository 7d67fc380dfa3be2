/* Loaded into the real program with LD_PRELOAD: fails chosen system calls on
 * the files of one folder, and can start a command at a chosen call.
 *
 *   FAULT_DIR    only calls on this folder and the files in it count
 *   FAULT_CALLS   faults as CALL:N:ERRNO, comma-separated: the Nth call of
 *                CALL (write, fsync, close, ftruncate, rename) fails with ERRNO
 *   FAULT_LOG    a file that gets one line per counted call, its name
 *   FAULT_RUN    a shell command started (not waited for) at FAULT_RUN_AT,
 *                given as CALL:N; the call then waits FAULT_RUN_WAIT_MS (300)
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <spawn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { WRITE, FSYNC, CLOSE, FTRUNCATE, RENAME, KINDS };
static const char* const kind_names[KINDS] = {"write", "fsync", "close", "ftruncate", "rename"};
static atomic_int seen[KINDS];

static int kind_of(const char* name, size_t length) {
    for (int k = 0; k < KINDS; ++k)
        if (strlen(kind_names[k]) == length && strncmp(kind_names[k], name, length) == 0) return k;
    return -1;
}

static int under_folder(const char* path) {
    static char folder[PATH_MAX];
    static int known = -1;
    if (known < 0) {
        const char* dir = getenv("FAULT_DIR");
        known = dir && realpath(dir, folder) ? 1 : 0;
    }
    if (!known || !path) return 0;
    const size_t n = strlen(folder);
    return strncmp(path, folder, n) == 0 && (path[n] == '\0' || path[n] == '/');
}

static int fd_under_folder(int fd) {
    char link[64], path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    return under_folder(path);
}

static void log_call(int kind) {
    static ssize_t (*real_write)(int, const void*, size_t);
    const char* log = getenv("FAULT_LOG");
    if (!log) return;
    if (!real_write) real_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const int fd = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    real_write(fd, kind_names[kind], strlen(kind_names[kind]));
    real_write(fd, "\n", 1);
    syscall(SYS_close, fd); /* not counted */
}

/* Whether "CALL:N..." in the list names this call. */
static const char* matching(const char* list, int kind, int count) {
    for (const char* p = list; p && *p;) {
        const char* colon = strchr(p, ':');
        if (!colon) return NULL;
        if (kind_of(p, (size_t)(colon - p)) == kind && atoi(colon + 1) == count) return colon;
        p = strchr(p, ',');
        if (p) ++p;
    }
    return NULL;
}

static void run_command(void) {
    const char* command = getenv("FAULT_RUN");
    char* argv[] = {"/bin/sh", "-c", (char*)command, NULL};
    pid_t pid;
    posix_spawn(&pid, "/bin/sh", NULL, NULL, argv, environ);
    const char* wait = getenv("FAULT_RUN_WAIT_MS");
    const long ms = wait ? atol(wait) : 300;
    struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, NULL);
}

/* Counts a call on the folder; returns the errno it is to fail with, or 0. */
static int fault_for(int kind) {
    const int count = atomic_fetch_add(&seen[kind], 1) + 1;
    log_call(kind);
    if (getenv("FAULT_RUN") && matching(getenv("FAULT_RUN_AT"), kind, count)) run_command();
    const char* at = matching(getenv("FAULT_CALLS"), kind, count);
    if (!at) return 0;
    const char* code = strchr(at + 1, ':');
    return code ? atoi(code + 1) : EIO;
}

#define REAL(name, type) ((type)dlsym(RTLD_NEXT, name))

ssize_t write(int fd, const void* buffer, size_t size) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = REAL("write", ssize_t(*)(int, const void*, size_t));
    if (fd > 2 && fd_under_folder(fd)) {
        const int code = fault_for(WRITE);
        if (code) {
            errno = code;
            return -1;
        }
    }
    return real(fd, buffer, size);
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = REAL("fsync", int (*)(int));
    if (fd_under_folder(fd)) {
        const int code = fault_for(FSYNC);
        if (code) {
            errno = code;
            return -1;
        }
    }
    return real(fd);
}

/* Linux frees the descriptor even when close reports an error. */
int close(int fd) {
    static int (*real)(int);
    if (!real) real = REAL("close", int (*)(int));
    const int code = fd > 2 && fd_under_folder(fd) ? fault_for(CLOSE) : 0;
    const int result = real(fd);
    if (code) {
        errno = code;
        return -1;
    }
    return result;
}

int ftruncate(int fd, off_t length) {
    static int (*real)(int, off_t);
    if (!real) real = REAL("ftruncate", int (*)(int, off_t));
    if (fd_under_folder(fd)) {
        const int code = fault_for(FTRUNCATE);
        if (code) {
            errno = code;
            return -1;
        }
    }
    return real(fd, length);
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = REAL("rename", int (*)(const char*, const char*));
    char resolved[PATH_MAX];
    const char* dir = realpath(from, resolved) ? resolved : from;
    if (under_folder(dir)) {
        const int code = fault_for(RENAME);
        if (code) {
            errno = code;
            return -1;
        }
    }
    return real(from, to);
}
