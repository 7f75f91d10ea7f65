// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/katalogi.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace klatwomat {
namespace fs = std::filesystem;

namespace {

bool IsKatalog(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

std::optional<fs::path> KatalogDomowy(const Srodowisko& srodowisko) {
  if (auto home = srodowisko("HOME"); home && !home->empty()) return fs::path(*home);
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return fs::path(pw->pw_dir);
  return std::nullopt;
}

// $NAZWA when it is an absolute path (a relative or empty one is ignored, as
// the XDG rules say), else ~/domyslny.
std::optional<fs::path> KatalogXdg(const Srodowisko& srodowisko, const char* nazwa, const char* domyslny) {
  if (auto value = srodowisko(nazwa); value && fs::path(*value).is_absolute()) return fs::path(*value);
  if (auto home = KatalogDomowy(srodowisko)) return *home / domyslny;
  return std::nullopt;
}

bool TenSam(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

}  // namespace

std::optional<std::string> ZmiennaSrodowiska(const char* nazwa) {
  const char* value = std::getenv(nazwa);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

bool IsWritable(const fs::path& katalog) { return ::access(katalog.c_str(), W_OK | X_OK) == 0; }

fs::path KatalogPlikuWykonywalnego() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

Katalogi FindKatalogi(const fs::path& program, const Srodowisko& srodowisko) {
  Katalogi k;
  k.program = program;
  const fs::path zainstalowane = (program / ".." / "share" / "klatwomat").lexically_normal();
  const bool przenosny = IsKatalog(program / "Texty") || !IsKatalog(zainstalowane / "Texty");
  // Without lists anywhere, the program's folder is named in the messages.
  k.dane = przenosny ? program : zainstalowane;

  std::optional<fs::path> konfiguracja = KatalogXdg(srodowisko, "XDG_CONFIG_HOME", ".config");
  if ((przenosny && IsWritable(program)) || !konfiguracja)
    k.ustawienia = program;
  else
    k.ustawienia = *konfiguracja / "klatwomat";

  if (std::optional<fs::path> dane = KatalogXdg(srodowisko, "XDG_DATA_HOME", ".local/share")) {
    k.wlasneListy = *dane / "klatwomat" / "Texty";
    // Installed under ~/.local, the shipped lists are where the user's own go.
    if (TenSam(k.wlasneListy, k.dane / "Texty")) k.wlasneListy.clear();
  }
  return k;
}

}  // namespace klatwomat
