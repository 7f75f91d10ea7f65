// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dzwiek.h"

#include <canberra.h>
#include <dlfcn.h>

#include <QFileInfo>
#include <iterator>

#include "common/version.h"

namespace {

// libcanberra and the sound libraries it pulls in are loaded at the first
// sound, not at start: a program that never plays one never maps them.
struct Canberra {
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_destroy) destroy = nullptr;
  decltype(&ca_context_set_driver) setDriver = nullptr;
  decltype(&ca_context_change_props) changeProps = nullptr;
  decltype(&ca_context_play) play = nullptr;
  decltype(&ca_context_cancel) cancel = nullptr;
  bool loaded = false;

  Canberra() {
    void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    create = reinterpret_cast<decltype(create)>(dlsym(library, "ca_context_create"));
    destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "ca_context_destroy"));
    setDriver = reinterpret_cast<decltype(setDriver)>(dlsym(library, "ca_context_set_driver"));
    changeProps = reinterpret_cast<decltype(changeProps)>(dlsym(library, "ca_context_change_props"));
    play = reinterpret_cast<decltype(play)>(dlsym(library, "ca_context_play"));
    cancel = reinterpret_cast<decltype(cancel)>(dlsym(library, "ca_context_cancel"));
    loaded = create && destroy && setDriver && changeProps && play && cancel;
  }
};

const Canberra& Biblioteka() {
  static const Canberra canberra;
  return canberra;
}

constexpr uint32_t kDzwiekId = 1;

// libcanberra's own choice first (the sound server: PulseAudio or PipeWire),
// then ALSA itself: with no sound server running, libcanberra's own choice
// gives up while ALSA plays.
constexpr const char* kSterowniki[] = {nullptr, "alsa"};
constexpr int kLiczbaSterownikow = static_cast<int>(std::size(kSterowniki));

ca_context* CreateContext(const char* sterownik) {
  const Canberra& ca = Biblioteka();
  ca_context* created = nullptr;
  if (!ca.loaded || ca.create(&created) != CA_SUCCESS) return nullptr;
  if (sterownik != nullptr && ca.setDriver(created, sterownik) != CA_SUCCESS) {
    ca.destroy(created);
    return nullptr;
  }
  ca.changeProps(created, CA_PROP_APPLICATION_NAME, klatwomat::NazwaProgramu, CA_PROP_APPLICATION_ID,
                 "pl.klatwomat.klatwomat", nullptr);
  return created;
}

// One context per driver for the program's lifetime, made when first tried;
// the driver that played last is tried first.
struct Odtwarzacz {
  ca_context* konteksty[kLiczbaSterownikow] = {};
  bool utworzony[kLiczbaSterownikow] = {};
  int ostatni = 0;

  ca_context* Kontekst(int i) {
    if (!utworzony[i]) {
      konteksty[i] = CreateContext(kSterowniki[i]);
      utworzony[i] = true;
    }
    return konteksty[i];
  }

  void Zatrzymaj() {
    for (ca_context* context : konteksty)
      if (context != nullptr) Biblioteka().cancel(context, kDzwiekId);
  }

  void Play(const QByteArray& file) {
    for (int n = 0; n < kLiczbaSterownikow; ++n) {
      const int i = (ostatni + n) % kLiczbaSterownikow;
      ca_context* context = Kontekst(i);
      if (context == nullptr) continue;
      if (Biblioteka().play(context, kDzwiekId, CA_PROP_MEDIA_FILENAME, file.constData(),
                            CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr) == CA_SUCCESS) {
        ostatni = i;
        return;
      }
    }
  }
};

Odtwarzacz& Dzwieki() {
  static Odtwarzacz odtwarzacz;
  return odtwarzacz;
}

}  // namespace

// Playing is asynchronous: libcanberra streams the file on its own thread.
// Errors (no file, not a wave file, no sound device) are silent.
void GrajDzwiek(const QString& path) {
  Odtwarzacz& dzwieki = Dzwieki();
  dzwieki.Zatrzymaj();
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  dzwieki.Play(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}
