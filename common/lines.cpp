// Whole-file reading and writing of 8-bit text. Writes go to a temporary
// file beside the target and are renamed over it, so a failure never leaves
// a half-written file behind.
#include "common/lines.h"

#include "common/file_syscalls.h"
#include "common/packed_lines.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace common {

namespace {

void SetError(std::string* error, const std::string& what, const std::string& path, int err) {
  if (error) *error = what + " " + path + ": " + std::strerror(err);
}

void SetTooLarge(std::string* error, const std::string& path, size_t maxBytes) {
  if (error) *error = "Cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = CurrentFileSyscalls().write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Follows a chain of symbolic links to the path the last one names, which
// need not exist yet; a relative link is relative to the link's folder.
bool FollowLinks(const std::string& path, std::string& target, int& err) {
  target = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string named(PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.c_str(), named.data(), named.size());
    if (n < 0 || static_cast<size_t>(n) >= named.size()) {
      err = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    named.resize(static_cast<size_t>(n));
    if (named.empty()) {
      err = ENOENT;
      return false;
    }
    const size_t slash = target.rfind('/');
    if (named[0] != '/' && slash != std::string::npos) named = target.substr(0, slash + 1) + named;
    target = std::move(named);
  }
  err = ELOOP;
  return false;
}

// After a rename the folder's entry is synced too, so that a crash cannot
// bring back the old name's contents or an empty file.
int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;  // the rename is done; nothing more can be made safe
  int err = 0;
  // Some file systems cannot sync a folder (EINVAL): nothing is lost by that.
  if (CurrentFileSyscalls().fsync(fd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
  ::close(fd);
  return err;
}

// Short and fixed-length apart from the numbers, so that a long target name
// cannot make the temporary name too long.
std::string TemporaryName(long pid, int attempt) {
  return ".quillet-" + std::to_string(pid) + "-" + std::to_string(attempt) + ".tmp";
}

// The writing process of a temporary file's name, or 0 when the name is not
// one of ours.
long TemporaryOwner(const char* name) {
  static constexpr char kHead[] = ".quillet-";
  if (std::strncmp(name, kHead, sizeof kHead - 1) != 0) return 0;
  const char* p = name + sizeof kHead - 1;
  auto number = [&p] {
    const char* from = p;
    long value = 0;
    while (*p >= '0' && *p <= '9' && p - from < 10) value = value * 10 + (*p++ - '0');
    return p > from && !(*p >= '0' && *p <= '9') ? value : -1;
  };
  const long pid = number();
  if (pid <= 0 || *p++ != '-' || number() < 0) return 0;
  return std::strcmp(p, ".tmp") == 0 ? pid : 0;
}

// A save killed before its rename leaves its temporary file behind; the next
// save to the folder removes those whose process has gone: by name only,
// never through a link, and only a regular file.
void RemoveStaleTemporaries(const std::string& folder) {
  const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  DIR* dir = ::fdopendir(dirFd);
  if (!dir) {
    ::close(dirFd);
    return;
  }
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(dir)) {
    const long pid = TemporaryOwner(entry->d_name);
    if (pid <= 0 || pid == self || pid > INT_MAX) continue;
    // Still running, or not ours to ask about: left alone.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

// The mode a file made with open(..., 0666) would get: 0666 less the umask.
// The umask is read where the system tells it, since setting it to read it
// back would change it for a moment for every thread.
mode_t NewFileMode() {
  mode_t mask = 0;
  bool found = false;
  if (const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC); fd >= 0) {
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n > 0) {
      buffer[n] = '\0';
      if (const char* line = std::strstr(buffer, "\nUmask:")) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(line + 8, &end, 8);
        found = end != line + 8 && value <= 0777;
        mask = static_cast<mode_t>(value);
      }
    }
  }
  if (!found) {
    mask = ::umask(022);
    ::umask(mask);
  }
  return 0666 & ~mask;
}

}  // namespace

bool CheckReadableFile(const std::string& path, std::string* error, size_t maxBytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    SetError(error, "Cannot open", path, errno);
    return false;
  }
  return CheckReadableKind(path, st, error, maxBytes);
}

bool CheckReadableKind(const std::string& path, const struct stat& st, std::string* error, size_t maxBytes) {
  if (S_ISDIR(st.st_mode)) {
    SetError(error, "Cannot read", path, EISDIR);
    return false;
  }
  // A FIFO would block for ever, a device may never end.
  if (!S_ISREG(st.st_mode)) {
    if (error) *error = "Cannot read " + path + ": not a regular file";
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    SetTooLarge(error, path, maxBytes);
    return false;
  }
  return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  const size_t n = text.size();
  // Counted first: growing the vector of a 350,000-line file moves every line
  // into fresh pages again and again.
  size_t breaks = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  for (size_t p = text.find('\r'); p != std::string::npos; p = text.find('\r', p + 1))
    if (p + 1 >= n || text[p + 1] != '\n') ++breaks;
  lines.reserve(breaks + 1);
  // The next CR and the next LF are each looked for with a fast search, not
  // byte by byte: long lines cost little more than their copy.
  size_t cr = text.find('\r'), lf = text.find('\n');
  while (start < n) {
    const size_t at = std::min(cr, lf);
    if (at == std::string::npos) break;
    lines.emplace_back(text, start, at - start);
    start = at + (at == cr && at + 1 == lf ? 2 : 1);
    if (cr < start) cr = text.find('\r', start);
    if (lf < start) lf = text.find('\n', start);
  }
  if (start < n) lines.emplace_back(text, start, n - start);
  return lines;
}

