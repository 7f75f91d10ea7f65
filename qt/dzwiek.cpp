#include "qt/dzwiek.h"

#include <canberra.h>

#include <QFileInfo>
#include <iterator>

#include "common/version.h"

namespace {

constexpr uint32_t kDzwiekId = 1;

// libcanberra's own choice first (the sound server: PulseAudio or PipeWire),
// then ALSA itself: with no sound server running, libcanberra's own choice
// gives up while ALSA plays.
constexpr const char* kSterowniki[] = {nullptr, "alsa"};
constexpr int kLiczbaSterownikow = static_cast<int>(std::size(kSterowniki));

ca_context* Utworz(const char* sterownik) {
  ca_context* created = nullptr;
  if (ca_context_create(&created) != CA_SUCCESS) return nullptr;
  if (sterownik != nullptr && ca_context_set_driver(created, sterownik) != CA_SUCCESS) {
    ca_context_destroy(created);
    return nullptr;
  }
  ca_context_change_props(created, CA_PROP_APPLICATION_NAME, klatwomat::NazwaProgramu, CA_PROP_APPLICATION_ID,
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
      konteksty[i] = Utworz(kSterowniki[i]);
      utworzony[i] = true;
    }
    return konteksty[i];
  }

  void Zatrzymaj() {
    for (ca_context* context : konteksty)
      if (context != nullptr) ca_context_cancel(context, kDzwiekId);
  }

  void Graj(const QByteArray& file) {
    for (int n = 0; n < kLiczbaSterownikow; ++n) {
      const int i = (ostatni + n) % kLiczbaSterownikow;
      ca_context* context = Kontekst(i);
      if (context == nullptr) continue;
      if (ca_context_play(context, kDzwiekId, CA_PROP_MEDIA_FILENAME, file.constData(), CA_PROP_CANBERRA_CACHE_CONTROL,
                          "never", nullptr) == CA_SUCCESS) {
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
  dzwieki.Graj(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}
