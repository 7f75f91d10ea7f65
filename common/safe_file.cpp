#include "common/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "common/powod_bledu.h"

namespace klatwomat {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// A new file beside the target, created as the target would be (0666 less the
// umask); removed again unless it was renamed over the target.
class TempFile {
 public:
  explicit TempFile(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      name_ = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    created_ = fd_ >= 0;
  }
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

std::filesystem::path RealTarget(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_symlink(path, error)) {
    std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    if (!error) return target;
  }
  return path;
}

void SyncFolder(const std::filesystem::path& folder) {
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
    error = info.st_mode == 0       ? LastError()
            : S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                    : make_error_code(BladPliku::NieZwyklyPlik);
    ::close(fd);
    return std::nullopt;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string bytes;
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
  if (!existed && errno != ENOENT) {
    error = LastError();
    return false;
  }
  if (existed && !S_ISREG(old.st_mode)) {
    error = S_ISDIR(old.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                 : make_error_code(BladPliku::NieZwyklyPlik);
    return false;
  }
  TempFile temp(target.string());
  if (!temp.Opened()) {
    error = LastError();
    return false;
  }
  if ((existed && ::fchmod(temp.Fd(), old.st_mode & 07777) != 0) || !WriteAll(temp.Fd(), bytes) ||
      ::fsync(temp.Fd()) != 0) {
    error = LastError();
    return false;
  }
  if (!temp.Close() || ::rename(temp.Name().c_str(), target.c_str()) != 0) {
    error = LastError();
    return false;
  }
  temp.Renamed();
  SyncFolder(target.parent_path());
  return true;
}

bool ReplaceFileIfDifferent(const std::filesystem::path& path, std::string_view bytes, std::error_code& error) {
  std::optional<std::string> old = ReadWholeFile(path, error);
  if (old && *old == bytes) return true;
  if (!old && error != std::errc::no_such_file_or_directory) return false;
  return ReplaceFile(path, bytes, error);
}

}  // namespace klatwomat
