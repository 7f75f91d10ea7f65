// SPDX-License-Identifier: GPL-3.0-or-later
// With no sound server running, the sound still reaches ALSA. ALSA's default
// device is pointed at its file plugin (through ~/.asoundrc in a temporary
// home), so the test needs no sound card; the sound server's address points
// at a socket nobody listens on.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "qt/dzwiek.h"

class DzwiekAlsaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!QFileInfo::exists(QStringLiteral(KLATWOMAT_CANBERRA_ALSA)))
      QSKIP("libcanberra's ALSA driver is not installed");
    QVERIFY(home_.isValid());
    output_ = home_.filePath(QStringLiteral("dzwiek.raw"));
    QFile asoundrc(home_.filePath(QStringLiteral(".asoundrc")));
    QVERIFY(asoundrc.open(QIODevice::WriteOnly));
    asoundrc.write("pcm.!default { type file; slave.pcm \"null\"; file \"" + QFile::encodeName(output_) +
                   "\"; format \"raw\" }\n");
    asoundrc.close();
    // Set before the first sound: the sound contexts live as long as the program.
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home_.path()));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(home_.filePath(QStringLiteral("nikt-nie-slucha"))));
  }

  void theSoundReachesAlsa() {
    GrajDzwiek(QStringLiteral(KLATWOMAT_DATA_DIR "/sound.wav"));
    // At least a tenth of a second of 16-bit sound at 44.1 kHz.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(output_).size() >= 8820, 5000);
  }

 private:
  QTemporaryDir home_;
  QString output_;
};

QTEST_MAIN(DzwiekAlsaTest)
#include "dzwiek_alsa_test.moc"
