// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>

#include "common/powod_bledu.h"

namespace klatwomat {
namespace {

// Reads errno at the moment of the call, so it must come right after the failing call, before
// anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// A new file beside the target, created as the target would be (0666 less the
// umask); removed again unless it was renamed over the target.
class TempFile {
 public:
  // Names are "<target>.tmp<pid>-<counter>". O_EXCL never opens a file that already exists. On
  // EEXIST the next counter is tried, up to 100 times. Any other error stops at once, leaving fd_
  // at -1 and errno for the caller to read.
  explicit TempFile(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      // The counter is static and atomic, so two saves in one process get different names. The pid
      // lets RemovePorzuconeKopie tell whose leftover a file is.
      name_ = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    created_ = fd_ >= 0;
  }
  // Every early return from ReplaceFile removes the temporary file here, unless it has been marked
  // as renamed.
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_ && !renamed_) ::unlink(name_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool Opened() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  const std::string& Name() const { return name_; }
  bool Close() {
    int result = ::close(fd_);
    // fd_ is cleared even when close fails, so the destructor never closes the descriptor a second
    // time.
    fd_ = -1;
    return result == 0;
  }
  void Renamed() { renamed_ = true; }

 private:
  std::string name_;
  int fd_ = -1;
  bool created_ = false;
  bool renamed_ = false;
};

bool WriteAll(int fd, std::string_view bytes) {
  // write may take fewer bytes than given, so the loop resends the rest. EINTR is retried; any
  // other failure leaves errno for the caller.
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

class ZapisWMiejscu : public std::error_category {
 public:
  const char* name() const noexcept override { return "klatwomat-w-miejscu"; }
  std::string message(int value) const override {
    // The errno reason, followed by a note that the file is now only partly overwritten and its
    // old content could not be put back.
    return PowodBledu(value) + "; plik nadpisano tylko w części i nie udało się przywrócić jego treści";
  }
};

// Whether the error of the safe way means only that the folder cannot be
// written, so that the file itself may still be.
bool FolderRefused(int error) {
  // Only these reasons send ReplaceFile to the in-place path. Any other error, such as ENOSPC, is
  // reported as it is.
  return error == EACCES || error == EPERM || error == EROFS || error == EBUSY || error == EXDEV;
}

// pwrite at explicit offsets always starts from byte 0, whatever the descriptor's position. This
// lets a restore after a failed write start again from the beginning.
bool WriteAt0(int fd, std::string_view bytes) {
  off_t at = 0;
  while (!bytes.empty()) {
    ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    at += written;
  }
  return true;
}

bool Overwrite(int fd, std::string_view bytes) {
  // Write, then truncate to the new length to cut any longer old tail, then fsync. Evaluation
  // stops at the first failure, with errno set by that step.
  return WriteAt0(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// The file overwritten in place, room for the new bytes taken first. When the
// write fails midway, the old bytes go back; only when that fails too is the
// error one of KategoriaZapisuWMiejscu.
bool ReplaceInPlace(const std::filesystem::path& target, std::string_view bytes, std::error_code& error) {
  std::error_code readError;
  // The old bytes are read first so they can be put back. A read failure is ignored; it only means
  // there is nothing to restore.
  const std::optional<std::string> old = ReadWholeFile(target, readError);
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = LastError();
    return false;
  }
  // posix_fallocate returns its error rather than setting errno. Reserving space makes a full disk
  // show up before any byte is overwritten. EOPNOTSUPP and EINVAL mean the filesystem cannot
  // reserve, so the write goes ahead without it.
  int result = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
  if (result == 0 || result == EOPNOTSUPP || result == EINVAL) {
    if (Overwrite(fd, bytes)) {
      ::close(fd);
      error.clear();
      return true;
    }
    // The errno of the failed Overwrite step is saved before the restore attempt can change it.
    result = errno;
    const bool restored = old && Overwrite(fd, *old);
    error = restored ? std::error_code(result, std::generic_category())
                     : std::error_code(result, KategoriaZapisuWMiejscu());
  } else {
    // Nothing was written yet.
    error = std::error_code(result, std::generic_category());
  }
  ::close(fd);
  return false;
}

std::filesystem::path RealTarget(const std::filesystem::path& path) {
  std::error_code error;
  // A symlink is resolved so that rename replaces the file it points to rather than the link. If
  // resolution fails, the path is used as given.
  if (std::filesystem::is_symlink(path, error)) {
    std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    if (!error) return target;
  }
  return path;
}

void SyncFolder(const std::filesystem::path& folder) {
  // fsync on the folder makes the rename itself durable. Any failure is ignored, because the file
  // has already been replaced.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code& error) {
  bool opened = false;
  return ReadWholeFile(path, error, opened);
}

// opened tells the caller whether open succeeded, which separates "could not open" from a failure
// afterwards.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code& error, bool& opened) {
  error.clear();
  // Opened without blocking, so that a pipe or a device in the file's place
  // is seen for what it is instead of waiting for a writer forever.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  opened = fd >= 0;
  if (fd < 0) {
    error = LastError();
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    // info starts zeroed, so st_mode 0 means fstat failed and errno is the reason.
    error = info.st_mode == 0       ? LastError()
            : S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                    : make_error_code(BladPliku::NieZwyklyPlik);
    ::close(fd);
    return std::nullopt;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string bytes;
  // The size only presizes the string. The loop reads until EOF, so a file reporting size 0 or
  // growing meanwhile is still read whole.
  if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = LastError();
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& error) {
  error.clear();
  const std::filesystem::path target = RealTarget(path);
  struct stat old {};
  bool existed = ::stat(target.c_str(), &old) == 0;
  // A missing target is fine, since it will be created. Any other stat failure stops the save.
  if (!existed && errno != ENOENT) {
    error = LastError();
    return false;
  }
  if (existed && !S_ISREG(old.st_mode)) {
    error = S_ISDIR(old.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                 : make_error_code(BladPliku::NieZwyklyPlik);
    return false;
  }
  // Leftovers from earlier saves are cleared before a new temporary file is made.
  RemovePorzuconeKopie(target);
  auto inPlace = [&](int reason) {
    // The fallback applies only to an existing file whose folder refused, and only when the file
    // itself is writable. Otherwise the original reason is reported.
    if (existed && FolderRefused(reason) && ::access(target.c_str(), W_OK) == 0)
      return ReplaceInPlace(target, bytes, error);
    error = std::error_code(reason, std::generic_category());
    return false;
  };
  TempFile temp(target.string());
  if (!temp.Opened()) return inPlace(errno);
  // The temporary file takes the old file's permission bits, so the replacement keeps them. A new
  // file keeps 0666 less the umask.
  if ((existed && ::fchmod(temp.Fd(), old.st_mode & 07777) != 0) || !WriteAll(temp.Fd(), bytes) ||
      ::fsync(temp.Fd()) != 0) {
    error = LastError();
    return false;
  }
  if (!temp.Close()) {
    error = LastError();
    return false;
  }
  // rename swaps the whole file in one step. On failure the temporary file is unlinked here and
  // marked as renamed, so the destructor does not unlink it again.
  if (::rename(temp.Name().c_str(), target.c_str()) != 0) {
    const int reason = errno;
    ::unlink(temp.Name().c_str());
    temp.Renamed();
    return inPlace(reason);
  }
  temp.Renamed();
  SyncFolder(target.parent_path());
  return true;
}

const std::error_category& KategoriaZapisuWMiejscu() {
  static const ZapisWMiejscu kategoria;
  return kategoria;
}

void RemovePorzuconeKopie(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  // Only names of the form "<name>.tmp<pid>-<counter>" with digits on both sides are considered.
  // For example, "Ustawienia.ini.tmp4321-0" is removed if process 4321 is gone.
  const std::string prefix = path.filename().string() + ".tmp";
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // "<process>-<counter>", digits only.
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    const std::size_t dash = rest.find('-');
    long pid = 0;
    unsigned long counter = 0;
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) continue;
    auto [pidEnd, pidError] = std::from_chars(rest.data(), rest.data() + dash, pid);
    auto [counterEnd, counterError] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), counter);
    if (pidError != std::errc() || pidEnd != rest.data() + dash || counterError != std::errc() ||
        counterEnd != rest.data() + rest.size() || pid <= 0)
      continue;
    std::error_code statError;
    if (!it->is_regular_file(statError) || it->is_symlink(statError)) continue;
    // kill with signal 0 sends nothing. ESRCH means no such process; EPERM means the process
    // exists, so it does not count as ended.
    const bool ended = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    const auto written = it->last_write_time(statError);
    const bool old = !statError && now - written > std::chrono::hours(1);
    if (pid == ::getpid() && !old) continue;  // a save of this process may be under way
    if (ended || old) ::unlink(it->path().c_str());
  }
}

bool ReplaceFileIfDifferent(const std::filesystem::path& path, std::string_view bytes, std::error_code& error) {
  std::optional<std::string> old = ReadWholeFile(path, error);
  // Equal bytes skip the write, leaving the file and its modification time untouched. A missing
  // file is written; any other read error is returned as ReadWholeFile set it.
  if (old && *old == bytes) return true;
  if (!old && error != std::errc::no_such_file_or_directory) return false;
  return ReplaceFile(path, bytes, error);
}

}  // namespace klatwomat