namespace {
template <class Lines>
std::string JoinCrLf(const Lines& lines) {
  size_t total = 0;
  for (std::string_view l : lines) total += l.size() + 2;
  std::string r;
  r.reserve(total);
  for (std::string_view l : lines) {
    r += l;
    r += "\r\n";
  }
  return r;
}
}  // namespace

std::string JoinLinesCrLf(const std::vector<std::string>& lines) { return JoinCrLf(lines); }
std::string JoinLinesCrLf(const PackedLines& lines) { return JoinCrLf(lines); }

namespace {

// Opens a file for reading by the rules of CheckReadableFile; -1 (error set)
// when it is refused.
int OpenForReading(const std::string& path, size_t maxBytes, struct stat& st, std::string* error) {
  // Not blocking: opening a FIFO would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    SetError(error, "Cannot open", path, errno);
    return -1;
  }
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    SetError(error, "Cannot read", path, err);
    return -1;
  }
  if (!CheckReadableKind(path, st, error, maxBytes)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads the next piece of the file; -1 on an error (errno set).
ssize_t ReadPiece(int fd, char* buffer, size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error, size_t maxBytes) {
  // Read straight into the string, sized at the file's size (more if it
  // grows while read): no piece is copied twice. The one byte more lets the
  // read that finds the end find it without growing the string, which would
  // copy the whole file.
  struct stat st {};
  const int fd = OpenForReading(path, maxBytes, st, error);
  if (fd < 0) return false;
  std::string data(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
  size_t total = 0;
  for (;;) {
    if (total == data.size()) {
      if (total > maxBytes) {  // grew while being read
        ::close(fd);
        SetTooLarge(error, path, maxBytes);
        return false;
      }
      data.resize(std::min(std::max(2 * total, size_t{1} << 16), maxBytes + 1));
    }
    const ssize_t got = ReadPiece(fd, data.data() + total, data.size() - total);
    if (got < 0) {
      const int err = errno;
      ::close(fd);
      SetError(error, "Cannot read", path, err);
      return false;
    }
    if (got == 0) break;
    total += static_cast<size_t>(got);
  }
  ::close(fd);
  data.resize(total);
  bytes = std::move(data);
  return true;
}

bool ReadFilePieces(const std::string& path, const std::function<bool(std::string_view piece)>& take,
                    std::string* error) {
  // No size limit: take stops the read once it has what it needs.
  struct stat st {};
  const int fd = OpenForReading(path, SIZE_MAX, st, error);
  if (fd < 0) return false;
  std::string buffer(size_t{1} << 16, '\0');
  for (;;) {
    const ssize_t got = ReadPiece(fd, buffer.data(), buffer.size());
    if (got < 0) {
      const int err = errno;
      ::close(fd);
      SetError(error, "Cannot read", path, err);
      return false;
    }
    if (got == 0 || !take(std::string_view(buffer.data(), static_cast<size_t>(got)))) break;
  }
  ::close(fd);
  return true;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  // Read twice, a piece at a time, instead of as one block that is then split:
  // the file's bytes are never held beside its lines, which for a file of
  // short lines nearly halves what a read needs. The first pass counts the
  // lines, so the list is made at its size once.
  struct stat st {};
  const int fd = OpenForReading(path, kMaxReadBytes, st, error);
  if (fd < 0) return false;
  std::string buffer(size_t{1} << 20, '\0');
  char* const data = buffer.data();
  auto fail = [&](int err) {
    ::close(fd);
    SetError(error, "Cannot read", path, err);
    return false;
  };
  size_t total = 0;
  // The next piece's size: 0 at the end, -1 (fd closed, error set) on a read
  // error or when the file grew past the limit while being read.
  auto next = [&]() -> ssize_t {
    const ssize_t got = ReadPiece(fd, data, buffer.size());
    if (got < 0) {
      fail(errno);
      return -1;
    }
    total += static_cast<size_t>(got);
    if (total > kMaxReadBytes) {
      ::close(fd);
      SetTooLarge(error, path, kMaxReadBytes);
      return -1;
    }
    return got;
  };
  size_t breaks = 0;
  bool afterCr = false;  // the piece before ended in a CR
  for (;;) {
    const ssize_t got = next();
    if (got < 0) return false;
    if (got == 0) break;
    const size_t n = static_cast<size_t>(got);
    // Every CR and every LF is a break, but an LF right after a CR is not.
    const char* const end = data + n;
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr; ++p)
      ++breaks;
    if (afterCr && data[0] == '\n') --breaks;
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)))) != nullptr; ++p)
      if (p + 1 == end || p[1] != '\n') ++breaks;
    afterCr = data[n - 1] == '\r';
  }
  if (::lseek(fd, 0, SEEK_SET) != 0) return fail(errno);
  std::vector<std::string> read;
  read.reserve(breaks + 1);
  std::string carry;  // the start of a line that the last piece cut
  bool skipLf = false;
  for (total = 0;;) {
    const ssize_t got = next();
    if (got < 0) return false;
    if (got == 0) break;
    const size_t n = static_cast<size_t>(got);
    const std::string_view piece(data, n);
    size_t start = skipLf && piece[0] == '\n' ? 1 : 0;
    skipLf = false;
    size_t cr = piece.find('\r', start), lf = piece.find('\n', start);
    while (start < n) {
      const size_t at = std::min(cr, lf);
      if (at == std::string_view::npos) break;
      if (carry.empty()) {
        read.emplace_back(piece.substr(start, at - start));
      } else {
        carry.append(piece.substr(start, at - start));
        read.push_back(std::move(carry));
        carry.clear();
      }
      if (at == cr && at + 1 == n) skipLf = true;  // its LF may open the next piece
      start = at + (at == cr && at + 1 == lf ? 2 : 1);
      if (cr < start) cr = piece.find('\r', start);
      if (lf < start) lf = piece.find('\n', start);
    }
    if (start < n) carry.append(piece.substr(start));
  }
  ::close(fd);
  if (!carry.empty()) read.push_back(std::move(carry));
  lines = std::move(read);
  return true;
}

