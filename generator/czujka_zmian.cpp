// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/czujka_zmian.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace klatwomat {
namespace fs = std::filesystem;

namespace {

constexpr unsigned kWpisy =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ATTRIB | IN_MASK_ADD;
// The folder that holds the lists: also a change of any file in it.
constexpr unsigned kKatalogList = kWpisy | IN_MODIFY | IN_CLOSE_WRITE;
constexpr unsigned kPlik = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_MASK_ADD;

// File systems whose every change passes through this machine's kernel, so
// that inotify hears of it. Others (NFS, SMB, FUSE, 9p, ...) may change
// behind its back.
bool Lokalny(decltype(statfs::f_type) typ) {
  switch (static_cast<unsigned long>(typ)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0x858458F6:  // ramfs
    case 0x794C7630:  // overlayfs
    case 0xF2F52010:  // f2fs
    case 0x4D44:      // vfat
    case 0x2011BAB0:  // exfat
    case 0x7366746E:  // ntfs3
    case 0x2FC12FC1:  // zfs
    case 0xCA451A4E:  // bcachefs
    case 0x3153464A:  // jfs
    case 0x52654973:  // reiserfs
    case 0x3434:      // nilfs
    case 0x73717368:  // squashfs
    case 0xE0F5E1E2:  // erofs
    case 0x9660:      // iso9660
    case 0x15013346:  // udf
    case 0x0187:      // autofs (what it mounts shows in the mounts)
      return true;
    default:
      return false;
  }
}

}  // namespace

CzujkaZmian::~CzujkaZmian() {
  for (const int fd : {zdarzenia_, inotify_, montowania_}) {
    if (fd >= 0) ::close(fd);
  }
}

// Both sources feed one epoll set: a look at it costs one call, which finds
// its list of ready sources empty while nothing happens.
void CzujkaZmian::Uzbroj() {
  uzbrojona_ = true;
  zdarzenia_ = ::epoll_create1(EPOLL_CLOEXEC);
  inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  montowania_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
  if (zdarzenia_ < 0 || inotify_ < 0 || montowania_ < 0) return;
  epoll_event zrodlo{};
  zrodlo.events = EPOLLIN;
  zrodlo.data.fd = inotify_;
  if (::epoll_ctl(zdarzenia_, EPOLL_CTL_ADD, inotify_, &zrodlo) != 0) return;
  // mountinfo reports a change of the mounts as an error condition, once.
  zrodlo.events = EPOLLPRI;
  zrodlo.data.fd = montowania_;
  if (::epoll_ctl(zdarzenia_, EPOLL_CTL_ADD, montowania_, &zrodlo) != 0) return;
  dziala_ = polaczona_ = true;
}

bool CzujkaZmian::BezZmian() {
  if (!uzbrojona_) {
    Uzbroj();
    return false;
  }
  if (!polaczona_) return false;
  epoll_event gotowe[2];
  const int ile = ::epoll_wait(zdarzenia_, gotowe, 2, 0);
  if (ile == 0) return dziala_;
  for (int i = 0; i < ile; ++i) {
    if (gotowe[i].data.fd == inotify_) {
      alignas(inotify_event) char bufor[4096];
      while (::read(inotify_, bufor, sizeof bufor) > 0) {
      }
    } else {
      // New mounts may have taken away a file system that could not be watched.
      dziala_ = true;
    }
  }
  obserwowane_.clear();
  return false;
}

void CzujkaZmian::Watch(const fs::path& sciezka, unsigned maska) {
  if (!dziala_ || !obserwowane_.insert(sciezka.native()).second) return;
  if (::inotify_add_watch(inotify_, sciezka.c_str(), maska) < 0) {
    // A name not there yet is watched through the folder above it.
    if (errno != ENOENT && errno != ENOTDIR) dziala_ = false;
    return;
  }
  struct statfs system;
  if (::statfs(sciezka.c_str(), &system) != 0 || !Lokalny(system.f_type)) dziala_ = false;
}

// From the root down, so that a folder made between two watches shows in the
// watch of the folder above it.
void CzujkaZmian::WatchDroga(const fs::path& katalog, bool lisc) {
  std::vector<fs::path> droga;
  for (fs::path p = katalog;; p = p.parent_path()) {
    droga.push_back(p);
    if (!p.has_relative_path()) break;
  }
  for (auto it = droga.rbegin(); it != droga.rend(); ++it) {
    const bool ostatni = std::next(it) == droga.rend();
    Watch(*it, ostatni && lisc ? kKatalogList : kWpisy);
  }
}

void CzujkaZmian::WatchKatalog(const fs::path& katalog) {
  if (!dziala_) return;
  std::error_code blad;
  const fs::path nazwany = fs::absolute(katalog, blad).lexically_normal();
  WatchDroga(nazwany, true);
  const fs::path prawdziwy = fs::weakly_canonical(nazwany, blad);
  if (!blad && prawdziwy != nazwany) WatchDroga(prawdziwy, true);
}

void CzujkaZmian::WatchPlik(const fs::path& plik) {
  if (!dziala_) return;
  std::error_code blad;
  const fs::path nazwany = fs::absolute(plik, blad).lexically_normal();
  Watch(nazwany, kPlik);
  // A link to a file elsewhere: the folders on the way to it as well.
  const fs::path prawdziwy = fs::weakly_canonical(nazwany, blad);
  if (!blad && prawdziwy != nazwany) WatchDroga(prawdziwy.parent_path(), false);
}

}  // namespace klatwomat
