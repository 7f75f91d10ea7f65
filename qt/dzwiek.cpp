#include "qt/dzwiek.h"

#include <canberra.h>

#include <QFileInfo>

#include "common/version.h"

namespace {

constexpr uint32_t kDzwiekId = 1;

// One context for the program's lifetime; null when no sound system answers.
ca_context* Kontekst() {
  static ca_context* context = [] {
    ca_context* created = nullptr;
    if (ca_context_create(&created) != CA_SUCCESS) return static_cast<ca_context*>(nullptr);
    ca_context_change_props(created, CA_PROP_APPLICATION_NAME, klatwomat::NazwaProgramu, CA_PROP_APPLICATION_ID,
                            "pl.klatwomat", nullptr);
    return created;
  }();
  return context;
}

}  // namespace

// Playing is asynchronous: libcanberra streams the file on its own thread.
// Errors (no file, not a wave file, no sound device) are silent.
void GrajDzwiek(const QString& path) {
  ca_context* context = Kontekst();
  if (context == nullptr) return;
  ca_context_cancel(context, kDzwiekId);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  ca_context_play(context, kDzwiekId, CA_PROP_MEDIA_FILENAME, file.constData(), CA_PROP_CANBERRA_CACHE_CONTROL,
                  "never", nullptr);
}