bool ReadLines(const std::string& path, PackedLines& lines, std::string* error) {
  // The lines are made in the buffer the file was read into.
  std::string text;
  if (!ReadFileBytes(path, text, error)) return false;
  lines = PackedLines::FromText(std::move(text));
  return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
  if (path.empty()) {
    SetError(error, "Cannot write", path, ENOENT);
    return false;
  }
  // A link keeps pointing at the file it named, even one not made yet:
  // write beside its target.
  std::string target;
  if (int linkErr = 0; !FollowLinks(path, target, linkErr)) {
    SetError(error, "Cannot write", path, linkErr);
    return false;
  }
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    SetError(error, "Cannot write", path, EISDIR);
    return false;
  }
  // The rename would put a plain file where a FIFO or a device was (a
  // settings file linked to /dev/null, say).
  if (exists && !S_ISREG(old.st_mode)) {
    if (error)
      *error = "Cannot write " + path + ": " + (target == path ? std::string("it") : "its target " + target) +
               " is not a regular file";
    return false;
  }
  // The rename would replace a file that its owner made read-only.
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    SetError(error, "Cannot write", path, errno);
    return false;
  }
  const char* kept = exists ? " (the old file is unchanged)" : "";

  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  RemoveStaleTemporaries(folder);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder + TemporaryName(::getpid(), attempt);
    // Private from its first moment: another user who opened it now would
    // read what is written to it later.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  // Without a temporary file beside it the target is not touched at all: a
  // rewrite in place could be cut off halfway.
  if (fd < 0) {
    const int openErr = errno;
    if (error)
      *error = "Cannot write " + path + ": no temporary file can be made in " + (folder.empty() ? "." : folder) +
               ": " + std::strerror(openErr) + kept;
    return false;
  }
  int err = 0;
  if (!WriteAll(fd, bytes.data(), bytes.size())) err = errno;
  // Once written it takes the old file's group and mode, or a new file's
  // mode. The group comes first: a change of group drops a setgid bit. Where
  // the saver may not give it the old group (not one of the saver's groups),
  // the new file's group is one the old file did not let in: its group bits
  // are cleared instead, so that no group gains access.
  mode_t mode = exists ? old.st_mode & 07777 : NewFileMode();
  if (!err && exists && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) mode &= ~mode_t{S_IRWXG | S_ISGID};
  if (!err && ::fchmod(fd, mode) != 0) err = errno;
  if (!err && CurrentFileSyscalls().fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    SetError(error, "Cannot write", path, err);
    if (error) *error += kept;
    return false;
  }
  if (const int syncErr = SyncFolder(folder)) {
    SetError(error, "Cannot write", path, syncErr);
    return false;
  }
  return true;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string* error) {
  return WriteFileAtomic(path, JoinLinesCrLf(lines), error);
}

bool WriteLines(const std::string& path, const PackedLines& lines, std::string* error) {
  return WriteFileAtomic(path, JoinLinesCrLf(lines), error);
}

}  // namespace common
